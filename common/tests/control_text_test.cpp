// The text of each kind of control the forms read and write: what a write
// leaves to be read, what a click reads of it, which changes are heard, and
// a kind the forms do not know, which holds no text.
#include "control_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "guarded_test.h"

namespace {

using Make = std::function<QWidget*(QWidget* parent)>;
// A change of the control as the user makes it (typing, choosing, checking).
using Change = std::function<void(QWidget*)>;

template <typename W>
Make Made() {
    return [](QWidget* parent) { return new W(parent); };
}

}  // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Change)

class ControlTextTest : public calc::probe::GuardedTest {
    Q_OBJECT

    // One row a kind: whether a write is read back, the state a click reads
    // after a change, whether that change is heard as a change of the input
    // (FollowChanges) and as the user typing over a result (FollowTyping),
    // whether it is a label, whether it has edit entries of its own.
    static void Kinds() {
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("holdsText");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("changeHeard");
        QTest::addColumn<bool>("typingHeard");
        QTest::addColumn<bool>("label");
        QTest::addColumn<bool>("ownMenu");

        const Change type = [](QWidget* w) { QTest::keyClicks(w, "7,40"); };
        const Change check = [](QWidget* w) { static_cast<QAbstractButton*>(w)->setChecked(true); };
        const Make combo = [](QWidget* parent) {
            auto* c = new QComboBox(parent);
            c->setEditable(true);
            c->addItems({"男", "女"});
            c->setCurrentIndex(-1);
            return c;
        };
        const Change choose = [](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); };
        const Change relabel = [](QWidget* w) { static_cast<QLabel*>(w)->setText("7,40"); };
        const Make checkable = [](QWidget* parent) {
            auto* b = new QPushButton(parent);
            b->setCheckable(true);
            return b;
        };
        const Change click = [](QWidget* w) { static_cast<QAbstractButton*>(w)->click(); };
        const Change slide = [](QWidget* w) { static_cast<QSlider*>(w)->setValue(3); };

        // clang-format off
        QTest::newRow("line edit") << Made<QLineEdit>() << true << type << QString("7,40")
                                   << true << true << false << true;
        QTest::newRow("combo box, typed") << combo << true << type << QString("7,40")
                                          << true << false << false << false;
        QTest::newRow("combo box, chosen") << combo << true << choose << QString("女")
                                           << true << false << false << false;
        QTest::newRow("plain text box") << Made<QPlainTextEdit>() << true << type << QString("7,40")
                                        << true << true << false << true;
        QTest::newRow("rich text box") << Made<QTextEdit>() << true << type << QString("7,40")
                                       << true << true << false << true;
        QTest::newRow("label") << Made<QLabel>() << true << relabel << QString("7,40")
                               << false << false << true << false;
        QTest::newRow("check box") << Made<QCheckBox>() << false << check << QString("1")
                                   << true << false << false << false;
        QTest::newRow("option button") << Made<QRadioButton>() << false << check << QString("1")
                                       << true << false << false << false;
        QTest::newRow("checkable push button") << checkable << false << click << QString("1")
                                               << true << false << false << false;
        // Clicked, not checked: nothing a click reads changes.
        QTest::newRow("push button") << Made<QPushButton>() << false << click << QString("")
                                     << false << false << false << false;
        QTest::newRow("unknown kind") << Made<QSlider>() << false << slide << QString("")
                                      << false << false << false << false;
        // clang-format on
    }

  private slots:
    void aWrittenTextIsRead_data() { Kinds(); }
    void aWrittenTextIsRead() {
        QFETCH(Make, make);
        QFETCH(bool, holdsText);
        QWidget form;
        QWidget* field = make(&form);
        field->setObjectName("Field");
        if (!holdsText) {
            const QByteArray warning = QByteArray("calc: Field (") +
                                       field->metaObject()->className() +
                                       ") holds no text to write";
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
        }
        calc::SetFieldText(field, "100.061912");
        QCOMPARE(calc::FieldText(field), holdsText ? QString("100.061912") : QString());
        QCOMPARE(calc::TextOf(field), holdsText ? std::string("100.061912") : std::string());
    }

    void aChangeIsReadAndHeard_data() { Kinds(); }
    void aChangeIsReadAndHeard() {
        QFETCH(Make, make);
        QFETCH(Change, change);
        QFETCH(QString, state);
        QFETCH(bool, changeHeard);
        QFETCH(bool, typingHeard);
        QWidget form;
        QWidget* field = make(&form);
        QObject receiver;
        int changes = 0;
        int typings = 0;
        calc::FollowChanges(field, &receiver, [&changes] { ++changes; });
        calc::FollowTyping(field, &receiver, [&typings] { ++typings; });
        change(field);
        QCOMPARE(calc::StateOf(field), state);
        QCOMPARE(changes > 0, changeHeard);
        QCOMPARE(typings > 0, typingHeard);
    }

    // Nothing is heard once the receiver is gone.
    void aChangeIsNotHeardAfterTheReceiver() {
        QLineEdit field;
        int changes = 0;
        {
            QObject receiver;
            calc::FollowChanges(&field, &receiver, [&changes] { ++changes; });
        }
        field.setText("7.4");
        QCOMPARE(changes, 0);
    }

    void labelsAndMenus_data() { Kinds(); }
    void labelsAndMenus() {
        QFETCH(Make, make);
        QFETCH(bool, label);
        QFETCH(bool, ownMenu);
        QWidget form;
        QWidget* field = make(&form);
        QCOMPARE(calc::IsLabel(field), label);
        std::unique_ptr<QMenu> menu(calc::OwnContextMenu(field));
        QVERIFY(menu);
        QCOMPARE(!menu->isEmpty(), ownMenu);
    }

    // A click reads a check or option button by its state, whatever its
    // caption says.
    void aButtonIsReadByItsStateNotItsCaption() {
        QCheckBox box("7.4");
        QCOMPARE(calc::FieldText(&box), QString());
        QCOMPARE(calc::StateOf(&box), QString("0"));
        box.setChecked(true);
        QCOMPARE(calc::StateOf(&box), QString("1"));
    }
};

QTEST_MAIN(ControlTextTest)
#include "control_text_test.moc"
