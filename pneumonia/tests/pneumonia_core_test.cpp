/*
 * Tests the pneumonia scoring core through its public functions: PneumoniaClick for the writes a
 * button press makes, PneumoniaTotal over FindingsOf for the score, PneumoniaClassText for the
 * class wording, and kPlausibleRanges for the range cautions. Field sets are built from Initial,
 * Normal or Empty and changed one member at a time with With, so each case differs from a known
 * baseline in exactly one place. Parameterised suites are used for the click outcomes and the
 * measured-value thresholds. The last test checks that the clinical notes quote the same ranges
 * the core checks.
 */
#include "pneumonia_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "notes_ranges.h"
#include "range_cases.h"

namespace {

using calc::test::CheckedRanges;
using calc::test::ExpectNotesListTheRanges;

using pneumonia::FindingsOf;
using pneumonia::PneumoniaClassText;
using pneumonia::PneumoniaClick;
using pneumonia::PneumoniaFields;
using pneumonia::PneumoniaTotal;

// These must match the combo item text exactly; the click cases show any other text, even a near
// match, is scored as the second sex.
constexpr const char* kMale = "男性";
constexpr const char* kFemale = "女性";
// Expected Text11 wording for each class; the tests compare the full string, so any change in the
// core's wording must be copied here.
constexpr const char* kClassI = "Ovidan分析为:I级  估计 死亡率0.1-0.4%，处于低风险，建议门诊治疗";
constexpr const char* kClassII = "Ovidan分析为:II级  估计 死亡率0.6-0.7%，处于低风险，建议门诊治疗";
constexpr const char* kClassIII =
    "Ovidan分析为:III级  估计 死亡率0.9-2.8%，处于低风险，建议短期住院";
constexpr const char* kClassIV =
    "Ovidan分析为:IV级  估计 死亡率8.5-9.3%，处于中度风险，建议住院管理";
constexpr const char* kClassV =
    "Ovidan分析为:V级  估计 死亡率27.0-31.1%，处于高度风险，建议加强治疗";

using TextField = std::string PneumoniaFields::*;
using TickField = bool PneumoniaFields::*;

// The texts the window shows at start-up.
PneumoniaFields Initial() {
    // Every measured value here lies on the scoring side of its threshold, giving 45 (age) + 20 +
    // 20 + 15 + 10 + 0 (pH) + 10 + 20 + 20 + 10 = 170 for a male.
    PneumoniaFields f;
    f.combo1 = kMale;
    f.text1 = "45";
    f.text2 = "35";
    f.text3 = "85";
    f.text4 = "41";
    f.text5 = "130";
    f.text6 = "7.4";
    f.text10 = "50";
    f.text7 = "12";
    f.text8 = "125";
    f.text9 = "15";
    return f;
}

// A patient whose measured values earn no points.
PneumoniaFields Normal(const char* sex = kMale, const char* age = "0") {
    // Each value sits on the no-points side of its threshold, so the total equals the age for a
    // male and the age minus 10 otherwise, e.g. female aged 5 gives -5.
    PneumoniaFields f;
    f.combo1 = sex;
    f.text1 = age;
    f.text2 = "20";
    f.text3 = "120";
    f.text4 = "37";
    f.text5 = "80";
    f.text6 = "7.4";
    f.text10 = "80";
    f.text7 = "5";
    f.text8 = "140";
    f.text9 = "5";
    return f;
}

// Every text field cleared.
PneumoniaFields Empty(const char* sex) {
    // Empty texts are read as 0, which scores systolic 20, temperature 15, pH 30, oxygen 10 and
    // sodium 20, so a male totals 95 and a female 85.
    PneumoniaFields f;
    f.combo1 = sex;
    return f;
}

// Takes the field set by value, so the baseline passed in is never changed and cases can share it.
PneumoniaFields With(PneumoniaFields f, TextField field, const char* text) {
    f.*field = text;
    return f;
}

// One button press and what it must write; the name is only for the test label.
struct ClickCase {
    const char* name;
    PneumoniaFields fields;
    const char* label1;     // the total as Label1 shows it
    const char* classText;  // nullptr: Text11 is left alone
};

// Lets gtest label each parameterised case by its name instead of dumping the struct bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class PneumoniaClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(PneumoniaClicks, WriteTotalThenClass) {
    const ClickCase& c = GetParam();
    const calc::Outcome out = PneumoniaClick(c.fields);
    EXPECT_FALSE(out.reminder);
    EXPECT_FALSE(out.failed);
    // Label1 must come first and Text11 second; comparing whole vectors also checks that nothing
    // else is written.
    std::vector<calc::FieldWrite> expected{{"Label1", c.label1}};
    if (c.classText) expected.push_back({"Text11", c.classText});
    EXPECT_EQ(out.writes, expected);
}

// The 70/70.5, 90/90.5 and 130/130.5 pairs pin each class edge as inclusive on the lower class;
// "7,3" reads as 7 and scores 30 for pH, while "130abc" reads as 130 and scores 10 for pulse.
INSTANTIATE_TEST_SUITE_P(
    Patients, PneumoniaClicks,
    testing::Values(
        ClickCase{"initial values", Initial(), "170分", kClassV},
        ClickCase{"initial values, female", With(Initial(), &PneumoniaFields::combo1, kFemale),
                  "160分", kClassV},
        ClickCase{"normal male aged 0", Normal(), "0分", kClassI},
        ClickCase{"normal female aged 10", Normal(kFemale, "10"), "0分", kClassI},
        ClickCase{"all fields empty, male", Empty(kMale), "95分", kClassIV},
        ClickCase{"all fields empty, female", Empty(kFemale), "85分", kClassIII},
        // Only the exact item text counts as male.
        ClickCase{"typed sex text", Normal("男", "10"), "0分", kClassI},
        ClickCase{"male with a trailing blank", Normal("男性 ", "10"), "0分", kClassI},
        ClickCase{"empty sex text", Normal("", "10"), "0分", kClassI},
        ClickCase{"fractional age", Normal(kMale, "45.5"), "45.5分", kClassII},
        ClickCase{"total 70", Normal(kMale, "70"), "70分", kClassII},
        ClickCase{"total 70.5", Normal(kMale, "70.5"), "70.5分", kClassIII},
        ClickCase{"total 90", Normal(kMale, "90"), "90分", kClassIII},
        ClickCase{"total 90.5", Normal(kMale, "90.5"), "90.5分", kClassIV},
        ClickCase{"total 130", Normal(kMale, "130"), "130分", kClassIV},
        ClickCase{"total 130.5", Normal(kMale, "130.5"), "130.5分", kClassV},
        // The class follows the unrounded total, not the 15 digits shown.
        ClickCase{"total just above 70", Normal(kMale, "70.00000000000001"), "70分", kClassIII},
        // Lenient readings: the comma ends the number, trailing letters are ignored.
        ClickCase{"pH '7,3'", With(Normal(), &PneumoniaFields::text6, "7,3"), "30分", kClassII},
        ClickCase{"pulse '130abc'", With(Normal(), &PneumoniaFields::text5, "130abc"), "10分",
                  kClassII},
        ClickCase{"negative total", Normal(kFemale, "5"), "-5分", nullptr}));

// One measured field set to one text on top of Normal, with the points that text alone must add.
struct ThresholdCase {
    TextField field;
    const char* text;
    double points;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) {
    *os << '\'' << c.text << '\'';
}

class PneumoniaThresholds : public testing::TestWithParam<ThresholdCase> {};

// Because Normal scores 0 with age 0, the total equals the points earned by the changed field
// alone.
TEST_P(PneumoniaThresholds, EarnPointsOnTheRightSide) {
    const ThresholdCase& c = GetParam();
    // Each pair of cases sits on both sides of one cutoff, e.g. 29.99 vs 30 breaths, showing which
    // side of the comparison is inclusive.
    EXPECT_EQ(PneumoniaTotal(FindingsOf(With(Normal(), c.field, c.text))), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    MeasuredValues, PneumoniaThresholds,
    testing::Values(ThresholdCase{&PneumoniaFields::text2, "29.99", 0},  // respiratory rate
                    ThresholdCase{&PneumoniaFields::text2, "30", 20},
                    ThresholdCase{&PneumoniaFields::text3, "90", 0},  // systolic pressure
                    ThresholdCase{&PneumoniaFields::text3, "89.99", 20},
                    ThresholdCase{&PneumoniaFields::text4, "35", 0},  // temperature, both ends
                    ThresholdCase{&PneumoniaFields::text4, "34.99", 15},
                    ThresholdCase{&PneumoniaFields::text4, "39.99", 0},
                    ThresholdCase{&PneumoniaFields::text4, "40", 15},
                    ThresholdCase{&PneumoniaFields::text5, "124.9", 0},  // pulse
                    ThresholdCase{&PneumoniaFields::text5, "125", 10},
                    ThresholdCase{&PneumoniaFields::text6, "7.35", 0},  // pH
                    ThresholdCase{&PneumoniaFields::text6, "7.349", 30},
                    ThresholdCase{&PneumoniaFields::text10, "60", 0},  // oxygen tension
                    ThresholdCase{&PneumoniaFields::text10, "59.99", 10},
                    ThresholdCase{&PneumoniaFields::text7, "10.99", 0},  // urea nitrogen
                    ThresholdCase{&PneumoniaFields::text7, "11", 20},
                    ThresholdCase{&PneumoniaFields::text8, "130", 0},  // sodium
                    ThresholdCase{&PneumoniaFields::text8, "129.99", 20},
                    ThresholdCase{&PneumoniaFields::text9, "13.99", 0},  // glucose
                    ThresholdCase{&PneumoniaFields::text9, "14", 10}));

TEST(PneumoniaTotal, EachTickedFindingAddsItsPoints) {
    // Each tick's weight; together they sum to 10+30+20+10+10+10+20+10 = 120.
    const std::pair<TickField, double> ticks[] = {
        {&PneumoniaFields::check1, 10}, {&PneumoniaFields::check2, 30},
        {&PneumoniaFields::check3, 20}, {&PneumoniaFields::check4, 10},
        {&PneumoniaFields::check5, 10}, {&PneumoniaFields::check6, 10},
        {&PneumoniaFields::check7, 20}, {&PneumoniaFields::check8, 10}};
    PneumoniaFields all = Normal();
    // Each tick is tried alone on a fresh baseline and also added to the running set, so the final
    // check shows the weights add with no interaction.
    for (const auto& [tick, points] : ticks) {
        PneumoniaFields one = Normal();
        one.*tick = true;
        all.*tick = true;
        EXPECT_EQ(PneumoniaTotal(FindingsOf(one)), points) << points;
    }
    EXPECT_EQ(PneumoniaTotal(FindingsOf(all)), 120);
}

// Class is decided on the double total, not the displayed text: only a negative total yields
// nullptr, 0 is class I, and any value just above 70, 90 or 130 moves to the next class.
TEST(PneumoniaClassText, ClassEdgesOnTheUnroundedTotal) {
    const double inf = std::numeric_limits<double>::infinity();
    // std::nextafter gives the smallest double above each edge, proving the lower class's upper
    // bound is inclusive and nothing is rounded first.
    const std::pair<double, const char*> cases[] = {{-1e-9, nullptr},
                                                    {0, kClassI},
                                                    {1e-9, kClassII},
                                                    {70, kClassII},
                                                    {std::nextafter(70.0, inf), kClassIII},
                                                    {90, kClassIII},
                                                    {std::nextafter(90.0, inf), kClassIV},
                                                    {130, kClassIV},
                                                    {std::nextafter(130.0, inf), kClassV},
                                                    {1000, kClassV}};
    // A nullptr expectation means no class text, which PneumoniaClick turns into leaving Text11
    // unwritten.
    for (const auto& [total, text] : cases) {
        const char* got = PneumoniaClassText(total);
        if (!text) {
            EXPECT_EQ(got, nullptr) << total;
        } else {
            ASSERT_NE(got, nullptr) << total;
            EXPECT_STREQ(got, text) << total;
        }
    }
}

// The edges of the plausible ranges and the converted values of likely
// slips. A glucose above 60 mmol/L is asked about without being called out
// of range (a hyperosmolar state reaches it); one in mg/dL below 60 lies
// inside the range and gets no caution.
TEST(PlausibleRanges, EdgesAndTheConvertedValue) {
    // In these cases a unit hint appears only when the converted value falls inside the range: 101
    // ℉ becomes 38.3 ℃ and is hinted, 46 would be about 7.8 ℃ and is not; 8 kPa times 7.5 gives 60
    // mmHg, while 2 kPa gives 15 and gets no hint.
    const calc::RangeCase cases[] = {
        {"Text4", "15", nullptr},
        {"Text4", "20", nullptr},
        {"Text4", "45", nullptr},
        {"Text4", "14.9", "超出常见范围 15～45 ℃，请核对"},
        {"Text4", "46", "超出常见范围 15～45 ℃，请核对"},
        {"Text4", "101", "超出常见范围 15～45 ℃；若为 ℉：101 ℉ ≈ 38.3 ℃，请核对"},
        {"Text4", "98.6", "超出常见范围 15～45 ℃；若为 ℉：98.6 ℉ ≈ 37 ℃，请核对"},
        {"Text9", "1", nullptr},
        {"Text9", "45", nullptr},
        {"Text9", "60", nullptr},
        {"Text9", "61", "若为 mg/dL：61 mg/dL ≈ 3.39 mmol/L，请核对"},
        {"Text9", "70", "若为 mg/dL：70 mg/dL ≈ 3.89 mmol/L，请核对"},
        {"Text9", "150", "若为 mg/dL：150 mg/dL ≈ 8.33 mmol/L，请核对"},
        {"Text9", "151", "超出常见范围 1～150 mmol/L；若为 mg/dL：151 mg/dL ≈ 8.39 mmol/L，请核对"},
        {"Text9", "0.9", "超出常见范围 1～150 mmol/L，请核对"},
        {"Text10", "20", nullptr},
        {"Text10", "700", nullptr},
        {"Text10", "8", "超出常见范围 20～700 mmHg；若为 kPa：8 kPa ≈ 60 mmHg，请核对"},
        {"Text10", "2", "超出常见范围 20～700 mmHg，请核对"},
        {"Text10", "701", "超出常见范围 20～700 mmHg，请核对"},
        {"Text6", "6.5", nullptr},
        {"Text6", "74", "超出常见范围 6.5～8，请核对"},
    };
    // Checks each field text against the core's range table and compares the caution it yields,
    // nullptr meaning none.
    calc::ExpectCautions(pneumonia::kPlausibleRanges, cases);
}

// The plausible ranges in the clinical notes are the ones this core checks.
TEST(PneumoniaNotes, ListTheCoresRanges) {
    // Collects the ranges this core checks so both helpers can compare them against the notes'
    // listed ranges and quoted cautions.
    const CheckedRanges checked = CheckedRanges().Add(pneumonia::kPlausibleRanges);
    ExpectNotesListTheRanges("Ovidan", checked);
    calc::test::ExpectQuotedCautionsSaid("Ovidan", checked);
}

}  // namespace
