// The result as a FHIR Bundle, for each calculation of Lunfar.
#include <gtest/gtest.h>

#include "fhir_bundle.h"
#include "stone_core.h"

namespace {

using calc::testing::BundleCase;

const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{"Lunfar", stone::Calculations()};
    return program;
}

TEST(Fhir, EveryUnitHasItsUcumCode) {
    calc::testing::ExpectEveryUnitInTheTable(Program());
}

TEST(Fhir, EachCalculationAsABundle) {
    const BundleCase cases[] = {
        {"lunfar-stone",
         {"--set", "sex=male", "--set", "pain-duration=under-6h", "--set", "race=non-black",
          "--set", "nausea=vomiting", "--set", "haematuria=positive"}},
    };
    for (const BundleCase& test : cases) calc::testing::CheckBundle(Program(), test);
}

}  // namespace
