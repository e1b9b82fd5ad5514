/*
 * Drives the main window of the five renal-function panels through Qt Test the way a user does:
 * clicking method buttons, typing, picking list items, pressing compute buttons, copying summaries
 * and pressing F1. The tables at the top tie each method button to its panel and to the core's
 * range tables, and short step lists give one worked computation per panel that several tests
 * extend or cut with mid(). Expected numbers, cautions and outcomes are taken from renal_core.h
 * wherever possible, so the window is checked against the core's own formulas and ranges. The
 * fixture supplies the window, `reminders` (the message texts the window raised) and the helpers
 * Click, Type, Do, Reopen, PressCopy, Clipboard and FormState used throughout.
 */
#include "frmmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "about_box.h"
#include "control_text.h"
#include "form_probe.h"
#include "form_steps.h"
#include "notes_window.h"
#include "number_field.h"
#include "number_text.h"
#include "outcome.h"
#include "plausible_range.h"
#include "remind.h"
#include "renal_core.h"
#include "result_copy.h"
#include "result_marks.h"

namespace {

// The window title that isFixedSizeWithTheCloseBoxOnly expects.
const QString kCaption = QStringLiteral("内生肌酐清除率测定");

// The method buttons in bar order, with the panel each one shows.
const std::pair<const char*, const char*> kMethods[] = {{"Option1", "Frame1"},
                                                        {"Option5", "Frame2"},
                                                        {"Option6", "Frame3"},
                                                        {"Option7", "Frame4"},
                                                        {"Option8", "Frame6"}};

// The fields the compute buttons write, on every panel.
const char* const kResults[] = {"Text6", "Text7", "Text11", "Text12", "Text17", "Text22"};

// The number fields of each panel with their ranges, by the method that
// shows the panel; the domestic creatinine (Text19) follows its unit list.
const std::pair<const char*, std::span<const calc::FieldRange>> kPanelRanges[] = {
    {"Option1", renal::kClearanceRanges},
    {"Option5", renal::kCockcroftGaultRanges},
    {"Option6", renal::kMdrdRanges},
    {"Option7", renal::kDomesticRanges},
    {"Option8", renal::kCystatinRanges}};

using calc::probe::Action;
using calc::probe::kSentinel;
using calc::probe::Step;

// The version of this build, as the summary's heading gives it.
const QString kVersion = QStringLiteral(PROGRAM_VERSION);

// The worked example: a man's measured clearance, typed as a user does.
const QList<Step> kMeasuredClearance{
    {Action::Type, "Text1", "8840", {}}, {Action::Type, "Text3", "1", {}},
    {Action::Type, "Text2", "88.4", {}}, {Action::Type, "Text4", "170", {}},
    {Action::Type, "Text5", "70", {}},   {Action::Click, "Command1", "", {}}};

// Five steps: the method button, the three number fields, then Command4. Tests that take mid(0, 4)
// keep the method click and the three fields and drop the button, so they can pick a sex before
// clicking.
const QList<Step> kCockcroftGault{{Action::Click, "Option5", "", {}},
                                  {Action::Type, "Text8", "60", {}},
                                  {Action::Type, "Text9", "70", {}},
                                  {Action::Type, "Text10", "88.4", {}},
                                  {Action::Click, "Command4", "", {}}};

const QList<Step> kMdrd{{Action::Click, "Option6", "", {}}, {Action::Type, "Text13", "88.4", {}},
                        {Action::Type, "Text14", "50", {}}, {Action::Type, "Text15", "7.14", {}},
                        {Action::Type, "Text16", "40", {}}, {Action::Click, "Command5", "", {}}};

// With the panel's start-up choices (µmol/L, male, first analyser), 88.4 µmol/L reads as 1 mg/dL,
// since the core's slip factor between the units is 88.4. mid(0, 3) drops only Command7.
const QList<Step> kDomestic{{Action::Click, "Option7", "", {}},
                            {Action::Type, "Text19", "88.4", {}},
                            {Action::Type, "Text18", "50", {}},
                            {Action::Click, "Command7", "", {}}};

// The cystatin C panel's start-up texts, with the formula of cystatin C alone.
const QList<Step> kCystatinAlone{{Action::Click, "Option8", "", {}},
                                 {Action::Click, "Command10", "", {}}};

}  // namespace

// The slots run against the fixture's window, so each starts from the state it leaves; Reopen()
// gives a fresh window where a test needs start-up texts again.
class FrmMainTest : public calc::probe::WindowTest<renal::FrmMain> {
    Q_OBJECT

  private:
    // Reads a result or number field by its object name; pick-lists are read with Child<QComboBox>
    // instead.
    QString Text(const char* field) { return Child<QLineEdit>(field)->text(); }

    // The panels on show; a panel not chosen yet may not be built at all.
    QStringList VisiblePanels() {
        // Uses findChild rather than Child so that a panel not built yet counts as hidden instead
        // of failing the lookup.
        QStringList shown;
        // The order follows kMethods, so a single visible panel compares equal to a one-item list.
        for (const auto& [method, panel] : kMethods) {
            const auto* frame = window->findChild<QGroupBox*>(QLatin1String(panel));
            if (frame && frame->isVisible()) shown << panel;
        }
        return shown;
    }
    void ShowEveryPanel() {
        // Clicking every method once builds every panel, so later lookups of fields on any panel
        // find them.
        for (const auto& [method, panel] : kMethods) Click(method);
        // Returns to the first panel so the test goes on from the start-up panel.
        Click("Option1");
    }
    // The number fields of the panel on show, with their texts.
    QMap<QString, QString> NumberTexts(const QString& method) {
        QMap<QString, QString> texts;
        // Only the panel of the given method is read; a method not in kMethods gives an empty map.
        for (const auto& [m, panel] : kMethods) {
            if (method != QLatin1String(m)) continue;
            for (QLineEdit* edit : Child<QGroupBox>(panel)->findChildren<QLineEdit*>()) {
                // A validator marks a number field; empty fields are skipped so only texts that
                // were typed or set at start-up (the cystatin C panel's) get retyped later.
                if (edit->validator() && !edit->text().isEmpty()) {
                    texts.insert(edit->objectName(), edit->text());
                }
            }
        }
        return texts;
    }
    // Every field text of the window, results included.
    QMap<QString, QString> FieldTexts() {
        QMap<QString, QString> texts;
        // Keyed by object name, so a later snapshot compares field by field, results included.
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            // The line edit inside an editable QComboBox has the combo as parent and is left out;
            // pick-list texts are not part of this snapshot.
            if (!qobject_cast<QComboBox*>(edit->parentWidget())) {
                texts.insert(edit->objectName(), edit->text());
            }
        }
        return texts;
    }

    // Where the results that are built differ from `marked` in any of the
    // three signs of the mark.
    QString MarkFaults(const QStringList& marked) {
        // Only results that exist are handed on, so panels never built raise no fault.
        QList<QWidget*> built;
        for (const char* name : kResults) {
            if (auto* field = window->findChild<QWidget*>(QLatin1String(name))) built << field;
        }
        // `marked` lists the results expected to be out of date; every other built result must
        // show no mark.
        return calc::probe::MarkFaults(built, marked);
    }

    // The range the window checks a number field against now.
    const calc::PlausibleRange* RangeOf(const QString& field) {
        // Text19 has no range of its own: its range follows the unit text of Combo2 now, so it is
        // looked up each time instead of in the tables.
        if (field == QLatin1String("Text19")) {
            return renal::DomesticCreatinineRange(calc::TextOf(Child<QComboBox>("Combo2")));
        }
        // The first table entry with this field name wins; field names are distinct across the
        // panels.
        for (const auto& [method, ranges] : kPanelRanges) {
            for (const calc::FieldRange& entry : ranges) {
                if (field == QLatin1String(entry.field)) return &entry.range;
            }
        }
        // No range means no caution is expected for the field.
        return nullptr;
    }
    // Where a field's caution differs from `expected` (none: no caution).
    QString CautionFaults(const char* name, const std::optional<std::string>& expected) {
        // Empty when the field's caution matches `expected`; a null `expected` demands no caution
        // at all.
        return calc::probe::RangeCautionFaults(Child<QLineEdit>(name), expected);
    }
    // The caution a field's text should get by its range now.
    std::optional<std::string> ExpectedCaution(const char* name) {
        // A field without a range, or Text19 under an unlisted unit, expects no caution.
        const calc::PlausibleRange* range = RangeOf(QLatin1String(name));
        if (!range) return std::nullopt;
        // The caution is computed from the field's current text, so it follows whatever the test
        // typed last.
        return calc::CautionText(*range, calc::TextOf(Child<QLineEdit>(name)));
    }

  private slots:
    void startsOnTheMeasuredClearancePanel() {
        // Only the measured-clearance panel shows at start, with the adult-male option chosen and
        // every field of that panel empty.
        QCOMPARE(VisiblePanels(), QStringList{"Frame1"});
        QVERIFY(Child<QPushButton>("Option1")->isChecked());
        QVERIFY(Child<QRadioButton>("Option3")->isChecked());
        for (const char* field : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}) {
            QCOMPARE(Text(field), QString());
        }
        // Focus rests on the first input, which is why the tab walk below begins with Text2.
        QCOMPARE(calc::probe::FocusedControl(), Child<QLineEdit>("Text1"));
    }

    void isFixedSizeWithTheCloseBoxOnly() {
        QCOMPARE(window->objectName(), QStringLiteral("frmmain"));
        QCOMPARE(window->windowTitle(), kCaption);
        QVERIFY(!window->windowIcon().isNull());
        // The title bar offers close only: no minimise or maximise box.
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Minimum and maximum size are equal, so the window cannot be resized.
        QCOMPARE(window->minimumSize(), QSize(492, 418));
        QCOMPARE(window->maximumSize(), QSize(492, 418));
    }

    // Exactly the panel of the chosen method shows, the chosen button stays
    // down, and choosing it again changes nothing.
    void eachMethodShowsItsPanelOnly() {
        for (const auto& [method, panel] : kMethods) {
            // The second pass clicks the already chosen button, which must leave the state
            // unchanged.
            for (int again = 0; again < 2; ++again) {
                Click(method);
                QCOMPARE(VisiblePanels(), QStringList{panel});
                for (const auto& [other, otherPanel] : kMethods) {
                    // Exactly one method button stays checked: the one just clicked.
                    QCOMPARE(Child<QPushButton>(other)->isChecked(), other == method);
                }
                // Every panel sits in the same rectangle, so showing one covers the spot of the
                // others.
                QCOMPARE(Child<QGroupBox>(panel)->geometry(), QRect(8, 40, 481, 353));
            }
        }
    }

    // Tab walks the visible panel, stopping at the chosen option of each
    // group only; the arrow keys move a group's choice.
    void tabWalksTheVisiblePanel() {
        // Of each option group only the chosen button takes focus: Option3 appears, Option2 and
        // Option4 do not. The walk ends back on the method bar at Option1.
        const QStringList measured{"Text2",    "Text3", "Text4", "Text5",    "Option3",
                                   "Command1", "Text6", "Text7", "Command2", "Option1"};
        QCOMPARE(calc::probe::TabWalk(measured.size()), measured);
        // Focus is on Option1 after the walk; the right arrow moves the method choice to Option5,
        // which also switches the visible panel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QVERIFY(Child<QPushButton>("Option5")->isChecked());
        QCOMPARE(VisiblePanels(), QStringList{"Frame2"});

        Click("Option7");
        // After Option7 the walk starts at Option10, the chosen sex; Option9 and Option11 are
        // skipped as unchosen, and Check3 is visible because it shows at first.
        const QStringList domestic{"Option10", "Combo2",   "Text19", "Text18",   "Option12",
                                   "Check3",   "Command7", "Text17", "Command8", "Option7"};
        QCOMPARE(calc::probe::TabWalk(domestic.size()), domestic);
        Child<QRadioButton>("Option10")->setFocus();
        // The arrow key inside the sex group moves its choice from Option10 to Option9.
        QTest::keyClick(Child<QRadioButton>("Option10"), Qt::Key_Right);
        QVERIFY(Child<QRadioButton>("Option9")->isChecked());
        QVERIFY(!Child<QRadioButton>("Option10")->isChecked());
    }

    void cystatinPanelStartsWithItsTexts() {
        Click("Option8");
        // The cystatin C panel's start-up texts are the core's constants, and its result starts
        // empty.
        QCOMPARE(Text("Text20"), QString::fromUtf8(renal::kStartCreatinine));
        QCOMPARE(Text("Text23"), QString::fromUtf8(renal::kStartCystatin));
        QCOMPARE(Text("Text21"), QString::fromUtf8(renal::kStartAge));
        QCOMPARE(Text("Text22"), QString());
    }

    void pickListsShowTheirTextsWithNoItemSelected_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        // The items as the design lists them, not as the code that fills them.
        QTest::newRow("sex") << "Option5"
                             << "Combo1" << QStringList{"男", "女"} << QString("男");
        // The unit list shows its second item, µmol/L, as the start-up text.
        QTest::newRow("unit") << "Option7"
                              << "Combo2" << QStringList{"mg/dL", "µmol/L"} << QString("µmol/L");
        const QStringList formulas{"公式1:MDRD和CKD-EPI开发组开发的方程(简化)",
                                   "公式2:MDRD和CKD-EPI开发组开发的方程(女性黑人)",
                                   "公式2:MDRD和CKD-EPI开发组开发的方程(男性黑人)",
                                   "公式2:MDRD和CKD-EPI开发组开发的方程(女性)",
                                   "公式2:MDRD和CKD-EPI开发组开发的方程(男性)",
                                   "公式3:中国eGFR课题协作组开发的方程(简化)",
                                   "公式4:中国eGFR课题协作组开发的方程(女性)",
                                   "公式4:中国eGFR课题协作组开发的方程(男性)"};
        // The formula list shows its first formula as the start-up text.
        QTest::newRow("formula") << "Option8"
                                 << "Combo3" << formulas << formulas.first();
    }

    void pickListsShowTheirTextsWithNoItemSelected() {
        QFETCH(QString, method);
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        Click(qPrintable(method));
        QComboBox* box = Child<QComboBox>(qPrintable(combo));
        // Each list is editable, so a typed text may differ from every item.
        QVERIFY(box->isEditable());
        QStringList actual;
        for (int k = 0; k < box->count(); ++k) actual << box->itemText(k);
        QCOMPARE(actual, items);
        // No item is selected even though the list shows a text: the start-up text is set as text
        // only, and currentIndex stays -1.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), shown);
    }

    // Switching panels only hides and shows: texts, options and results of
    // the hidden panels wait for their return.
    void switchingKeepsTextsAndChoices() {
        // One change on each of three panels, then back to the first, checking each panel shows
        // what was left on it.
        Type("Text1", "8840");
        Click("Option4");
        Click("Option5");
        Type("Text8", "60");
        Child<QComboBox>("Combo1")->setCurrentIndex(1);
        Click("Option7");
        Click("Option9");
        Click("Option11");

        Click("Option1");
        QCOMPARE(VisiblePanels(), QStringList{"Frame1"});
        QCOMPARE(Text("Text1"), QStringLiteral("8840"));
        QVERIFY(Child<QRadioButton>("Option4")->isChecked());
        Click("Option5");
        QCOMPARE(Text("Text8"), QStringLiteral("60"));
        QCOMPARE(Child<QComboBox>("Combo1")->currentText(), QString::fromUtf8(renal::kSexItems[1]));
        Click("Option7");
        QVERIFY(Child<QRadioButton>("Option9")->isChecked());
        QVERIFY(Child<QRadioButton>("Option11")->isChecked());
        QVERIFY(!Child<QRadioButton>("Option10")->isChecked());
        QVERIFY(!Child<QRadioButton>("Option12")->isChecked());
    }

    // The Chinese coefficient shows at first although the first analyser is
    // chosen; from the first analyser click on it shows with the second
    // analyser only, and its tick never follows its showing.
    void chineseCoefficientShowsWithTheSecondAnalyser() {
        Click("Option7");
        QCheckBox* check = Child<QCheckBox>("Check3");
        // At first the first analyser is chosen and the coefficient is still shown and ticked.
        QVERIFY(Child<QRadioButton>("Option12")->isChecked());
        QVERIFY(check->isVisible());
        QVERIFY(check->isChecked());

        // Clicking the chosen first analyser again hides the coefficient but keeps its tick.
        Click("Option12");
        QVERIFY(!check->isVisible());
        QVERIFY(check->isChecked());
        Click("Option11");
        QVERIFY(check->isVisible());
        QVERIFY(check->isChecked());

        // Unticking while shown, then hiding and showing again, leaves it unticked: showing never
        // resets the tick.
        Click("Check3");
        QVERIFY(!check->isChecked());
        Click("Option12");
        QVERIFY(!check->isVisible());
        Click("Option11");
        QVERIFY(check->isVisible());
        QVERIFY(!check->isChecked());
    }

    // Each group of option buttons keeps exactly one chosen, clicked once or
    // twice, whatever the other groups around or inside its frame hold.
    void optionGroupsKeepOneChoiceEach() {
        // One radio group per entry; `method` is the button whose panel holds the group, null for
        // the method bar itself, which is always shown.
        struct Group {
            const char* method;  // the method whose panel holds the group
            QStringList options;
        };
        const Group groups[] = {{nullptr, {"Option1", "Option5", "Option6", "Option7", "Option8"}},
                                {"Option1", {"Option2", "Option3", "Option4"}},
                                {"Option7", {"Option10", "Option9"}},
                                {"Option7", {"Option12", "Option11"}}};
        // Every panel is built first, so every group can be looked up in the count below.
        ShowEveryPanel();
        for (const auto& [method, options] : groups) {
            for (const QString& option : options) {
                // The group's panel is brought up before its option is clicked.
                if (method) Click(method);
                Click(qPrintable(option));
                // A second click on the chosen option must not clear it.
                Click(qPrintable(option));
                QVERIFY(Child<QAbstractButton>(qPrintable(option))->isChecked());
                // After each click, every group on every panel, shown or hidden, holds exactly one
                // checked button.
                for (const auto& [otherMethod, others] : groups) {
                    int chosen = 0;
                    for (const QString& name : others) {
                        chosen += Child<QAbstractButton>(qPrintable(name))->isChecked();
                    }
                    QCOMPARE(chosen, 1);
                }
            }
        }
    }

    // One computation per panel, typed and clicked as a user does.
    void computeButtonsWriteTheirResults_data() {
        QTest::addColumn<QString>("method");
        // Pairs of field name and text, typed in this order.
        QTest::addColumn<QStringList>("inputs");  // field, text, field, text, ...
        QTest::addColumn<QStringList>("clicks");  // options and check boxes, then the button
        QTest::addColumn<QString>("result");
        QTest::addColumn<double>("expected");
        // 8840 × 1 / 88.4 gives a clearance of 100 mL/min; corrected to 1.73 m² over a body area
        // of about 1.85 m² that is 93.46.
        QTest::newRow("measured, adult male")
            << "Option1" << QStringList{"Text1", "8840",  "Text3", "1",     "Text2",
                                        "88.4",  "Text4", "170",   "Text5", "70"}
            << QStringList{"Command1"} << "Text7" << 93.4579;
        // The child option changes only the body-area formula, so height 120 cm and weight 25 kg
        // give the child correction.
        QTest::newRow("measured, child")
            << "Option1" << QStringList{"Text1", "8840",  "Text3", "1",     "Text2",
                                        "88.4",  "Text4", "120",   "Text5", "25"}
            << QStringList{"Option2", "Command1"} << "Text7" << 192.414;
        QTest::newRow("Cockcroft-Gault, male")
            << "Option5" << QStringList{"Text8", "60", "Text9", "70", "Text10", "88.4"}
            << QStringList{"Command4"} << "Text11" << 77.7778;
        // The Check1 click makes the estimate female; without it the same inputs give 79.7.
        QTest::newRow("MDRD, female")
            << "Option6"
            << QStringList{"Text13", "88.4", "Text14", "50", "Text15", "7.14", "Text16", "40"}
            << QStringList{"Check1", "Command5"} << "Text12" << 60.77;
        QTest::newRow("domestic, first analyser")
            << "Option7" << QStringList{"Text19", "88.4", "Text18", "50"} << QStringList{"Command7"}
            << "Text17" << 86.88;
        // Option9 (female) and Option11 (second analyser) with Check3 ticked from start-up select
        // the abbreviated equation with the Chinese coefficient.
        QTest::newRow("domestic, second analyser, female, Chinese")
            << "Option7" << QStringList{"Text19", "88.4", "Text18", "50"}
            << QStringList{"Option9", "Option11", "Command7"} << "Text17" << 76.91;
        // No inputs typed: the panel's start-up texts and first formula (cystatin C alone) give
        // 33.62.
        QTest::newRow("cystatin C, start-up texts")
            << "Option8" << QStringList{} << QStringList{"Command10"} << "Text22" << 33.62;
    }

    void computeButtonsWriteTheirResults() {
        QFETCH(QString, method);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, clicks);
        QFETCH(QString, result);
        QFETCH(double, expected);
        Click(qPrintable(method));
        // Steps by two; `k + 1 < size` stops at a trailing field without text.
        for (qsizetype k = 0; k + 1 < inputs.size(); k += 2) {
            Type(qPrintable(inputs[k]), qPrintable(inputs[k + 1]));
        }
        for (const QString& button : clicks) Click(qPrintable(button));
        bool ok = false;
        // The result must read as a number at all before its value is compared; the failure
        // message shows the text written.
        const double value = Text(qPrintable(result)).toDouble(&ok);
        QVERIFY2(ok, qPrintable(Text(qPrintable(result))));
        // A tolerance of 0.005 allows for rounding in the written result.
        QVERIFY2(qAbs(value - expected) < 0.005, qPrintable(Text(qPrintable(result))));
        // A computation that succeeds raises no message.
        QCOMPARE(reminders, QStringList());
    }

    void measuredClearanceWritesBothResults() {
        const std::pair<const char*, const char*> texts[] = {{"Text1", "8840"},
                                                             {"Text3", "1"},
                                                             {"Text2", "88.4"},
                                                             {"Text4", "170"},
                                                             {"Text5", "70"}};
        for (const auto& [field, text] : texts) Type(field, text);
        Click("Command1");
        // 8840 × 1 / 88.4 = 100 exactly, and the window writes it without decimals.
        QCOMPARE(Text("Text6"), QStringLiteral("100"));
        // The corrected clearance is checked by prefix only, since its digits run beyond two
        // decimals.
        QVERIFY(Text("Text7").startsWith(QStringLiteral("93.45")));
    }

    // Missing input: the panel's own reminder, and nothing written.
    void missingInputRemindsAndWritesNothing_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("reminder");
        // Each panel has its own reminder text, differing in punctuation; the cystatin C panel is
        // absent because its start-up texts always let it compute.
        QTest::newRow("measured") << "Option1"
                                  << "Command1"
                                  << "Text6" << QString::fromUtf8(renal::kClearanceMissingInput);
        QTest::newRow("Cockcroft-Gault") << "Option5"
                                         << "Command4"
                                         << "Text11" << QString::fromUtf8(renal::kMissingInput);
        QTest::newRow("MDRD") << "Option6"
                              << "Command5"
                              << "Text12" << QString::fromUtf8(renal::kMissingInput);
        QTest::newRow("domestic") << "Option7"
                                  << "Command7"
                                  << "Text17" << QString::fromUtf8(renal::kDomesticMissingInput);
    }

    void missingInputRemindsAndWritesNothing() {
        QFETCH(QString, method);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, reminder);
        Click(qPrintable(method));
        // A planted text shows whether the click wrote anything; a reminder must leave it.
        Child<QLineEdit>(qPrintable(result))->setText(QStringLiteral("before"));
        Click(qPrintable(button));
        // Exactly one reminder, the panel's own text.
        QCOMPARE(reminders, QStringList{reminder});
        QCOMPARE(Text(qPrintable(result)), QStringLiteral("before"));
    }

    // A creatinine of 0 has no result: the shared reminder, the result kept.
    void calculationWithoutResultKeepsTheResult() {
        Click("Option5");
        Type("Text8", "60");
        Type("Text9", "70");
        Type("Text10", "88.4");
        Click("Command4");
        // A first successful click gives a text to keep.
        const QString before = Text("Text11");
        QVERIFY(!before.isEmpty());
        // A creatinine of 0 makes the formula divide by zero, so the core's outcome is marked
        // failed.
        Type("Text10", "0");
        Click("Command4");
        // A failed calculation shows the shared failure text, not the panel's missing-input
        // reminder.
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCalcFailedText)});
        // The earlier result stays as it was.
        QCOMPARE(Text("Text11"), before);
    }

    // Typed pick-list texts stay as typed: a unit one letter short of an
    // item is no unit, a formula one letter short is no formula.
    void typedPickListTextsStayAsTyped() {
        Click("Option7");
        Type("Text19", "88.4");
        Type("Text18", "50");
        QComboBox* unit = Child<QComboBox>("Combo2");
        // "mg/d" is one letter short of the first unit item and matches neither the items nor
        // their earlier spellings.
        calc::probe::TypeInto(unit, QStringLiteral("mg/d"));
        QTest::keyClick(unit, Qt::Key_Return);
        QCOMPARE(unit->currentText(), QStringLiteral("mg/d"));
        // Return in the editable list must not add the typed text as a new item.
        QCOMPARE(unit->count(), 2);
        Click("Command7");
        // With no unit there is no creatinine to compute with: nothing is written and the failure
        // text is shown.
        QCOMPARE(Text("Text17"), QString());
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCalcFailedText)});

        Click("Option8");
        // A first click with the start-up texts gives a result to keep.
        Click("Command10");
        const QString result = Text("Text22");
        QVERIFY(!result.isEmpty());
        QComboBox* formula = Child<QComboBox>("Combo3");
        QString shorter = QString::fromUtf8(renal::kCystatinFormulaItems[5]);
        // Dropping the last character makes a text that is none of the eight formulas.
        shorter.chop(1);
        calc::probe::TypeInto(formula, shorter);
        // A changed cystatin C would change any result, so an unchanged Text22 proves the click
        // computed nothing.
        Type("Text23", "1");
        Click("Command10");
        QCOMPARE(formula->currentText(), shorter);
        QCOMPARE(Text("Text22"), result);
        // Still only the reminder from the unit above: an unknown formula is nothing to do and
        // raises no message.
        QCOMPARE(reminders.size(), 1);
    }

    // Every exit button closes the window, and with it the program.
    void exitButtonsEndTheProgram_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("exit");
        QTest::newRow("measured") << "Option1"
                                  << "Command2";
        QTest::newRow("Cockcroft-Gault") << "Option5"
                                         << "Command3";
        QTest::newRow("MDRD") << "Option6"
                              << "Command6";
        QTest::newRow("domestic") << "Option7"
                                  << "Command8";
        QTest::newRow("cystatin C") << "Option8"
                                    << "Command9";
    }

    void exitButtonsEndTheProgram() {
        QFETCH(QString, method);
        QFETCH(QString, exit);
        Click(qPrintable(method));
        // Closing this window ends the application because it quits on close.
        QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
        Click(qPrintable(exit));
        QVERIFY(!window->isVisible());
        // No window of the program is left visible.
        QCOMPARE(calc::probe::VisibleWindows(), QStringList());
    }

    // Fields are named for a screen reader by their labels; a pick-list's
    // label is its buddy; fields without a label name their role.
    void fieldsCarryTheirLabelsAsNames() {
        // Every panel is built, so labels on all of them are checked.
        ShowEveryPanel();
        int buddies = 0;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->buddy()) continue;
            ++buddies;
            // Qt names a pick-list by its text: its question is its label.
            if (qobject_cast<QComboBox*>(label->buddy())) {
                // A pick-list's accessible name is its current text, so its label must instead be
                // the one thing it is labelled by.
                QCOMPARE(calc::probe::LabelledBy(label->buddy(), true), QStringList{label->text()});
            } else {
                // Other fields take the text of their label as their accessible name.
                QCOMPARE(calc::probe::AccessibleName(label->buddy()), label->text());
            }
        }
        QVERIFY(buddies > 0);
        // The sex list on the second panel is tied to Label11.
        QCOMPARE(Child<QLabel>("Label11")->buddy(), Child<QComboBox>("Combo1"));
        // Every control that takes input must carry a question of some kind; the failure message
        // lists those that do not.
        QVERIFY2(calc::probe::ControlsWithoutQuestion(window.data()).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(window.data()).join('\n')));
    }

    void footerNamesTheMakerWithinTheWindow() {
        QLabel* footer = Child<QLabel>("Label13");
        // The footer carries both maker constants from calc.
        QVERIFY(footer->text().contains(QString::fromUtf8(calc::kMakerWebAddress)));
        QVERIFY(footer->text().contains(QString::fromUtf8(calc::kMakerFirstEmail)));
        // Its width equals its size hint, so its text is not cut; QTRY waits for the layout to
        // settle.
        QTRY_COMPARE(footer->width(), footer->sizeHint().width());
        // The footer lies wholly within the window.
        QVERIFY(window->rect().contains(footer->geometry()));
    }

    // Numbers typed through a Chinese input method, full-width or with the
    // ideographic full stop, or pasted full-width, fold to the ASCII text as
    // they arrive: every result is the one of the ASCII texts.
    void foldedInputGivesTheResultsOfAsciiInput_data() { computeButtonsWriteTheirResults_data(); }

    void foldedInputGivesTheResultsOfAsciiInput() {
        QFETCH(QString, method);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, clicks);
        // The first pass types ASCII to record the expected texts and results.
        Click(qPrintable(method));
        for (qsizetype k = 0; k + 1 < inputs.size(); k += 2) {
            Type(qPrintable(inputs[k]), qPrintable(inputs[k + 1]));
        }
        // Read after typing, so the cystatin C panel's start-up texts are included and get retyped
        // too.
        const QMap<QString, QString> typed = NumberTexts(method);  // start-up texts too
        QVERIFY(!typed.isEmpty());
        for (const QString& button : clicks) Click(qPrintable(button));
        // The results of the ASCII pass, taken after the clicks.
        const QMap<QString, QString> ascii = FieldTexts();
        QCOMPARE(reminders, QStringList());

        enum Way { FullWidth, IdeographicPoint, Paste };
        // Each way of entering wide forms gets its own fresh window, so no text from the ASCII
        // pass is left over.
        for (const Way way : {FullWidth, IdeographicPoint, Paste}) {
            QVERIFY(Reopen());
            Click(qPrintable(method));
            for (auto it = typed.begin(); it != typed.end(); ++it) {
                QLineEdit* edit = Child<QLineEdit>(qPrintable(it.key()));
                const QString wide = calc::probe::Widened(it.value(), way == IdeographicPoint);
                // The widened text must differ, or the fold would not be tested.
                QVERIFY(wide != it.value());
                if (way == Paste) {
                    calc::probe::PasteOver(edit, wide);
                } else {
                    calc::probe::RetypeThroughInputMethod(edit, wide);
                }
                // The field holds the folded ASCII text as soon as it arrives, with the cursor at
                // its end.
                QCOMPARE(edit->text(), it.value());
                QCOMPARE(edit->cursorPosition(), int(it.value().size()));
            }
            for (const QString& button : clicks) Click(qPrintable(button));
            // Every field, results included, ends as the ASCII pass left it.
            QCOMPARE(FieldTexts(), ascii);
            QCOMPARE(reminders, QStringList());
        }
    }

    // Pick-list texts are compared exactly with their items: what an input
    // method commits there stays as committed.
    void pickListsKeepFullWidthTexts_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::newRow("sex") << "Option5"
                             << "Combo1" << QStringLiteral("男") + calc::probe::Widened(" F");
        QTest::newRow("unit") << "Option7"
                              << "Combo2" << calc::probe::Widened("mg/dL");
        QTest::newRow("formula") << "Option8"
                                 << "Combo3"
                                 << calc::probe::Widened(
                                        QString::fromUtf8(renal::kCystatinFormulaItems[0]));
    }

    void pickListsKeepFullWidthTexts() {
        QFETCH(QString, method);
        QFETCH(QString, combo);
        QFETCH(QString, text);
        Click(qPrintable(method));
        QComboBox* list = Child<QComboBox>(qPrintable(combo));
        // The whole current text is replaced by the committed text.
        list->lineEdit()->selectAll();
        calc::probe::CommitThroughInputMethod(list->lineEdit(), text);
        // The list keeps the committed text exactly, wide forms and all.
        QCOMPARE(list->currentText(), text);
        // The text has forms the fold would change, so keeping it unchanged means the list did not
        // fold it.
        QVERIFY(calc::FoldWideForms(calc::ToStd(text)) != calc::ToStd(text));
    }

    // Each result is marked out of date while the inputs its click read
    // differ from those it was computed from, and by nothing else.
    void resultsOfChangedInputsAreMarked_data() {
        // Each step names the results expected to be marked out of date right after it.
        QTest::addColumn<QList<Step>>("steps");
        const QStringList none;
        // Both results of the first panel are written by one click, so most changes mark both.
        const QStringList clearance{"Text6", "Text7"};
        // Marks compare the inputs with those the click read, not a changed flag: putting Text2
        // back to 88.4 clears them. After a recompute with Option4, choosing Option3 marks and
        // going back to Option4 clears. A cut-short click leaves the marks. Once the user types
        // over Text6 it is the user's text and is never marked, while Text3 marks Text7 only.
        QTest::newRow("measured clearance") << QList<Step>{
            {Action::Type, "Text1", "8840", none},
            {Action::Type, "Text3", "1", none},
            {Action::Type, "Text2", "88.4", none},
            {Action::Type, "Text4", "170", none},
            {Action::Type, "Text5", "70", none},
            {Action::Click, "Command1", "", none},
            {Action::Type, "Text2", "100", clearance},
            {Action::Type, "Text2", "88.4", none},  // put back
            {Action::Click, "Option4", "", clearance},
            {Action::Click, "Command1", "", none},
            {Action::Click, "Option3", "", clearance},
            {Action::Click, "Option4", "", none},
            {Action::Type, "Text5", "", clearance},
            {Action::Type, "Text5", "70", none},
            // The method buttons are no input of any click.
            {Action::Click, "Option5", "", none},
            {Action::Click, "Option1", "", none},
            // A click cut short by a reminder leaves the marks.
            {Action::Type, "Text1", "", clearance},
            {Action::Click, "Command1", "", clearance},
            {Action::Type, "Text1", "8840", none},
            // A result the user edits is the user's text.
            {Action::Type, "Text6", "1", none},
            {Action::Type, "Text3", "2", {"Text7"}},
            {Action::Click, "Command1", "", none},
        };
        // Each panel's marks follow its own click: Text12 stays marked on the second panel,
        // picking sex index 1 marks Text11 and typing the male item back clears it, and Text9 = 71
        // marks it until Command4. Emptying Text12 clears its mark, and a later change to age
        // marks nothing because the result is empty.
        QTest::newRow("panels are separate clicks") << QList<Step>{
            {Action::Click, "Option5", "", none},
            {Action::Type, "Text8", "60", none},
            {Action::Type, "Text9", "70", none},
            {Action::Type, "Text10", "88.4", none},
            {Action::Click, "Command4", "", none},
            {Action::Click, "Option6", "", none},
            {Action::Type, "Text13", "88.4", none},
            {Action::Type, "Text14", "50", none},
            {Action::Type, "Text15", "7.14", none},
            {Action::Type, "Text16", "40", none},
            {Action::Click, "Command5", "", none},
            {Action::Type, "Text13", "100", {"Text12"}},
            {Action::Click, "Option5", "", {"Text12"}},
            {Action::Pick, "Combo1", "1", {"Text11", "Text12"}},
            {Action::TypeInList, "Combo1", renal::kMale, {"Text12"}},
            {Action::Type, "Text9", "71", {"Text11", "Text12"}},
            {Action::Click, "Command4", "", {"Text12"}},
            {Action::Click, "Option6", "", {"Text12"}},
            {Action::Type, "Text13", "88.4", none},
            {Action::Click, "Check1", "", {"Text12"}},
            {Action::Click, "Command5", "", none},
            {Action::Click, "Check2", "", {"Text12"}},
            {Action::Click, "Check2", "", none},
            {Action::Type, "Text12", "", none},
            {Action::Type, "Text14", "51", none},
        };
        // Check3 counts only with the second analyser, so toggling it first marks nothing. The
        // lowercase "umol/l" differs from both the item and its earlier spelling "umol/L" and
        // marks the result. Once Option11 is computed, Check3 does count. Switching panels away
        // and back keeps the mark.
        QTest::newRow("domestic equations") << QList<Step>{
            {Action::Click, "Option7", "", none},
            {Action::Type, "Text19", "88.4", none},
            {Action::Type, "Text18", "50", none},
            {Action::Click, "Command7", "", none},
            // The first analyser reads no coefficient, shown as it is.
            {Action::Click, "Check3", "", none},
            {Action::Click, "Check3", "", none},
            {Action::Pick, "Combo2", "0", {"Text17"}},
            {Action::Pick, "Combo2", "1", none},
            {Action::TypeInList, "Combo2", "umol/l", {"Text17"}},
            {Action::TypeInList, "Combo2", renal::kUmolPerL, none},
            {Action::Click, "Option9", "", {"Text17"}},
            {Action::Click, "Option10", "", none},
            {Action::Click, "Option11", "", {"Text17"}},
            {Action::Click, "Command7", "", none},
            {Action::Click, "Check3", "", {"Text17"}},
            {Action::Click, "Check3", "", none},
            {Action::Type, "Text18", "51", {"Text17"}},
            {Action::Click, "Option8", "", {"Text17"}},
            {Action::Click, "Option7", "", {"Text17"}},
            {Action::Click, "Command7", "", none},
        };
        // The first formula reads cystatin C alone, so creatinine and age changes mark nothing
        // until index 4, a formula with creatinine and age, is computed. Picking index 0 again
        // marks, since the formula text differs from the one used.
        QTest::newRow("cystatin C") << QList<Step>{
            {Action::Click, "Option8", "", none},
            {Action::Click, "Command10", "", none},
            // The first formula reads cystatin C alone.
            {Action::Type, "Text20", "100", none},
            {Action::Type, "Text21", "40", none},
            {Action::Type, "Text23", "1", {"Text22"}},
            {Action::Type, "Text23", "2", none},
            {Action::Pick, "Combo3", "4", {"Text22"}},
            {Action::Click, "Command10", "", none},
            {Action::Type, "Text20", "220", {"Text22"}},
            {Action::Type, "Text20", "100", none},
            {Action::Type, "Text21", "30", {"Text22"}},
            {Action::Type, "Text21", "40", none},
            {Action::Pick, "Combo3", "0", {"Text22"}},
        };
    }

    void resultsOfChangedInputsAreMarked() {
        QFETCH(QList<Step>, steps);
        // Every panel is built, so every result is checked for marks, and nothing is marked before
        // any click.
        ShowEveryPanel();
        QVERIFY2(MarkFaults({}).isEmpty(), qPrintable(MarkFaults({})));
        // FaultsAlong runs each step in turn and collects where the marks after it differ from the
        // step's list.
        const QString faults =
            FaultsAlong(steps, [this](const Step& step) { return MarkFaults(step.marked); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // Without height the click writes the clearance only: the corrected
    // clearance keeps its text and its mark, and each result follows the
    // inputs of the click that wrote it.
    void correctedClearanceWithoutHeightStaysMarked() {
        const std::pair<const char*, const char*> texts[] = {{"Text1", "8840"},
                                                             {"Text3", "1"},
                                                             {"Text2", "88.4"},
                                                             {"Text4", "170"},
                                                             {"Text5", "70"}};
        for (const auto& [field, text] : texts) Type(field, text);
        // A first click with height gives a corrected clearance to keep.
        Click("Command1");
        const QString corrected = Text("Text7");
        QVERIFY(!corrected.isEmpty());

        // With height empty and urine creatinine halved, the click reads 4420 × 1 / 88.4 = 50.
        Type("Text4", "");
        Type("Text1", "4420");
        Click("Command1");
        QCOMPARE(Text("Text6"), QStringLiteral("50"));
        // The corrected clearance is not written again and keeps the first click's text.
        QCOMPARE(Text("Text7"), corrected);
        // It is marked, since its inputs (8840, with height) differ from the fields now.
        QVERIFY2(MarkFaults({"Text7"}).isEmpty(), qPrintable(MarkFaults({"Text7"})));

        // Height back to 170 now differs from the empty height Text6 was computed from, so both
        // are marked.
        Type("Text4", "170");
        QVERIFY2(MarkFaults({"Text6", "Text7"}).isEmpty(),
                 qPrintable(MarkFaults({"Text6", "Text7"})));
        Type("Text1", "8840");
        // Urine creatinine back to 8840 restores every input of the first click: only Text6 stays
        // marked.
        QVERIFY2(MarkFaults({"Text6"}).isEmpty(), qPrintable(MarkFaults({"Text6"})));
    }

    // The edges of each range give no caution; just outside them does, with
    // the range and unit of the core's table.
    void rangeEdgesAndJustOutside_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("field");
        // 1 picks µmol/L, 0 picks mg/dL; -1 leaves the list as it is.
        QTest::addColumn<int>("unit");  // the item of Combo2, or -1 to leave it
        for (const auto& [method, ranges] : kPanelRanges) {
            for (const calc::FieldRange& entry : ranges) {
                // One row per field of each panel's table, named by the field.
                QTest::newRow(entry.field) << method << entry.field << -1;
            }
        }
        // Text19 has no table entry, so it gets one row under each unit.
        QTest::newRow("Text19 in µmol/L") << "Option7"
                                          << "Text19" << 1;
        QTest::newRow("Text19 in mg/dL") << "Option7"
                                         << "Text19" << 0;
    }

    void rangeEdgesAndJustOutside() {
        QFETCH(QString, method);
        QFETCH(QString, field);
        QFETCH(int, unit);
        Click(qPrintable(method));
        if (unit >= 0) Child<QComboBox>("Combo2")->setCurrentIndex(unit);
        // Read after the unit is set, so Text19 gets the range of the unit now shown.
        const calc::PlausibleRange* range = RangeOf(field);
        QVERIFY(range);
        // The edges themselves must give no caution, and 0.01 beyond either edge must; for serum
        // creatinine in µmol/L that is 10 and 3000 plain, 9.99 and 3000.01 cautioned.
        const std::pair<double, bool> values[] = {{range->low, false},
                                                  {range->high, false},
                                                  {range->low - 0.01, true},
                                                  {range->high + 0.01, true}};
        for (const auto& [value, outside] : values) {
            // The value is written the way the window writes numbers, so the typed text and the
            // expected caution come from the same string.
            const std::string text = calc::ResultText(value);
            Type(qPrintable(field), text.c_str());
            const std::optional<std::string> caution = calc::CautionText(*range, text);
            // The core's own caution must agree with which side of the edge the value is on.
            QCOMPARE(caution.has_value(), outside);
            const QString faults = CautionFaults(qPrintable(field), caution);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }

    // Values that read like another unit give the value converted from it,
    // in the units the form spells.
    void unitSlipsNameTheOtherUnit_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("field");
        // 1 picks µmol/L, 0 picks mg/dL; -1 leaves the list as it is.
        QTest::addColumn<int>("unit");  // the item of Combo2, or -1 to leave it
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("hinted");
        // `hinted` says whether the field's tooltip must contain `hint`; rows that pass "若为" with
        // false demand no conversion hint at all.
        const auto row = [](const char* name, const char* method, const char* field, int unit,
                            const char* text, const char* hint, bool hinted) {
            QTest::newRow(name) << method << field << unit << text << QString::fromUtf8(hint)
                                << hinted;
        };
        // 1.2 read as mg/dL is 1.2 × 88.4 = 106.08, shown as about 106 µmol/L.
        const char* umolLower = "若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L";
        const char* umolUpper = "若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L";
        row("Text2 low", "Option1", "Text2", -1, "1.2", umolLower, true);
        // 3500 is above the range but the µmol/L range has a slip edge only below, so no other
        // unit is offered.
        row("Text2 high", "Option1", "Text2", -1, "3500", "若为", false);
        row("Text10 low", "Option5", "Text10", -1, "1.2", umolLower, true);
        row("Text13 low", "Option6", "Text13", -1, "1.2", umolUpper, true);
        row("Text20 low", "Option8", "Text20", -1, "1.2", umolUpper, true);
        row("Text19 µmol/L low", "Option7", "Text19", 1, "1.2", umolUpper, true);
        row("Text19 µmol/L high", "Option7", "Text19", 1, "3500", "若为", false);
        // In mg/dL a value above 35 may be one in µmol/L: 88.4 / 88.4 = 1 mg/dL.
        row("Text19 mg/dL high", "Option7", "Text19", 0, "88.4",
            "若为 µmol/L：88.4 µmol/L ≈ 1 mg/dL", true);
        // 0.05 mg/dL is below the range, but the mg/dL range slips only above.
        row("Text19 mg/dL low", "Option7", "Text19", 0, "0.05", "若为", false);
        // 4 is below 10 g/L and may be g/dL: 4 × 10 = 40 g/L.
        row("Text16 low", "Option6", "Text16", -1, "4", "若为 g/dL：4 g/dL ≈ 40 g/L", true);
        // 80 g/L is above the range, which slips only below.
        row("Text16 high", "Option6", "Text16", -1, "80", "若为", false);
        // 1500 is above the slip edge of 100 and may be a day's volume: 1500 / 1440 ≈ 1.04 mL/min.
        row("Text3 a day's volume", "Option1", "Text3", -1, "1500",
            "若为24小时尿量：1500 mL ≈ 1.04 mL/min", true);
        // 50 is above the range of 20 but below the slip edge of 100: cautioned without a hint.
        row("Text3 high", "Option1", "Text3", -1, "50", "若为", false);
        // 1.7 is below the slip edge of 3 and may be metres: 1.7 × 100 = 170 cm.
        row("Text4 in metres", "Option1", "Text4", -1, "1.7", "若为 m：1.7 m ≈ 170 cm", true);
        // Ages below 18 get the adult-equation caution on every panel that uses kAdultAgeRange.
        row("Text8 a child", "Option5", "Text8", -1, "12", "成人公式", true);
        row("Text14 a child", "Option6", "Text14", -1, "12", "成人公式", true);
        row("Text18 a child", "Option7", "Text18", -1, "12", "成人公式", true);
        row("Text21 a child", "Option8", "Text21", -1, "12", "成人公式", true);
        // 130 is above 120 and cautioned, but the adult note belongs to the low side only.
        row("Text21 an adult", "Option8", "Text21", -1, "130", "成人公式", false);
    }

    void unitSlipsNameTheOtherUnit() {
        QFETCH(QString, method);
        QFETCH(QString, field);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(bool, hinted);
        Click(qPrintable(method));
        if (unit >= 0) Child<QComboBox>("Combo2")->setCurrentIndex(unit);
        Type(qPrintable(field), qPrintable(text));
        const std::optional<std::string> caution = ExpectedCaution(qPrintable(field));
        // Every row is outside its range, so a caution is always expected.
        QVERIFY(caution);
        const QString faults = CautionFaults(qPrintable(field), caution);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // The conversion or adult note appears in the tooltip exactly where the row says.
        QCOMPARE(Child<QLineEdit>(qPrintable(field))->toolTip().contains(hint), hinted);
    }

    // The domestic creatinine is checked in the unit its list shows: a
    // change of the unit alone checks it again.
    void domesticCreatinineFollowsItsUnit() {
        Click("Option7");
        QComboBox* unit = Child<QComboBox>("Combo2");
        const struct {
            Action action;
            const char* control;
            const char* text;
            // The range the caution should come from after the step; null where Text19's text is
            // plausible or the unit is unlisted.
            const calc::PlausibleRange* range;  // none: no caution expected
        } steps[] = {
            {Action::Type, "Text19", "88.4", nullptr},
            {Action::Pick, "Combo2", "0", &renal::kSerumCreatinineMgDl},
            {Action::TypeInList, "Combo2", "mg/d", nullptr},  // no unit: no check
            {Action::Pick, "Combo2", "1", nullptr},
            {Action::Type, "Text19", "1.2", renal::DomesticCreatinineRange(renal::kUmolPerL)},
            {Action::Pick, "Combo2", "0", nullptr},
        };
        for (const auto& step : steps) {
            Do({step.action, step.control, step.text, {}});
            const std::optional<std::string> caution =
                step.range
                    ? calc::CautionText(*step.range, calc::TextOf(Child<QLineEdit>("Text19")))
                    : std::nullopt;
            QCOMPARE(caution.has_value(), step.range != nullptr);
            const QString faults = CautionFaults("Text19", caution);
            QVERIFY2(faults.isEmpty(), qPrintable(unit->currentText() + ": " + faults));
        }
    }

    // No caution for the panels' own start-up texts, an empty field, a text
    // that is not one number, or a plausible value.
    void noCautionWithoutAnImplausibleNumber() {
        for (const auto& [method, ranges] : kPanelRanges) {
            // Each panel is shown before its fields are checked.
            Click(method);
            QStringList fields;
            for (const calc::FieldRange& entry : ranges) fields << QLatin1String(entry.field);
            // Text19 is not in the domestic table, so it is added by hand.
            if (method == QLatin1String("Option7")) fields << QStringLiteral("Text19");
            for (const QString& field : fields) {
                // Start-up texts, or what earlier panels left, must carry no caution.
                const QString startUp = CautionFaults(qPrintable(field), std::nullopt);
                QVERIFY2(startUp.isEmpty(), qPrintable(startUp));
            }
            for (const QString& field : fields) {
                const calc::PlausibleRange* range = RangeOf(field);
                QVERIFY(range);
                // The midpoint of each range is plausible.
                const std::string plausible = calc::ResultText((range->low + range->high) / 2);
                // Empty text and text that is not one number give no caution, like a plausible
                // value.
                for (const char* text : {"", "12abc", plausible.c_str()}) {
                    Type(qPrintable(field), text);
                    const QString faults = CautionFaults(qPrintable(field), std::nullopt);
                    QVERIFY2(faults.isEmpty(), qPrintable(faults));
                }
            }
        }
        // A fresh window restores the cystatin C panel's start-up texts, which the loop above
        // typed over.
        QVERIFY(Reopen());
        Click("Option8");
        const QMap<QString, QString> startUp{{"Text20", renal::kStartCreatinine},
                                             {"Text21", renal::kStartAge},
                                             {"Text23", renal::kStartCystatin}};
        // The panel's only filled number fields are its three start-up texts.
        QCOMPARE(NumberTexts(QStringLiteral("Option8")), startUp);
        for (const char* field : {"Text20", "Text23", "Text21"}) {
            const QString faults = CautionFaults(field, std::nullopt);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }

    // Implausible values are computed as the core computes them, without a
    // reminder or a box.
    void cautionsNeverChangeAClick_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QStringList>("inputs");  // field, text, field, text, ...
        QTest::addColumn<QString>("button");
        // Every input is outside its range, mixing slipped units (1.2 creatinine, 1500 mL, 1.7 m)
        // with plain overflow (400 kg).
        QTest::newRow("measured") << "Option1"
                                  << QStringList{"Text1", "100",   "Text2", "1.2",   "Text3",
                                                 "1500",  "Text4", "1.7",   "Text5", "400"}
                                  << "Command1";
        QTest::newRow("Cockcroft-Gault")
            << "Option5" << QStringList{"Text8", "130", "Text9", "400", "Text10", "1.2"}
            << "Command4";
        QTest::newRow("MDRD") << "Option6" << QStringList{"Text13", "1.2", "Text14", "130",
                                                          "Text15", "90",  "Text16", "4"}
                              << "Command5";
        QTest::newRow("domestic") << "Option7" << QStringList{"Text19", "1.2", "Text18", "130"}
                                  << "Command7";
        QTest::newRow("cystatin C")
            << "Option8" << QStringList{"Text20", "1.2", "Text23", "20", "Text21", "130"}
            << "Command10";
    }

    void cautionsNeverChangeAClick() {
        QFETCH(QString, method);
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        Click(qPrintable(method));
        QMap<QString, std::string> texts;
        for (qsizetype k = 0; k + 1 < inputs.size(); k += 2) {
            Type(qPrintable(inputs[k]), qPrintable(inputs[k + 1]));
            // Each typed input must carry a caution, so the click below is run on cautioned
            // inputs.
            QVERIFY2(calc::HasCaution(Child<QLineEdit>(qPrintable(inputs[k]))),
                     qPrintable(inputs[k]));
            texts.insert(inputs[k], calc::ToStd(inputs[k + 1]));
        }
        calc::Outcome expected;
        if (method == QLatin1String("Option1")) {
            // Aggregate initialisation fills the text fields in declaration order; the options
            // keep their defaults, which match the window's start-up choices.
            expected = renal::MeasuredClearanceClick(
                {texts["Text1"], texts["Text2"], texts["Text3"], texts["Text4"], texts["Text5"]});
        } else if (method == QLatin1String("Option5")) {
            // The sex text keeps its default, kMale, as the window starts.
            expected =
                renal::CockcroftGaultClick({texts["Text8"], texts["Text9"], texts["Text10"]});
        } else if (method == QLatin1String("Option6")) {
            expected = renal::MdrdClick(
                {texts["Text13"], texts["Text14"], texts["Text15"], texts["Text16"]});
        } else if (method == QLatin1String("Option7")) {
            // The unit, sex, analyser and coefficient keep their defaults, the window's start-up
            // choices.
            expected = renal::DomesticEgfrClick({texts["Text19"], texts["Text18"]});
        } else {
            // The default formula is the first item, the one the window starts with.
            renal::CystatinFields f;
            f.text20 = texts["Text20"];
            f.text23 = texts["Text23"];
            f.text21 = texts["Text21"];
            expected = renal::CystatinClick(f);
        }
        // The core itself must compute every row, so a mismatch below is the window's own doing.
        QVERIFY(!expected.reminder && !expected.failed && !expected.writes.empty());
        Click(qPrintable(button));
        for (const calc::FieldWrite& write : expected.writes) {
            // Every field the core writes must hold exactly the core's text.
            QCOMPARE(Text(write.field.c_str()), QString::fromStdString(write.text));
        }
        QCOMPARE(reminders, QStringList());
        // No message box or other window appears: cautions never interrupt a click.
        QCOMPARE(calc::probe::VisibleWindows(), QStringList{window->objectName()});
    }

    // The summary of the latest result of the panel on show, exactly as the
    // clipboard gets it, whichever control holds the focus: what the method
    // is, the inputs that click read in its order, its results rounded as
    // used in practice, the source of the formula used.
    void copyPutsTheSummaryOnTheClipboard_data() {
        QTest::addColumn<QList<Step>>("steps");
        // Controls the copy key is pressed in, one after another; the summary must be the same
        // from each.
        QTest::addColumn<QStringList>("pressedIn");
        // Heading, program and time lines, the inputs the click read in order, the results rounded
        // to one decimal, the source and the closing note.
        QTest::addColumn<QStringList>("summary");
        const QString program = "Kestrane 版本 " + kVersion;
        const QString time = QStringLiteral("计算时间：2026-03-05 09:07");
        const QString egfr = QStringLiteral(" mL/(min·1.73 m²)");
        QTest::newRow("measured clearance, adult male")
            << kMeasuredClearance << QStringList{"Text1", "Text7", "Command1", "Option1"}
            << QStringList{"内生肌酐清除率（24 小时尿）",
                           program,
                           time,
                           "尿肌酐：8840 µmol/L",
                           "血肌酐：88.4 µmol/L",
                           "每分钟尿量：1 mL/min",
                           "身高：170 cm",
                           "体重：70 kg",
                           "人群：成人男性",
                           "内生肌酐清除率：100.0 mL/min",
                           "体表面积：1.85 m²",
                           "校正内生肌酐清除率：93.5" + egfr,
                           "依据：creatinine clearance U × V / P, corrected to 1.73 m²",
                           "仅供临床参考"};
        // Without height the click writes the clearance only: the corrected
        // clearance of the click before stays on screen, marked, and out of
        // the summary.
        QTest::newRow("measured clearance without height")
            << kMeasuredClearance + QList<Step>{{Action::Type, "Text4", "", {}},
                                                {Action::Type, "Text1", "4420", {}},
                                                {Action::Click, "Command1", "", {}}}
            << QStringList{"Text5"}
            << QStringList{"内生肌酐清除率（24 小时尿）",
                           program,
                           time,
                           "尿肌酐：4420 µmol/L",
                           "血肌酐：88.4 µmol/L",
                           "每分钟尿量：1 mL/min",
                           "身高：未填写",
                           "体重：70 kg",
                           "人群：成人男性",
                           "内生肌酐清除率：50.0 mL/min",
                           "依据：creatinine clearance U × V / P, corrected to 1.73 m²",
                           "仅供临床参考"};
        // The female estimate: Combo1 index 1 is picked before Command4.
        QTest::newRow("Cockcroft-Gault, female")
            << kCockcroftGault.mid(0, 4) + QList<Step>{{Action::Pick, "Combo1", "1", {}},
                                                       {Action::Click, "Command4", "", {}}}
            << QStringList{"Combo1", "Text11"}
            << QStringList{"Cockcroft-Gault 肌酐清除率",
                           program,
                           time,
                           "年龄：60岁",
                           "体重：70 kg",
                           "血肌酐：88.4 µmol/L",
                           "性别：女",
                           "肌酐清除率：65.9 mL/min",
                           "依据：Cockcroft DW, Gault MH; Nephron, 1976",
                           "仅供临床参考"};
        // Check1 is ticked before Command5, giving the female 60.8.
        QTest::newRow("MDRD, female")
            << kMdrd.mid(0, 5) + QList<Step>{{Action::Click, "Check1", "", {}},
                                             {Action::Click, "Command5", "", {}}}
            << QStringList{"Text16"}
            << QStringList{"MDRD eGFR",
                           program,
                           time,
                           "血肌酐：88.4 µmol/L",
                           "年龄：50岁",
                           "血尿素氮：7.14 mmol/L",
                           "血白蛋白：40 g/L",
                           "女性：是",
                           "黑人：否",
                           "eGFR：60.8" + egfr,
                           "依据：Levey AS et al.; Ann Intern Med, 1999 (six-variable MDRD)",
                           "仅供临床参考"};
        // Option9 and Option11 with Check3 still ticked from start-up give the coefficient line
        // "是".
        QTest::newRow("domestic, second analyser, female, Chinese")
            << kDomestic.mid(0, 3) + QList<Step>{{Action::Click, "Option9", "", {}},
                                                 {Action::Click, "Option11", "", {}},
                                                 {Action::Click, "Command7", "", {}}}
            << QStringList{"Combo2"}
            << QStringList{"简化 MDRD eGFR（中国人系数 1.233）",
                           program,
                           time,
                           "血肌酐：88.4 µmol/L",
                           "年龄：50岁",
                           "性别：女",
                           "肌酐测定：碱性苦味酸动力法BeckmanCX3生化分析仪",
                           "中国人系数：是",
                           "eGFR：76.9" + egfr,
                           "依据：Ma YC et al.; J Am Soc Nephrol, 2006 (abbreviated MDRD equation, "
                           "Chinese coefficient 1.233)",
                           "仅供临床参考"};
        // Unticking Check3 with the second analyser chosen, then switching to mg/dL and typing 1,
        // shows the creatinine in the unit it was read in.
        QTest::newRow("domestic, second analyser, without the Chinese coefficient")
            << kDomestic.mid(0, 3) + QList<Step>{{Action::Click, "Option11", "", {}},
                                                 {Action::Click, "Check3", "", {}},
                                                 {Action::Pick, "Combo2", "0", {}},
                                                 {Action::Type, "Text19", "1", {}},
                                                 {Action::Click, "Command7", "", {}}}
            << QStringList{"Text18"}
            << QStringList{"简化 MDRD eGFR",
                           program,
                           time,
                           "血肌酐：1 mg/dL",
                           "年龄：50岁",
                           "性别：男",
                           "肌酐测定：碱性苦味酸动力法BeckmanCX3生化分析仪",
                           "中国人系数：否",
                           "eGFR：84.1" + egfr,
                           "依据：four-variable MDRD Study equation (186 form, creatinine not "
                           "traceable to IDMS)",
                           "仅供临床参考"};
        // The Chinese coefficient is hidden with the first analyser: no line.
        QTest::newRow("domestic, first analyser")
            << kDomestic.mid(0, 3) + QList<Step>{{Action::Click, "Command7", "", {}}}
            << QStringList{"Text19"}
            << QStringList{"中国改良 MDRD eGFR",
                           program,
                           time,
                           "血肌酐：88.4 µmol/L",
                           "年龄：50岁",
                           "性别：男",
                           "肌酐测定：碱性苦味酸动力法Hatichi生化分析仪",
                           "eGFR：86.9" + egfr,
                           "依据：Ma YC et al.; J Am Soc Nephrol, 2006 (modified MDRD equation "
                           "for Chinese patients)",
                           "仅供临床参考"};
        // The formula of cystatin C alone reads neither creatinine nor age.
        QTest::newRow("cystatin C alone")
            << kCystatinAlone << QStringList{"Combo3", "Text20"}
            << QStringList{"胱抑素 C eGFR（公式 1：CKD-EPI 开发组，单用胱抑素 C）",
                           program,
                           time,
                           "胱抑素 C：2 mg/L",
                           "eGFR：33.6" + egfr,
                           "依据：Stevens LA et al.; Am J Kidney Dis, 2008 (cystatin C alone)",
                           "仅供临床参考"};
    }

    // Each control in turn holds the focus while the copy key is pressed.
    void copyPutsTheSummaryOnTheClipboard() {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, pressedIn);
        QFETCH(QStringList, summary);
        Do(steps);
        QCOMPARE(reminders, QStringList());
        const QStringList before = FormState();
        // The line third from the end is the last result; its text after the full-width colon is
        // the rounded value and unit.
        const QString result = summary[summary.size() - 3].section(QStringLiteral("："), 1);
        // The line second from the end is the source; mid(3) drops its three-character label.
        const QString source = summary[summary.size() - 2].mid(3);
        for (const QString& control : pressedIn) {
            // The clipboard gets a known text first, so a copy that did not happen shows.
            QApplication::clipboard()->setText(kSentinel);
            PressCopy(Child<QWidget>(qPrintable(control)));
            calc::probe::VerifyCopied(summary.join(QLatin1Char('\n')), {result, source});
            calc::probe::VerifyCopyConfirmed(window.data());
        }
        QCOMPARE(reminders, QStringList());
        // Copying changes no field or choice of the window.
        QCOMPARE(FormState(), before);
    }

    // Each cystatin C formula is named in the heading and cites its own
    // source; those with creatinine read creatinine and age too.
    void eachCystatinFormulaCitesItsSource_data() {
        QTest::addColumn<int>("formula");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("egfr");
        QTest::addColumn<QString>("source");
        const QString stevens = QStringLiteral("Stevens LA et al.; Am J Kidney Dis, 2008 ");
        const QString chinese = QStringLiteral("中国 eGFR 课题协作组的胱抑素 C ");
        const QString combined =
            QStringLiteral("联合肌酐方程 169 × Scr^−0.608 × CysC^−0.63 × 年龄^−0.157");
        // Index into Combo3; indices 0 and 5 read cystatin C alone.
        QTest::newRow("1") << 0 << "公式 1：CKD-EPI 开发组，单用胱抑素 C"
                           << "33.6" << stevens + "(cystatin C alone)";
        QTest::newRow("2, female black")
            << 1 << "公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，女性黑人"
            << "30.5" << stevens + "(cystatin C with creatinine, female, black)";
        QTest::newRow("2, male black")
            << 2 << "公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，男性黑人"
            << "37.2" << stevens + "(cystatin C with creatinine, male, black)";
        QTest::newRow("2, female") << 3 << "公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，女性"
                                   << "27.5" << stevens + "(cystatin C with creatinine, female)";
        QTest::newRow("2, male") << 4 << "公式 2：CKD-EPI 开发组，胱抑素 C 联合肌酐，男性"
                                 << "33.5" << stevens + "(cystatin C with creatinine, male)";
        QTest::newRow("3") << 5 << "公式 3：中国 eGFR 课题协作组，单用胱抑素 C"
                           << "39.2" << chinese + "方程 86 × CysC^−1.132（原始文献未核实）";
        QTest::newRow("4, female") << 6 << "公式 4：中国 eGFR 课题协作组，胱抑素 C 联合肌酐，女性"
                                   << "30.5" << chinese + combined + " × 0.83（原始文献未核实）";
        QTest::newRow("4, male") << 7 << "公式 4：中国 eGFR 课题协作组，胱抑素 C 联合肌酐，男性"
                                 << "36.8" << chinese + combined + "（原始文献未核实）";
    }

    void eachCystatinFormulaCitesItsSource() {
        QFETCH(int, formula);
        QFETCH(QString, heading);
        QFETCH(QString, egfr);
        QFETCH(QString, source);
        Click("Option8");
        // Picking by index sets the list to one of the eight items; the number fields keep their
        // start-up texts.
        Child<QComboBox>("Combo3")->setCurrentIndex(formula);
        Click("Command10");
        PressCopy(Child<QWidget>("Text23"));
        QStringList inputs{"胱抑素 C：2 mg/L"};
        // Formulas with creatinine read it and age besides cystatin C, in that order around it.
        if (formula != 0 && formula != 5) inputs = {"血肌酐：220 µmol/L", inputs[0], "年龄：30岁"};
        QCOMPARE(
            Clipboard(),
            (QStringList{"胱抑素 C eGFR（" + heading + "）", "Kestrane 版本 " + kVersion,
                         "计算时间：2026-03-05 09:07"} +
             inputs +
             QStringList{"eGFR：" + egfr + " mL/(min·1.73 m²)", "依据：" + source, "仅供临床参考"})
                .join(QLatin1Char('\n')));
    }

    // Nothing to copy, or a result whose inputs have changed: a reminder,
    // the clipboard as it was and every field as it was, by the key and by
    // the menu. Inputs put back, or changes the click did not read, copy.
    void refusedCopiesKeepTheClipboard_data() {
        QTest::addColumn<QList<Step>>("steps");
        // An empty reminder means the copy must go through.
        QTest::addColumn<QString>("reminder");  // none: the copy is made
        const QString nothing = QString::fromUtf8(calc::kNothingToCopy);
        const QString outOfDate = QString::fromUtf8(calc::kCopyOutOfDate);
        // A fresh window has no result on its panel.
        QTest::newRow("no result yet") << QList<Step>{} << nothing;
        // Command1 with empty fields stops at the reminder, leaving nothing to copy.
        QTest::newRow("a click cut short before any result")
            << QList<Step>{{Action::Click, "Command1", "", {}}} << nothing;
        QTest::newRow("an input changed")
            << kMeasuredClearance + QList<Step>{{Action::Type, "Text2", "100", {}}} << outOfDate;
        // An option is an input too: Option4 after a male clearance makes the result out of date.
        QTest::newRow("an option changed")
            << kMeasuredClearance + QList<Step>{{Action::Click, "Option4", "", {}}} << outOfDate;
        // Emptying an input and clicking cuts the click short; the earlier result stays but is out
        // of date.
        QTest::newRow("a click cut short after a result")
            << kMeasuredClearance +
                   QList<Step>{{Action::Type, "Text1", "", {}}, {Action::Click, "Command1", "", {}}}
            << outOfDate;
        QTest::newRow("the sex changed")
            << kCockcroftGault + QList<Step>{{Action::Pick, "Combo1", "1", {}}} << outOfDate;
        // Another panel's result is never copied by surprise.
        QTest::newRow("a result on another panel only")
            << kCockcroftGault + QList<Step>{{Action::Click, "Option1", "", {}}} << nothing;
        const QString edited = QString::fromUtf8(calc::kCopyEdited);
        // Typing over a result gives the edited refusal, not the out-of-date one.
        QTest::newRow("the clearance typed over")
            << kMeasuredClearance + QList<Step>{{Action::Type, "Text6", "120", {}}} << edited;
        QTest::newRow("the corrected clearance typed over")
            << kMeasuredClearance + QList<Step>{{Action::Type, "Text7", "", {}}} << edited;
        QTest::newRow("the cystatin formula changed")
            << kCystatinAlone + QList<Step>{{Action::Pick, "Combo3", "4", {}}} << outOfDate;
        // Inputs put back match those the click read, so the copy goes through.
        QTest::newRow("an input put back")
            << kMeasuredClearance + QList<Step>{{Action::Type, "Text2", "100", {}},
                                                {Action::Type, "Text2", "88.4", {}}}
            << QString();
        // The first formula does not read creatinine, so changing Text20 keeps the result current.
        QTest::newRow("an input the click did not read")
            << kCystatinAlone + QList<Step>{{Action::Type, "Text20", "100", {}}} << QString();
    }

    void refusedCopiesKeepTheClipboard() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, reminder);
        Do(steps);
        // Messages from the steps themselves are dropped, so only the copy's are counted.
        reminders.clear();
        const QStringList before = FormState();
        // The same copy is tried by the key, then by the context menu's last entry.
        for (const bool byMenu : {false, true}) {
            QApplication::clipboard()->setText(kSentinel);
            if (byMenu) {
                // The menu is built on Text6 whatever panel is shown; the copy is of the panel on
                // show.
                std::unique_ptr<QMenu> menu(calc::ResultContextMenu(Child<QWidget>("Text6")));
                menu->actions().last()->trigger();
            } else {
                // The key is pressed wherever the focus happens to be.
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                PressCopy(focus);
            }
            if (reminder.isEmpty()) {
                QCOMPARE(reminders, QStringList());
                // A copy that went through ends with the closing note.
                QVERIFY2(Clipboard().endsWith(QStringLiteral("\n仅供临床参考")),
                         qPrintable(Clipboard()));
            } else {
                QCOMPARE(reminders, QStringList{reminder});
                // A refused copy leaves the planted clipboard text in place.
                QCOMPARE(Clipboard(), kSentinel);
            }
            // Cleared between the key and the menu, so each raises its own reminder.
            reminders.clear();
        }
        // Neither way of copying changes any field or choice.
        QCOMPARE(FormState(), before);
    }

    // Every result field, on the first panel and on those built later,
    // ends its own context menu with one copy entry, which copies what the
    // key copies.
    void copyEntryEndsEveryResultFieldsMenu_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        const QString egfr = QStringLiteral(" mL/(min·1.73 m²)");
        QTest::newRow("Text6") << kMeasuredClearance << "Text6"
                               << QStringLiteral("内生肌酐清除率：100.0 mL/min");
        QTest::newRow("Text7") << kMeasuredClearance << "Text7"
                               << "校正内生肌酐清除率：93.5" + egfr;
        QTest::newRow("Text11") << kCockcroftGault << "Text11"
                                << QStringLiteral("肌酐清除率：77.8 mL/min");
        // Both check boxes of kMdrd stay clear, so this is the male estimate.
        QTest::newRow("Text12") << kMdrd << "Text12"
                                << "eGFR：79.7" + egfr;
        QTest::newRow("Text17") << kDomestic << "Text17"
                                << "eGFR：86.9" + egfr;
        QTest::newRow("Text22") << kCystatinAlone << "Text22"
                                << "eGFR：33.6" + egfr;
    }

    void copyEntryEndsEveryResultFieldsMenu() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, field);
        QFETCH(QString, line);
        // Each panel built, then shown again: its fields keep one entry.
        ShowEveryPanel();
        Do(steps);
        QCOMPARE(reminders, QStringList());
        QWidget* result = Child<QWidget>(qPrintable(field));
        std::unique_ptr<QMenu> menu(calc::ResultContextMenu(result));
        const QList<QAction*> actions = menu->actions();
        // The field's own entries, a separator, then the copy entry once.
        std::unique_ptr<QMenu> own(
            Child<QLineEdit>(qPrintable(field))->createStandardContextMenu());
        QStringList expected;
        for (const QAction* action : own->actions()) expected << action->text();
        QVERIFY(!expected.isEmpty());
        // Then a separator, whose text is empty, and the copy entry once, last.
        expected << QString() << QString::fromUtf8(calc::kCopyEntry);
        QStringList texts;
        for (const QAction* action : actions) texts << action->text();
        QCOMPARE(texts, expected);
        QVERIFY(actions[actions.size() - 2]->isSeparator());

        QApplication::clipboard()->setText(kSentinel);
        PressCopy(result);
        const QString byKey = Clipboard();
        QVERIFY(byKey != kSentinel);
        // The key copies the summary that contains this result's line.
        QVERIFY2(byKey.split(QLatin1Char('\n')).contains(line), qPrintable(byKey));
        QApplication::clipboard()->setText(kSentinel);
        actions.last()->trigger();
        // The menu's copy entry puts the same text on the clipboard.
        QCOMPARE(Clipboard(), byKey);
        QCOMPARE(reminders, QStringList());
    }

    // The copy is of the panel on show: each panel keeps its own latest
    // result, a panel without one has nothing to copy, and a click that
    // wrote nothing changes nothing.
    void copyIsOfThePanelOnShow() {
        for (const Step& step : kCockcroftGault) Do(step);
        Click("Option6");
        // Command5 with empty fields stops at the reminder, giving the MDRD panel no result.
        Click("Command5");
        QCOMPARE(reminders, QStringList{QString::fromUtf8(renal::kMissingInput)});
        reminders.clear();
        QApplication::clipboard()->setText(kSentinel);
        PressCopy(Child<QWidget>("Text13"));
        // The Cockcroft-Gault result on the hidden panel is not offered instead.
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kNothingToCopy)});
        QCOMPARE(Clipboard(), kSentinel);
        reminders.clear();

        // The MDRD panel now gets a result; the earlier panel keeps its own.
        for (const Step& step : kMdrd) Do(step);
        Click("Option5");
        PressCopy(Child<QWidget>("Text8"));
        QStringList lines = Clipboard().split(QLatin1Char('\n'));
        // Back on the second panel, the copy is of that panel's result, not the latest click.
        QCOMPARE(lines.value(0), QStringLiteral("Cockcroft-Gault 肌酐清除率"));
        QVERIFY2(lines.contains("肌酐清除率：77.8 mL/min"), qPrintable(Clipboard()));
        QVERIFY2(lines.contains("依据：" + QString::fromUtf8(renal::kCockcroftGaultSource)),
                 qPrintable(Clipboard()));

        Click("Option6");
        PressCopy(Child<QWidget>("Text13"));
        lines = Clipboard().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("MDRD eGFR"));
        QVERIFY2(lines.contains(QStringLiteral("eGFR：79.7 mL/(min·1.73 m²)")),
                 qPrintable(Clipboard()));
        // The MDRD summary carries no input of the other panel.
        QVERIFY2(!lines.contains("年龄：60岁"), qPrintable(Clipboard()));
        QCOMPARE(reminders, QStringList());
    }

    // F1 opens the program's clinical notes beside the window, active; F1
    // again brings the same notes back; Escape closes them, and so does
    // closing the window.
    void f1ShowsTheClinicalNotes() {
        // The Chinese notes are asked for, so the shown texts below can be checked.
        calc::probe::AskForChineseNotes();
        QTest::keyClick(Child<QLineEdit>("Text1"), Qt::Key_F1);
        // The notes window opened by F1 belongs to the main window.
        QPointer<QWidget> notes = calc::OpenNotesWindow(window.data());
        // The first list must appear in the notes; the second, markdown markers and other names,
        // must not.
        calc::probe::VerifyNotesShown(
            notes, QStringLiteral("内生肌酐清除率测定 临床说明"),
            {"Kestrane：五种方法评估肾功能", "2. Cockcroft-Gault 公式", "5. 胱抑素 C 公式",
             "KDIGO 2024", "分析仪厂商日立（Hitachi）", "血肌酐浓度（标准法、血肌酐计算法）",
             "五个程序如何读取和显示数值"},
            {"## ", "**", "Tavrel：", "Mirobel：", "Ovidan：", "Lunfar：", "Intended use"});
        // The geometry checks need a notes window that was shown.
        if (QTest::currentTestFailed()) return;

        const QRect main = window->frameGeometry();
        const QRect beside = notes->frameGeometry();
        const QRect room = window->screen()->availableGeometry();
        // Where a side has room for the notes as shown, they keep off the
        // window; where none has, they cover at most its edge.
        const bool hasRoom = room.right() - main.right() > beside.width() + 8 ||
                             main.left() - room.left() > beside.width() + 8;
        if (hasRoom) QVERIFY(!beside.intersects(main));
        // Even without room, the notes stay on one side of the window's centre.
        QVERIFY(beside.left() > main.center().x() || beside.right() < main.center().x());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Child<QLineEdit>("Text1"), Qt::Key_F1);
        // F1 again brings back the same notes window rather than a second one.
        QCOMPARE(calc::OpenNotesWindow(window.data()), notes.data());
        // Exactly one notes window exists, and it becomes the active window.
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("frmnotes")).size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Escape closes and deletes the notes, which clears the guarded pointer.
        QTRY_VERIFY(!notes);
        QVERIFY(!calc::OpenNotesWindow(window.data()));
        // Closing the notes leaves the main window open.
        QVERIFY(window->isVisible());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Child<QLineEdit>("Text1"), Qt::Key_F1);
        QVERIFY(calc::OpenNotesWindow(window.data()));
        // Closing the main window with its exit button closes the notes with it.
        Click("Command2");
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
        QCOMPARE(calc::probe::VisibleWindows(), QStringList());
    }

    // Cockcroft-Gault for a patient of 60 years and 70 kg with a creatinine
    // of 88.4 umol/L, one input at a time read otherwise than it looks or
    // out of range: the estimate stays what the reading gives, and the
    // input and the estimate say what needs checking.
    void cockcroftGaultInputsNeedingACheckAreCautioned_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("creatinine");
        // The sex text the core is given, which need not be a list item.
        QTest::addColumn<QString>("sex");  // as the core takes it
        // The field's label as the needs-check mark names it.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caution");
        // The plain row shows no caution and no needs-check mark.
        QTest::newRow("plain") << "Text9"
                               << "70" << 70.0 << 88.4 << QStringLiteral("男") << QString()
                               << QString();
        // "男性" is not exactly the male item, so the core counts it as female, and the list's
        // caution says so.
        QTest::newRow("the sex as another list names it")
            << "Combo1" << QStringLiteral("男性") << 70.0 << 88.4 << QStringLiteral("男性")
            << QStringLiteral("性别") << QStringLiteral("「男性」不是列表中的选项，按「女」计算");
        // The weight "70kg" is read as 70, and the field's caution says so.
        QTest::newRow("weight with its unit")
            << "Text9"
            << "70kg" << 70.0 << 88.4 << QStringLiteral("男") << QStringLiteral("体重(kg)")
            << QStringLiteral("「70kg」按 70 计算");
        // Read at data time, while the window shows its start-up panel; Text10's range comes from
        // the tables, not from the panel shown.
        const calc::PlausibleRange* creatinine = RangeOf(QStringLiteral("Text10"));
        // 1.2 read as µmol/L is far below 10, so the caution is the range's own, with its mg/dL
        // hint.
        QTest::newRow("creatinine in mg/dL")
            << "Text10"
            << "1.2" << 70.0 << 1.2 << QStringLiteral("男") << QStringLiteral("血肌酐浓度(µmol/L)")
            << QString::fromStdString(*calc::CautionText(*creatinine, "1.2"));
    }
    void cockcroftGaultInputsNeedingACheckAreCautioned() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(double, weight);
        QFETCH(double, creatinine);
        QFETCH(QString, sex);
        QFETCH(QString, label);
        QFETCH(QString, caution);
        for (const Step& step : kCockcroftGault) {
            // The steps stop before Command4 so the one input can be changed first.
            if (QLatin1String(step.control) == QLatin1String("Command4")) break;
            Do(step);
        }
        QWidget* input = Child<QWidget>(qPrintable(field));
        // A pick-list takes typed text; a line edit is cleared and then typed into.
        if (auto* list = qobject_cast<QComboBox*>(input)) {
            calc::probe::TypeInto(list, text);
        } else {
            Child<QLineEdit>(qPrintable(field))->clear();
            QTest::keyClicks(input, text);
        }
        Click("Command4");
        // The core's estimate from the values as read: age 60 and the weight, creatinine and sex
        // of the row.
        const double estimate = renal::CockcroftGault(60, weight, creatinine, calc::ToStd(sex));
        // The window writes exactly the core's estimate, formatted as results are formatted.
        QCOMPARE(Text("Text11"), QString::fromStdString(calc::ResultText(estimate)));
        QCOMPARE(calc::probe::CautionFaults(input, caution), QString());
        // The estimate's needs-check mark lists the input's label with its caution; a plain row
        // expects none.
        const QString mark =
            caution.isEmpty() ? QString() : calc::probe::NeedsCheckText({{label, caution}});
        QCOMPARE(calc::probe::NeedsCheckFaults(Child<QWidget>("Text11"), mark), QString());
        // A cautioned input raises no message: the click goes on.
        QVERIFY(reminders.isEmpty());
    }

    // A unit text that is none of the list's items leaves no creatinine to
    // compute with: the click stops as before, and the list says why.
    void anUnlistedUnitIsCautionedWhereTheClickStops() {
        for (const Step& step : kDomestic) {
            // The steps stop before Command7 so the unit can be changed first.
            if (QLatin1String(step.control) == QLatin1String("Command7")) break;
            Do(step);
        }
        // "umol" is neither a list item nor an earlier spelling, so the core finds no unit.
        calc::probe::TypeInto(Child<QComboBox>("Combo2"), QStringLiteral("umol"));
        Click("Command7");
        // Without a unit the click fails as in typedPickListTextsStayAsTyped, with the failure
        // text.
        QCOMPARE(reminders, QStringList{QString::fromUtf8(calc::kCalcFailedText)});
        // The list itself carries the caution that its text is not one of its items.
        QCOMPARE(calc::probe::CautionFaults(Child<QComboBox>("Combo2"),
                                            QStringLiteral("「umol」不是列表中的选项")),
                 QString());
    }
};

// Gives the test program its main function, which runs every slot of FrmMainTest; the moc include
// supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
