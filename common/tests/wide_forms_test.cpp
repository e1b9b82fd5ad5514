// Folding what input methods and Chinese documents put in number fields,
// and the cautions on implausible values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_text.h"
#include "plausible_range.h"

namespace {

struct FoldCase {
    const char* text;
    const char* folded;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Fold : public testing::TestWithParam<FoldCase> {};

TEST_P(Fold, GivesTheAsciiForms) {
    EXPECT_EQ(calc::FoldWideForms(GetParam().text), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Fold,
    testing::Values(
        // ASCII stays as it is.
        FoldCase{"", ""}, FoldCase{"7.4", "7.4"}, FoldCase{" -1e+3 ", " -1e+3 "},
        // Full-width digits, point, signs, exponent letters and comma.
        FoldCase{"１２０", "120"}, FoldCase{"７．４", "7.4"}, FoldCase{"－．５", "-.5"},
        FoldCase{"＋３", "+3"}, FoldCase{"１Ｅ３", "1E3"}, FoldCase{"１ｅ－２", "1e-2"},
        FoldCase{"１，５", "1,5"},
        // The ends of the full-width block, and the characters just outside it.
        FoldCase{"！", "!"}, FoldCase{"～", "~"}, FoldCase{"\uFF00", "\uFF00"},
        FoldCase{"\uFF5F", "\uFF5F"}, FoldCase{"ｦ", "ｦ"},
        // Chinese punctuation mode's full stop, the ideographic space.
        FoldCase{"7。4", "7.4"}, FoldCase{"\u3000120\u3000", " 120 "},
        // Other ideographic punctuation and Chinese text stay.
        FoldCase{"、", "、"}, FoldCase{"「1」", "「1」"}, FoldCase{"男性", "男性"},
        FoldCase{"mg/dl", "mg/dl"},
        // Mixed forms, and bytes that are not UTF-8 stay byte for byte.
        FoldCase{"1２.３4", "12.34"}, FoldCase{"\xEF\xBC", "\xEF\xBC"},
        FoldCase{"\xEF\xBC\x11", "\xEF\xBC\x11"}, FoldCase{"\xE3\x80", "\xE3\x80"}));

TEST(Fold, OneUnitGivesOneUnit) {
    EXPECT_EQ(calc::FoldWideForm(u'１'), u'1');
    EXPECT_EQ(calc::FoldWideForm(u'。'), u'.');
    EXPECT_EQ(calc::FoldWideForm(u'\u3000'), u' ');
    EXPECT_EQ(calc::FoldWideForm(u'，'), u',');
    EXPECT_EQ(calc::FoldWideForm(u'中'), u'中');
    for (char16_t c = 0; c < 0x80; ++c) EXPECT_EQ(calc::FoldWideForm(c), c);
}

// What the readers make of the folded text is what they make of ASCII.
TEST(Fold, ThenReadAsAscii) {
    EXPECT_EQ(calc::LenientValue(calc::FoldWideForms("7。4")), 7.4);
    EXPECT_EQ(calc::LenientValue(calc::FoldWideForms("１２０")), 120);
    EXPECT_EQ(calc::StrictValue(calc::FoldWideForms("１.６")), 1.6);
    EXPECT_FALSE(calc::StrictValue(calc::FoldWideForms("１２ａ")).has_value());
}

constexpr calc::PlausibleRange kCalcium{.low = 1,
                                        .high = 4.5,
                                        .unit = "mmol/L",
                                        .source = "test",
                                        .slipAbove = 5,
                                        .slipHint = "像是以 mg/dL 为单位的数值"};
constexpr calc::PlausibleRange kPh{6.5, 8, "", "test"};

struct CautionCase {
    const calc::PlausibleRange* range;
    const char* text;
    const char* caution;  // nullptr: none
};

void PrintTo(const CautionCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Caution : public testing::TestWithParam<CautionCase> {};

TEST_P(Caution, NamesTheRangeAndALikelySlip) {
    const CautionCase& c = GetParam();
    const auto caution = calc::CautionText(*c.range, c.text);
    if (!c.caution) {
        EXPECT_FALSE(caution.has_value()) << *caution;
    } else {
        ASSERT_TRUE(caution.has_value());
        EXPECT_EQ(*caution, c.caution);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Caution,
    testing::Values(
        // Within the range, edges included; texts that are not one number.
        CautionCase{&kCalcium, "2.3", nullptr}, CautionCase{&kCalcium, "1", nullptr},
        CautionCase{&kCalcium, "4.5", nullptr}, CautionCase{&kCalcium, " 4.5 ", nullptr},
        CautionCase{&kCalcium, "", nullptr}, CautionCase{&kCalcium, " ", nullptr},
        CautionCase{&kCalcium, "9abc", nullptr}, CautionCase{&kCalcium, "1e400", nullptr},
        // Outside, without and with the slip.
        CautionCase{&kCalcium, "0.99", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "4.6", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "5", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "9.2",
                    "超出常见范围 1～4.5 mmol/L；像是以 mg/dL 为单位的数值，请核对"},
        CautionCase{&kCalcium, "-1", "超出常见范围 1～4.5 mmol/L，请核对"},
        // A range without a unit.
        CautionCase{&kPh, "74", "超出常见范围 6.5～8，请核对"}, CautionCase{&kPh, "7.4", nullptr}));

}  // namespace
