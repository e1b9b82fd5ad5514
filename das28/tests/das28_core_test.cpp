#include "das28_core.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "checked_math.h"
#include "core_test_support.h"
#include "notes_ranges.h"
#include "range_cases.h"

namespace {

using calc::test::CheckedRanges;
using calc::test::ExpectNotesListTheRanges;

using das28::Das28Activity;
using das28::Das28Click;
using das28::Das28Fields;
using das28::Marker;

Das28Fields Fields(Marker marker, std::string t1, std::string t2, std::string markerText,
                   std::string other = "") {
    Das28Fields f;
    f.marker = marker;
    f.text1 = std::move(t1);
    f.text2 = std::move(t2);
    if (marker == Marker::Esr) {
        f.text3 = std::move(markerText);
        f.text5 = std::move(other);
    } else {
        f.text5 = std::move(markerText);
        f.text3 = std::move(other);
    }
    return f;
}

struct ScoreCase {
    Marker marker;
    const char* tender;
    const char* swollen;
    const char* markerText;
    const char* scoreText;
    const char* band;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << (c.marker == Marker::Esr ? "ESR " : "CRP ") << c.tender << '/' << c.swollen << '/'
        << c.markerText;
}

class Das28Scores : public testing::TestWithParam<ScoreCase> {};

TEST_P(Das28Scores, WriteScoreThenBand) {
    const ScoreCase& c = GetParam();
    const calc::Outcome out = Das28Click(Fields(c.marker, c.tender, c.swollen, c.markerText));
    EXPECT_FALSE(out.reminder);
    EXPECT_FALSE(out.failed);
    const std::vector<calc::FieldWrite> expected{{"Text4", c.scoreText}, {"Label6", c.band}};
    EXPECT_EQ(out.writes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Das28Scores,
    testing::Values(
        ScoreCase{Marker::Esr, "0", "0", "1", "0.16", "疾病不活动"},
        ScoreCase{Marker::Esr, "4", "4", "20", "4.23917359880682", "疾病中度活动"},
        ScoreCase{Marker::Esr, "9", "4", "30", "5.15050522053659", "疾病高度活动"},
        ScoreCase{Marker::Esr, "2", "1", "10", "3.05847069282675", "疾病低度活动"},
        ScoreCase{Marker::Crp, "0", "0", "0", "1.15", "疾病不活动"},
        ScoreCase{Marker::Crp, "1", "1", "5", "2.78353674981431", "疾病低度活动"},
        ScoreCase{Marker::Crp, "9", "4", "30", "4.97385893297612", "疾病中度活动"},
        // 28 is allowed; a fraction enters as its square root; the marker is read leniently.
        ScoreCase{Marker::Esr, "28", "28", "20mm/h", "7.22522477760241", "疾病高度活动"},
        ScoreCase{Marker::Crp, " 2.5 ", "0", "0", "2.12398151933186", "疾病不活动"}));

TEST(Das28Activity, BandEdges) {
    const std::pair<double, const char*> cases[] = {
        {5.1, "疾病高度活动"},  {5.09, "疾病中度活动"}, {3.2, "疾病中度活动"},
        {3.19, "疾病低度活动"}, {2.61, "疾病低度活动"}, {2.6, "疾病不活动"},
        {0.16, "疾病不活动"},   {-1, "疾病不活动"},     {100, "疾病高度活动"}};
    for (const auto& [score, band] : cases) EXPECT_STREQ(Das28Activity(score), band) << score;
}

TEST(Das28Click, BandIsDecidedOnTheScoreAsShown) {
    // The band of a score just below 5.1 that is written as '5.1' is high.
    EXPECT_STREQ(Das28Activity(*calc::StrictValue(calc::ResultText(5.0999999999999996))),
                 "疾病高度活动");
    EXPECT_STREQ(Das28Activity(*calc::StrictValue(calc::ResultText(5.09999999999999))),
                 "疾病中度活动");
}

struct StopCase {
    Das28Fields fields;
    const char* reminder;  // nullptr: a failed calculation without a reminder text of its own
};

TEST(Das28Click, StopsWithoutWriting) {
    const StopCase cases[] = {
        {Fields(Marker::Crp, "", "1", "5"), das28::kMissingInput},
        {Fields(Marker::Crp, "1", "", "5"), das28::kMissingInput},
        {Fields(Marker::Crp, "1", "1", ""), das28::kMissingInput},
        {Fields(Marker::Esr, "1", "1", ""), das28::kMissingInput},
        {Fields(Marker::Esr, "28.5", "1", "5"), das28::kOver28Joints},
        {Fields(Marker::Esr, "1", "29", "5"), das28::kOver28Joints},
        // The count is tested before the marker field.
        {Fields(Marker::Esr, "29", "1", ""), das28::kOver28Joints},
        {Fields(Marker::Esr, "20个", "1", "5"), nullptr},
        {Fields(Marker::Esr, " ", "1", "5"), nullptr},
        {Fields(Marker::Esr, "1", "abc", "5"), nullptr},
        {Fields(Marker::Esr, "-1", "1", "5"), nullptr},
        {Fields(Marker::Esr, "1", "1", "0"), nullptr},
        {Fields(Marker::Esr, "1", "1", "abc"), nullptr},
        {Fields(Marker::Esr, "1", "1", "-"), nullptr},
        {Fields(Marker::Crp, "1", "1", "-1"), nullptr},
        {Fields(Marker::Crp, "1", "1", "-5"), nullptr},
    };
    for (const StopCase& c : cases) {
        const calc::Outcome out = Das28Click(c.fields);
        EXPECT_TRUE(out.writes.empty()) << c.fields.text1 << '|' << c.fields.text2;
        if (c.reminder) {
            EXPECT_EQ(out.reminder.value_or(""), c.reminder) << c.fields.text1;
            EXPECT_FALSE(out.failed);
        } else {
            EXPECT_FALSE(out.reminder) << c.fields.text1;
            EXPECT_TRUE(out.failed)
                << c.fields.text1 << '|' << c.fields.text3 << '|' << c.fields.text5;
        }
    }
}

TEST(Das28Click, ReadsOnlyTheChosenMarker) {
    // CRP chosen: a nonsensical ESR is ignored, and the reverse.
    EXPECT_EQ(Das28Click(Fields(Marker::Crp, "1", "1", "5", "abc")).WrittenText("Text4"),
              "2.78353674981431");
    EXPECT_EQ(Das28Click(Fields(Marker::Esr, "2", "1", "10", "")).WrittenText("Text4"),
              "3.05847069282675");
}

TEST(Das28Score, FormulaRefusesItsDomainEdges) {
    EXPECT_THROW(das28::Das28Score(-1, 0, Marker::Crp, 0), calc::CalcFailed);
    EXPECT_THROW(das28::Das28Score(0, 0, Marker::Esr, 0), calc::CalcFailed);
    EXPECT_THROW(das28::Das28Score(0, 0, Marker::Crp, -1), calc::CalcFailed);
    EXPECT_EQ(das28::Das28Score(0, 0, Marker::Crp, 0), 1.10 * (0.0 + 0.0 + 0.0) + 1.15);
}

// The edges of the plausible ranges: within them no caution, just outside
// the range with its unit. A CRP of 350 mg/L is seen in severe sepsis.
TEST(PlausibleRanges, Edges) {
    const calc::RangeCase cases[] = {
        {"Text1", "0", nullptr},
        {"Text1", "28", nullptr},
        {"Text1", "29", "超出常见范围 0～28 个关节，请核对"},
        {"Text2", "-1", "超出常见范围 0～28 个关节，请核对"},
        {"Text3", "1", nullptr},
        {"Text3", "150", nullptr},
        {"Text3", "0.5", "超出常见范围 1～150 mm/h，请核对"},
        {"Text3", "151", "超出常见范围 1～150 mm/h，请核对"},
        {"Text5", "0", nullptr},
        {"Text5", "350", nullptr},
        {"Text5", "500", nullptr},
        {"Text5", "500.1", "超出常见范围 0～500 mg/L，请核对"},
        {"Text5", "-0.1", "超出常见范围 0～500 mg/L，请核对"},
    };
    calc::ExpectCautions(das28::kPlausibleRanges, cases);
}

// The plausible ranges in the clinical notes are the ones this core checks.
TEST(Das28Notes, ListTheCoresRanges) {
    const CheckedRanges checked = CheckedRanges().Add(das28::kPlausibleRanges);
    ExpectNotesListTheRanges("Tavrel", checked);
    calc::test::ExpectQuotedCautionsSaid("Tavrel", checked);
}

}  // namespace
