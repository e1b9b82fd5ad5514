#include "caphos_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "core_test_support.h"
#include "range_cases.h"

namespace {

using calc::FieldWrite;
using caphos::CorrectedCalciumClick;
using caphos::ProductClick;

// The product click on a pair of field texts: what it writes and what the
// gauge is set to.
struct ProductCase {
    const char* calcium;
    const char* phosphate;
    const char* product;  // nullptr: nothing is written
    std::optional<std::int32_t> gauge;
};

void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << "Ca '" << c.calcium << "' P '" << c.phosphate << "'";
}

class Product : public testing::TestWithParam<ProductCase> {};

TEST_P(Product, WritesTheProductAndSetsTheGaugeToItsDisplayedValueRounded) {
    const ProductCase& c = GetParam();
    const caphos::ProductResult result = ProductClick(c.calcium, c.phosphate);
    EXPECT_FALSE(result.outcome.reminder);
    std::vector<FieldWrite> expected;
    if (c.product) expected.push_back({"Text5", c.product});
    EXPECT_EQ(result.outcome.writes, expected);
    EXPECT_EQ(result.gauge, c.gauge);
    // A click that leaves the gauge alone has stopped on a failure.
    EXPECT_EQ(result.outcome.failed, !c.gauge.has_value());
}

INSTANTIATE_TEST_SUITE_P(Fields, Product,
                         testing::Values(
                             // From 12 to 6 o'clock on the gauge.
                             ProductCase{"2.5", "1.6", "49.5356", 50},
                             // The double 40.866870000000006, written with 15 significant digits.
                             ProductCase{"2.2", "1.5", "40.86687", 41},
                             // Beyond the gauge's range: it clamps what it is given.
                             ProductCase{"4", "3", "148.6068", 149},
                             ProductCase{"-1", "2", "-24.7678", -25},
                             // The fields as the window starts.
                             ProductCase{"0", "0", "0", 0},
                             ProductCase{" 1 ", "1e0", "12.3839", 12},
                             // The product is shown, but no 32-bit whole number reads it back:
                             // the gauge keeps its value.
                             ProductCase{"1e10", "1", "123839000000", std::nullopt},
                             ProductCase{"-1e10", "1", "-123839000000", std::nullopt},
                             // Unreadable input stops before anything is written.
                             ProductCase{"", "1.6", nullptr, std::nullopt},
                             ProductCase{"abc", "1.6", nullptr, std::nullopt},
                             ProductCase{" ", "1.6", nullptr, std::nullopt},
                             ProductCase{"2.5", "1.6abc", nullptr, std::nullopt},
                             ProductCase{"2.5", "1 6", nullptr, std::nullopt},
                             ProductCase{"2.5", "1e400", nullptr, std::nullopt},
                             // A product beyond the range of a double is no number to show.
                             ProductCase{"1e200", "1e200", nullptr, std::nullopt},
                             ProductCase{"1e300", "1e8", nullptr, std::nullopt}));

struct CorrectCase {
    const char* calcium;
    const char* albumin;
    const char* corrected;  // nullptr: nothing is written
};

void PrintTo(const CorrectCase& c, std::ostream* os) {
    *os << "Ca '" << c.calcium << "' albumin '" << c.albumin << "'";
}

class Corrected : public testing::TestWithParam<CorrectCase> {};

TEST_P(Corrected, WritesTheCorrectedCalcium) {
    const CorrectCase& c = GetParam();
    const calc::Outcome out = CorrectedCalciumClick(c.calcium, c.albumin);
    EXPECT_FALSE(out.reminder);
    std::vector<FieldWrite> expected;
    if (c.corrected) expected.push_back({"Text6", c.corrected});
    EXPECT_EQ(out.writes, expected);
    EXPECT_EQ(out.failed, c.corrected == nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, Corrected,
                         testing::Values(
                             // Raised below 40 g/L of albumin, lowered above, unchanged at 40.
                             CorrectCase{"2.1", "30", "2.3"}, CorrectCase{"2.1", "40", "2.1"},
                             CorrectCase{"2.1", "50", "1.9"},
                             // The fields as the window starts.
                             CorrectCase{"0", "0", "0.8"},
                             // Unreadable input stops before anything is written.
                             CorrectCase{"", "40", nullptr}, CorrectCase{"2.1", "", nullptr},
                             CorrectCase{"abc", "40", nullptr}, CorrectCase{"2.1", "4O", nullptr},
                             CorrectCase{"2.1", "1.2.3", nullptr},
                             // A sum beyond the range of a double.
                             CorrectCase{"1.79e308", "-1e308", nullptr}));

// The edges of the plausible ranges, and the value in mmol/L (g/L) of a
// value that looks typed in mg/dL (g/dL). A phosphate in mg/dL at normal
// values lies inside the mmol/L range: no caution can catch it.
TEST(PlausibleRanges, EdgesAndTheConvertedValue) {
    const calc::RangeCase cases[] = {
        {"Text1", "1", nullptr},
        {"Text1", "4.5", nullptr},
        {"Text1", "0.99", "超出常见范围 1～4.5 mmol/L，请核对"},
        {"Text1", "5", "超出常见范围 1～4.5 mmol/L，请核对"},
        {"Text1", "10", "超出常见范围 1～4.5 mmol/L；若为 mg/dL：10 mg/dL ≈ 2.5 mmol/L，请核对"},
        {"Text3", "9", "超出常见范围 1～4.5 mmol/L；若为 mg/dL：9 mg/dL ≈ 2.25 mmol/L，请核对"},
        {"Text1", "20", "超出常见范围 1～4.5 mmol/L，请核对"},
        {"Text2", "0.2", nullptr},
        {"Text2", "5", nullptr},
        {"Text2", "3.5", nullptr},
        {"Text2", "0.19", "超出常见范围 0.2～5 mmol/L，请核对"},
        {"Text2", "6", "超出常见范围 0.2～5 mmol/L；若为 mg/dL：6 mg/dL ≈ 1.94 mmol/L，请核对"},
        {"Text4", "10", nullptr},
        {"Text4", "70", nullptr},
        {"Text4", "71", "超出常见范围 10～70 g/L，请核对"},
        {"Text4", "3.5", "超出常见范围 10～70 g/L；若为 g/dL：3.5 g/dL ≈ 35 g/L，请核对"},
        {"Text4", "0", "超出常见范围 10～70 g/L，请核对"},
    };
    calc::ExpectCautions(caphos::kPlausibleRanges, cases);
}

}  // namespace
