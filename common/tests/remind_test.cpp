#include "remind.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "apply_outcome.h"
#include "control_text.h"
#include "form_probe.h"
#include "outcome.h"
#include "program.h"

class RemindTest : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {
        reminders.clear();
        calc::SetRemindHook([this](const QString& t) { reminders << t; });
    }

  private slots:
    void cleanup() { calc::SetRemindHook({}); }

    void writesInOrderThenStopsOnAFailedCalculation() {
        QWidget form;
        auto* text4 = new QLineEdit("old", &form);
        text4->setObjectName("Text4");
        auto* label6 = new QLabel("band", &form);
        label6->setObjectName("Label6");

        calc::Outcome out;
        out.writes.push_back({"Text4", "4.2"});
        out.failed = true;
        calc::ApplyOutcome(&form, out);

        QCOMPARE(text4->text(), QString("4.2"));
        QCOMPARE(label6->text(), QString("band"));
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCalcFailedText)});
    }

    // A misspelt control name or a control without a text must not pass in
    // silence: the write warns, and the window tests fail on any warning.
    void aWriteToNoControlWarns() {
        QWidget form;
        form.setObjectName("frmmain");
        auto* text4 = new QLineEdit("old", &form);
        text4->setObjectName("Text4");
        auto* button = new QPushButton("OK", &form);
        button->setObjectName("Command1");

        calc::Outcome out;
        out.writes = {{"Txet4", "4.2"}, {"Command1", "x"}, {"Text4", "4.3"}};
        QTest::ignoreMessage(QtWarningMsg, "calc: frmmain has no control Txet4 to write");
        QTest::ignoreMessage(QtWarningMsg, "calc: Command1 (QPushButton) holds no text to write");
        calc::ApplyOutcome(&form, out);
        QCOMPARE(text4->text(), QString("4.3"));
        QCOMPARE(button->text(), QString("OK"));
    }

    void aReminderWritesNothing() {
        QWidget form;
        auto* text4 = new QLineEdit("5.1", &form);
        text4->setObjectName("Text4");
        calc::ApplyOutcome(&form, calc::Reminder("计算的资料不全，请重新输入"));
        QCOMPARE(text4->text(), QString("5.1"));
        QCOMPARE(reminders, QStringList{"计算的资料不全，请重新输入"});
    }

    void fieldTextsOfEveryKind() {
        QWidget form;
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        calc::SetFieldText(combo, "男 ");
        QCOMPARE(calc::FieldText(combo), QString("男 "));
        auto* label = new QLabel(&form);
        calc::SetFieldText(label, "170分");
        QCOMPARE(calc::FieldText(label), QString("170分"));
    }

    // A result wider than its field shows its leading digits: the field
    // scrolls to where its caret is.
    void aLongResultShowsItsStart() {
        QWidget form;
        auto* text5 = new QLineEdit("0", &form);
        text5->setAlignment(Qt::AlignCenter);
        text5->setFixedWidth(40);
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        combo->setFixedWidth(40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        calc::SetFieldText(text5, "100.061912");
        calc::SetFieldText(combo, "100.061912");
        QCOMPARE(text5->cursorPosition(), 0);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
        // What is painted: the field's left edge holds the first digit.
        const QRect caret = text5->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.left() < text5->width() / 2, qPrintable(QString::number(caret.left())));
    }

    // A result label is heard by its text, even where its form fixed a name;
    // the fixed name stays as its description.
    void aWrittenLabelIsHeardByItsText() {
        QWidget form;
        auto* fixed = new QLabel("评分", &form);
        fixed->setAccessibleName("评分");
        auto* plain = new QLabel("疾病活动情况", &form);
        calc::SetFieldText(fixed, "170分");
        calc::SetFieldText(plain, "疾病中度活动");
        QCOMPARE(calc::probe::AccessibleName(fixed), QString("170分"));
        QCOMPARE(calc::probe::Accessible(fixed)->text(QAccessible::Description), QString("评分"));
        QCOMPARE(calc::probe::AccessibleName(plain), QString("疾病中度活动"));
        calc::SetFieldText(fixed, "-5分");
        QCOMPARE(calc::probe::AccessibleName(fixed), QString("-5分"));
        QCOMPARE(calc::probe::Accessible(fixed)->text(QAccessible::Description), QString("评分"));
    }

    // The new results are announced, each field by its name and its final
    // text, a label by its text; nothing when a reminder follows.
    void resultsAreAnnouncedWithoutAReminder() {
        QWidget form;
        auto* text4 = new QLineEdit(&form);
        text4->setObjectName("Text4");
        text4->setAccessibleName("DS28：");
        auto* label6 = new QLabel(&form);
        label6->setObjectName("Label6");
        auto* text11 = new QPlainTextEdit(&form);
        text11->setObjectName("Text11");
        text11->setAccessibleName("评价");
        form.show();

        calc::Outcome out;
        out.writes = {
            {"Text4", "1"}, {"Label6", "疾病中度活动"}, {"Text4", "4.97"}, {"Text11", "V级"}};
        calc::ApplyOutcome(&form, out);
        QCOMPARE(calc::probe::Announced(&form), QString("DS28：4.97 疾病中度活动 评价 V级"));

        calc::ApplyOutcome(&form, calc::Reminder("计算的资料不全，请重新输入"));
        out.writes = {{"Text4", "5.1"}};
        out.failed = true;
        calc::ApplyOutcome(&form, out);
        QCOMPARE(calc::probe::Announced(&form), QString("DS28：4.97 疾病中度活动 评价 V级"));
        QCOMPARE(reminders.size(), 2);
    }

    void theBoxIsTitledAndModal() {
        calc::SetRemindHook({});
        QCoreApplication::processEvents();  // Qt's Chinese texts arrive with the event loop
        QMessageBox* seen = nullptr;
        QString title, text, ok;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!seen) return;
            title = seen->windowTitle();
            text = seen->text();
            modality = seen->windowModality();
            ok = seen->button(QMessageBox::Ok)->text();
            seen->accept();
        });
        calc::Remind("资料不全，不能计算");
        QVERIFY(seen);
        QCOMPARE(title, QString("提醒"));
        QCOMPARE(text, QString("资料不全，不能计算"));
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(ok, QString("确定"));
    }

  private:
    QStringList reminders;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calc::SetUpProgram(app);
    RemindTest test;
    return calc::probe::RunGuarded(test, argc, argv);
}

#include "remind_test.moc"
