// The result as a FHIR Bundle, for each calculation of Ovidan.
#include <gtest/gtest.h>

#include "fhir_bundle.h"
#include "pneumonia_core.h"

namespace {

using calc::testing::BundleCase;

// Built on the first call and shared by both tests, so every check runs against one object that
// pairs the program name with the pneumonia calculation list.
const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{"Ovidan", pneumonia::Calculations()};
    return program;
}

// Runs the shared unit check over every calculation of the program.
TEST(Fhir, EveryUnitHasItsUcumCode) {
    calc::testing::ExpectEveryUnitInTheTable(Program());
}

// Each case names a calculation and its command-line arguments: one --set name=value pair per
// input, then --request with an identifier. To cover another calculation, add a case to the array.
TEST(Fhir, EachCalculationAsABundle) {
    const BundleCase cases[] = {
        {"ovidan-psi", {"--set",     "sex=male",
                        "--set",     "age=72",
                        "--set",     "heart-failure=true",
                        "--set",     "respiratory-rate=32",
                        "--set",     "systolic-pressure=85",
                        "--set",     "temperature=38.5",
                        "--set",     "pulse=110",
                        "--set",     "ph=7.30",
                        "--set",     "bun=12",
                        "--set",     "sodium=128",
                        "--set",     "glucose=15",
                        "--set",     "pao2=55",
                        "--set",     "pleural-effusion=true",
                        "--request", "Q-1"}},
    };
    // Each case is checked on its own against the same program object.
    for (const BundleCase& test : cases) calc::testing::CheckBundle(Program(), test);
}

}  // namespace
