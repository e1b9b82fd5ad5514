// The number fields' folding and cautions and the out-of-date marks, on a
// small form of their own: every way text arrives, and the marks' life.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <memory>

#include "control_text.h"
#include "form_probe.h"
#include "number_field.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"

namespace {

constexpr calc::PlausibleRange kRange{.low = 1,
                                      .high = 4.5,
                                      .unit = "mmol/L",
                                      .source = "test",
                                      .slipAbove = 5,
                                      .slip = {.unit = "mg/dL", .per = 4.008}};

// Two inputs, a check box and a list read by one click that writes a line
// edit and a label; a third input read by another click writing a label.
struct Form : QWidget {
    QLineEdit* a = new QLineEdit(this);
    QLineEdit* b = new QLineEdit(this);
    QCheckBox* check = new QCheckBox(this);
    QComboBox* list = new QComboBox(this);
    QLineEdit* result = new QLineEdit(this);
    QLabel* label = new QLabel(this);
    QLineEdit* c = new QLineEdit(this);
    QLabel* other = new QLabel(this);
    calc::ResultMarks* marks = new calc::ResultMarks(this);

    Form() {
        setObjectName(QStringLiteral("Form"));
        result->setObjectName(QStringLiteral("Result"));
        label->setObjectName(QStringLiteral("Label"));
        other->setObjectName(QStringLiteral("Other"));
        list->setEditable(true);
        list->addItems({QStringLiteral("男"), QStringLiteral("女")});
        c->setGeometry(0, 100, 100, 20);
        calc::SetUpNumberField(a, kRange);
        calc::SetUpNumberField(b, kRange);
        calc::SetUpNumberField(c, kRange);
    }

    // The first click writes both its results, or only the first when cut short.
    void Click(bool cutShort = false) {
        calc::Outcome out;
        out.writes.push_back({"Result", calc::ToStd(a->text() + b->text())});
        if (!cutShort) out.writes.push_back({"Label", calc::ToStd(b->text())});
        out.failed = cutShort;
        marks->Apply({{a, b, check, list}}, out);
    }
    void OtherClick() {
        calc::Outcome out;
        out.writes.push_back({"Other", calc::ToStd(c->text())});
        marks->Apply({{c}}, out);
    }
};

bool Marked(QWidget* field) {
    const bool struck = field->font().strikeOut();
    const bool tip = field->toolTip() == QString::fromUtf8(calc::kOutOfDateTip);
    const bool heard = calc::probe::AccessibleDescription(field).contains(
        QString::fromUtf8(calc::kOutOfDateDescription));
    if (struck != tip || tip != heard || calc::IsOutOfDate(field) != struck) {
        qWarning("half a mark on %s", qPrintable(field->objectName()));
    }
    return struck;
}

}  // namespace

class SafeInputTest : public calc::probe::GuardedTest {
    Q_OBJECT

    std::unique_ptr<Form> form;
    QStringList reminders;

  protected:
    void beforeEach() override {
        reminders.clear();
        form = std::make_unique<Form>();
        QVERIFY(calc::probe::ShowActive(form.get()));
    }

  private slots:
    void initTestCase() {
        calc::probe::PrepareApplication();
        calc::SetRemindHook([this](const QString& text) { reminders << text; });
    }

    void cleanup() { form.reset(); }

    // Every way a text arrives, and where the caret is afterwards.
    void foldsWhateverWayTheTextArrives_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("input method") << "im";
        QTest::newRow("key event") << "key";
        QTest::newRow("paste") << "paste";
        QTest::newRow("context menu paste") << "menu";
        QTest::newRow("middle button") << "middle";
        QTest::newRow("drop") << "drop";
        QTest::newRow("set by a program") << "set";
    }
    void foldsWhateverWayTheTextArrives() {
        QFETCH(QString, how);
        QLineEdit* field = form->a;
        field->setText(QStringLiteral("1"));
        field->setFocus();
        field->setCursorPosition(1);
        const QString wide = QStringLiteral("。２５");
        if (how == "im") {
            calc::probe::CommitThroughInputMethod(field, wide);
        } else if (how == "key") {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, wide, Qt::NoModifier);
        } else if (how == "paste") {
            QApplication::clipboard()->setText(wide);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (how == "menu") {
            QApplication::clipboard()->setText(wide);
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            // Qt 6.4 names the line edit's entries by their texts only,
            // which end in their keys.
            const QString keys =
                QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().endsWith(QLatin1Char('\t') + keys)) paste = action;
            }
            QVERIFY(paste && paste->isEnabled());
            paste->trigger();
        } else if (how == "middle") {
            if (!QApplication::clipboard()->supportsSelection()) {
                QSKIP("no selection to paste on this platform");
            }
            QApplication::clipboard()->setText(wide, QClipboard::Selection);
            QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier,
                              QPoint(field->width() - 4, field->height() / 2));
        } else if (how == "drop") {
            QMimeData data;
            data.setText(wide);
            const QPoint end(field->width() - 4, field->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        } else {
            field->setText(QStringLiteral("1") + wide);
            field->setCursorPosition(4);
        }
        QCOMPARE(field->text(), QStringLiteral("1.25"));
        QCOMPARE(field->cursorPosition(), 4);
    }

    void caretStaysInTheMiddle() {
        QLineEdit* field = form->a;
        field->setText(QStringLiteral("19"));
        field->setFocus();
        field->setCursorPosition(1);
        calc::probe::CommitThroughInputMethod(field, QStringLiteral("．５"));
        QCOMPARE(field->text(), QStringLiteral("1.59"));
        QCOMPARE(field->cursorPosition(), 3);
    }

    // The pre-edit is shown as the input method sends it; only the commit
    // enters the text, folded.
    void preEditIsNotPartOfTheText() {
        QLineEdit* field = form->a;
        field->setFocus();
        QInputMethodEvent preedit(QStringLiteral("１２"), {});
        QApplication::sendEvent(field, &preedit);
        QCOMPARE(field->text(), QString());
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１２"));
        QApplication::sendEvent(field, &commit);
        QCOMPARE(field->text(), QStringLiteral("12"));
    }

    // Chinese input stays on: folding never asks the input method for
    // Latin or digits only.
    void inputMethodsStayEnabled() {
        QLineEdit* field = form->a;
        QVERIFY(field->testAttribute(Qt::WA_InputMethodEnabled));
        const Qt::InputMethodHints refusing =
            Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhLatinOnly | Qt::ImhPreferLatin;
        QCOMPARE(field->inputMethodHints() & refusing, Qt::InputMethodHints());
        const auto hints = field->inputMethodQuery(Qt::ImHints).value<int>();
        QCOMPARE(hints & int(refusing), 0);
    }

    void theListIsNotFolded() {
        calc::probe::TypeInto(form->list, QStringLiteral("１２"));
        QCOMPARE(form->list->currentText(), QStringLiteral("１２"));
    }

    // The caution: texts, colours, and its place in the description.
    void cautionFollowsTheValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caution");
        const QString outside = QStringLiteral("超出常见范围 1～4.5 mmol/L，请核对");
        QTest::newRow("inside") << "2.3"
                                << "";
        QTest::newRow("low edge") << "1"
                                  << "";
        QTest::newRow("high edge") << "4.5"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no number") << "2,3"
                                   << "";
        QTest::newRow("below") << "0.5" << outside;
        QTest::newRow("above") << "4.51" << outside;
        QTest::newRow("slip")
            << "9.2"
            << QStringLiteral(
                   "超出常见范围 1～4.5 mmol/L；若为 mg/dL：9.2 mg/dL ≈ 2.3 mmol/L，请核对");
        QTest::newRow("slip, full-width") << "９．２"
                                          << QStringLiteral(
                                                 "超出常见范围 1～4.5 mmol/L；若为 mg/dL：9.2 "
                                                 "mg/dL ≈ 2.3 mmol/L，请核对");
    }
    void cautionFollowsTheValue() {
        QFETCH(QString, text);
        QFETCH(QString, caution);
        QLineEdit* field = form->b;
        const QColor base = field->palette().color(QPalette::Base);
        calc::probe::RetypeThroughInputMethod(field, text);
        QCOMPARE(calc::HasCaution(field), !caution.isEmpty());
        QCOMPARE(field->toolTip(), caution);
        QCOMPARE(calc::probe::AccessibleDescription(field), caution);
        const QColor shown = field->palette().color(QPalette::Active, QPalette::Base);
        QCOMPARE(shown, caution.isEmpty() ? base : QColor::fromRgb(calc::kCautionRgb));
        // And back to a plausible value: everything as it was.
        field->setText(QStringLiteral("2"));
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(calc::probe::AccessibleDescription(field), QString());
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), base);
    }

    // A disabled field keeps the colours its window gives it, also a colour
    // set while it showed a caution, and shows the caution once enabled.
    void disabledFieldKeepsItsDesignedColours() {
        QLineEdit* field = form->b;
        field->setText(QStringLiteral("9"));
        QVERIFY(calc::HasCaution(field));
        QPalette designed = field->palette();
        designed.setColor(QPalette::Disabled, QPalette::Base, QColor(0xD1, 0xDC, 0xF0));
        designed.setColor(QPalette::Active, QPalette::Base, Qt::white);
        field->setPalette(designed);
        field->setEnabled(false);
        QVERIFY(!calc::HasCaution(field));
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(calc::probe::AccessibleDescription(field), QString());
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base),
                 QColor(0xD1, 0xDC, 0xF0));
        field->setEnabled(true);
        QVERIFY(calc::HasCaution(field));
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base),
                 QColor::fromRgb(calc::kCautionRgb));
        field->setText(QStringLiteral("2"));
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }

    // A field starting with a placeholder ("0") is not cautioned for it.
    void startTextIsNoMeasurement() {
        QLineEdit field;
        field.setText(QStringLiteral("0"));
        calc::SetUpNumberField(&field, kRange);
        QVERIFY(!calc::HasCaution(&field));
        field.setText(QStringLiteral("0.5"));
        QVERIFY(calc::HasCaution(&field));
        field.setText(QStringLiteral("0"));
        QVERIFY(!calc::HasCaution(&field));
    }

    // The marks through a sequence of steps: what each step leaves marked.
    void marksFollowTheInputs_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("marked");  // of Result, Label, Other: "RLO" style
        QTest::newRow("fresh results") << QStringList{"click", "other"} << "";
        QTest::newRow("text changed") << QStringList{"click", "other", "a=3"} << "RL";
        QTest::newRow("same click again") << QStringList{"click", "a=3", "click"} << "";
        QTest::newRow("put back") << QStringList{"click", "a=3", "a=2"} << "";
        QTest::newRow("check box") << QStringList{"click", "check"} << "RL";
        QTest::newRow("check box back") << QStringList{"click", "check", "check"} << "";
        QTest::newRow("list text") << QStringList{"click", "list=男 "} << "RL";
        QTest::newRow("other input") << QStringList{"click", "other", "c=4"} << "O";
        QTest::newRow("cut short") << QStringList{"click", "b=3", "cut"} << "L";
        QTest::newRow("cut short, put back") << QStringList{"click", "b=3", "cut", "b=2"} << "R";
        QTest::newRow("user edits result") << QStringList{"click", "a=3", "result=9"} << "L";
        QTest::newRow("folded text is the same") << QStringList{"click", "a=３", "a=2"} << "";
        QTest::newRow("no click, no mark") << QStringList{"a=3"} << "";
    }
    void marksFollowTheInputs() {
        QFETCH(QStringList, steps);
        QFETCH(QString, marked);
        form->a->setText(QStringLiteral("2"));
        form->b->setText(QStringLiteral("2"));
        form->c->setText(QStringLiteral("2"));
        form->list->setEditText(QStringLiteral("男"));
        for (const QString& step : steps) {
            if (step == "click") {
                form->Click();
            } else if (step == "cut") {
                form->Click(true);
            } else if (step == "other") {
                form->OtherClick();
            } else if (step == "check") {
                QTest::mouseClick(form->check, Qt::LeftButton);
            } else {
                const QString name = step.section('=', 0, 0);
                const QString text = step.section('=', 1);
                if (name == "list") {
                    calc::probe::TypeInto(form->list, text);
                } else {
                    QLineEdit* field = name == "a"   ? form->a
                                       : name == "b" ? form->b
                                       : name == "c" ? form->c
                                                     : form->result;
                    calc::probe::RetypeThroughInputMethod(field, text);
                }
            }
        }
        QCOMPARE(Marked(form->result), marked.contains('R'));
        QCOMPARE(Marked(form->label), marked.contains('L'));
        QCOMPARE(Marked(form->other), marked.contains('O'));
    }

    // The mark adds to what a field already says and takes only itself away.
    void markKeepsTheFieldsOwnTipAndDescription() {
        form->result->setToolTip(QStringLiteral("结果"));
        form->result->setAccessibleDescription(QStringLiteral("肌酐清除率"));
        form->Click();
        form->a->setText(QStringLiteral("3"));  // within the range: no caution to mark
        QCOMPARE(form->result->toolTip(), QString::fromUtf8(calc::kOutOfDateTip));
        QCOMPARE(calc::probe::AccessibleDescription(form->result),
                 QStringLiteral("肌酐清除率 ") + QString::fromUtf8(calc::kOutOfDateDescription));
        form->Click();
        QCOMPARE(form->result->toolTip(), QStringLiteral("结果"));
        QCOMPARE(calc::probe::AccessibleDescription(form->result), QStringLiteral("肌酐清除率"));
        QVERIFY(!form->result->font().strikeOut());
    }

    // The needs-checking mark, too, stands in for the field's own tip while
    // it lasts and adds to its description, under the out-of-date mark; a
    // result the user types over loses it, and the own tip comes back.
    void needsCheckMarkKeepsTheFieldsOwnTipAndDescription() {
        form->result->setToolTip(QStringLiteral("结果"));
        form->result->setAccessibleDescription(QStringLiteral("肌酐清除率"));
        form->a->setText(QStringLiteral("7"));
        form->b->setText(QStringLiteral("2"));
        form->Click();
        const QString mark = calc::probe::NeedsCheckText({{QString(), calc::CautionOf(form->a)}});
        QVERIFY(!calc::CautionOf(form->a).isEmpty());
        QCOMPARE(calc::probe::NeedsCheckFaults(form->result, mark), QString());
        QCOMPARE(calc::probe::NeedsCheckFaults(form->label, mark), QString());
        QCOMPARE(form->result->toolTip(), mark);
        QCOMPARE(calc::probe::AccessibleDescription(form->result),
                 QStringLiteral("肌酐清除率 ") + mark);

        form->b->setText(QStringLiteral("3"));
        QCOMPARE(form->result->toolTip(), QString::fromUtf8(calc::kOutOfDateTip));
        QCOMPARE(calc::probe::AccessibleDescription(form->result),
                 QStringLiteral("肌酐清除率 ") + mark + u' ' +
                     QString::fromUtf8(calc::kOutOfDateDescription));
        form->b->setText(QStringLiteral("2"));
        QCOMPARE(form->result->toolTip(), mark);

        form->result->setText(QStringLiteral("mine"));
        QCOMPARE(calc::probe::NeedsCheckFaults(form->result, {}), QString());
        QCOMPARE(form->result->toolTip(), QStringLiteral("结果"));
        QCOMPARE(calc::probe::AccessibleDescription(form->result), QStringLiteral("肌酐清除率"));
        // The label keeps its mark: only the edited result lost it.
        QCOMPARE(calc::probe::NeedsCheckFaults(form->label, mark), QString());

        form->a->setText(QStringLiteral("3"));
        form->Click();
        QCOMPARE(calc::probe::NeedsCheckFaults(form->label, {}), QString());
        QVERIFY(!form->label->autoFillBackground());
    }

    // A click that notes a field it does not list as read is a fault of its
    // window, and says so.
    void aNoteOnAFieldNotReadIsWarnedAbout() {
        calc::Outcome out;
        out.writes.push_back({"Other", "1"});
        out.notes.push_back({"Result", "未填写，按 0 计算"});
        QTest::ignoreMessage(QtWarningMsg,
                             "calc: Form noted Result, which the click does not list as read");
        form->marks->Apply({{form->c}}, out);
    }

    // The copy: a result the user has typed over is refused, never copied
    // in part, until a click computes it again.
    void anEditedResultIsNotCopied() {
        form->a->setText(QStringLiteral("2"));
        form->b->setText(QStringLiteral("3"));
        calc::Outcome out;
        out.writes.push_back({"Result", "23"});
        out.record =
            calc::Record{"测试", {}, {calc::TextLine("result", "结果", "23")}, "test source"};
        form->marks->Apply({{form->a, form->b}}, out);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(calc::CopyResult(form.get(), *form->marks));
        QVERIFY(QApplication::clipboard()->text().contains(
            QStringLiteral("\n结果：23\n依据：test source\n")));
        calc::probe::RetypeThroughInputMethod(form->result, QStringLiteral("24"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(!calc::CopyResult(form.get(), *form->marks));
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCopyEdited)});
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        reminders.clear();
        form->marks->Apply({{form->a, form->b}}, out);
        QVERIFY(calc::CopyResult(form.get(), *form->marks));
        QCOMPARE(reminders, QStringList());
    }

    // Marks change no text and show no reminder.
    void marksChangeNoText() {
        form->a->setText(QStringLiteral("2"));
        form->b->setText(QStringLiteral("3"));
        form->Click();
        form->a->setText(QStringLiteral("5"));
        QCOMPARE(form->result->text(), QStringLiteral("23"));
        QCOMPARE(form->label->text(), QStringLiteral("3"));
        QVERIFY(reminders.isEmpty());
    }
};

QTEST_MAIN(SafeInputTest)
#include "safe_input_test.moc"
