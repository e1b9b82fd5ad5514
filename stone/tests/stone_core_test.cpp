#include "stone_core.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "notes_ranges.h"

namespace {

using calc::test::CheckedRanges;
using calc::test::ExpectNotesListTheRanges;

using stone::StoneChoices;
using stone::StoneClick;
using stone::StoneFactors;
using stone::StoneSentenceTail;

constexpr const char* kPrefix = "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：";
constexpr const char* kHigh = "分。评价：高风险。";
constexpr const char* kModerate = "分。评价：中度风险。";
constexpr const char* kLow = "分。评价：低风险。";

// The choices the window shows at start-up.
StoneChoices Initial() {
    return {"男性", "<6小时", "非黑色人种", "仅恶心", "阳性"};
}

// The choices that earn no points.
StoneChoices AllZero() {
    return {"女性", ">24小时", "黑色人种", "无", "阴性"};
}

StoneChoices With(StoneChoices c, std::string StoneChoices::*field, const char* text) {
    c.*field = text;
    return c;
}

std::string Sentence(int total, const char* band) {
    return kPrefix + std::to_string(total) + band;
}

struct ChoiceCase {
    const char* name;
    StoneChoices choices;
    std::string sentence;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class StoneChoicesScore : public testing::TestWithParam<ChoiceCase> {};

TEST_P(StoneChoicesScore, RightAfterStartUp) {
    const ChoiceCase& c = GetParam();
    const stone::StoneScore score = StoneClick(c.choices, StoneFactors{});
    EXPECT_FALSE(score.outcome.reminder);
    EXPECT_FALSE(score.outcome.failed);
    const std::vector<calc::FieldWrite> expected{{"Text1", c.sentence}};
    EXPECT_EQ(score.outcome.writes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StoneChoicesScore,
    testing::Values(
        ChoiceCase{"initial choices", Initial(),
                   "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：12分。评价：高风险。"},
        ChoiceCase{"all zero", AllZero(),
                   "美国耶鲁大学医学院急诊内科的Dorvanek 结石评分为：0分。评价：低风险。"},
        ChoiceCase{"maximum", With(Initial(), &StoneChoices::nausea, "呕吐"), Sentence(13, kHigh)},
        ChoiceCase{"total 5", {"男性", "6—24小时", "黑色人种", "呕吐", "阴性"}, Sentence(5, kLow)},
        ChoiceCase{"total 6", {"女性", "<6小时", "黑色人种", "无", "阳性"}, Sentence(6, kModerate)},
        ChoiceCase{
            "total 7", {"女性", "6—24小时", "非黑色人种", "无", "阳性"}, Sentence(7, kModerate)},
        ChoiceCase{
            "total 9", {"女性", "<6小时", "非黑色人种", "无", "阳性"}, Sentence(9, kModerate)},
        ChoiceCase{
            "total 10", {"男性", "<6小时", "非黑色人种", "呕吐", "阴性"}, Sentence(10, kHigh)}));

TEST(StoneSentenceTail, BandEdges) {
    const std::pair<int, const char*> cases[] = {{0, kLow},      {5, kLow},   {6, kModerate},
                                                 {9, kModerate}, {10, kHigh}, {13, kHigh}};
    for (const auto& [total, band] : cases) EXPECT_STREQ(StoneSentenceTail(total), band) << total;
}

// A second click after a first one: a text that is no item keeps the points
// the first click gave that factor.
struct RememberCase {
    const char* name;
    std::optional<StoneChoices> first;  // none: the second click is the first
    StoneChoices second;
    StoneFactors factors;
};

void PrintTo(const RememberCase& c, std::ostream* os) {
    *os << c.name;
}

class StoneRemembers : public testing::TestWithParam<RememberCase> {};

TEST_P(StoneRemembers, KeepsThePointsOfTextsThatAreNoItem) {
    const RememberCase& c = GetParam();
    const StoneFactors held =
        c.first ? StoneClick(*c.first, StoneFactors{}).factors : StoneFactors{};
    const stone::StoneScore score = StoneClick(c.second, held);
    EXPECT_EQ(score.factors, c.factors);
    EXPECT_EQ(score.outcome.WrittenText("Text1"),
              Sentence(c.factors.Total(), StoneSentenceTail(c.factors.Total())));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, StoneRemembers,
    testing::Values(RememberCase{"typed sex after start-up",
                                 std::nullopt,
                                 With(Initial(), &StoneChoices::sex, "男"),
                                 {0, 3, 3, 1, 3}},
                    RememberCase{"typed sex after a male click",
                                 Initial(),
                                 With(Initial(), &StoneChoices::sex, "男"),
                                 {2, 3, 3, 1, 3}},
                    RememberCase{"typed sex after a female click",
                                 AllZero(),
                                 With(Initial(), &StoneChoices::sex, "男"),
                                 {0, 3, 3, 1, 3}},
                    RememberCase{"trailing blank is no item",
                                 Initial(),
                                 With(AllZero(), &StoneChoices::sex, "男性 "),
                                 {2, 0, 0, 0, 0}},
                    RememberCase{"ASCII hyphen in the duration",
                                 Initial(),
                                 With(AllZero(), &StoneChoices::painDuration, "6-24小时"),
                                 {0, 3, 0, 0, 0}},
                    RememberCase{"ASCII hyphen after start-up",
                                 std::nullopt,
                                 With(Initial(), &StoneChoices::painDuration, "6-24小时"),
                                 {2, 0, 3, 1, 3}},
                    RememberCase{"every list emptied", Initial(), StoneChoices{}, {2, 3, 3, 1, 3}},
                    RememberCase{
                        "items replace the points held", Initial(), AllZero(), {0, 0, 0, 0, 0}}));

// Lunfar reads no numbers: its notes say so, and list no range.
TEST(StoneNotes, ListNoRange) {
    ExpectNotesListTheRanges("Lunfar", CheckedRanges());
}

}  // namespace
