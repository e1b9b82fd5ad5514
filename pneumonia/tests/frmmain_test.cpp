#include "frmmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "about_box.h"
#include "control_text.h"
#include "form_probe.h"
#include "form_steps.h"
#include "notes_window.h"
#include "number_field.h"
#include "number_text.h"
#include "plausible_range.h"
#include "remind.h"
#include "result_copy.h"
#include "result_marks.h"

namespace {

using calc::probe::Action;
using calc::probe::kSentinel;
using calc::probe::Step;

const QString kClassV =
    QStringLiteral("Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，建议加强治疗");

using FieldTexts = QList<std::pair<const char*, const char*>>;

// A female patient aged 5 with otherwise normal findings: a total of -5.
const FieldTexts kNegativeTotalTexts{
    {"Text1", "5"},   {"Text2", "20"},  {"Text3", "120"}, {"Text4", "37"},  {"Text5", "80"},
    {"Text6", "7.4"}, {"Text10", "80"}, {"Text7", "5"},   {"Text8", "140"}, {"Text9", "5"}};

// Normal findings at the age of 0: a male patient scores 0.
const FieldTexts kNormalAtBirthTexts{
    {"Text1", "0"},   {"Text2", "20"},  {"Text3", "120"}, {"Text4", "37"},  {"Text5", "80"},
    {"Text6", "7.4"}, {"Text10", "80"}, {"Text7", "5"},   {"Text8", "140"}, {"Text9", "5"}};

// The member of the core's fields that holds the text of Text1 to Text10.
std::string& CoreText(pneumonia::PneumoniaFields& fields, const QString& field) {
    std::string* const texts[] = {&fields.text1, &fields.text2, &fields.text3, &fields.text4,
                                  &fields.text5, &fields.text6, &fields.text7, &fields.text8,
                                  &fields.text9, &fields.text10};
    return *texts[field.mid(4).toInt() - 1];
}

// The results the score button writes.
const char* const kResults[] = {"Label1", "Text11"};

// The version of this build, as the summary's heading gives it.
const QString kVersion = QStringLiteral(PROGRAM_VERSION);

// The worked example: the start-up texts, scored.
const QStringList kStartUpSummary{
    "肺炎严重指数（PSI）",
    "Ovidan 版本 " + kVersion,
    "计算时间：2026-03-05 09:07",
    "性别：男性",
    "年龄：45岁",
    "常住养老院：否",
    "肿瘤：否",
    "肝病：否",
    "充血性心力衰竭：否",
    "肾脏病：否",
    "脑血管病：否",
    "神志改变：否",
    "呼吸频率：35次/分",
    "收缩压：85 mmHg",
    "体温：41 ℃",
    "脉搏：130次/分",
    "动脉血 pH：7.4",
    "血尿素氮：12 mmol/L",
    "血钠：125 mmol/L",
    "血糖：15 mmol/L",
    "PaO2：50 mmHg",
    "胸腔积液：否",
    "PSI 评分：170分",
    "风险分级：Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，建议加强治疗",
    "依据：Fine MJ et al.; N Engl J Med, 1997 (Pneumonia Severity Index)",
    "仅供临床参考"};

// The worked summary with the lines of the given labels changed ("label：text"
// each), its results replaced by `results`.
QStringList SummaryWith(const QStringList& changed, const QStringList& results) {
    QStringList lines = kStartUpSummary;
    for (const QString& line : changed) {
        const QString label = line.section(QStringLiteral("："), 0, 0) + QStringLiteral("：");
        for (QString& l : lines) {
            if (l.startsWith(label)) l = line;
        }
    }
    const qsizetype firstResult = lines.indexOf(QStringLiteral("PSI 评分：170分"));
    lines.remove(firstResult, 2);
    for (qsizetype i = 0; i < results.size(); ++i) lines.insert(firstResult + i, results[i]);
    return lines;
}

}  // namespace

Q_DECLARE_METATYPE(FieldTexts)

class FrmMainTest : public calc::probe::WindowTest<pneumonia::FrmMain> {
    Q_OBJECT

  private:
    QString Total() { return Child<QLabel>("Label1")->text(); }
    QString ClassText() { return Child<QPlainTextEdit>("Text11")->toPlainText(); }

    void EnterNegativeTotal() {
        Child<QComboBox>("Combo1")->setEditText(QStringLiteral("女性"));
        for (const auto& [name, text] : kNegativeTotalTexts) Child<QLineEdit>(name)->setText(text);
    }
    // The number fields with their texts.
    QMap<QString, QString> NumberTexts() {
        QMap<QString, QString> texts;
        for (const calc::FieldRange& entry : pneumonia::kPlausibleRanges) {
            texts.insert(QLatin1String(entry.field), Child<QLineEdit>(entry.field)->text());
        }
        return texts;
    }

    // Where the results differ from `marked` in any of the three signs of
    // the mark.
    QString MarkFaults(const QStringList& marked) {
        QList<QWidget*> results;
        for (const char* name : kResults) results << Child<QWidget>(name);
        return calc::probe::MarkFaults(results, marked);
    }

    static const calc::PlausibleRange& RangeOf(const QString& field) {
        return calc::probe::RangeOf(pneumonia::kPlausibleRanges, field);
    }
    // Where a field's caution differs from `expected` (none: no caution).
    QString CautionFaults(const char* name, const std::optional<std::string>& expected) {
        return calc::probe::RangeCautionFaults(Child<QLineEdit>(name), expected);
    }

  private slots:
    void startsWithTheSexShownButNoItemSelected() {
        QComboBox* combo = Child<QComboBox>("Combo1");
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("男性"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("男性"));
        QCOMPARE(combo->itemText(1), QStringLiteral("女性"));
    }

    void isFixedWithTheCloseBoxOnly() {
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), QSize(475, 390));
        QCOMPARE(window->maximumSize(), QSize(475, 390));
    }

    void tabOrderStartsAtTheExitButton() {
        QCOMPARE(calc::probe::FocusedControl(), Child<QPushButton>("Command3"));
        const QStringList expected{"Command1", "Command2", "Combo1", "Text1",  "Check1",  "Check2",
                                   "Check3",   "Check4",   "Check5", "Check6", "Check7",  "Text2",
                                   "Text3",    "Text4",    "Text5",  "Text6",  "Text7",   "Text8",
                                   "Text9",    "Text10",   "Check8", "Text11", "Command3"};
        QCOMPARE(calc::probe::TabWalk(expected.size()), expected);
    }

    void initialValuesScoreClassV() {
        Click("Command1");
        QCOMPARE(Total(), QStringLiteral("170分"));
        QCOMPARE(ClassText(), kClassV);
    }

    // Qt's combo box would complete a typed start of the male item to the
    // whole item, and turn the patient male; Enter would add an item.
    void typedSexTextStaysAsTyped() {
        QComboBox* combo = Child<QComboBox>("Combo1");
        calc::probe::TypeInto(combo, QStringLiteral("男"));
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("男"));
        QCOMPARE(combo->count(), 2);
        Click("Command1");
        QCOMPARE(Total(), QStringLiteral("160分"));
    }

    void negativeTotalKeepsTheClassText() {
        EnterNegativeTotal();
        Click("Command1");
        QCOMPARE(Total(), QStringLiteral("-5分"));
        QCOMPARE(ClassText(), QStringLiteral("评价"));

        Child<QLineEdit>("Text1")->setText(QStringLiteral("200"));
        Click("Command1");
        QCOMPARE(ClassText(), kClassV);
        Child<QLineEdit>("Text1")->setText(QStringLiteral("5"));
        Click("Command1");
        QCOMPARE(Total(), QStringLiteral("-5分"));
        QCOMPARE(ClassText(), kClassV);
    }

    // As a screen reader gets it through the accessibility layer (on Linux Qt
    // names a pick-list by its text, whatever its accessibleName): every
    // control says what it asks, the sex list through its label.
    void everyInputSaysWhatItAsks() {
        QVERIFY2(calc::probe::ControlsWithoutQuestion(window.data()).isEmpty(),
                 qPrintable(calc::probe::ControlsWithoutQuestion(window.data()).join('\n')));
        QCOMPARE(calc::probe::AccessibleName(Child<QLineEdit>("Text2")),
                 Child<QLabel>("Label5")->text());
        QComboBox* sex = Child<QComboBox>("Combo1");
        QCOMPARE(calc::probe::LabelledBy(sex, true), QStringList{Child<QLabel>("Label4")->text()});
        QCOMPARE(calc::probe::AccessibleName(sex->lineEdit()), Child<QLabel>("Label4")->text());
        QCOMPARE(calc::probe::AccessibleRole(window.data()), QAccessible::Window);
    }

    // The score label is heard by the score, and the results are announced
    // with the focus left on the score button.
    void theResultsAreHeard() {
        Child<QPushButton>("Command1")->setFocus();
        Click("Command1");
        QCOMPARE(calc::probe::AccessibleName(Child<QLabel>("Label1")), QStringLiteral("170分"));
        QCOMPARE(calc::probe::Announced(window.data()),
                 Total() + " " + calc::probe::AccessibleName(Child<QPlainTextEdit>("Text11")) +
                     " " + kClassV);
        QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("Command1"));
    }

    void aboutBoxShowsThisProgramsVersion() {
        Click("Command2");
        QWidget* about = calc::OpenAboutBox();
        QVERIFY(about);
        const QLabel* title = about->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("关于Ovidan软件   版本 " PROGRAM_VERSION));
    }

    void closingTheWindowClosesTheAboutBox() {
        Click("Command2");
        QVERIFY(calc::OpenAboutBox());
        QVERIFY(calc::OpenAboutBox()->isVisible());

        Click("Command3");
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(!calc::OpenAboutBox());
        QCOMPARE(calc::probe::VisibleWindows(), QStringList());
    }

    // Numbers typed through a Chinese input method, full-width or with the
    // ideographic full stop, or pasted full-width, fold to the ASCII text as
    // they arrive: the score is the one of the ASCII texts.
    void foldedInputGivesTheResultsOfAsciiInput_data() {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<FieldTexts>("texts");  // none: the start-up texts
        QTest::newRow("start-up texts") << QStringLiteral("男性") << FieldTexts{};
        QTest::newRow("negative total") << QStringLiteral("女性") << kNegativeTotalTexts;
        QTest::newRow("normal at birth") << QStringLiteral("男性") << kNormalAtBirthTexts;
    }

    void foldedInputGivesTheResultsOfAsciiInput() {
        QFETCH(QString, sex);
        QFETCH(FieldTexts, texts);
        Child<QComboBox>("Combo1")->setEditText(sex);
        for (const auto& [name, text] : texts) Type(name, text);
        const QMap<QString, QString> typed = NumberTexts();
        Click("Command1");
        const QString total = Total();
        const QString classText = ClassText();

        enum Way { FullWidth, IdeographicPoint, Paste };
        for (const Way way : {FullWidth, IdeographicPoint, Paste}) {
            QVERIFY(Reopen());
            Child<QComboBox>("Combo1")->setEditText(sex);
            for (auto it = typed.begin(); it != typed.end(); ++it) {
                QLineEdit* edit = Child<QLineEdit>(qPrintable(it.key()));
                const QString wide = calc::probe::Widened(it.value(), way == IdeographicPoint);
                QVERIFY(wide != it.value());
                if (way == Paste) {
                    calc::probe::PasteOver(edit, wide);
                } else {
                    calc::probe::RetypeThroughInputMethod(edit, wide);
                }
                QCOMPARE(edit->text(), it.value());
                QCOMPARE(edit->cursorPosition(), int(it.value().size()));
            }
            Click("Command1");
            QCOMPARE(Total(), total);
            QCOMPARE(ClassText(), classText);
        }
    }

    // A pH typed "7。4" in Chinese punctuation mode is 7.4, not 7 (30 points
    // more); a systolic pressure typed "１２０" is 120, not 0 (20 points more).
    void inputMethodNumbersScoreAsMeant_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("unfoldedTotal");  // what the typed text would score
        QTest::newRow("pH with the ideographic point")
            << "Text6" << QStringLiteral("7。4") << false << QStringLiteral("30分");
        QTest::newRow("full-width systolic pressure")
            << "Text3" << QStringLiteral("１２０") << false << QStringLiteral("20分");
        QTest::newRow("pasted full-width systolic pressure")
            << "Text3" << QStringLiteral("１２０") << true << QStringLiteral("20分");
    }

    void inputMethodNumbersScoreAsMeant() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QString, unfoldedTotal);
        for (const auto& [name, text] : kNormalAtBirthTexts) Type(name, text);
        QLineEdit* edit = Child<QLineEdit>(qPrintable(field));
        const QString ascii = edit->text();
        paste ? calc::probe::PasteOver(edit, typed)
              : calc::probe::RetypeThroughInputMethod(edit, typed);
        QCOMPARE(edit->text(), ascii);
        QCOMPARE(edit->cursorPosition(), int(ascii.size()));
        Click("Command1");
        QCOMPARE(Total(), QStringLiteral("0分"));
        QCOMPARE(ClassText(), QString::fromUtf8(pneumonia::PneumoniaClassText(0)));

        pneumonia::PneumoniaFields unfolded;
        unfolded.combo1 = pneumonia::kMale;
        for (const auto& [name, text] : kNormalAtBirthTexts) CoreText(unfolded, name) = text;
        CoreText(unfolded, field) = calc::ToStd(typed);
        QCOMPARE(QString::fromStdString(*pneumonia::PneumoniaClick(unfolded).WrittenText("Label1")),
                 unfoldedTotal);
    }

    // The sex list compares its text exactly with its items: what an input
    // method commits there stays as committed.
    void sexListKeepsFullWidthText() {
        QComboBox* sex = Child<QComboBox>("Combo1");
        const QString text = QStringLiteral("男性") + calc::probe::Widened(" M");
        sex->lineEdit()->selectAll();
        calc::probe::CommitThroughInputMethod(sex->lineEdit(), text);
        QCOMPARE(sex->currentText(), text);
        QVERIFY(calc::FoldWideForms(calc::ToStd(text)) != calc::ToStd(text));
    }

    // The total and the class text are marked out of date while the inputs
    // they were scored from differ from the ones shown.
    void resultsOfChangedInputsAreMarked_data() {
        QTest::addColumn<QList<Step>>("steps");
        const QStringList none;
        const QStringList both{"Label1", "Text11"};
        QTest::newRow("texts, ticks and the sex") << QList<Step>{
            {Action::Click, "Command1", "", none},
            {Action::Type, "Text1", "46", both},
            {Action::Type, "Text1", "45", none},  // put back
            {Action::Click, "Check1", "", both},
            {Action::Click, "Check1", "", none},
            {Action::Type, "Text10", "60", both},
            {Action::Click, "Command1", "", none},
            {Action::Click, "Check8", "", both},
            {Action::Click, "Command1", "", none},
            {Action::TypeInList, "Combo1", pneumonia::kFemale, both},
            {Action::TypeInList, "Combo1", pneumonia::kMale, none},
            {Action::Pick, "Combo1", "1", both},
            {Action::Click, "Command1", "", none},
            {Action::Click, "Command2", "", none},  // the about box reads nothing
        };
        // A negative total (a woman of 5 with normal findings) names no
        // class: the class text keeps the text and the mark it had.
        QTest::newRow("negative total") << QList<Step>{
            {Action::Click, "Command1", "", none}, {Action::Pick, "Combo1", "1", both},
            {Action::Type, "Text1", "5", both},    {Action::Type, "Text2", "20", both},
            {Action::Type, "Text3", "120", both},  {Action::Type, "Text4", "37", both},
            {Action::Type, "Text5", "80", both},   {Action::Type, "Text10", "80", both},
            {Action::Type, "Text7", "5", both},    {Action::Type, "Text8", "140", both},
            {Action::Type, "Text9", "5", both},    {Action::Click, "Command1", "", {"Text11"}},
            {Action::Type, "Text1", "6", both},    {Action::Type, "Text1", "5", {"Text11"}},
        };
        // The class text the user edits is the user's text.
        QTest::newRow("edited class text") << QList<Step>{
            {Action::Click, "Command1", "", none},
            {Action::Type, "Text11", "x", none},  // the user's text
            {Action::Type, "Text1", "46", {"Label1"}},
            {Action::Click, "Command1", "", none},
            {Action::Type, "Text1", "45", both},
        };
    }

    void resultsOfChangedInputsAreMarked() {
        QFETCH(QList<Step>, steps);
        QVERIFY2(MarkFaults({}).isEmpty(), qPrintable(MarkFaults({})));
        const QString faults =
            FaultsAlong(steps, [this](const Step& step) { return MarkFaults(step.marked); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The edges of each range are not called out of range; just outside
    // them is, with the range and unit of the core's table. (Glucose at its
    // high edge is still asked about as a likely value in mg/dL.)
    void rangeEdgesAndJustOutside_data() {
        QTest::addColumn<QString>("field");
        for (const calc::FieldRange& entry : pneumonia::kPlausibleRanges) {
            QTest::newRow(entry.field) << entry.field;
        }
    }

    void rangeEdgesAndJustOutside() {
        QFETCH(QString, field);
        const calc::PlausibleRange* range = &RangeOf(field);
        const std::pair<double, bool> values[] = {{range->low, false},
                                                  {range->high, false},
                                                  {range->low - 0.01, true},
                                                  {range->high + 0.01, true}};
        for (const auto& [value, outside] : values) {
            const std::string text = calc::ResultText(value);
            Type(qPrintable(field), text.c_str());
            const std::optional<std::string> caution = calc::CautionText(*range, text);
            QCOMPARE(caution && caution->starts_with("超出常见范围"), outside);
            const QString faults = CautionFaults(qPrintable(field), caution);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }

    // Values that read like another unit give the value converted from it.
    void unitSlipsNameTheOtherUnit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("hinted");
        const auto row = [](const char* name, const char* field, const char* text, const char* hint,
                            bool hinted) {
            QTest::newRow(name) << field << text << QString::fromUtf8(hint) << hinted;
        };
        row("temperature in Fahrenheit", "Text4", "101", "若为 ℉：101 ℉ ≈ 38.3 ℃", true);
        row("temperature high", "Text4", "46", "若为", false);
        row("glucose in mg/dL", "Text9", "100", "若为 mg/dL：100 mg/dL ≈ 5.56 mmol/L", true);
        row("glucose in mg/dL beyond the range", "Text9", "300",
            "超出常见范围 1～150 mmol/L；若为 mg/dL：300 mg/dL ≈ 16.7 mmol/L", true);
        row("glucose low", "Text9", "0.5", "若为", false);
        row("PaO2 in kPa", "Text10", "10", "若为 kPa：10 kPa ≈ 75 mmHg", true);
        row("PaO2 high", "Text10", "800", "若为", false);
    }

    void unitSlipsNameTheOtherUnit() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(bool, hinted);
        Type(qPrintable(field), qPrintable(text));
        const std::optional<std::string> caution =
            calc::CautionText(RangeOf(field), calc::ToStd(text));
        QVERIFY(caution);
        const QString faults = CautionFaults(qPrintable(field), caution);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(Child<QLineEdit>(qPrintable(field))->toolTip().contains(hint), hinted);
    }

    // No caution for the form's own start-up texts, an empty field, a text
    // that is not one number, or a plausible value.
    void noCautionWithoutAnImplausibleNumber() {
        for (const calc::FieldRange& entry : pneumonia::kPlausibleRanges) {
            QVERIFY(!Child<QLineEdit>(entry.field)->text().isEmpty());
            const QString startUp = CautionFaults(entry.field, std::nullopt);
            QVERIFY2(startUp.isEmpty(), qPrintable(startUp));
        }
        for (const calc::FieldRange& entry : pneumonia::kPlausibleRanges) {
            // Halfway between the edges, short of a slip edge inside the range.
            const calc::PlausibleRange& r = entry.range;
            const double low = std::max(r.low, r.slipBelow);
            const double high = std::min(r.high, r.slipAbove);
            const std::string plausible = calc::ResultText((low + high) / 2);
            for (const char* text : {"", "12abc", plausible.c_str()}) {
                Type(entry.field, text);
                const QString faults = CautionFaults(entry.field, std::nullopt);
                QVERIFY2(faults.isEmpty(), qPrintable(faults));
            }
        }
    }

    // Implausible values are scored as the core scores them, without a
    // reminder or a box.
    void cautionsNeverChangeTheScore() {
        QStringList reminders;
        calc::SetRemindHook([&reminders](const QString& t) { reminders << t; });
        const FieldTexts texts{{"Text1", "130"},  {"Text2", "2"},   {"Text3", "30"},
                               {"Text4", "98.6"}, {"Text5", "400"}, {"Text6", "74"},
                               {"Text10", "9"},   {"Text7", "100"}, {"Text8", "90"},
                               {"Text9", "180"}};
        pneumonia::PneumoniaFields f;
        f.combo1 = pneumonia::kMale;
        for (const auto& [name, text] : texts) {
            Type(name, text);
            QVERIFY2(calc::HasCaution(Child<QLineEdit>(name)), name);
            CoreText(f, name) = text;
        }
        const calc::Outcome expected = pneumonia::PneumoniaClick(f);
        Click("Command1");
        QCOMPARE(Total(), QString::fromStdString(*expected.WrittenText("Label1")));
        QCOMPARE(ClassText(), QString::fromStdString(*expected.WrittenText("Text11")));
        QCOMPARE(reminders, QStringList());
        calc::SetRemindHook({});
        QCOMPARE(calc::probe::VisibleWindows(), QStringList{window->objectName()});
    }

    // The summary of the latest score, exactly as the clipboard gets it,
    // whichever control holds the focus, the sex list's text part among
    // them: every input in the order read, the ticks as 是 or 否.
    void copyPutsTheSummaryOnTheClipboard_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("pressedIn");
        QTest::addColumn<QStringList>("summary");
        QTest::newRow("start-up texts")
            << QList<Step>{{Action::Click, "Command1", "", {}}}
            << QStringList{"Text1", "Combo1", "Text11", "Command1", "Check8"} << kStartUpSummary;
        QTest::newRow("heart failure and pleural effusion")
            << QList<Step>{{Action::Click, "Check4", "", {}},
                           {Action::Click, "Check8", "", {}},
                           {Action::Click, "Command1", "", {}}}
            << QStringList{"Combo1"}
            << SummaryWith({"充血性心力衰竭：是", "胸腔积液：是"},
                           {"PSI 评分：190分",
                            "风险分级：Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，"
                            "建议加强治疗"});
        // A negative total names no class: the click writes the total only,
        // and the class text of the click before stays out of the summary.
        QTest::newRow("negative total")
            << QList<Step>{{Action::Click, "Command1", "", {}},
                           {Action::TypeInList, "Combo1", pneumonia::kFemale, {}},
                           {Action::Type, "Text1", "5", {}},
                           {Action::Type, "Text2", "20", {}},
                           {Action::Type, "Text3", "120", {}},
                           {Action::Type, "Text4", "37", {}},
                           {Action::Type, "Text5", "80", {}},
                           {Action::Type, "Text10", "80", {}},
                           {Action::Type, "Text7", "5", {}},
                           {Action::Type, "Text8", "140", {}},
                           {Action::Type, "Text9", "5", {}},
                           {Action::Click, "Command1", "", {}}}
            << QStringList{"Text9", "Combo1"}
            << SummaryWith({"性别：女性", "年龄：5岁", "呼吸频率：20次/分", "收缩压：120 mmHg",
                            "体温：37 ℃", "脉搏：80次/分", "血尿素氮：5 mmol/L", "血钠：140 mmol/L",
                            "血糖：5 mmol/L", "PaO2：80 mmHg"},
                           {"PSI 评分：-5分"});
        // An age with a fraction counts as typed; the points are given whole,
        // rounded half away from zero.
        QTest::newRow("an age with a half")
            << QList<Step>{{Action::Type, "Text1", "45.5", {}}, {Action::Click, "Command1", "", {}}}
            << QStringList{"Command1"}
            << SummaryWith({"年龄：45.5岁"},
                           {"PSI 评分：171分",
                            "风险分级：Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，"
                            "建议加强治疗"});
    }

    void copyPutsTheSummaryOnTheClipboard() {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, pressedIn);
        QFETCH(QStringList, summary);
        Do(steps);
        const QStringList before = FormState();
        const QString result = summary[summary.size() - 3].section(QStringLiteral("："), 1);
        const QString source = summary[summary.size() - 2].mid(3);
        for (const QString& control : pressedIn) {
            QApplication::clipboard()->setText(kSentinel);
            PressCopy(Child<QWidget>(qPrintable(control)));
            calc::probe::VerifyCopied(summary.join(QLatin1Char('\n')), {result, source});
            calc::probe::VerifyCopyConfirmed(window.data());
        }
        QCOMPARE(reminders, QStringList());
        QCOMPARE(FormState(), before);
    }

    // Nothing to copy, or a score whose inputs have changed: a reminder,
    // the clipboard as it was and every field as it was, by the key and by
    // the menu. Inputs put back copy again.
    void refusedCopiesKeepTheClipboard_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("reminder");  // none: the copy is made
        const QString nothing = QString::fromUtf8(calc::kNothingToCopy);
        const QString outOfDate = QString::fromUtf8(calc::kCopyOutOfDate);
        const Step score{Action::Click, "Command1", "", {}};
        QTest::newRow("no result yet") << QList<Step>{} << nothing;
        QTest::newRow("no result yet, inputs changed")
            << QList<Step>{{Action::Type, "Text1", "46", {}}, {Action::Click, "Check1", "", {}}}
            << nothing;
        QTest::newRow("a text changed")
            << QList<Step>{score, {Action::Type, "Text1", "46", {}}} << outOfDate;
        QTest::newRow("a box ticked")
            << QList<Step>{score, {Action::Click, "Check8", "", {}}} << outOfDate;
        QTest::newRow("the sex typed")
            << QList<Step>{score, {Action::TypeInList, "Combo1", pneumonia::kFemale, {}}}
            << outOfDate;
        QTest::newRow("a text put back") << QList<Step>{score,
                                                        {Action::Type, "Text1", "46", {}},
                                                        {Action::Type, "Text1", "45", {}}}
                                         << QString();
        QTest::newRow("a box ticked and cleared") << QList<Step>{score,
                                                                 {Action::Click, "Check8", "", {}},
                                                                 {Action::Click, "Check8", "", {}}}
                                                  << QString();
        const QString edited = QString::fromUtf8(calc::kCopyEdited);
        QTest::newRow("the class text typed over")
            << QList<Step>{score, {Action::Type, "Text11", "IV", {}}} << edited;
        QTest::newRow("the class text typed over, scored again")
            << QList<Step>{score, {Action::Type, "Text11", "IV", {}}, score} << QString();
    }

    // A cautioned input keeps its caution in the summary: a temperature of
    // 101 is still scored as typed.
    void aCautionedInputIsCopiedWithItsCaution() {
        Do({Action::Type, "Text4", "101", {}});
        Do({Action::Click, "Command1", "", {}});
        PressCopy(Child<QWidget>("Text4"));
        // The caution without its closing "，请核对", which "需核对" says.
        QCOMPARE(Clipboard(),
                 SummaryWith({"体温：101 ℃（需核对：超出常见范围 15～45 ℃；若为 ℉：101 ℉ ≈ "
                              "38.3 ℃）"},
                             {"PSI 评分：170分",
                              "风险分级：Ovidan分析为:V级  估计 "
                              "死亡率27.0-31.1%，处于高度风险，建议加强治疗"})
                     .join(QLatin1Char('\n')));
    }

    void refusedCopiesKeepTheClipboard() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, reminder);
        Do(steps);
        const QStringList before = FormState();
        for (const bool byMenu : {false, true}) {
            QApplication::clipboard()->setText(kSentinel);
            if (byMenu) {
                std::unique_ptr<QMenu> menu(calc::ResultContextMenu(Child<QWidget>("Label1")));
                menu->actions().last()->trigger();
            } else {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                PressCopy(focus);
            }
            if (reminder.isEmpty()) {
                QCOMPARE(reminders, QStringList());
                QCOMPARE(Clipboard(), kStartUpSummary.join(QLatin1Char('\n')));
            } else {
                QCOMPARE(reminders, QStringList{reminder});
                QCOMPARE(Clipboard(), kSentinel);
            }
            reminders.clear();
        }
        QCOMPARE(FormState(), before);
    }

    // The total and the class text each end their context menu with one
    // copy entry, after the field's own entries, which copies the summary.
    void copyEntryEndsEveryResultFieldsMenu_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Text11") << "Text11";
    }

    void copyEntryEndsEveryResultFieldsMenu() {
        QFETCH(QString, field);
        Click("Command1");
        QWidget* result = Child<QWidget>(qPrintable(field));
        std::unique_ptr<QMenu> menu(calc::ResultContextMenu(result));
        QStringList expected;  // the label has no entries of its own
        if (auto* box = qobject_cast<QPlainTextEdit*>(result)) {
            std::unique_ptr<QMenu> own(box->createStandardContextMenu());
            for (const QAction* action : own->actions()) expected << action->text();
            QVERIFY(!expected.isEmpty());
            expected << QString();
        }
        expected << QString::fromUtf8(calc::kCopyEntry);
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << action->text();
        QCOMPARE(texts, expected);

        QApplication::clipboard()->setText(kSentinel);
        menu->actions().last()->trigger();
        QCOMPARE(Clipboard(), kStartUpSummary.join(QLatin1Char('\n')));
        QCOMPARE(reminders, QStringList());
    }

    // F1 opens the program's clinical notes beside the window, active; F1
    // again brings the same notes back; Escape closes them, and so does
    // closing the window.
    void f1ShowsTheClinicalNotes() {
        calc::probe::AskForChineseNotes();
        QTest::keyClick(Child<QLineEdit>("Text1"), Qt::Key_F1);
        QPointer<QWidget> notes = calc::OpenNotesWindow(window.data());
        calc::probe::VerifyNotesShown(
            notes, QStringLiteral("Ovidan软件 临床说明"),
            {"Ovidan：肺炎严重程度指数（PSI）", "分级及显示文字", "空白按异常计分", "收缩压",
             "五个程序如何读取和显示数值"},
            {"## ", "**", "Tavrel：", "Mirobel：", "Kestrane：", "Lunfar：", "Intended use"});
        if (QTest::currentTestFailed()) return;

        // Where a side has room for the notes as shown, they keep off the
        // window; where none has, they cover at most its edge.
        const QRect main = window->frameGeometry();
        const QRect beside = notes->frameGeometry();
        const QRect room = window->screen()->availableGeometry();
        const bool hasRoom = room.right() - main.right() > beside.width() + 8 ||
                             main.left() - room.left() > beside.width() + 8;
        if (hasRoom) QVERIFY(!beside.intersects(main));
        QVERIFY(beside.left() > main.center().x() || beside.right() < main.center().x());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Child<QComboBox>("Combo1")->lineEdit(), Qt::Key_F1);
        QCOMPARE(calc::OpenNotesWindow(window.data()), notes.data());
        QCOMPARE(window->findChildren<QWidget*>(QStringLiteral("frmnotes")).size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!notes);
        QVERIFY(!calc::OpenNotesWindow(window.data()));
        QVERIFY(window->isVisible());

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QTest::keyClick(Child<QPushButton>("Command3"), Qt::Key_F1);
        QVERIFY(calc::OpenNotesWindow(window.data()));
        Click("Command3");
        QTRY_VERIFY(!calc::OpenNotesWindow(window.data()));
        QCOMPARE(calc::probe::VisibleWindows(), QStringList());
    }

    // A man of 40 with normal findings scores 40; each row changes one input
    // to a text the click reads otherwise than it looks (or out of range).
    // The score stays what the reading gives, and the input and both
    // results say what needs checking.
    void readingsOtherThanTheTextAreCautioned_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caution");
        const QString commaPh = QStringLiteral("「7,40」按 7 计算，小数点请用“.”");
        QTest::newRow("plain") << "Text6"
                               << "7.40" << false << "40分" << QString() << QString();
        QTest::newRow("decimal comma") << "Text6"
                                       << "7,40" << false << "70分"
                                       << "PH" << commaPh;
        QTest::newRow("comma of an input method")
            << "Text6" << QStringLiteral("7，40") << true << "70分"
            << "PH" << commaPh;
        QTest::newRow("empty pH") << "Text6"
                                  << "" << false << "70分"
                                  << "PH" << QStringLiteral("未填写，按 0 计算");
        QTest::newRow("text after the number")
            << "Text4"
            << "37.2度" << true << "40分" << QStringLiteral("体温")
            << QStringLiteral("「37.2度」按 37.2 计算");
        QTest::newRow("unlisted sex")
            << "Combo1" << QStringLiteral("男") << false << "30分" << QStringLiteral("性别")
            << QStringLiteral("「男」不是列表中的选项，按「女性」计算");
        const calc::PlausibleRange* temperature = &RangeOf(QStringLiteral("Text4"));
        QTest::newRow("typed out of range")
            << "Text4"
            << "101" << false << "55分" << QStringLiteral("体温")
            << QString::fromStdString(*calc::CautionText(*temperature, "101"));
    }
    void readingsOtherThanTheTextAreCautioned() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, inputMethod);
        QFETCH(QString, total);
        QFETCH(QString, label);
        QFETCH(QString, caution);
        calc::probe::TypeInto(Child<QComboBox>("Combo1"), QStringLiteral("男性"));
        const FieldTexts normal{
            {"Text1", "40"},  {"Text2", "20"},  {"Text3", "120"}, {"Text4", "37"},  {"Text5", "80"},
            {"Text6", "7.4"}, {"Text10", "80"}, {"Text7", "5"},   {"Text8", "140"}, {"Text9", "5"}};
        for (const auto& [name, value] : normal) Child<QLineEdit>(name)->setText(value);
        QWidget* input = Child<QWidget>(qPrintable(field));
        if (auto* list = qobject_cast<QComboBox*>(input)) {
            calc::probe::TypeInto(list, text);
        } else if (inputMethod) {
            Child<QLineEdit>(qPrintable(field))->clear();
            calc::probe::CommitThroughInputMethod(input, text);
        } else {
            Child<QLineEdit>(qPrintable(field))->clear();
            QTest::keyClicks(input, text);
        }
        // A reading is cautioned once a click has read it.
        if (caution.contains(QStringLiteral("按"))) {
            QCOMPARE(calc::probe::CautionFaults(input, {}), QString());
        }

        Click("Command1");
        QCOMPARE(Total(), total);
        QCOMPARE(calc::probe::CautionFaults(input, caution), QString());
        const QString mark =
            caution.isEmpty() ? QString() : calc::probe::NeedsCheckText({{label, caution}});
        for (const char* result : kResults) {
            QCOMPARE(calc::probe::NeedsCheckFaults(Child<QWidget>(result), mark), QString());
        }
        QVERIFY(reminders.isEmpty());
    }

    // The caution of a reading lasts while the field keeps the text read;
    // the mark on the results lives as the out-of-date mark does, until a
    // click computes them from inputs that need no check.
    void aCautionedReadingAndItsMarkEndAsTheTextChanges() {
        const QString caution = QStringLiteral("「7,40」按 7 计算，小数点请用“.”");
        const QString mark = calc::probe::NeedsCheckText({{QStringLiteral("PH"), caution}});
        Type("Text6", "7,40");
        Click("Command1");
        QWidget* ph = Child<QWidget>("Text6");
        QWidget* total = Child<QWidget>("Label1");
        QCOMPARE(calc::probe::NeedsCheckFaults(total, mark), QString());

        Type("Text6", "7.40");
        QCOMPARE(calc::probe::CautionFaults(ph, {}), QString());
        QCOMPARE(calc::probe::MarkSigns(total), calc::probe::kAllMarkSigns);
        QCOMPARE(calc::probe::NeedsCheckFaults(total, mark), QString());

        Type("Text6", "7,40");  // the text read, back: not out of date, still marked
        QCOMPARE(calc::probe::MarkSigns(total), QStringList());
        QCOMPARE(calc::probe::NeedsCheckFaults(total, mark), QString());
        QCOMPARE(total->toolTip(), mark);

        Type("Text6", "7.40");
        Click("Command1");
        QCOMPARE(calc::probe::MarkSigns(total), QStringList());
        for (const char* result : kResults) {
            QCOMPARE(calc::probe::NeedsCheckFaults(Child<QWidget>(result), {}), QString());
            QCOMPARE(Child<QWidget>(result)->toolTip(), QString());
        }
    }
};

QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
