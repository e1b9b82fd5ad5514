// An input table: what it derives for the window (the ranges of its number
// fields, in order), the summary's lines of each kind of input, and the
// input a member of the fields is read from.
#include "input_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fields {
    std::string amount;
    std::string note;
    bool fasting = false;
    int unit = 0;
};

constexpr calc::PlausibleRange kAmountRange{1, 10, "mmol/L", "made up"};

constexpr calc::Input<Fields> kInputs[] = {
    {.control = "Text1",
     .key = "amount",
     .label = "量",
     .unit = "mmol/L",
     .range = kAmountRange,
     .text = &Fields::amount},
    {.control = "Text2", .key = "note", .label = "备注", .text = &Fields::note},
    {.control = "Check1", .key = "fasting", .label = "空腹", .ticked = &Fields::fasting},
    {.control = "Option1",
     .key = "unit",
     .label = "单位",
     .choose = [](Fields& f) { f.unit = 1; },
     .word = "mg",
     .says = "毫克"},
    {.control = "Text3",
     .key = "factor",
     .label = "系数",
     .range = calc::PlausibleRange{0, 2, "", "made up too"},
     .text = &Fields::note},
};

// Found at compile time: a member no input reads would not compile here.
static_assert(std::string_view(calc::InputFor(kInputs, &Fields::fasting).control) == "Check1");
static_assert(std::string_view(calc::InputNamed(kInputs, "Option1").key) == "unit");

constexpr auto kRanges = calc::RangesOf<kInputs>();
static_assert(kRanges.size() == 2);

TEST(InputTable, RangesOfTheNumberFieldsInTheTablesOrder) {
    EXPECT_STREQ(kRanges[0].field, "Text1");
    EXPECT_EQ(kRanges[0].range.high, 10);
    EXPECT_STREQ(kRanges[0].range.unit, "mmol/L");
    EXPECT_STREQ(kRanges[1].field, "Text3");
    EXPECT_EQ(kRanges[1].range.high, 2);
}

TEST(InputTable, TheSummarysLineOfEachKind) {
    const Fields f{.amount = "7.4", .note = "", .fasting = true};
    const calc::RecordLine amount = calc::LineOf(kInputs[0], f);
    EXPECT_EQ(amount, (calc::RecordLine{"Text1", "量", "7.4 mmol/L"}));
    EXPECT_EQ(calc::LineOf(kInputs[1], f), (calc::RecordLine{"Text2", "备注", "未填写"}));
    EXPECT_EQ(calc::LineOf(kInputs[2], f), (calc::RecordLine{"Check1", "空腹", "是"}));
    EXPECT_EQ(calc::ChosenLine(kInputs[3]), (calc::RecordLine{"Option1", "单位", "毫克"}));
}

TEST(InputTable, TheFirstInputOfAMemberAndOfAControl) {
    // Two inputs read the same member: the first is the member's.
    EXPECT_STREQ(calc::InputFor(kInputs, &Fields::note).control, "Text2");
    EXPECT_STREQ(calc::InputNamed(kInputs, "Text3").key, "factor");
}

}  // namespace
