// The result as a FHIR Bundle, for each calculation of Kestrane.
#include <gtest/gtest.h>

#include "fhir_bundle.h"
#include "renal_core.h"

namespace {

using calc::testing::BundleCase;

// The function-local static is built once, on first use, and every test shares it.
const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{"Kestrane", renal::Calculations()};
    return program;
}

// Each unit in the calculations' tables must have a UCUM code.
TEST(Fhir, EveryUnitHasItsUcumCode) {
    calc::testing::ExpectEveryUnitInTheTable(Program());
}

TEST(Fhir, EachCalculationAsABundle) {
    // Each case gives a name, the command-line arguments and, for the first, an extra result name
    // paired with a code. The last case adds an age outside the range, a decimal comma and patient
    // text, so cautions appear in its bundle.
    const BundleCase cases[] = {
        {"kestrane-measured-clearance",
         {"--method", "measured-clearance", "--set", "urine-creatinine=8840", "--set",
          "creatinine=88.4", "--set", "urine-flow=1", "--set", "height=170", "--set", "weight=70",
          "--set", "group=adult-male"},
         {{"clearance", "2164-2"}}},
        {"kestrane-cockcroft-gault",
         {"--method", "cockcroft-gault", "--set", "age=60", "--set", "weight=70", "--set",
          "creatinine=88.4", "--set", "sex=male"}},
        {"kestrane-mdrd",
         {"--method", "mdrd", "--set", "creatinine=88.4", "--set", "age=50", "--set", "bun=7.14",
          "--set", "albumin=40", "--set", "female=true", "--request", "LAB-0042"}},
        {"kestrane-domestic",
         {"--method", "domestic", "--set", "creatinine=1.2", "--set", "creatinine-unit=mg/dL",
          "--set", "age=60", "--set", "sex=female", "--set", "analyser=second", "--set",
          "chinese-coefficient=true"}},
        {"kestrane-cystatin-c",
         {"--method", "cystatin-c", "--set", "formula=ckd-epi-female", "--set", "cystatin-c=2",
          "--set", "creatinine=220", "--set", "age=30"}},
        // Cautions and a patient: an age past the range, a decimal comma.
        {"kestrane-cautions-and-patient",
         {"--method", "cockcroft-gault", "--set", "age=160", "--set", "weight=70,5", "--set",
          "creatinine=88.4", "--set", "sex=female", "--patient", "张三 住院号123456", "--request",
          "LAB-0043"}},
    };
    // CheckBundle runs one case's arguments against the shared program and checks the bundle it
    // produces.
    for (const BundleCase& test : cases) calc::testing::CheckBundle(Program(), test);
}

}  // namespace
