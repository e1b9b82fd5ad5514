// The result as a FHIR Bundle, for each calculation of Mirobel.
#include <gtest/gtest.h>

#include "caphos_core.h"
#include "fhir_bundle.h"

namespace {

using calc::testing::BundleCase;

const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{"Mirobel", caphos::Calculations()};
    return program;
}

TEST(Fhir, EveryUnitHasItsUcumCode) {
    calc::testing::ExpectEveryUnitInTheTable(Program());
}

TEST(Fhir, EachCalculationAsABundle) {
    const BundleCase cases[] = {
        {"mirobel-product",
         {"--method", "product", "--set", "calcium=2.5", "--set", "phosphate=1.8"}},
        {"mirobel-corrected",
         {"--method", "corrected", "--set", "calcium=2.1", "--set", "albumin=30", "--patient",
          "李四"},
         {{"corrected-calcium", "29265-6"}}},
    };
    for (const BundleCase& test : cases) calc::testing::CheckBundle(Program(), test);
}

}  // namespace
