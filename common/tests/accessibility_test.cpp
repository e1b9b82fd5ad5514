#include "accessibility.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "form_probe.h"

using WindowMaker = std::function<QWidget*()>;
Q_DECLARE_METATYPE(WindowMaker)

namespace {

// A window class of a program's own, as the forms are.
class OwnWindow : public QWidget {
    Q_OBJECT
};

}  // namespace

class AccessibilityTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() { calc::probe::PrepareApplication(); }

    void windowsHaveWindowRoles_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("plain main window")
            << WindowMaker([] { return new QWidget; }) << QAccessible::Window;
        QTest::newRow("a program's own window class")
            << WindowMaker([] { return new OwnWindow; }) << QAccessible::Window;
        QTest::newRow("frameless window") << WindowMaker([] {
            return new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        }) << QAccessible::Window;
        QTest::newRow("window of the dialog type")
            << WindowMaker([] { return new QWidget(nullptr, Qt::Dialog); }) << QAccessible::Dialog;
        QTest::newRow("marked secondary window") << WindowMaker([] {
            auto* w = new QWidget;
            calc::MarkSecondaryWindow(w);
            return w;
        }) << QAccessible::Dialog;
        // Qt's own windows keep their roles.
        QTest::newRow("QDialog") << WindowMaker([] { return new QDialog; }) << QAccessible::Dialog;
        QTest::newRow("message box")
            << WindowMaker([] { return new QMessageBox(QMessageBox::Information, "提醒", "x"); })
            << QAccessible::AlertMessage;
    }
    void windowsHaveWindowRoles() {
        QFETCH(WindowMaker, make);
        QFETCH(QAccessible::Role, role);
        std::unique_ptr<QWidget> window(make());
        QCOMPARE(calc::probe::AccessibleRole(window.get()), role);
    }

    // Controls inside a window keep what Qt gives them.
    void childrenKeepTheirRoles() {
        QWidget window;
        auto* plain = new QWidget(&window);
        auto* button = new QPushButton("评分", &window);
        QCOMPARE(calc::probe::AccessibleRole(plain), QAccessible::Client);
        QCOMPARE(calc::probe::AccessibleRole(button), QAccessible::Button);
    }

    // A window marked after a screen reader first asked about it.
    void aLateMarkCounts() {
        QWidget window;
        QCOMPARE(calc::probe::AccessibleRole(&window), QAccessible::Window);
        calc::MarkSecondaryWindow(&window);
        QCOMPARE(calc::probe::AccessibleRole(&window), QAccessible::Dialog);
    }

    // Qt names a pick-list showing a text by that text; its question comes
    // from its buddy label, and its text part (which takes the typing) is
    // named after the same label.
    void pickListsAreLabelledByTheirBuddies() {
        QWidget form;
        auto* label = new QLabel("性别", &form);
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        combo->setEditText("男性");
        label->setBuddy(combo);
        calc::NameFieldsAfterTheirLabels(&form);
#ifdef Q_OS_WIN
        // Windows names a pick-list by its label and reads its text as its value.
        QCOMPARE(calc::probe::AccessibleName(combo), QString("性别"));
#else
        QCOMPARE(calc::probe::AccessibleName(combo), QString("男性"));
#endif
        QCOMPARE(calc::probe::Accessible(combo)->text(QAccessible::Value), QString("男性"));
        QCOMPARE(calc::probe::LabelledBy(combo), QStringList{"性别"});
        QCOMPARE(calc::probe::AccessibleName(combo->lineEdit()), QString("性别"));
        QVERIFY2(calc::probe::ControlsWithoutQuestion(&form).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(&form).join('\n')));
    }

    void aNameOfTheFormStays() {
        QWidget form;
        auto* label = new QLabel("性别", &form);
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        combo->lineEdit()->setAccessibleName("患者性别");
        label->setBuddy(combo);
        calc::NameFieldsAfterTheirLabels(&form);
        QCOMPARE(calc::probe::AccessibleName(combo->lineEdit()), QString("患者性别"));
    }

    // What the form check finds: each fault a screen reader user would meet.
    void controlsWithoutQuestionAreFound() {
        QWidget form;
        auto* unlabelled = new QComboBox(&form);
        unlabelled->setObjectName("Combo1");
        unlabelled->addItem("男性");
        auto* nameless = new QLineEdit(&form);
        nameless->setObjectName("Text1");
        auto* echo = new QLineEdit("45", &form);
        echo->setObjectName("Text2");
        echo->setAccessibleName("45");
        auto* named = new QLineEdit("45", &form);
        named->setObjectName("Text3");
        named->setAccessibleName("年龄");
        auto* silent = new QLineEdit(&form);
        silent->setObjectName("Text4");
        silent->setFocusPolicy(Qt::NoFocus);
        auto* button = new QPushButton(&form);
        button->setObjectName("Command1");
        auto* drawn = new QWidget(&form);
        drawn->setObjectName("CmdEnd");
        drawn->setFocusPolicy(Qt::StrongFocus);
        auto* frame = new QGroupBox("人口因素", &form);
        auto* framed = new QComboBox(frame);
        framed->setObjectName("Combo2");
        framed->addItem("女性");
        QCOMPARE(calc::probe::ControlsWithoutQuestion(&form),
                 QStringList({"Combo1: a pick-list named by its text \"男性\"", "Text1: no name",
                              "Text2: named by its own text \"45\"", "Command1: no name",
                              "CmdEnd: takes the focus as no known control",
                              "Combo2: a pick-list named by its text \"女性\""}));
    }

    void theAnnouncementIsANotificationOfNoSize() {
        QWidget window;
        auto* button = new QPushButton("评分", &window);
        window.show();
        button->setFocus();
        calc::Announce(&window, "170分");
        QCOMPARE(calc::probe::Announced(&window), QString("170分"));
        auto* notice = window.findChild<QWidget*>("ResultNotice");
        QVERIFY(notice);
        QCOMPARE(notice->size(), QSize(0, 0));
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        calc::Announce(&window, "160分");
        QCOMPARE(calc::probe::Announced(&window), QString("160分"));
        QCOMPARE(window.findChildren<QWidget*>("ResultNotice").size(), 1);
        calc::Announce(&window, QString());  // nothing to say: the last stays
        QCOMPARE(calc::probe::Announced(&window), QString("160分"));
        QCOMPARE(window.focusWidget(), button);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
