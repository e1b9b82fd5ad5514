#include "frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "about_box.h"
#include "control_text.h"
#include "das28_core.h"
#include "form_probe.h"
#include "form_steps.h"
#include "frmpicture.h"
#include "notes_window.h"
#include "number_field.h"
#include "number_text.h"
#include "plausible_range.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"

namespace {

const QString kStartBand = QStringLiteral("疾病活动情况");
const QColor kDisabledField(0xD1, 0xDC, 0xF0);

// How a text reaches a field: the keys, an input method in full-width mode,
// the same with the Chinese decimal point, a paste of full-width text.
using calc::probe::Entry;
using calc::probe::kEntryNames;

const calc::PlausibleRange& RangeOf(const QString& field) {
    return calc::probe::RangeOf(das28::kPlausibleRanges, field);
}

// The score text the click writes for these texts.
QString ScoreOf(const char* tender, const char* swollen, das28::Marker marker, const char* value) {
    das28::Das28Fields fields{tender, swollen, "", "", marker};
    (marker == das28::Marker::Esr ? fields.text3 : fields.text5) = value;
    return calc::FromStd(das28::Das28Click(fields).WrittenText("Text4").value());
}

using calc::probe::Action;
using calc::probe::CautionLooks;
using calc::probe::CautionShown;
using calc::probe::kSentinel;
using calc::probe::Step;

// The worked example of the copy: 9 tender and 4 swollen joints, CRP 30 mg/L.
const QList<Step> kWorkedSteps{{Action::Type, "Text1", "9"},
                               {Action::Type, "Text2", "4"},
                               {Action::Type, "Text5", "30"},
                               {Action::Click, "CmdOperation"}};
QString WorkedSummary() {
    return QStringList{
        "DAS28-CRP（3 项）",
        "Tavrel 版本 " + QStringLiteral(PROGRAM_VERSION),
        "计算时间：2026-03-05 09:07",
        "压痛关节数：9个",
        "肿胀关节数：4个",
        "CRP：30 mg/L",
        "DAS28-CRP：4.97",
        "疾病活动度：疾病中度活动",
        "依据：Prevoo MLL et al.; Arthritis Rheum, 1995 (three-variable DAS28)",
        "仅供临床参考",
    }
        .join('\n');
}

// A later time, to show that a summary gives the time of its click.
QDateTime LaterTime() {
    return QDateTime(QDate(2026, 3, 5), QTime(11, 45));
}

// The texts of every named field and label, to show that a copy changes none.
QStringList FieldTexts(const QWidget* window) {
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() &&
            (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w))) {
            texts << w->objectName() + "=" + calc::FieldText(w);
        }
    }
    return texts;
}

}  // namespace

// Drives the real main window through its controls, found by object name.
class FrmMainTest : public calc::probe::WindowTest<das28::FrmMain> {
    Q_OBJECT

  private:
    // The window closes for good: its exit buttons are tested.
    QWidget* MakeForm() override {
        WindowTest::MakeForm();
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }

    QLineEdit* Field(const char* name) { return Child<QLineEdit>(name); }
    QString Band() { return Child<QLabel>("Label6")->text(); }
    void Enter(const char* name, const QString& ascii, Entry way) {
        calc::probe::EnterAs(Field(name), ascii, way);
    }

    // The result fields that show the out-of-date mark, each with its signs.
    QStringList Marked() {
        return calc::probe::Marked({Child<QWidget>("Text4"), Child<QWidget>("Label6")});
    }

    // The clipboard holds the summary, and a table with the score and the source.
    void VerifyCopied(const QString& summary) {
        calc::probe::VerifyCopied(
            summary, {"<b>4.97</b>", QString::fromUtf8(das28::kSource).toHtmlEscaped()});
    }

  private slots:
    void startsAsDesigned() {
        QVERIFY(Child<QRadioButton>("Option2")->isChecked());
        QVERIFY(!Field("Text3")->isEnabled());
        QVERIFY(Field("Text5")->isEnabled());
        QCOMPARE(Field("Text3")->palette().color(QPalette::Base), QColor(0xD1, 0xDC, 0xF0));
        QCOMPARE(Band(), QString("疾病活动情况"));
        QCOMPARE(window->size(), QSize(296, 343));
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>("CmdEnd"));
    }

    void focusMovesInTheDesignedOrder() {
        QStringList order;
        for (int i = 0; i < 11; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The disabled ESR field is skipped; of the two options only the chosen one stops.
        QCOMPARE(order,
                 QStringList({"CmdEnd", "CmdOperation", "CmdAbout", "CmdExit", "Text1", "Text2",
                              "Text4", "Text5", "Option2", "CmdExplain", "CmdEnd"}));
    }

    void scoresByEitherMarker_data() {
        QTest::addColumn<bool>("esr");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("expectedBand");
        QTest::newRow("ESR") << true << "30"
                             << "5.15050522053659"
                             << "疾病高度活动";
        QTest::newRow("CRP") << false << "30"
                             << "4.97385893297612"
                             << "疾病中度活动";
    }
    void scoresByEitherMarker() {
        QFETCH(bool, esr);
        QFETCH(QString, marker);
        QFETCH(QString, score);
        QFETCH(QString, expectedBand);
        if (esr) Click("Option1");
        Type("Text1", "9");
        Type("Text2", "4");
        Type(esr ? "Text3" : "Text5", marker);
        Click("CmdOperation");
        QCOMPARE(Field("Text4")->text(), score);
        QCOMPARE(Band(), expectedBand);
        QVERIFY(reminders.isEmpty());
    }

    void reminderKeepsThePreviousResult() {
        Type("Text1", "1");
        Type("Text2", "1");
        Type("Text5", "5");
        Click("CmdOperation");
        QCOMPARE(Field("Text4")->text(), QString("2.78353674981431"));

        Type("Text2", "29");
        Click("CmdOperation");
        QCOMPARE(reminders, QStringList{"本计算器是DAS28，只计算28个关节，请重新输入"});
        Field("Text1")->clear();
        Click("CmdOperation");
        QCOMPARE(reminders.last(), QString("计算的资料不全，请重新输入"));
        Type("Text1", "-1");
        Type("Text2", "1");
        Click("CmdOperation");
        QCOMPARE(reminders.last(), QString::fromUtf8(calc::kCalcFailedText));
        QCOMPARE(Field("Text4")->text(), QString("2.78353674981431"));
        QCOMPARE(Band(), QString("疾病低度活动"));
    }

    void disabledMarkerIsIgnoredAndCountsAgain() {
        Type("Text1", "1");
        Type("Text2", "1");
        Type("Text5", "5");
        Click("Option1");  // ESR chosen; its field is empty
        QVERIFY(Field("Text3")->isEnabled());
        QVERIFY(!Field("Text5")->isEnabled());
        QCOMPARE(Field("Text5")->text(), QString("5"));
        Click("CmdOperation");
        QCOMPARE(reminders, QStringList{"计算的资料不全，请重新输入"});
        QCOMPARE(Field("Text4")->text(), QString());

        Click("Option2");
        Click("Option2");  // clicking the chosen option changes nothing
        QVERIFY(!Field("Text3")->isEnabled());
        Click("CmdOperation");
        QCOMPARE(Field("Text4")->text(), QString("2.78353674981431"));
    }

    // Full-width digits and signs, the Chinese decimal point and a paste of
    // full-width text score as the ASCII texts do, over the cases above.
    void foldedInputScoresAsTyped_data() {
        QTest::addColumn<bool>("esr");
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("swollen");
        QTest::addColumn<QString>("marker");
        QTest::newRow("ESR") << true << "9"
                             << "4"
                             << "30";
        QTest::newRow("CRP") << false << "9"
                             << "4"
                             << "30";
        QTest::newRow("low activity") << false << "1"
                                      << "1"
                                      << "5";
        QTest::newRow("all zero") << false << "0"
                                  << "0"
                                  << "0";
        QTest::newRow("a decimal marker") << false << "9"
                                          << "4"
                                          << "12.5";
        QTest::newRow("more than 28 joints") << false << "1"
                                             << "29"
                                             << "5";
        QTest::newRow("a failed calculation") << false << "-1"
                                              << "1"
                                              << "5";
    }
    void foldedInputScoresAsTyped() {
        QFETCH(bool, esr);
        QFETCH(QString, tender);
        QFETCH(QString, swollen);
        QFETCH(QString, marker);
        if (esr) Click("Option1");
        const std::pair<const char*, QString> inputs[] = {
            {"Text1", tender}, {"Text2", swollen}, {esr ? "Text3" : "Text5", marker}};
        QStringList typed;
        for (Entry way : {Entry::Keys, Entry::InputMethod, Entry::InputMethodPoint, Entry::Paste}) {
            const char* wayName = kEntryNames[int(way)];
            reminders.clear();
            Field("Text4")->clear();
            for (const auto& [name, text] : inputs) {
                Enter(name, text, way);
                QVERIFY2(Field(name)->text() == text, wayName);
                QVERIFY2(Field(name)->cursorPosition() == text.size(), wayName);
            }
            Click("CmdOperation");
            const QStringList results{Field("Text4")->text(), Band(), reminders.join('|')};
            if (way == Entry::Keys) {
                typed = results;
            } else {
                QVERIFY2(results == typed, qPrintable(QString(wayName) + ": " + results.join('|') +
                                                      " instead of " + typed.join('|')));
            }
        }
    }

    // The results are marked out of date while the inputs the click read
    // differ from the ones they were computed from.
    void changedInputsMarkTheResults_data() {
        using das28::Marker;
        const QList<Step> scored{{Action::Type, "Text1", "9"},
                                 {Action::Type, "Text2", "4"},
                                 {Action::Type, "Text5", "30"},
                                 {Action::Click, "CmdOperation"}};
        const QList<Step> scoredByEsr{{Action::Click, "Option1"},
                                      {Action::Type, "Text1", "9"},
                                      {Action::Type, "Text2", "4"},
                                      {Action::Type, "Text3", "30"},
                                      {Action::Click, "CmdOperation"}};
        const QString crp = ScoreOf("9", "4", Marker::Crp, "30");
        const QString esr = ScoreOf("9", "4", Marker::Esr, "30");
        const QStringList both{"Text4: struck out, tool tip, description",
                               "Label6: struck out, tool tip, description"};
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("score");
        QTest::newRow("a joint count changed")
            << scored + QList<Step>{{Action::Type, "Text1", "10"}} << both << crp;
        QTest::newRow("the marker value changed")
            << scored + QList<Step>{{Action::Type, "Text5", "31"}} << both << crp;
        QTest::newRow("the other marker chosen")
            << scored + QList<Step>{{Action::Click, "Option1"}} << both << crp;
        QTest::newRow("the unchosen marker changed")
            << scoredByEsr + QList<Step>{{Action::Type, "Text5", "31"}} << QStringList() << esr;
        QTest::newRow("the marker chosen back")
            << scored + QList<Step>{{Action::Click, "Option1"}, {Action::Click, "Option2"}}
            << QStringList() << crp;
        QTest::newRow("a count put back")
            << scored + QList<Step>{{Action::Type, "Text1", "10"}, {Action::Type, "Text1", "9"}}
            << QStringList() << crp;
        QTest::newRow("the same value retyped full-width")
            << scored + QList<Step>{{Action::InputMethod, "Text5", "30"}} << QStringList() << crp;
        QTest::newRow("scored again")
            << scored + QList<Step>{{Action::Type, "Text5", "31"}, {Action::Click, "CmdOperation"}}
            << QStringList() << ScoreOf("9", "4", Marker::Crp, "31");
        QTest::newRow("a reminder writes nothing")
            << scored + QList<Step>{{Action::Type, "Text2", "29"}, {Action::Click, "CmdOperation"}}
            << both << crp;
        QTest::newRow("a missing marker writes nothing")
            << scored + QList<Step>{{Action::Click, "Option1"}, {Action::Click, "CmdOperation"}}
            << both << crp;
        QTest::newRow("a failed calculation writes nothing")
            << scored + QList<Step>{{Action::Type, "Text1", "-1"}, {Action::Click, "CmdOperation"}}
            << both << crp;
        QTest::newRow("the user's own score")
            << scored + QList<Step>{{Action::Type, "Text4", "5"}, {Action::Type, "Text1", "10"}}
            << QStringList{"Label6: struck out, tool tip, description"} << "5";
        QTest::newRow("nothing scored yet") << QList<Step>{{Action::Type, "Text1", "9"},
                                                           {Action::Type, "Text2", "4"},
                                                           {Action::Type, "Text5", "30"}}
                                            << QStringList() << QString();
    }
    void changedInputsMarkTheResults() {
        QFETCH(QList<Step>, steps);
        Do(steps);
        QTEST(Marked(), "marked");
        QTEST(Field("Text4")->text(), "score");
    }

    void implausibleValuesGetACaution_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caution");
        for (const calc::FieldRange& entry : das28::kPlausibleRanges) {
            const calc::PlausibleRange& r = entry.range;
            const auto edge = [&entry](const char* what, double value, bool caution) {
                const QString text = calc::FromStd(calc::ResultText(value));
                QTest::addRow("%s %s", entry.field, what) << entry.field << text << caution;
            };
            edge("at its low edge", r.low, false);
            edge("at its high edge", r.high, false);
            edge("just below", r.low - 0.1, true);
            edge("just above", r.high + 0.1, true);
        }
        const auto row = [](const char* name, const char* field, const char* text, bool caution) {
            QTest::newRow(name) << field << text << caution;
        };
        row("empty", "Text1", "", false);
        row("letters", "Text5", "abc", false);
        row("a number with letters after it", "Text5", "400x", false);
        row("plausible", "Text2", "4", false);
        row("an exponent at the edge", "Text5", "5e2", false);
        row("an implausible value between blanks", "Text5", " 600 ", true);
    }

    // A caution is advice: the score is the one the click computes for the
    // same texts.
    void implausibleValuesGetACaution() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, caution);
        const bool esr = name == "Text3";
        if (esr) Click("Option1");
        QLineEdit* f = Field(qPrintable(name));
        const QColor designed = f->palette().color(QPalette::Base);
        QVERIFY(designed != QColor::fromRgb(calc::kCautionRgb));
        Type(qPrintable(name), text);
        const std::optional<std::string> expected =
            calc::CautionText(RangeOf(name), calc::ToStd(text));
        QCOMPARE(expected.has_value(), caution);
        QCOMPARE(CautionShown(f), caution ? CautionLooks(calc::FromStd(*expected),
                                                         QColor::fromRgb(calc::kCautionRgb))
                                          : CautionLooks(QString(), designed));
        QCOMPARE(calc::HasCaution(f), caution);

        das28::Das28Fields fields{"9", "4", "30", "30",
                                  esr ? das28::Marker::Esr : das28::Marker::Crp};
        for (const auto& [other, value] : {std::pair{"Text1", &fields.text1},
                                           {"Text2", &fields.text2},
                                           {"Text3", &fields.text3},
                                           {"Text5", &fields.text5}}) {
            if (name == other) {
                *value = calc::ToStd(text);
            } else if (Field(other)->isEnabled()) {
                Type(other, calc::FromStd(*value));
            }
        }
        const calc::Outcome outcome = das28::Das28Click(fields);
        Click("CmdOperation");
        QCOMPARE(Field("Text4")->text(), calc::FromStd(outcome.WrittenText("Text4").value_or("")));
        QCOMPARE(Band(), outcome.WrittenText("Label6")
                             ? calc::FromStd(*outcome.WrittenText("Label6"))
                             : kStartBand);
        QStringList expectedReminders;
        if (outcome.reminder) {
            expectedReminders << calc::FromStd(*outcome.reminder);
        } else if (outcome.failed) {
            expectedReminders << QString::fromUtf8(calc::kCalcFailedText);
        }
        QCOMPARE(reminders, expectedReminders);
        // A text the click read otherwise than it looks is cautioned from then on.
        std::optional<std::string> shown = expected;
        for (const calc::InputNote& note : outcome.notes) {
            if (note.field == calc::ToStd(name)) shown = note.caution;
        }
        QCOMPARE(CautionShown(f),
                 shown ? CautionLooks(calc::FromStd(*shown), QColor::fromRgb(calc::kCautionRgb))
                       : CautionLooks(QString(), designed));
    }

    // The marker field of the other option is disabled: it shows no caution
    // and keeps its designed background, and gets the caution back once it
    // is chosen again.
    void aDisabledMarkerHasNoCaution_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("enabling");
        QTest::addColumn<QString>("disabling");
        QTest::addColumn<QString>("text");
        QTest::newRow("ESR") << "Text3"
                             << "Option1"
                             << "Option2"
                             << "200";
        QTest::newRow("CRP") << "Text5"
                             << "Option2"
                             << "Option1"
                             << "600";
    }
    void aDisabledMarkerHasNoCaution() {
        QFETCH(QString, name);
        QFETCH(QString, enabling);
        QFETCH(QString, disabling);
        QFETCH(QString, text);
        QLineEdit* f = Field(qPrintable(name));
        const QString tip = calc::FromStd(*calc::CautionText(RangeOf(name), calc::ToStd(text)));
        const QStringList cautioned = CautionLooks(tip, QColor::fromRgb(calc::kCautionRgb));
        const QStringList disabled = CautionLooks(QString(), kDisabledField);

        Click(qPrintable(enabling));
        Type(qPrintable(name), text);
        QCOMPARE(CautionShown(f), cautioned);
        Click(qPrintable(disabling));
        QVERIFY(!f->isEnabled());
        QCOMPARE(CautionShown(f), disabled);
        QCOMPARE(f->palette().color(QPalette::Disabled, QPalette::Base), kDisabledField);
        QVERIFY(!calc::HasCaution(f));

        f->setText(text + "0");
        QCOMPARE(CautionShown(f), disabled);
        Click(qPrintable(enabling));
        QVERIFY(f->isEnabled());
        QCOMPARE(
            CautionShown(f),
            CautionLooks(calc::FromStd(*calc::CautionText(RangeOf(name), calc::ToStd(text + "0"))),
                         QColor::fromRgb(calc::kCautionRgb)));
        Type(qPrintable(name), "30");
        QCOMPARE(CautionShown(f), CautionLooks(QString(), QPalette().color(QPalette::Base)));
    }

    void typedScoreIsReplaced() {
        Type("Text4", "whatever");
        Type("Text1", "0");
        Type("Text2", "0");
        Type("Text5", "0");
        Click("CmdOperation");
        QCOMPARE(Field("Text4")->text(), QString("1.15"));
        QCOMPARE(Band(), QString("疾病不活动"));
    }

    void exitButtonsCloseTheWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("CmdExit") << "CmdExit";
        QTest::newRow("CmdEnd") << "CmdEnd";
    }
    void exitButtonsCloseTheWindow() {
        QFETCH(QString, button);
        Click(button.toUtf8().constData());
        QTRY_VERIFY(window.isNull());
    }

    void explanationOpensOnceAndClosesWithTheWindow() {
        Click("CmdExplain");
        QPointer<QWidget> picture = window->pictureWindow();
        QVERIFY(picture);
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->objectName(), QString("frmpicture"));
        Click("CmdExplain");
        QCOMPARE(window->pictureWindow(), picture.data());
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "frmpicture" && w->isVisible()) ++open;
        }
        QCOMPARE(open, 1);
        window->close();
        QTRY_VERIFY(picture.isNull());
    }

    // Escape closes the joints window as its close box does; the main window
    // does not take it.
    void escapeClosesTheExplanationOnly() {
        Click("CmdExplain");
        QPointer<QWidget> picture = window->pictureWindow();
        QVERIFY(picture);
        picture->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), picture.data());
        QTest::keyClick(picture, Qt::Key_Escape);
        QTRY_VERIFY(picture.isNull());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Field("Text1"), Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window);
        QVERIFY(window->isVisible());
    }

    void titleStripDragsTheWindow() {
        // Offscreen there is no window manager to hand the move to: the window
        // follows the pointer itself.
        QWidget* title = Child<QWidget>("ImgTitle");
        const QPoint start = window->pos();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(100, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 50), title->mapToGlobal(QPointF(70, 50)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(title, &move);
        QCOMPARE(window->pos(), start + QPoint(-30, 40));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(70, 50));
    }

    // A click on the strip or its text, without a movement, leaves the window
    // where it is.
    void aClickOnTheTitleStripMovesNothing() {
        const QPoint start = window->pos();
        for (const char* name : {"ImgTitle", "Label1"}) {
            QTest::mouseClick(Child<QWidget>(name), Qt::LeftButton, {}, QPoint(20, 8));
            QCOMPARE(window->pos(), start);
        }
    }

    // What a screen reader gets: every control says what it asks, the close
    // control is a push button, the windows are windows.
    void aScreenReaderHearsEveryQuestion() {
        QVERIFY2(calc::probe::ControlsWithoutQuestion(window).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(window).join('\n')));
        QCOMPARE(calc::probe::AccessibleRole(window), QAccessible::Window);
        QCOMPARE(calc::probe::AccessibleName(window), QString("Tavrel简化"));
        const std::pair<const char*, const char*> fields[] = {{"Text1", "Label2"},
                                                              {"Text2", "Label3"},
                                                              {"Text3", "Label4"},
                                                              {"Text5", "Label7"},
                                                              {"Text4", "Label5"}};
        for (const auto& [name, label] : fields) {
            QCOMPARE(calc::probe::AccessibleName(Field(name)), Child<QLabel>(label)->text());
            QCOMPARE(calc::probe::LabelledBy(Field(name)),
                     QStringList{Child<QLabel>(label)->text()});
        }
        das28::FrmPicture picture(window);
        QCOMPARE(calc::probe::AccessibleRole(&picture), QAccessible::Dialog);
    }

    // The drawn close control is a push button named 关闭 whose press action
    // does what a click does: it closes the window.
    void theCloseControlIsPressedThroughTheScreenReader() {
        QWidget* end = Child<QWidget>("CmdEnd");
        QCOMPARE(calc::probe::AccessibleRole(end), QAccessible::Button);
        QCOMPARE(calc::probe::AccessibleName(end), QString("关闭"));
        QVERIFY(calc::probe::ActionNames(end).contains(QAccessibleActionInterface::pressAction()));
        calc::probe::Accessible(end)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(window.isNull());
    }

    // A screen reader chooses the marker through the option's toggle action,
    // which must switch the fields as a click does.
    void theMarkerIsChosenThroughTheScreenReader() {
        QAbstractButton* esr = Child<QAbstractButton>("Option1");
        QVERIFY(calc::probe::ActionNames(esr).contains(QAccessibleActionInterface::toggleAction()));
        calc::probe::Accessible(esr)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QVERIFY(esr->isChecked());
        QVERIFY(Field("Text3")->isEnabled());
        QVERIFY(!Field("Text5")->isEnabled());
        QCOMPARE(esr->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(Child<QWidget>("Option2")->focusPolicy(), Qt::ClickFocus);
    }

    // The band is heard by its text, and both results are announced with
    // the focus left on the pressed button.
    void theResultsAreHeard() {
        Type("Text1", "9");
        Type("Text2", "4");
        Type("Text5", "30");
        Child<QWidget>("CmdOperation")->setFocus();
        Click("CmdOperation");
        QCOMPARE(calc::probe::AccessibleName(Child<QLabel>("Label6")), Band());
        QCOMPARE(calc::probe::Announced(window),
                 Child<QLabel>("Label5")->text() + Field("Text4")->text() + " " + Band());
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>("CmdOperation"));
    }

    // Ctrl+Shift+C from any field copies the latest score with what it was
    // computed from; the copy changes no field.
    void theScoreIsCopiedWithItsInputs_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("a joint count") << "Text1";
        QTest::newRow("the CRP") << "Text5";
        QTest::newRow("the score") << "Text4";
    }
    void theScoreIsCopiedWithItsInputs() {
        QFETCH(QString, from);
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window);
        PressCopy(qPrintable(from));
        VerifyCopied(WorkedSummary());
        calc::probe::VerifyCopyConfirmed(window);
        QCOMPARE(FieldTexts(window), texts);
        QCOMPARE(reminders, QStringList());
    }

    // The summary gives the time of the click that computed the score, not
    // the time of the copy.
    void theTimeOfTheClickIsCopied() {
        Do(kWorkedSteps);
        calc::SetClickClock(&LaterTime);
        calc::probe::PressCopyKey(Field("Text2"));
        calc::SetClickClock(&calc::probe::ProbeClickTime);
        QVERIFY(QApplication::clipboard()->text().contains("\n计算时间：2026-03-05 09:07\n"));
    }

    // An input the window cautions keeps its caution in the summary.
    void aCautionedInputIsCopiedWithItsCaution() {
        Do(QList<Step>{{Action::Type, "Text1", "9"},
                       {Action::Type, "Text2", "4"},
                       {Action::Type, "Text5", "900"},
                       {Action::Click, "CmdOperation"}});
        QVERIFY(!calc::CautionOf(Field("Text5")).isEmpty());
        calc::probe::PressCopyKey(Field("Text2"));
        // The caution without its closing "，请核对", which "需核对" says.
        QVERIFY2(QApplication::clipboard()->text().contains(
                     QStringLiteral("\nCRP：900 mg/L（需核对：超出常见范围 0～500 mg/L）\n")),
                 qPrintable(QApplication::clipboard()->text()));
    }

    // The ESR chosen: the ESR is read, the CRP left beside it is not.
    void theChosenMarkerIsCopied() {
        Do(QList<Step>{{Action::Click, "Option1"},
                       {Action::Type, "Text1", "9"},
                       {Action::Type, "Text2", "4"},
                       {Action::Type, "Text3", "30"},
                       {Action::Type, "Text5", "12"},
                       {Action::Click, "CmdOperation"}});
        calc::probe::PressCopyKey(Field("Text2"));
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringList({"DAS28-ESR（3 项）", "Tavrel 版本 " + QStringLiteral(PROGRAM_VERSION),
                         "计算时间：2026-03-05 09:07", "压痛关节数：9个", "肿胀关节数：4个",
                         "ESR：30 mm/h", "DAS28-ESR：5.15", "疾病活动度：疾病高度活动",
                         "依据：Prevoo MLL et al.; Arthritis Rheum, 1995 (three-variable DAS28)",
                         "仅供临床参考"})
                .join('\n'));
    }

    // Without a score, or with one the inputs no longer match, nothing is
    // copied: the user is told why, the clipboard and the fields keep their
    // texts. Inputs put back let the score be copied again.
    void aMissingOrOutOfDateScoreIsNotCopied_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("reminder");  // empty: copied
        const QString none = QString::fromUtf8(calc::kNothingToCopy);
        const QString outOfDate = QString::fromUtf8(calc::kCopyOutOfDate);
        QTest::newRow("nothing scored yet") << QList<Step>{{Action::Type, "Text1", "9"},
                                                           {Action::Type, "Text2", "4"},
                                                           {Action::Type, "Text5", "30"}}
                                            << none;
        QTest::newRow("only a reminder shown") << QList<Step>{{Action::Type, "Text1", "9"},
                                                              {Action::Type, "Text2", "29"},
                                                              {Action::Type, "Text5", "30"},
                                                              {Action::Click, "CmdOperation"}}
                                               << none;
        QTest::newRow("a joint count changed")
            << kWorkedSteps + QList<Step>{{Action::Type, "Text1", "10"}} << outOfDate;
        QTest::newRow("the other marker chosen")
            << kWorkedSteps + QList<Step>{{Action::Click, "Option1"}} << outOfDate;
        QTest::newRow("a reminder after the score")
            << kWorkedSteps +
                   QList<Step>{{Action::Type, "Text2", "29"}, {Action::Click, "CmdOperation"}}
            << outOfDate;
        QTest::newRow("the count put back")
            << kWorkedSteps +
                   QList<Step>{{Action::Type, "Text1", "10"}, {Action::Type, "Text1", "9"}}
            << QString();
        const QString edited = QString::fromUtf8(calc::kCopyEdited);
        QTest::newRow("the score typed over")
            << kWorkedSteps + QList<Step>{{Action::Type, "Text4", "5"}} << edited;
        QTest::newRow("the score typed over and put back")
            << kWorkedSteps + QList<Step>{{Action::Type, "Text4", "4.97385893297612"}} << edited;
        QTest::newRow("the score typed over, then scored again")
            << kWorkedSteps +
                   QList<Step>{{Action::Type, "Text4", "5"}, {Action::Click, "CmdOperation"}}
            << QString();
    }
    void aMissingOrOutOfDateScoreIsNotCopied() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, reminder);
        Do(steps);
        reminders.clear();
        QApplication::clipboard()->setText(kSentinel);
        const QStringList texts = FieldTexts(window);
        const QStringList marks = Marked();
        calc::probe::PressCopyKey(Field("Text2"));
        if (reminder.isEmpty()) {
            VerifyCopied(WorkedSummary());
            QCOMPARE(reminders, QStringList());
        } else {
            QCOMPARE(reminders, QStringList{reminder});
            QCOMPARE(Clipboard(), kSentinel);
        }
        QCOMPARE(FieldTexts(window), texts);
        QCOMPARE(Marked(), marks);
    }

    // Each result field's context menu ends with the copy entry, which copies
    // what the key copies; the score field keeps its own entries before it.
    void eachResultOffersTheCopyInItsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ownEntries");
        QTest::newRow("the score") << "Text4" << true;
        QTest::newRow("the band") << "Label6" << false;
    }
    void eachResultOffersTheCopyInItsMenu() {
        QFETCH(QString, name);
        QFETCH(bool, ownEntries);
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        std::unique_ptr<QMenu> menu(calc::ResultContextMenu(Child<QWidget>(qPrintable(name))));
        const QList<QAction*> actions = menu->actions();
        QVERIFY(!actions.isEmpty());
        QCOMPARE(actions.last()->text(), QString::fromUtf8(calc::kCopyEntry));
        QCOMPARE(actions.size() > 1, ownEntries);
        actions.last()->trigger();
        VerifyCopied(WorkedSummary());
        calc::probe::VerifyCopyConfirmed(window);
        QCOMPARE(reminders, QStringList());
    }

    // A right click on the band shows the menu with the entry, which copies.
    // (QTest's mouse clicks reach the label without a context-menu event.)
    void aRightClickOnTheBandCopies() {
        Do(kWorkedSteps);
        QApplication::clipboard()->setText(kSentinel);
        QStringList shown;
        calc::probe::ChooseLastMenuEntry(Child<QWidget>("Label6"), QPoint(5, 5), shown);
        QTRY_COMPARE(shown, QStringList{QString::fromUtf8(calc::kCopyEntry)});
        VerifyCopied(WorkedSummary());
        // The tip stays after the menu has closed.
        calc::probe::VerifyCopyConfirmed(window);
    }

    // F1 opens the clinical notes beside the window and active; F1 again
    // brings back the same notes, Escape closes them, and they close with
    // the window.
    void f1OpensTheClinicalNotes() {
        calc::probe::AskForChineseNotes();
        const QRect room = window->screen()->availableGeometry();
        window->move(room.topLeft());
        QTRY_COMPARE(window->frameGeometry().topLeft(), room.topLeft());
        Field("Text1")->setFocus();
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        QPointer<QWidget> notes = calc::OpenNotesWindow(window);
        calc::probe::VerifyNotesShown(
            notes, QStringLiteral("Tavrel简化 临床说明"),
            {"Tavrel：DAS28 疾病活动度评分（三变量）", "注意：CRP 公式套用了 ESR 公式的分界",
             "给出的 DAS28-CRP 分界为 2.3（低于此为缓解）、2.7（不超过此为低度活动）和 4.1",
             "压痛关节数", "复制结果和输入", "五个程序如何读取和显示数值"},
            {"## ", "Mirobel：", "Intended use"});
        if (QTest::currentTestFailed()) return;
        auto* text = notes->findChild<QTextBrowser*>("NotesText");
        QVERIFY2(!notes->frameGeometry().intersects(window->frameGeometry()),
                 qPrintable(QString("notes at %1,%2 %3x%4")
                                .arg(notes->x())
                                .arg(notes->y())
                                .arg(notes->width())
                                .arg(notes->height())));
        QCOMPARE(notes->screen(), window->screen());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        QCOMPARE(calc::OpenNotesWindow(window), notes.data());
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());
        QCOMPARE(window->findChildren<QWidget*>("frmnotes").size(), 1);

        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!calc::OpenNotesWindow(window));
        QVERIFY(window->isVisible());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Field("Text1"), Qt::Key_F1);
        notes = calc::OpenNotesWindow(window);
        QVERIFY(notes);
        window->close();
        QTRY_VERIFY(notes.isNull() || !notes->isVisible());
    }

    void aboutBoxOutlivesTheWindow() {
        Click("CmdAbout");
        QPointer<QWidget> about = calc::OpenAboutBox();
        QVERIFY(about);
        Click("CmdAbout");
        QCOMPARE(calc::OpenAboutBox(), about.data());
        window->close();
        QTRY_VERIFY(window.isNull());
        QVERIFY(about);
        QVERIFY(about->isVisible());
    }

    // The marker text as a laboratory prints it is read leniently: "<5" as
    // 0. The score stays what that reading gives, and the marker field and
    // both results say what needs checking.
    void markerReadOtherThanItLooksIsCautioned_data() {
        QTest::addColumn<QString>("crp");
        QTest::addColumn<double>("read");
        QTest::addColumn<QString>("caution");
        QTest::newRow("plain") << "5" << 5.0 << QString();
        QTest::newRow("below the assay's limit")
            << "<5" << 0.0 << QStringLiteral("「<5」按 0 计算");
        QTest::newRow("decimal comma")
            << "5,2" << 5.0 << QStringLiteral("「5,2」按 5 计算，小数点请用“.”");
        QTest::newRow("with its unit")
            << "12mg/L" << 12.0 << QStringLiteral("「12mg/L」按 12 计算");
        QTest::newRow("a blank") << " " << 0.0 << QStringLiteral("未填写，按 0 计算");
    }
    void markerReadOtherThanItLooksIsCautioned() {
        QFETCH(QString, crp);
        QFETCH(double, read);
        QFETCH(QString, caution);
        Type("Text1", "9");
        Type("Text2", "4");
        Type("Text5", crp);
        Click("CmdOperation");
        const double score = das28::Das28Score(9, 4, das28::Marker::Crp, read);
        QCOMPARE(Field("Text4")->text(), QString::fromStdString(calc::ResultText(score)));
        QCOMPARE(calc::probe::CautionFaults(Field("Text5"), caution), QString());
        const QString mark =
            caution.isEmpty()
                ? QString()
                : calc::probe::NeedsCheckText({{QStringLiteral("CRP[mg/L]"), caution}});
        for (const char* result : {"Text4", "Label6"}) {
            QCOMPARE(calc::probe::NeedsCheckFaults(Child<QWidget>(result), mark), QString());
        }
        QVERIFY(reminders.isEmpty());
    }
};

QTEST_MAIN(FrmMainTest)

#include "frmmain_test.moc"
