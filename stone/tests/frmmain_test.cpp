#include "frmmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "about_box.h"
#include "control_text.h"
#include "form_probe.h"
#include "form_steps.h"
#include "notes_window.h"
#include "number_field.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"
#include "stone_core.h"

namespace {

using calc::probe::Action;
using calc::probe::kSentinel;
using calc::probe::MarkSigns;
using calc::probe::Step;
const QStringList& kAllSigns = calc::probe::kAllMarkSigns;

// The sentence the score button writes for a total.
QString Sentence(int total) {
    return calc::FromStd(stone::StoneResultText(total));
}

// The total of the lists as they start: 男性 2, <6小时 3, 非黑色人种 3, 仅恶心 1, 阳性 3.
constexpr int kStartTotal = 12;

// The worked example of the copy: a woman with pain for 6 to 24 hours, not
// black, without nausea, with haematuria: 0 + 1 + 3 + 0 + 3 = 7 points.
const QList<Step> kWorkedSteps{{Action::Pick, "Combo1", "1"},
                               {Action::Pick, "Combo2", "1"},
                               {Action::Pick, "Combo4", "0"},
                               {Action::Click, "Command1"}};
QString WorkedSummary() {
    return QStringList{
        "STONE 评分",
        "Lunfar 版本 " + QStringLiteral(PROGRAM_VERSION),
        "计算时间：2026-03-05 09:07",
        "性别：女性",
        "疼痛持续时间：6—24小时",
        "人种：非黑色人种",
        "恶心或呕吐：无",
        "血尿：阳性",
        "STONE 评分：7分",
        "评价：中度风险",
        "依据：Moore CL et al.; BMJ, 2014;348:g2191 (the STONE score)",
        "仅供临床参考",
    }
        .join('\n');
}

// The texts of the lists and the result, to show that a copy changes none.
QStringList FieldTexts(const QWidget* window) {
    QStringList texts;
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        texts << list->objectName() + "=" + list->currentText();
    }
    texts << "Text1=" + window->findChild<QPlainTextEdit*>("Text1")->toPlainText();
    return texts;
}

}  // namespace

class FrmMainTest : public calc::probe::WindowTest<stone::FrmMain> {
    Q_OBJECT

  private:
    QString Result() { return Child<QPlainTextEdit>("Text1")->toPlainText(); }

    // The clipboard holds the summary, and a table with the result and the source.
    void VerifyCopied(const QString& summary) {
        calc::probe::VerifyCopied(summary, {"<b>7分</b>", "<b>中度风险</b>",
                                            QString::fromUtf8(stone::kSource).toHtmlEscaped()});
    }

  private slots:
    void pickListsShowTheirTextsWithNoItemSelected_data() {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sex") << "Combo1" << QStringList{"男性", "女性"} << "男性";
        QTest::newRow("duration") << "Combo2" << QStringList{">24小时", "6—24小时", "<6小时"}
                                  << "<6小时";
        QTest::newRow("race") << "Combo3" << QStringList{"黑色人种", "非黑色人种"} << "非黑色人种";
        QTest::newRow("nausea") << "Combo4" << QStringList{"无", "仅恶心", "呕吐"} << "仅恶心";
        QTest::newRow("haematuria") << "Combo5" << QStringList{"阴性", "阳性"} << "阳性";
    }

    void pickListsShowTheirTextsWithNoItemSelected() {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QComboBox* box = Child<QComboBox>(qPrintable(combo));
        QStringList actual;
        for (int k = 0; k < box->count(); ++k) actual << box->itemText(k);
        QCOMPARE(actual, items);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), shown);
    }

    void startsFixedEmptyAndFocusedOnTheSex() {
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(window->minimumSize(), QSize(466, 216));
        QCOMPARE(window->maximumSize(), QSize(466, 216));
        QCOMPARE(Result(), QString());
        QCOMPARE(calc::probe::FocusedControl(), Child<QComboBox>("Combo1"));
    }

    void tabOrder() {
        const QStringList expected{"Combo2",   "Combo3",   "Combo4", "Combo5", "Command1",
                                   "Command2", "Command3", "Text1",  "Combo1"};
        QCOMPARE(calc::probe::TabWalk(expected.size()), expected);
    }

    void initialChoicesReplaceTheResultWithTheSentence() {
        Child<QPlainTextEdit>("Text1")->setPlainText(QStringLiteral("x"));
        Click("Command1");
        QCOMPARE(Result(),
                 QStringLiteral(
                     "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：12分。评价：高风险。"));
    }

    // Typed text stays as typed (no completion to an item) and counts the
    // points the factor held: 0 after start-up, 2 after a click with the item.
    void typedTextKeepsTheHeldPoints() {
        calc::probe::TypeInto(Child<QComboBox>("Combo1"), QStringLiteral("男"));
        QCOMPARE(Child<QComboBox>("Combo1")->currentText(), QStringLiteral("男"));
        Click("Command1");
        QCOMPARE(Result(),
                 QStringLiteral(
                     "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：10分。评价：高风险。"));

        Child<QComboBox>("Combo1")->setEditText(QStringLiteral("男性"));
        Click("Command1");
        calc::probe::TypeInto(Child<QComboBox>("Combo1"), QStringLiteral("男"));
        Click("Command1");
        QCOMPARE(Result(),
                 QStringLiteral(
                     "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：12分。评价：高风险。"));
    }

    // A pick-list's text is compared exactly with its items: a full-width
    // text, typed, committed by an input method or pasted, stays as it came
    // and matches no item, so the factor keeps its points (0 after start-up).
    void fullWidthTextInAListStaysAsTyped_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("way");
        for (const stone::StoneItem& item : stone::kPainDurationItems) {
            for (const char* way : {"keys", "input method", "paste"}) {
                QTest::addRow("%s by %s", item.text, way)
                    << QString::fromUtf8(item.text) << item.points << way;
            }
        }
    }

    void fullWidthTextInAListStaysAsTyped() {
        QFETCH(QString, item);
        QFETCH(int, points);
        QFETCH(QString, way);
        QComboBox* combo = Child<QComboBox>("Combo2");
        const QString wide = calc::probe::Widened(item);
        QVERIFY(wide != item);
        if (way == "keys") {
            calc::probe::TypeInto(combo, wide);
        } else if (way == "input method") {
            combo->setFocus();
            combo->clearEditText();
            calc::probe::CommitThroughInputMethod(combo->lineEdit(), wide);
        } else {
            calc::probe::PasteOver(combo->lineEdit(), wide);
        }
        QCOMPARE(combo->currentText(), wide);
        QCOMPARE(combo->currentIndex(), -1);
        Click("Command1");
        QCOMPARE(Result(), Sentence(kStartTotal - 3));
        QCOMPARE(combo->currentText(), wide);

        // The item itself counts its points.
        calc::probe::TypeInto(combo, item);
        Click("Command1");
        QCOMPARE(Result(), Sentence(kStartTotal - 3 + points));
    }

    // After a score, a list text that matches no item marks the score out of
    // date, although the factor keeps its points and the score would be the
    // same; the button clears the mark and writes the same score.
    void aTextMatchingNoItemMarksTheScore() {
        Click("Command1");
        QCOMPARE(MarkSigns(Child<QWidget>("Text1")), QStringList());
        calc::probe::TypeInto(Child<QComboBox>("Combo3"), QStringLiteral("非黑色"));
        QCOMPARE(MarkSigns(Child<QWidget>("Text1")), kAllSigns);
        QCOMPARE(Result(), Sentence(kStartTotal));
        Click("Command1");
        QCOMPARE(MarkSigns(Child<QWidget>("Text1")), QStringList());
        QCOMPARE(Result(), Sentence(kStartTotal));
    }

    void changedListsMarkTheScore_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("result");
        const QString start = Sentence(kStartTotal);
        QTest::newRow("an item picked")
            << QList<Step>{{Action::Click, "Command1"}, {Action::Pick, "Combo1", "1"}} << true
            << start;
        QTest::newRow("a text typed")
            << QList<Step>{{Action::Click, "Command1"}, {Action::TypeInList, "Combo5", "阴"}}
            << true << start;
        QTest::newRow("a full-width text committed")
            << QList<Step>{{Action::Click, "Command1"}, {Action::InputMethod, "Combo2", "<6小时"}}
            << true << start;
        QTest::newRow("the shown item picked")
            << QList<Step>{{Action::Click, "Command1"}, {Action::Pick, "Combo1", "0"}} << false
            << start;
        QTest::newRow("put back by typing") << QList<Step>{{Action::Click, "Command1"},
                                                           {Action::TypeInList, "Combo1", "男"},
                                                           {Action::TypeInList, "Combo1", "男性"}}
                                            << false << start;
        QTest::newRow("put back by picking") << QList<Step>{{Action::Click, "Command1"},
                                                            {Action::Pick, "Combo4", "2"},
                                                            {Action::Pick, "Combo4", "1"}}
                                             << false << start;
        QTest::newRow("scored again") << QList<Step>{{Action::Click, "Command1"},
                                                     {Action::Pick, "Combo1", "1"},
                                                     {Action::Click, "Command1"}}
                                      << false << Sentence(kStartTotal - 2);
        QTest::newRow("the user's own text") << QList<Step>{{Action::Click, "Command1"},
                                                            {Action::Type, "Text1", "mine"},
                                                            {Action::Pick, "Combo1", "1"}}
                                             << false << "mine";
        QTest::newRow("nothing scored yet")
            << QList<Step>{{Action::Pick, "Combo1", "1"}} << false << QString();
    }

    // Each sign of the mark goes with the others: the font struck out, the
    // tool tip and what a screen reader hears.
    void changedListsMarkTheScore() {
        QFETCH(QList<Step>, steps);
        QFETCH(bool, marked);
        Do(steps);
        QCOMPARE(MarkSigns(Child<QWidget>("Text1")), marked ? kAllSigns : QStringList());
        QTEST(Result(), "result");
    }

    // Qt names a pick-list by its text; a screen reader gets each list's
    // question from its label, on the list and on its text part.
    void eachListIsHeardByItsQuestion() {
        QVERIFY2(calc::probe::ControlsWithoutQuestion(window.data()).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(window.data()).join('\n')));
        for (int i = 1; i <= 5; ++i) {
            const QByteArray combo = "Combo" + QByteArray::number(i);
            const QByteArray label = "Label" + QByteArray::number(i);
            QComboBox* list = Child<QComboBox>(combo.constData());
            const QString question = Child<QLabel>(label.constData())->text();
            QCOMPARE(calc::probe::LabelledBy(list, true), QStringList{question});
            QCOMPARE(calc::probe::AccessibleName(list->lineEdit()), question);
        }
        QCOMPARE(calc::probe::AccessibleRole(window.data()), QAccessible::Window);
    }

    void theResultIsAnnounced() {
        Child<QPushButton>("Command1")->setFocus();
        Click("Command1");
        QCOMPARE(calc::probe::Announced(window.data()),
                 calc::probe::AccessibleName(Child<QPlainTextEdit>("Text1")) + " " + Result());
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("Command1"));
    }

    // Ctrl+Shift+C from inside a pick-list's text, or from the result box,
    // copies the score with the lists as shown; the copy changes nothing.
    void theScoreIsCopiedWithTheLists_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("inside the sex list") << "Combo1";
        QTest::newRow("inside the haematuria list") << "Combo5";
        QTest::newRow("the result box") << "Text1";
    }
    void theScoreIsCopiedWithTheLists() {
        QFETCH(QString, from);
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window.data());
        QWidget* control = Child<QWidget>(qPrintable(from));
        control->setFocus();
        QCOMPARE(calc::probe::FocusedControl(), control);
        // The keys reach an editable list's text part.
        calc::probe::PressCopyKey(control);
        VerifyCopied(WorkedSummary());
        calc::probe::VerifyCopyConfirmed(window.data());
        QCOMPARE(FieldTexts(window.data()), texts);
        QCOMPARE(calc::probe::FocusedControl(), control);
        QCOMPARE(reminders, QStringList());
    }

    // A list text that matches no item is copied as shown (with the
    // caution its list shows, if any), though the score counted the points
    // the factor held.
    void aTypedListTextIsCopiedAsShown() {
        Do({{Action::TypeInList, "Combo1", "男"}, {Action::Click, "Command1"}});
        calc::probe::PressCopyKey(Child<QComboBox>("Combo1")->lineEdit());
        const QString check = QStringLiteral("（需核对：「男」不是列表中的选项，按 0 分计算）");
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringList({"STONE 评分", "Lunfar 版本 " + QStringLiteral(PROGRAM_VERSION),
                              "计算时间：2026-03-05 09:07", "性别：男" + check,
                              "疼痛持续时间：<6小时", "人种：非黑色人种", "恶心或呕吐：仅恶心",
                              "血尿：阳性", "STONE 评分：10分", "评价：高风险",
                              "依据：" + QString::fromUtf8(stone::kSource), "仅供临床参考"})
                     .join('\n'));
    }

    // Without a score, or with one the lists no longer match, nothing is
    // copied: the user is told why, the clipboard and the lists keep their
    // texts.
    void aMissingOrOutOfDateScoreIsNotCopied_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("reminder");
        const QString none = QString::fromUtf8(calc::kNothingToCopy);
        const QString outOfDate = QString::fromUtf8(calc::kCopyOutOfDate);
        QTest::newRow("nothing scored yet") << QList<Step>{{Action::Pick, "Combo1", "1"}} << none;
        QTest::newRow("an item picked after the score")
            << kWorkedSteps + QList<Step>{{Action::Pick, "Combo3", "0"}} << outOfDate;
        QTest::newRow("a text typed after the score")
            << kWorkedSteps + QList<Step>{{Action::TypeInList, "Combo5", "阴"}} << outOfDate;
        QTest::newRow("the result typed over")
            << kWorkedSteps + QList<Step>{{Action::Type, "Text1", "mine"}}
            << QString::fromUtf8(calc::kCopyEdited);
    }
    void aMissingOrOutOfDateScoreIsNotCopied() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, reminder);
        Do(steps);
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window.data());
        const QStringList marks = MarkSigns(Child<QWidget>("Text1"));
        calc::probe::PressCopyKey(Child<QComboBox>("Combo2")->lineEdit());
        QCOMPARE(reminders, QStringList{reminder});
        QCOMPARE(Clipboard(), kSentinel);
        QCOMPARE(FieldTexts(window.data()), texts);
        QCOMPARE(MarkSigns(Child<QWidget>("Text1")), marks);
    }

    // The result box's context menu keeps its own entries and ends with the
    // copy entry, which copies what the key copies.
    void theResultOffersTheCopyInItsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the result box") << "Text1";
    }
    void theResultOffersTheCopyInItsMenu() {
        QFETCH(QString, name);
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        std::unique_ptr<QMenu> menu(calc::ResultContextMenu(Child<QWidget>(qPrintable(name))));
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions.size() > 1);
        QCOMPARE(actions.last()->text(), QString::fromUtf8(calc::kCopyEntry));
        actions.last()->trigger();
        VerifyCopied(WorkedSummary());
        QCOMPARE(reminders, QStringList());
    }

    // A right click in the result box shows its menu with the entry.
    // (QTest's mouse clicks reach the box without a context-menu event.)
    void aRightClickInTheResultBoxCopies() {
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        QStringList shown;
        calc::probe::ChooseLastMenuEntry(Child<QPlainTextEdit>("Text1")->viewport(), QPoint(10, 10),
                                         shown);
        QCOMPARE(shown.last(), QString::fromUtf8(calc::kCopyEntry));
        VerifyCopied(WorkedSummary());
    }

    // F1 opens the clinical notes beside the window and active; F1 again
    // brings back the same notes, Escape closes them, and they close with
    // the window.
    void f1OpensTheClinicalNotes() {
        calc::probe::AskForChineseNotes();
        const QRect room = window->screen()->availableGeometry();
        window->move(room.topLeft());
        QTRY_COMPARE(window->frameGeometry().topLeft(), room.topLeft());
        QWidget* inList = Child<QComboBox>("Combo1")->lineEdit();
        QTest::keyClick(inList, Qt::Key_F1);
        QPointer<QWidget> notes = calc::OpenNotesWindow(window.data());
        calc::probe::VerifyNotesShown(notes, QStringLiteral("STONE score（Dorvanek） 临床说明"),
                                      {"Lunfar：输尿管结石 STONE 评分", "“风险”指患结石的可能性",
                                       "疼痛持续时间", "五个程序如何读取和显示数值"},
                                      {"## ", "Ovidan：", "Intended use"});
        if (QTest::currentTestFailed()) return;
        auto* text = notes->findChild<QTextBrowser*>("NotesText");
        QVERIFY(!notes->frameGeometry().intersects(window->frameGeometry()));
        QCOMPARE(notes->screen(), window->screen());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(inList, Qt::Key_F1);
        QCOMPARE(calc::OpenNotesWindow(window.data()), notes.data());
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());
        QCOMPARE(window->findChildren<QWidget*>("frmnotes").size(), 1);

        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
        QVERIFY(window->isVisible());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(inList, Qt::Key_F1);
        QVERIFY(calc::OpenNotesWindow(window.data()));
        window->close();
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
    }

    void aboutBoxShowsThisProgramsVersion() {
        Click("Command2");
        QWidget* about = calc::OpenAboutBox();
        QVERIFY(about);
        const QLabel* title = about->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("STONE score（Dorvanek）   版本 " PROGRAM_VERSION));
    }

    void aboutBoxOutlivesTheMainWindow() {
        Click("Command2");
        QVERIFY(calc::OpenAboutBox());

        Click("Command3");
        QVERIFY(!window->isVisible());
        // Whatever the close set going (deferred deletions) has run.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(calc::OpenAboutBox());
        QCOMPARE(calc::probe::VisibleWindows(), QStringList{calc::OpenAboutBox()->objectName()});
    }

    // A typed text that is none of a list's items keeps the points the
    // factor had: the list says so, with those points, and the result says
    // that an input needs checking.
    void unlistedTextsAreCautionedWithThePointsKept_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caution");  // at Combo1
        const QList<Step> picked{{Action::Pick, "Combo1", "0"},
                                 {Action::Pick, "Combo2", "1"},
                                 {Action::Pick, "Combo3", "1"},
                                 {Action::Pick, "Combo4", "0"},
                                 {Action::Pick, "Combo5", "1"}};
        const QString nine = QStringLiteral(
            "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：9分。评价：中度风险。");
        QTest::newRow("all picked")
            << picked + QList<Step>{{Action::Click, "Command1"}} << nine << QString();
        QTest::newRow("typed after a score")
            << picked + QList<Step>{{Action::Click, "Command1"},
                                    {Action::TypeInList, "Combo1", "男"},
                                    {Action::Click, "Command1"}}
            << nine << QStringLiteral("「男」不是列表中的选项，按 2 分计算");
        QTest::newRow("typed before any score")
            << QList<Step>{{Action::Pick, "Combo2", "1"},        {Action::Pick, "Combo3", "1"},
                           {Action::Pick, "Combo4", "0"},        {Action::Pick, "Combo5", "1"},
                           {Action::TypeInList, "Combo1", "男"}, {Action::Click, "Command1"}}
            << QStringLiteral(
                   "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：7分。评价：中度风险。")
            << QStringLiteral("「男」不是列表中的选项，按 0 分计算");
        QTest::newRow("typed as the item reads")
            << picked + QList<Step>{{Action::Click, "Command1"},
                                    {Action::TypeInList, "Combo1", "男性"},
                                    {Action::Click, "Command1"}}
            << nine << QString();
    }
    void unlistedTextsAreCautionedWithThePointsKept() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, result);
        QFETCH(QString, caution);
        Do(steps);
        QCOMPARE(Result(), result);
        QCOMPARE(calc::probe::CautionFaults(Child<QComboBox>("Combo1"), caution), QString());
        const QString mark = caution.isEmpty()
                                 ? QString()
                                 : calc::probe::NeedsCheckText({{QStringLiteral("性别"), caution}});
        QCOMPARE(calc::probe::NeedsCheckFaults(Child<QWidget>("Text1"), mark), QString());
    }
};

QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
