#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "core_test_support.h"

namespace {

using calc::LenientValue;
using calc::ResultText;
using calc::StrictValue;
using calc::WholeValue;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kFails = std::numeric_limits<double>::quiet_NaN();  // marks a failed reading

struct ReadCase {
    const char* text;
    double lenient;
    double strict;  // kFails where StrictValue must fail
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Readers : public testing::TestWithParam<ReadCase> {};

TEST_P(Readers, ReadAsTheRulesSay) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(LenientValue(c.text), c.lenient) << '"' << c.text << '"';
    const auto strict = StrictValue(c.text);
    if (std::isnan(c.strict)) {
        EXPECT_FALSE(strict.has_value()) << '"' << c.text << "\" read as " << strict.value_or(0);
    } else {
        ASSERT_TRUE(strict.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*strict, c.strict) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Readers,
    testing::Values(
        ReadCase{"", 0, kFails}, ReadCase{" ", 0, kFails}, ReadCase{"\t", 0, kFails},
        ReadCase{" 7.4 ", 7.4, 7.4}, ReadCase{"1,5", 1, kFails}, ReadCase{"12abc", 12, kFails},
        ReadCase{"abc", 0, kFails}, ReadCase{"-", 0, kFails}, ReadCase{".", 0, kFails},
        ReadCase{"+", 0, kFails}, ReadCase{"-.", 0, kFails}, ReadCase{"1e3", 1000, 1000},
        ReadCase{"1E+3", 1000, 1000}, ReadCase{"2e-2", 0.02, 0.02}, ReadCase{"1e", 1, kFails},
        ReadCase{"1e+", 1, kFails}, ReadCase{"1ex", 1, kFails}, ReadCase{"-.5", -0.5, -0.5},
        ReadCase{"+3", 3, 3}, ReadCase{".5", 0.5, 0.5}, ReadCase{"5.", 5, 5},
        ReadCase{"1.2.3", 1.2, kFails}, ReadCase{"1 2", 12, kFails}, ReadCase{" 1 2 ", 12, kFails},
        ReadCase{"1\n2", 12, kFails}, ReadCase{"- 5", -5, kFails}, ReadCase{"1e 3", 1000, kFails},
        ReadCase{"12 .5", 12.5, kFails}, ReadCase{"--5", 0, kFails}, ReadCase{"20mm/h", 20, kFails},
        ReadCase{"20个", 20, kFails}, ReadCase{"5个", 5, kFails}, ReadCase{"7,3", 7, kFails},
        ReadCase{"130abc", 130, kFails},
        // Forms the C library accepts but these rules do not.
        ReadCase{"inf", 0, kFails}, ReadCase{"nan", 0, kFails}, ReadCase{"infinity", 0, kFails},
        ReadCase{"0x1A", 0, kFails}, ReadCase{"&H1A", 0, kFails}, ReadCase{"1D3", 1, kFails},
        ReadCase{"１２", 0, kFails},  // full-width digits
        ReadCase{"1e400", kMax, kFails}, ReadCase{"-1e400", -kMax, kFails},
        ReadCase{"1e-400", 0, 0},
        ReadCase{"4.94065645841247E-324", 4.9406564584124654e-324, 4.9406564584124654e-324},
        // The largest double as ResultText writes it reads back as the largest double.
        ReadCase{"1.79769313486232E+308", kMax, kMax},
        ReadCase{"-1.79769313486232E+308", -kMax, -kMax},
        ReadCase{"1.79769313486233E+308", kMax, kFails},
        // The same bound however the text is written, and one digit past it.
        ReadCase{"179769313486232E+294", kMax, kMax},
        ReadCase{"0.000179769313486232000e312", kMax, kMax},
        ReadCase{"1.797693134862320001E+308", kMax, kFails},
        // Exponents far beyond any double.
        ReadCase{"+1e99999999999999999999", kMax, kFails},
        ReadCase{"1e-99999999999999999999", 0, 0}, ReadCase{"0", 0, 0}, ReadCase{"00012", 12, 12},
        ReadCase{"1.5\t", 1.5, 1.5}));

struct WholeCase {
    const char* text;
    bool ok;
    std::int32_t value;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class Whole : public testing::TestWithParam<WholeCase> {};

TEST_P(Whole, RoundsHalfToEvenWithinRange) {
    const WholeCase& c = GetParam();
    const auto v = WholeValue(c.text);
    ASSERT_EQ(v.has_value(), c.ok) << '"' << c.text << '"';
    if (c.ok) {
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Whole,
    testing::Values(
        WholeCase{"2147483647.4", true, 2147483647}, WholeCase{"2147483647.5", false, 0},
        WholeCase{"3000000000", false, 0}, WholeCase{"-2147483648", true, -2147483647 - 1},
        WholeCase{"-2147483648.5", true, -2147483647 - 1}, WholeCase{"-2147483648.6", false, 0},
        WholeCase{"44.5", true, 44}, WholeCase{"45.5", true, 46}, WholeCase{"2.5", true, 2},
        WholeCase{"3.5", true, 4}, WholeCase{"-2.5", true, -2}, WholeCase{"-3.5", true, -4},
        WholeCase{"0.49999999999999994", true, 0}, WholeCase{"7", true, 7}, WholeCase{"", false, 0},
        WholeCase{"abc", false, 0}, WholeCase{"1e400", false, 0}, WholeCase{" 12 ", true, 12}));

struct WriteCase {
    double value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.text;
}

class Writer : public testing::TestWithParam<WriteCase> {};

TEST_P(Writer, WritesTheGeneralDecimalText) {
    EXPECT_EQ(ResultText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Writer,
    testing::Values(
        WriteCase{0.1 + 0.2, "0.3"}, WriteCase{2.0 / 3.0, "0.666666666666667"},
        WriteCase{-0.25, "-0.25"}, WriteCase{170, "170"},
        WriteCase{123456789012345, "123456789012345"}, WriteCase{5.0, "5"}, WriteCase{2.5, "2.5"},
        WriteCase{0.25, "0.25"}, WriteCase{1.0 / 3.0, "0.333333333333333"}, WriteCase{0, "0"},
        WriteCase{-0.0, "0"}, WriteCase{12, "12"}, WriteCase{-5, "-5"}, WriteCase{45.5, "45.5"},
        WriteCase{0.0001, "0.0001"}, WriteCase{0.00001, "1E-05"}, WriteCase{0.000123, "0.000123"},
        WriteCase{1.5e20, "1.5E+20"}, WriteCase{1e15, "1E+15"},
        WriteCase{999999999999999, "999999999999999"}, WriteCase{999999999999999.9, "1E+15"},
        WriteCase{99999.99999999999, "100000"},
        WriteCase{1234567890123456789.0, "1.23456789012346E+18"}, WriteCase{-2.5e-10, "-2.5E-10"},
        WriteCase{1e100, "1E+100"}, WriteCase{kMax, "1.79769313486232E+308"},
        WriteCase{-kMax, "-1.79769313486232E+308"}, WriteCase{5e-324, "4.94065645841247E-324"},
        WriteCase{4.23917359880682, "4.23917359880682"}));

void ExpectRoundTrip(double x) {
    const std::string text = ResultText(x);
    const double expected = calc::Rounded15(x);
    EXPECT_EQ(LenientValue(text), expected) << text;
    const auto strict = StrictValue(text);
    ASSERT_TRUE(strict.has_value()) << text;
    EXPECT_EQ(*strict, expected) << text;
    EXPECT_LE(text.size(), 22u) << text;
}

TEST(RoundTrip, SpecialValues) {
    const double specials[] = {0.0,
                               -0.0,
                               kMax,
                               -kMax,
                               std::nextafter(kMax, 0.0),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               1e15,
                               1e-4,
                               std::nextafter(1e15, 0.0),
                               std::nextafter(1e-4, 0.0),
                               999999999999999.4,
                               999999999999999.6,
                               0.00009999999999999999};
    for (double x : specials) ExpectRoundTrip(x);
    for (int e = -324; e <= 308; ++e) ExpectRoundTrip(std::pow(10.0, e));
}

TEST(RoundTrip, RandomFiniteBitPatterns) {
    std::mt19937_64 random(20261212);
    int checked = 0;
    while (checked < 200000) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        ExpectRoundTrip(x);
        ++checked;
    }
}

TEST(RoundTrip, RandomOrdinaryMagnitudes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-8, 20);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 100000; ++i)
        ExpectRoundTrip(mantissa(random) * std::pow(10.0, exponent(random)));
}

TEST(TextEquality, IsExact) {
    EXPECT_TRUE(calc::TextEquals("男性", "男性"));
    EXPECT_FALSE(calc::TextEquals("男性 ", "男性"));
    EXPECT_FALSE(calc::TextEquals("umol/l", "umol/L"));
    EXPECT_TRUE(calc::IsEmptyText(""));
    EXPECT_FALSE(calc::IsEmptyText(" "));
}

}  // namespace

#ifndef NDEBUG
// A formula that slips past the checked arithmetic is stopped in the tests,
// not shown as a plausible "0".
TEST(ResultTextDeathTest, RefusesNonFiniteValuesInDebugBuilds) {
    EXPECT_DEATH(calc::ResultText(std::numeric_limits<double>::quiet_NaN()), "finite values only");
    EXPECT_DEATH(calc::ResultText(std::numeric_limits<double>::infinity()), "finite values only");
}
#endif
