// The result as a FHIR Bundle, for each calculation of Tavrel.
#include <gtest/gtest.h>

#include "das28_core.h"
#include "fhir_bundle.h"

namespace {

using calc::testing::BundleCase;

const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{"Tavrel", das28::Calculations()};
    return program;
}

TEST(Fhir, EveryUnitHasItsUcumCode) {
    calc::testing::ExpectEveryUnitInTheTable(Program());
}

TEST(Fhir, EachCalculationAsABundle) {
    const BundleCase cases[] = {
        {"tavrel-crp",
         {"--set", "tender-joints=4", "--set", "swollen-joints=3", "--set", "crp=12"}},
        {"tavrel-esr-cautions",
         {"--set", "tender-joints=4", "--set", "swollen-joints=3", "--set", "esr=300", "--patient",
          "王五"}},
    };
    for (const BundleCase& test : cases) calc::testing::CheckBundle(Program(), test);
}

}  // namespace
