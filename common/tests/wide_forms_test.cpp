// Folding what input methods and Chinese documents put in number fields,
// and the cautions on implausible values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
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
        FoldCase{"mg/dL", "mg/dL"},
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
                                        .slip = {.unit = "mg/dL", .per = 4.008}};
constexpr calc::PlausibleRange kPh{6.5, 8, "", "test"};
constexpr calc::PlausibleRange kTemperature{.low = 15,
                                            .high = 45,
                                            .unit = "℃",
                                            .source = "test",
                                            .slipAbove = 50,
                                            .slip = {.unit = "℉", .per = 1.8, .minus = 32}};
// The slip edge inside the range: a value beyond it is asked about.
constexpr calc::PlausibleRange kGlucose{.low = 1,
                                        .high = 150,
                                        .unit = "mmol/L",
                                        .source = "test",
                                        .slipAbove = 60,
                                        .slip = {.unit = "mg/dL", .per = 18}};
constexpr calc::PlausibleRange kCreatinine{.low = 10,
                                           .high = 3000,
                                           .unit = "µmol/L",
                                           .source = "test",
                                           .slipBelow = 10,
                                           .slip = {.unit = "mg/dL", .times = 88.4}};
constexpr calc::PlausibleRange kUrine{
    .low = 0.1,
    .high = 20,
    .unit = "mL",
    .source = "test",
    .slipAbove = 100,
    .slip = {.unit = "mL", .per = 1440, .as = "24小时尿量", .into = "mL/min"}};
constexpr calc::PlausibleRange kAdultAge{
    .low = 18, .high = 120, .unit = "岁", .source = "test", .belowLow = "成人公式"};

struct CautionCase {
    const calc::PlausibleRange* range;
    const char* text;
    const char* caution;  // nullptr: none
};

void PrintTo(const CautionCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Caution : public testing::TestWithParam<CautionCase> {};

TEST_P(Caution, NamesTheRangeAndTheValueInALikelyOtherUnit) {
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
        // Outside, short of the slip edge and beyond it: the value converted.
        CautionCase{&kCalcium, "0.99", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "4.6", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "5", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "9.2",
                    "超出常见范围 1～4.5 mmol/L；若为 mg/dL：9.2 mg/dL ≈ 2.3 mmol/L，请核对"},
        CautionCase{&kCalcium, " 1e1 ",
                    "超出常见范围 1～4.5 mmol/L；若为 mg/dL：10 mg/dL ≈ 2.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "-1", "超出常见范围 1～4.5 mmol/L，请核对"},
        // No hint where the converted value is no more plausible.
        CautionCase{&kCalcium, "40", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "1e308", "超出常见范围 1～4.5 mmol/L，请核对"},
        CautionCase{&kCalcium, "1.7976931348623157e308", "超出常见范围 1～4.5 mmol/L，请核对"},
        // A conversion with an offset.
        CautionCase{&kTemperature, "101", "超出常见范围 15～45 ℃；若为 ℉：101 ℉ ≈ 38.3 ℃，请核对"},
        CautionCase{&kTemperature, "98.6", "超出常见范围 15～45 ℃；若为 ℉：98.6 ℉ ≈ 37 ℃，请核对"},
        CautionCase{&kTemperature, "46", "超出常见范围 15～45 ℃，请核对"},
        CautionCase{&kTemperature, "55", "超出常见范围 15～45 ℃，请核对"},
        CautionCase{&kTemperature, "14.9", "超出常见范围 15～45 ℃，请核对"},
        CautionCase{&kTemperature, "15", nullptr},
        // A slip edge inside the range: asked about, not called out of range.
        CautionCase{&kGlucose, "60", nullptr}, CautionCase{&kGlucose, "15", nullptr},
        CautionCase{&kGlucose, "100", "若为 mg/dL：100 mg/dL ≈ 5.56 mmol/L，请核对"},
        CautionCase{&kGlucose, "150", "若为 mg/dL：150 mg/dL ≈ 8.33 mmol/L，请核对"},
        CautionCase{&kGlucose, "2000",
                    "超出常见范围 1～150 mmol/L；若为 mg/dL：2000 mg/dL ≈ 111 mmol/L，请核对"},
        CautionCase{&kGlucose, "5000", "超出常见范围 1～150 mmol/L，请核对"},
        CautionCase{&kGlucose, "0.5", "超出常见范围 1～150 mmol/L，请核对"},
        // A slip below the range; nothing for zero or a negative value.
        CautionCase{&kCreatinine, "1.2",
                    "超出常见范围 10～3000 µmol/L；若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L，请核对"},
        CautionCase{&kCreatinine, "0.3",
                    "超出常见范围 10～3000 µmol/L；若为 mg/dL：0.3 mg/dL ≈ 26.5 µmol/L，请核对"},
        CautionCase{&kCreatinine, "0.05", "超出常见范围 10～3000 µmol/L，请核对"},
        CautionCase{&kCreatinine, "0", "超出常见范围 10～3000 µmol/L，请核对"},
        CautionCase{&kCreatinine, "-1", "超出常见范围 10～3000 µmol/L，请核对"},
        CautionCase{&kCreatinine, "4.9e-324", "超出常见范围 10～3000 µmol/L，请核对"},
        // A hint naming more than a unit, into a unit of its own.
        CautionCase{&kUrine, "1500",
                    "超出常见范围 0.1～20 mL；若为24小时尿量：1500 mL ≈ 1.04 mL/min，请核对"},
        CautionCase{&kUrine, "50", "超出常见范围 0.1～20 mL，请核对"},
        // A note in place of the range below it.
        CautionCase{&kAdultAge, "17", "成人公式，请核对"},
        CautionCase{&kAdultAge, "0", "成人公式，请核对"}, CautionCase{&kAdultAge, "18", nullptr},
        CautionCase{&kAdultAge, "121", "超出常见范围 18～120 岁，请核对"},
        // A range without a unit.
        CautionCase{&kPh, "74", "超出常见范围 6.5～8，请核对"}, CautionCase{&kPh, "7.4", nullptr}));

// The converted value: three significant digits, whole numbers kept whole,
// and none where there is no other unit or no finite result.
TEST(ConvertedValue, ThreeSignificantDigits) {
    struct {
        const calc::PlausibleRange* range;
        double typed;
        std::optional<double> converted;
    } const cases[] = {
        {&kTemperature, 101, 38.3},
        {&kTemperature, 32, 0.0},
        {&kGlucose, 100, 5.56},
        {&kGlucose, 2000, 111},
        {&kGlucose, 17990, 999},
        {&kGlucose, 18009, 1001},
        {&kCreatinine, 1.2, 106},
        {&kCreatinine, 0.001, 0.0884},
        {&kCreatinine, -1.2, -106},
        {&kUrine, 150, 0.104},
        {&kCreatinine, 1e308, std::nullopt},
        {&kPh, 7.4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(calc::ConvertedValue(*c.range, c.typed), c.converted);
    }
}

// Whatever the text, a caution never shows nan or inf.
TEST(Caution, NeverShowsNanOrInf) {
    const calc::PlausibleRange* ranges[] = {&kCalcium,    &kPh,    &kTemperature, &kGlucose,
                                            &kCreatinine, &kUrine, &kAdultAge};
    const char* texts[] = {
        "1e308",  "-1e308",    "1.7976931348623157e308",  "4.9e-324",         "-0",
        "1e-300", "-4.9e-324", "2.2250738585072014e-308", "99999999999999999"};
    for (const calc::PlausibleRange* range : ranges) {
        for (const char* text : texts) {
            const std::string caution = calc::CautionText(*range, text).value_or("");
            for (const char* bad : {"nan", "inf", "NAN", "INF"}) {
                EXPECT_EQ(caution.find(bad), std::string::npos) << text << ": " << caution;
            }
        }
    }
}

}  // namespace
