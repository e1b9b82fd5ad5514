/*
 * Exercises the renal calculator core. Each click function takes a struct of raw form texts and
 * option flags and returns an Outcome holding field writes, an optional reminder, a failure flag
 * and reading notes. Small helpers build those structs from short arguments. Table-driven cases
 * pin the exact output texts, which fixes the order of the arithmetic steps. Pointer-to-member
 * loops empty each required field in turn. The pure formula functions must throw calc::CalcFailed
 * when a step has no finite result, and the plausible-range tables are checked both for their
 * caution texts and against the clinical notes.
 */
#include "renal_core.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checked_math.h"
#include "core_test_support.h"
#include "notes_ranges.h"
#include "range_cases.h"
#include "reading_notes.h"

namespace {

using calc::test::CheckedRanges;
using calc::test::ExpectNotesListTheRanges;

using calc::FieldWrite;
using calc::Outcome;
using Writes = std::vector<FieldWrite>;

// A click that wrote exactly these texts in this order, without a reminder.
void ExpectWrites(const Outcome& o, const Writes& writes, bool failed) {
    // The streamed message is evaluated only when the expectation fails, so *o.reminder is
    // dereferenced only when a reminder is present, and it then shows that reminder's text.
    EXPECT_FALSE(o.reminder.has_value()) << *o.reminder;
    // Writes are compared as an ordered vector, so the right pairs written in another order still
    // fail.
    EXPECT_EQ(o.writes, writes);
    EXPECT_EQ(o.failed, failed);
}

// Checks a click that stopped with exactly this reminder text, wrote nothing and did not mark
// itself as failed.
void ExpectReminder(const Outcome& o, const char* text) {
    // ASSERT returns from this helper at once on failure, so the dereference below never runs on
    // an empty optional.
    ASSERT_TRUE(o.reminder.has_value());
    EXPECT_EQ(*o.reminder, text);
    EXPECT_TRUE(o.writes.empty());
    EXPECT_FALSE(o.failed);
}

// ---- Measured clearance (Command1) ----

renal::ClearanceFields Clearance(const char* u, const char* v, const char* p, const char* h,
                                 const char* w, renal::BodyGroup group) {
    // The members do not follow argument order: p goes to text2 and v to text3, which matters when
    // reading the Text2 and Text3 range cases below.
    renal::ClearanceFields f;
    f.text1 = u;
    f.text3 = v;
    f.text2 = p;
    f.text4 = h;
    f.text5 = w;
    // At most one option is set. A BodyGroup value that matches none of the three, such as G{-1},
    // leaves all three false; that is the "no group chosen" case.
    f.option2 = group == renal::BodyGroup::Child;
    f.option3 = group == renal::BodyGroup::AdultMale;
    f.option4 = group == renal::BodyGroup::AdultFemale;
    return f;
}

TEST(BodySurfaceArea, OneLinearFormulaPerGroup) {
    struct Case {
        double height, weight;
        renal::BodyGroup group;
        double area;
    };
    // The areas are linear in height and weight with a constant term. At 0 cm and 0 kg only that
    // constant remains, so the adult male formula returns -0.0698 unchanged.
    const Case cases[] = {
        {120, 25, renal::BodyGroup::Child, 0.8991},
        {170, 70, renal::BodyGroup::AdultMale, 1.8511},
        {160, 55, renal::BodyGroup::AdultFemale, 1.5845},
        {0, 0, renal::BodyGroup::AdultMale, -0.0698},  // no range check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // A 1e-12 tolerance means each group's coefficients must match to about twelve decimals,
        // not just the four shown.
        EXPECT_NEAR(renal::BodySurfaceArea(c.height, c.weight, c.group), c.area, 1e-12);
    }
}

TEST(MeasuredClearanceClick, WritesClearanceThenCorrectedClearance) {
    using G = renal::BodyGroup;
    struct Case {
        const char* name;
        renal::ClearanceFields fields;
        Writes writes;
        bool failed;
    };
    // First row: 8840 × 1 ÷ 88.4 gives the clearance 100, and 100 × 1.73 ÷ 1.8511 (the area for
    // 170 cm, 70 kg) gives 93.4579…. The child and female rows divide by 0.8991 and 1.5845 in the
    // same way, and the negative-area row divides by -0.0698, giving -2478.51.
    const Case cases[] = {
        {"adult male",
         Clearance("8840", "1", "88.4", "170", "70", G::AdultMale),
         {{"Text6", "100"}, {"Text7", "93.4579439252336"}},
         false},
        {"child",
         Clearance("8840", "1", "88.4", "120", "25", G::Child),
         {{"Text6", "100"}, {"Text7", "192.414636859081"}},
         false},
        {"adult female",
         Clearance("8840", "1", "88.4", "160", "55", G::AdultFemale),
         {{"Text6", "100"}, {"Text7", "109.1827074787"}},
         false},
        // The corrected clearance uses the clearance at full precision, not
        // its 15-digit text (which would give ...065).
        {"full precision",
         Clearance("1000", "1", "99.1", "170", "70", G::AdultMale),
         {{"Text6", "10.0908173562059"}, {"Text7", "9.43067042636061"}},
         false},
        // (U x V) / P and (a x H + b x W) - c in this order; other orders
        // end in ...352 and ...872.
        {"clearance order",
         Clearance("3738", "0.7", "97.3", "", "", G::AdultMale),
         {{"Text6", "26.8920863309353"}},
         false},
        {"area order",
         Clearance("8840", "1", "88.4", "102", "72.7", G::AdultMale),
         {{"Text6", "100"}, {"Text7", "117.476895078873"}},
         false},
        {"weight empty",
         Clearance("8840", "1", "88.4", "170", "", G::AdultMale),
         {{"Text6", "100"}},
         false},
        {"height empty",
         Clearance("8840", "1", "88.4", "", "70", G::AdultMale),
         {{"Text6", "100"}},
         false},
        {"no group chosen",
         Clearance("8840", "1", "88.4", "170", "70", G{-1}),
         {{"Text6", "100"}},
         false},
        // A blank is not empty and reads as 0.
        {"blank urine creatinine",
         Clearance(" ", "1", "88.4", "170", "70", G::AdultMale),
         {{"Text6", "0"}, {"Text7", "0"}},
         false},
        {"letters read leniently",
         Clearance("8840mg", "1x", "88.4", "170cm", "70 kg", G::AdultMale),
         {{"Text6", "100"}, {"Text7", "93.4579439252336"}},
         false},
        {"negative area",
         Clearance("8840", "1", "88.4", "0", "0", G::AdultMale),
         {{"Text6", "100"}, {"Text7", "-2478.5100286533"}},
         false},
        {"serum creatinine 0", Clearance("8840", "1", "0", "170", "70", G::AdultMale), {}, true},
        {"serum creatinine letters",
         Clearance("8840", "1", "abc", "170", "70", G::AdultMale),
         {},
         true},
        {"clearance overflows", Clearance("1e308", "10", "1", "170", "70", G::AdultMale), {}, true},
        // The clearance is already shown when the area turns out to be 0.
        {"area exactly 0",
         Clearance("8840", "1", "88.4", "0", "11.9453125", G::Child),
         {{"Text6", "100"}},
         true},
    };
    // A failing case can still list writes made before the failing step, as "area exactly 0" shows
    // with Text6 written and failed set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWrites(renal::MeasuredClearanceClick(c.fields), c.writes, c.failed);
    }
}

TEST(MeasuredClearanceClick, RemindsWhenUrineOrSerumFieldIsEmpty) {
    using Field = std::string renal::ClearanceFields::*;
    // The members filled from u, v and p; height and weight are left out because an empty one only
    // skips the corrected clearance.
    for (Field field : {&renal::ClearanceFields::text1, &renal::ClearanceFields::text3,
                        &renal::ClearanceFields::text2}) {
        renal::ClearanceFields f =
            Clearance("8840", "1", "88.4", "170", "70", renal::BodyGroup::AdultMale);
        // Only one member is emptied, on a fresh copy each pass, so each reminder is caused by
        // that field alone.
        f.*field = "";
        // This reminder's punctuation differs from the other panels' reminders, so each panel's
        // text is compared exactly.
        ExpectReminder(renal::MeasuredClearanceClick(f), "资料不全，不能计算");
    }
}

// ---- Cockcroft-Gault (Command4) ----

renal::CockcroftGaultFields Gault(const char* age, const char* weight, const char* creatinine,
                                  std::string sex) {
    renal::CockcroftGaultFields f;
    f.text8 = age;
    f.text9 = weight;
    f.text10 = creatinine;
    // Sex comes from the list text itself, and only the exact kMale string counts as male.
    f.combo1 = std::move(sex);
    return f;
}

TEST(CockcroftGaultClick, MaleOnlyForTheExactMaleText) {
    const std::string female = renal::kSexItems[1];
    struct Case {
        renal::CockcroftGaultFields fields;
        Writes writes;
        bool failed;
    };
    // Worked case: (140 − 60) × 70 × 88.4 ÷ (72 × 88.4) = 77.78 for male, and with 85 it is 65.88
    // for female. Age 140 gives exactly 0, age 150 gives a negative result, and a blank weight
    // reads as 0.
    const Case cases[] = {
        {Gault("60", "70", "88.4", renal::kMale), {{"Text11", "77.7777777777778"}}, false},
        {Gault("60", "70", "88.4", female), {{"Text11", "65.8823529411765"}}, false},
        // Anything but the exact male text takes the female constant.
        {Gault("60", "70", "88.4", ""), {{"Text11", "65.8823529411765"}}, false},
        {Gault("60", "70", "88.4", std::string(renal::kMale) + " "),
         {{"Text11", "65.8823529411765"}},
         false},
        {Gault("60", "70", "88.4", "M"), {{"Text11", "65.8823529411765"}}, false},
        // ((140 - A) x W x 88.4) / (k x S): other orders end in ...445 and ...444.
        {Gault("31", "70", "100", renal::kMale), {{"Text11", "93.6794444444444"}}, false},
        {Gault("57", "70", "88.4", renal::kMale), {{"Text11", "80.6944444444445"}}, false},
        {Gault("140", "70", "88.4", renal::kMale), {{"Text11", "0"}}, false},
        {Gault("150", "70", "88.4", renal::kMale), {{"Text11", "-9.72222222222222"}}, false},
        {Gault("60", " ", "88.4", renal::kMale), {{"Text11", "0"}}, false},
        {Gault("60", "70", "0", renal::kMale), {}, true},
        {Gault("60", "70", "mg", renal::kMale), {}, true},
    };
    for (const Case& c : cases) {
        // The trace joins the sex text, age and creatinine so a failing row can be identified
        // without a name field.
        SCOPED_TRACE(c.fields.combo1 + " age " + c.fields.text8 + " S " + c.fields.text10);
        ExpectWrites(renal::CockcroftGaultClick(c.fields), c.writes, c.failed);
    }
}

TEST(CockcroftGault, FemaleResultIs72Over85OfMale) {
    const double male = renal::CockcroftGault(60, 70, 88.4, renal::kMale);
    const double female = renal::CockcroftGault(60, 70, 88.4, renal::kSexItems[1]);
    // Every input but the sex is the same, so the ratio depends only on the two constants and must
    // equal 72/85 to 1e-15.
    EXPECT_NEAR(female / male, 72.0 / 85.0, 1e-15);
    // 5600 ÷ 85 = 65.88, the female result for the inputs above.
    EXPECT_NEAR(female, 65.88, 0.005);
}

TEST(CockcroftGaultClick, RemindsWhenAFieldIsEmpty) {
    using Field = std::string renal::CockcroftGaultFields::*;
    // Age, weight and creatinine; the sex list has no empty-field reminder of its own.
    for (Field field : {&renal::CockcroftGaultFields::text8, &renal::CockcroftGaultFields::text9,
                        &renal::CockcroftGaultFields::text10}) {
        renal::CockcroftGaultFields f = Gault("60", "70", "88.4", renal::kMale);
        f.*field = "";
        ExpectReminder(renal::CockcroftGaultClick(f), "资料不全,不能计算！");
    }
}

// ---- MDRD (Command5) ----

renal::MdrdFields Mdrd(const char* creatinine, const char* age, const char* urea,
                       const char* albumin, bool female = false, bool black = false) {
    renal::MdrdFields f;
    f.text13 = creatinine;
    f.text14 = age;
    f.text15 = urea;
    f.text16 = albumin;
    // check1 sets the female factor and check2 the black factor; both default to off.
    f.check1 = female;
    f.check2 = black;
    return f;
}

TEST(MdrdClick, ConvertsUnitsThroughTheirTextAndAppliesFactors) {
    struct Case {
        const char* name;
        renal::MdrdFields fields;
        Writes writes;
        bool failed;
    };
    // Against the plain row, female multiplies by about 0.762 (60.77 ÷ 79.75) and black by about
    // 1.180 (94.10 ÷ 79.75). Creatinine, urea and albumin texts with stray characters fail, yet an
    // age of "50 years" reads as 50. Zero or negative values fail, except albumin 0, which writes
    // 0.
    const Case cases[] = {
        {"plain", Mdrd("88.4", "50", "7.14", "40"), {{"Text12", "79.7462332382205"}}, false},
        {"female", Mdrd("88.4", "50", "7.14", "40", true), {{"Text12", "60.766629727524"}}, false},
        {"black",
         Mdrd("88.4", "50", "7.14", "40", false, true),
         {{"Text12", "94.1005552211002"}},
         false},
        {"female black",
         Mdrd("88.4", "50", "7.14", "40", true, true),
         {{"Text12", "71.7046230784783"}},
         false},
        // Each converted value carries 15 digits: the full doubles would
        // end in ...312, ...574 and ...679.
        {"creatinine read back",
         Mdrd("77", "50", "7.14", "40"),
         {{"Text12", "91.5401789099313"}},
         false},
        {"urea read back",
         Mdrd("88.4", "50", "1.6", "40"),
         {{"Text12", "102.834413989575"}},
         false},
        {"albumin read back",
         Mdrd("88.4", "50", "7.14", "1.4"),
         {{"Text12", "27.461472250368"}},
         false},
        // (170 x Scr^-0.999) x A^-0.176 first; grouping the powers gives ...173.
        {"factor order", Mdrd("79", "70", "7.14", "40"), {{"Text12", "84.0945774793174"}}, false},
        {"blanks around numbers",
         Mdrd(" 88.4 ", "50", " 7.14", "40 "),
         {{"Text12", "79.7462332382205"}},
         false},
        {"age read leniently",
         Mdrd("88.4", "50 years", "7.14", "40"),
         {{"Text12", "79.7462332382205"}},
         false},
        {"albumin 0", Mdrd("88.4", "50", "7.14", "0"), {{"Text12", "0"}}, false},
        {"creatinine not a number", Mdrd("88.4umol", "50", "7.14", "40"), {}, true},
        {"urea not a number", Mdrd("88.4", "50", "7 14", "40"), {}, true},
        {"albumin not a number", Mdrd("88.4", "50", "7.14", "4O"), {}, true},
        {"blank creatinine", Mdrd(" ", "50", "7.14", "40"), {}, true},
        {"creatinine 0", Mdrd("0", "50", "7.14", "40"), {}, true},
        {"negative creatinine", Mdrd("-88.4", "50", "7.14", "40"), {}, true},
        {"age letters", Mdrd("88.4", "abc", "7.14", "40"), {}, true},
        {"negative age", Mdrd("88.4", "-50", "7.14", "40"), {}, true},
        {"urea 0", Mdrd("88.4", "50", "0", "40"), {}, true},
        {"negative albumin", Mdrd("88.4", "50", "7.14", "-40"), {}, true},
        {"urea overflows on conversion", Mdrd("88.4", "50", "1e308", "40"), {}, true},
    };
    // Each row either writes Text12 once or fails with no writes; MDRD never shows a partial
    // result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWrites(renal::MdrdClick(c.fields), c.writes, c.failed);
    }
}

TEST(MdrdClick, RemindsWhenAFieldIsEmpty) {
    using Field = std::string renal::MdrdFields::*;
    // All four number fields are required; the two check boxes have no empty state.
    for (Field field : {&renal::MdrdFields::text13, &renal::MdrdFields::text14,
                        &renal::MdrdFields::text15, &renal::MdrdFields::text16}) {
        renal::MdrdFields f = Mdrd("88.4", "50", "7.14", "40");
        f.*field = "";
        ExpectReminder(renal::MdrdClick(f), "资料不全,不能计算！");
    }
}

// ---- Domestic equations (Command7) ----

renal::DomesticFields Domestic(const char* creatinine, const char* age, std::string unit,
                               bool female, bool firstAnalyser, bool chinese) {
    renal::DomesticFields f;
    f.text19 = creatinine;
    f.text18 = age;
    f.combo2 = std::move(unit);
    f.option9 = female;
    f.option10 = !female;
    // The two sex options are set as complements, and so are the two analyser options, so each
    // pair has exactly one chosen unless a test clears both.
    f.option12 = firstAnalyser;
    f.option11 = !firstAnalyser;
    f.check3 = chinese;
    return f;
}

TEST(DomesticEgfrClick, EquationByAnalyserSexAndCoefficient) {
    struct Case {
        bool female, firstAnalyser, chinese;
        const char* result;
    };
    // The coefficient counts for the second analyser only.
    const Case cases[] = {
        {false, true, false, "86.8805212612556"},  {false, true, true, "86.8805212612556"},
        {true, true, false, "68.6356117963919"},   {true, true, true, "68.6356117963919"},
        {false, false, false, "84.0663193668478"}, {false, false, true, "103.653771779323"},
        {true, false, false, "62.3772089702011"},  {true, false, true, "76.911098660258"},
    };
    // Ratios from the table: female over male on the first analyser is 68.64 ÷ 86.88 ≈ 0.79, and
    // the coefficient on the second analyser scales 84.07 to 103.65, about 1.233.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "female " << c.female << " first " << c.firstAnalyser
                                        << " chinese " << c.chinese);
        // Each combination runs twice, as 88.4 µmol/L and as 1 mg/dL, against one expected text,
        // so the two entries must convert to the same value.
        ExpectWrites(renal::DomesticEgfrClick(Domestic("88.4", "50", renal::kUmolPerL, c.female,
                                                       c.firstAnalyser, c.chinese)),
                     {{"Text17", c.result}}, false);
        ExpectWrites(renal::DomesticEgfrClick(Domestic("1", "50", renal::kMgPerDl, c.female,
                                                       c.firstAnalyser, c.chinese)),
                     {{"Text17", c.result}}, false);
    }
}

TEST(DomesticEgfrClick, UnitTextsAndOddInput) {
    struct Case {
        const char* name;
        renal::DomesticFields fields;
        Writes writes;
        bool failed;
    };
    const std::string umol = renal::kUmolPerL;
    // The unit must equal a list text exactly: case changes or a trailing blank fail. Zero or
    // negative creatinine and zero or negative age fail too.
    const Case cases[] = {
        // 56/88.4 passes through its text; the full double gives ...843.
        {"creatinine read back",
         Domestic("56", "50", umol, false, true, true),
         {{"Text17", "152.609119842999"}},
         false},
        {"mg/dL read leniently",
         Domestic("2 mg", "50", renal::kMgPerDl, false, true, true),
         {{"Text17", "36.9361311206768"}},
         false},
        // Left to right, the female factor before the coefficient; grouping
        // the powers and the two factors gives ...529.
        {"factor order",
         Domestic("60", "50", umol, true, false, true),
         {{"Text17", "120.28414516353"}},
         false},
        {"unit in capitals", Domestic("88.4", "50", "UMOL/L", false, true, true), {}, true},
        {"unit mg/DL", Domestic("1", "50", "mg/DL", false, true, true), {}, true},
        {"unit umol/l", Domestic("88.4", "50", "umol/l", false, true, true), {}, true},
        // The list's earlier spellings read as its items.
        {"earlier umol/L",
         Domestic("56", "50", renal::kEarlierUmolPerL, false, true, true),
         {{"Text17", "152.609119842999"}},
         false},
        {"earlier mg/dl",
         Domestic("2 mg", "50", renal::kEarlierMgPerDl, false, true, true),
         {{"Text17", "36.9361311206768"}},
         false},
        {"unit empty", Domestic("1", "50", "", false, true, true), {}, true},
        {"unit with a blank", Domestic("88.4", "50", umol + " ", false, false, true), {}, true},
        {"creatinine 0", Domestic("0", "50", umol, false, true, true), {}, true},
        {"creatinine letters", Domestic("abc", "50", umol, false, false, true), {}, true},
        {"negative creatinine", Domestic("-88.4", "50", umol, false, true, true), {}, true},
        {"age 0", Domestic("88.4", "0", umol, false, false, true), {}, true},
        {"negative age", Domestic("88.4", "-50", umol, true, true, true), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWrites(renal::DomesticEgfrClick(c.fields), c.writes, c.failed);
    }
}

TEST(DomesticEgfrClick, NoAnalyserChosenDoesNothing) {
    renal::DomesticFields f = Domestic("88.4", "50", renal::kUmolPerL, false, true, true);
    f.option12 = false;
    f.option11 = false;
    // With neither analyser chosen, there is no equation to apply, so the click returns no writes,
    // no reminder and no failure.
    ExpectWrites(renal::DomesticEgfrClick(f), {}, false);
}

TEST(DomesticEgfrClick, RemindsWhenCreatinineOrAgeIsEmpty) {
    // The reminder comes before the unit is looked at.
    for (const char* unit : {renal::kUmolPerL, "?"}) {
        // "?" matches no unit, yet the reminder still appears, which shows the empty-field check
        // runs first.
        ExpectReminder(renal::DomesticEgfrClick(Domestic("", "50", unit, false, true, true)),
                       "资料不全,请输入");
        ExpectReminder(renal::DomesticEgfrClick(Domestic("88.4", "", unit, false, true, true)),
                       "资料不全,请输入");
    }
}

// ---- Cystatin C equations (Command10) ----

renal::CystatinFields Cystatin(int formula, const char* creatinine = renal::kStartCreatinine,
                               const char* cystatin = renal::kStartCystatin,
                               const char* age = renal::kStartAge) {
    renal::CystatinFields f;
    // The formula argument is 1-based, so formula 1 picks the first item of kCystatinFormulaItems.
    f.combo3 = renal::kCystatinFormulaItems[formula - 1];
    f.text20 = creatinine;
    f.text23 = cystatin;
    f.text21 = age;
    return f;
}

TEST(CystatinClick, EachFormulaWithTheStartUpTexts) {
    const char* const results[] = {
        "33.6178294124699", "30.4921237648444", "37.1855167863956", "27.4703817701301",
        "33.5004655733294", "39.2403160073684", "30.525153035095",  "36.7772928133675",
    };
    // Formulas 1 to 8 each run with the start-up texts and must match the result at the same
    // position.
    for (int formula = 1; formula <= 8; ++formula) {
        SCOPED_TRACE(formula);
        ExpectWrites(renal::CystatinClick(Cystatin(formula)), {{"Text22", results[formula - 1]}},
                     false);
    }
    // The default fields are the window's start-up state.
    ExpectWrites(renal::CystatinClick(renal::CystatinFields{}), {{"Text22", results[0]}}, false);
}

TEST(CystatinClick, FieldsReadByEachFormula) {
    struct Case {
        const char* name;
        renal::CystatinFields fields;
        Writes writes;
        bool failed;
    };
    // Formulas 1 and 6 use cystatin C alone, so an empty, lettered or zero creatinine or age does
    // not stop them. The other six fail on an empty, blank, non-numeric, zero or negative
    // creatinine, and on an empty or negative age.
    const Case cases[] = {
        // Cystatin C alone: creatinine and age are not looked at.
        {"1 without creatinine and age",
         Cystatin(1, "", "0.5", ""),
         {{"Text22", "174.993154014216"}},
         false},
        {"6 without creatinine and age",
         Cystatin(6, "x", "0.5", "0"),
         {{"Text22", "188.479623829003"}},
         false},
        // 55/88.4 passes through its text; the full double ends in ...163 and ...309.
        {"5 creatinine read back", Cystatin(5, "55"), {{"Text22", "82.4878220701164"}}, false},
        {"8 creatinine read back", Cystatin(8, "55"), {{"Text22", "85.434293478631"}}, false},
        // Factors from left to right; grouped otherwise they end in ...034 and ...471.
        {"2 factor order", Cystatin(2, "70"), {{"Text22", "64.1872383180035"}}, false},
        {"7 factor order", Cystatin(7, "79"), {{"Text22", "56.8975502897472"}}, false},
        {"cystatin read leniently",
         Cystatin(1, "", "2 mg/L"),
         {{"Text22", "33.6178294124699"}},
         false},
        {"2 creatinine empty", Cystatin(2, ""), {}, true},
        {"3 creatinine not a number", Cystatin(3, "220 umol"), {}, true},
        {"4 creatinine blank", Cystatin(4, " "), {}, true},
        {"7 creatinine 0", Cystatin(7, "0"), {}, true},
        {"8 negative creatinine", Cystatin(8, "-220"), {}, true},
        {"5 age empty", Cystatin(5, "220", "2", ""), {}, true},
        {"7 negative age", Cystatin(7, "220", "2", "-30"), {}, true},
        {"6 cystatin letters", Cystatin(6, "220", "abc"), {}, true},
        {"1 negative cystatin", Cystatin(1, "220", "-2"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWrites(renal::CystatinClick(c.fields), c.writes, c.failed);
    }
    // An empty cystatin C field gives no result, whatever the formula.
    for (int formula = 1; formula <= 8; ++formula) {
        SCOPED_TRACE(formula);
        // An empty cystatin C field counts as a failure, not a reminder, unlike the empty-field
        // reminders of the other panels.
        ExpectWrites(renal::CystatinClick(Cystatin(formula, "220", "")), {}, true);
    }
}

TEST(CystatinClick, TextOtherThanTheEightDoesNothing) {
    const std::string first = renal::kCystatinFormulaItems[0];
    const std::string differing[] = {
        "", first + " ", " " + first, first.substr(0, first.size() - 1) + "]", "公式1",
    };
    for (const std::string& text : differing) {
        SCOPED_TRACE(text);
        renal::CystatinFields f = Cystatin(1);
        f.combo3 = text;
        ExpectWrites(renal::CystatinClick(f), {}, false);
        // Nothing is read either: a bad creatinine text cannot fail it.
        f.text20 = "bad";
        // The bad creatinine would fail formula 1 if it were read, so an outcome with no failure
        // shows no field was read.
        ExpectWrites(renal::CystatinClick(f), {}, false);
    }
}

TEST(CystatinFormulaOf, EachListTextChoosesItsFormula) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const std::optional<renal::CystatinFormula> f =
            renal::CystatinFormulaOf(renal::kCystatinFormulaItems[i]);
        ASSERT_TRUE(f.has_value());
        // The list position equals the enum's underlying value, so the items and the
        // CystatinFormula order must stay in step.
        EXPECT_EQ(static_cast<int>(*f), i);
        // Positions 0 and 5 are formulas 1 and 6, the only two that use cystatin C alone.
        EXPECT_EQ(renal::UsesCreatinineAndAge(*f), i != 0 && i != 5);
    }
}

// ---- Formulas refuse steps without a finite result ----

TEST(Formulas, StopWithoutAFiniteResult) {
    using renal::Analyser;
    // Serum creatinine 0 makes the division non-finite.
    EXPECT_THROW(renal::MeasuredClearance(1, 1, 0), calc::CalcFailed);
    // 1e308 × 10 overflows to infinity even though both inputs are finite.
    EXPECT_THROW(renal::MeasuredClearance(1e308, 10, 1), calc::CalcFailed);
    // A body surface area of 0 leaves no finite corrected clearance.
    EXPECT_THROW(renal::CorrectedClearance(100, 0), calc::CalcFailed);
    EXPECT_THROW(renal::CockcroftGault(60, 70, 0, renal::kMale), calc::CalcFailed);
    EXPECT_THROW(renal::MdrdSixVariable(0, 50, 20, 4, false, false), calc::CalcFailed);
    EXPECT_THROW(renal::MdrdSixVariable(1, 50, 20, -4, false, false), calc::CalcFailed);
    EXPECT_THROW(renal::DomesticEgfr(0, 50, false, Analyser::First, false), calc::CalcFailed);
    EXPECT_THROW(renal::DomesticEgfr(1, -50, true, Analyser::Second, true), calc::CalcFailed);
    EXPECT_THROW(renal::CystatinEquation(renal::CystatinFormula::CkdEpiCystatin, 0, 0, 0),
                 calc::CalcFailed);
    EXPECT_THROW(renal::CystatinEquation(renal::CystatinFormula::ChineseCombinedMale, 1, 2, 0),
                 calc::CalcFailed);
    // Albumin 0 still gives a finite result, 0, so it is returned rather than refused; MdrdClick
    // shows it as "0".
    EXPECT_EQ(renal::MdrdSixVariable(1, 50, 20, 0, false, false), 0.0);
}

// The edges of the plausible ranges of every panel and the converted values
// of likely slips. The creatinine ranges match in both units; a healthy
// infant's 20 µmol/L and a dialysis patient's 30 mg/dL are not cautioned.
TEST(PlausibleRanges, EdgesAndTheConvertedValue) {
    // Each RangeCase names a field, the entered text and the expected caution, with nullptr
    // meaning no caution. Both ends of a range pass. A value outside it that matches a likely unit
    // slip also shows the converted value, as 1.2 mg/dL ≈ 106 µmol/L.
    const calc::RangeCase clearance[] = {
        {"Text2", "10", nullptr},
        {"Text2", "20", nullptr},
        {"Text2", "3000", nullptr},
        {"Text2", "3001", "超出常见范围 10～3000 µmol/L，请核对"},
        {"Text2", "1.2",
         "超出常见范围 10～3000 µmol/L；若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L，请核对"},
        {"Text3", "20", nullptr},
        {"Text3", "50", "超出常见范围 0.1～20 mL，请核对"},
        {"Text3", "1500", "超出常见范围 0.1～20 mL；若为24小时尿量：1500 mL ≈ 1.04 mL/min，请核对"},
        {"Text4", "20", nullptr},
        {"Text4", "19", "超出常见范围 20～230 cm，请核对"},
        {"Text4", "1.7", "超出常见范围 20～230 cm；若为 m：1.7 m ≈ 170 cm，请核对"},
        {"Text4", "0.45", "超出常见范围 20～230 cm；若为 m：0.45 m ≈ 45 cm，请核对"},
        {"Text5", "0.2", nullptr},
        {"Text5", "0.19", "超出常见范围 0.2～300 kg，请核对"},
    };
    calc::ExpectCautions(renal::kClearanceRanges, clearance);

    // The adult equations: a child's age gets its own caution.
    const calc::RangeCase age[] = {
        {"Text8", "18", nullptr},
        {"Text8", "120", nullptr},
        {"Text8", "17", "成人公式，适用于 18 岁及以上，请核对"},
        {"Text8", "121", "超出常见范围 18～120 岁，请核对"},
    };
    calc::ExpectCautions(renal::kCockcroftGaultRanges, age);
    // Every adult-equation table is checked, not just Cockcroft-Gault, for the child-age caution.
    for (const std::span<const calc::FieldRange> table :
         {std::span<const calc::FieldRange>(renal::kCockcroftGaultRanges),
          std::span<const calc::FieldRange>(renal::kMdrdRanges),
          std::span<const calc::FieldRange>(renal::kDomesticRanges),
          std::span<const calc::FieldRange>(renal::kCystatinRanges)}) {
        int ages = 0;
        for (const calc::FieldRange& entry : table) {
            // Entries are found by their age unit text, so a table with a differently spelled unit
            // would be skipped and show up as a zero count below.
            if (std::string_view(entry.range.unit) != "岁") continue;
            ++ages;
            EXPECT_EQ(calc::CautionText(entry.range, "10").value_or(""),
                      "成人公式，适用于 18 岁及以上，请核对")
                << entry.field;
        }
        // Exactly one age entry per table; a duplicate entry would be counted twice.
        EXPECT_EQ(ages, 1);
    }

    const calc::RangeCase mdrd[] = {
        {"Text13", "1.2",
         "超出常见范围 10～3000 µmol/L；若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L，请核对"},
        {"Text16", "4", "超出常见范围 10～70 g/L；若为 g/dL：4 g/dL ≈ 40 g/L，请核对"},
        {"Text16", "10", nullptr},
    };
    calc::ExpectCautions(renal::kMdrdRanges, mdrd);

    // The domestic creatinine in the unit its list shows.
    const calc::PlausibleRange* umol = renal::DomesticCreatinineRange(renal::kUmolPerL);
    const calc::PlausibleRange* mg = renal::DomesticCreatinineRange(renal::kMgPerDl);
    // Both known unit texts must have a range before they are dereferenced below.
    ASSERT_TRUE(umol && mg);
    EXPECT_EQ(calc::CautionText(*umol, "1.2").value_or(""),
              "超出常见范围 10～3000 µmol/L；若为 mg/dL：1.2 mg/dL ≈ 106 µmol/L，请核对");
    // The mg/dL range 0.1–35 includes both ends and 30, so dialysis-level values raise no caution.
    EXPECT_FALSE(calc::CautionText(*mg, "0.1"));
    EXPECT_FALSE(calc::CautionText(*mg, "30"));
    EXPECT_FALSE(calc::CautionText(*mg, "35"));
    EXPECT_EQ(calc::CautionText(*mg, "0.09").value_or(""), "超出常见范围 0.1～35 mg/dL，请核对");
    // 88.4 is read as a likely µmol/L value: 88.4 ÷ 88.4 ≈ 1 mg/dL. At 36 the same division gives
    // 0.407.
    EXPECT_EQ(calc::CautionText(*mg, "88.4").value_or(""),
              "超出常见范围 0.1～35 mg/dL；若为 µmol/L：88.4 µmol/L ≈ 1 mg/dL，请核对");
    EXPECT_EQ(calc::CautionText(*mg, "36").value_or(""),
              "超出常见范围 0.1～35 mg/dL；若为 µmol/L：36 µmol/L ≈ 0.407 mg/dL，请核对");
    // A prefix of a unit or a case change has no range; the lookup is exact.
    EXPECT_EQ(renal::DomesticCreatinineRange("mg/d"), nullptr);
    EXPECT_EQ(renal::DomesticCreatinineRange("umol/l"), nullptr);
    // The list's earlier spellings are their units.
    EXPECT_EQ(renal::DomesticCreatinineRange(renal::kEarlierUmolPerL), umol);
    EXPECT_EQ(renal::DomesticCreatinineRange(renal::kEarlierMgPerDl), mg);
}

}  // namespace

// ---- Readings other than the text ----

namespace {

using Notes = std::vector<calc::InputNote>;

// Only the fields a click actually reads are noted, each with what it took.
TEST(ReadingNotes, EachClickNotesWhatItReadOtherThanItLooks) {
    // The note text given to a field that was read as 0 because it held only blanks or nothing.
    const std::string zero = calc::kUnfilledAsZero;
    struct Case {
        const char* name;
        Outcome outcome;
        Notes notes;
    };
    // The blank height is read as 0; weight 70 keeps the area step going, so the height gets its
    // note.
    renal::ClearanceFields blankHeight =
        Clearance("8840", "1", "88.4", " ", "70", renal::BodyGroup::AdultMale);
    renal::CockcroftGaultFields sexTyped;
    sexTyped.text8 = "60";
    sexTyped.text9 = "70kg";
    sexTyped.text10 = "88.4";
    sexTyped.combo1 = "男性";
    renal::DomesticFields unitTyped;
    unitTyped.text19 = "88.4";
    unitTyped.text18 = "50";
    unitTyped.combo2 = "umol";
    // Formula 1 ignores the bad creatinine and age, so only the decimal comma in cystatin C is
    // noted. Formula 5 below also notes its empty age.
    renal::CystatinFields aloneTyped = Cystatin(1, "abc", "1,2", "x");
    renal::CystatinFields combined = Cystatin(5, "88.4", "1,2", "");
    renal::CystatinFields formulaTyped;
    formulaTyped.combo3 = "CKD-EPI";
    // The first case has an empty height, so height and weight are skipped, and only the decimal
    // comma in Text3, read as 1, is noted.
    const Case cases[] = {
        {"clearance: no group, so height and weight are not read",
         renal::MeasuredClearanceClick(
             Clearance("8840", "1,5", "88.4", "", "70", renal::BodyGroup::AdultMale)),
         {{"Text3", "「1,5」按 1 计算，小数点请用“.”"}}},
        {"clearance: a blank height is read as 0",
         renal::MeasuredClearanceClick(blankHeight),
         {{"Text4", zero}}},
        {"Cockcroft-Gault: the sex of another list",
         renal::CockcroftGaultClick(sexTyped),
         {{"Text9", "「70kg」按 70 计算"}, {"Combo1", "「男性」不是列表中的选项，按「女」计算"}}},
        {"domestic: an unlisted unit",
         renal::DomesticEgfrClick(unitTyped),
         {{"Combo2", "「umol」不是列表中的选项"}}},
        {"cystatin alone reads neither creatinine nor age",
         renal::CystatinClick(aloneTyped),
         {{"Text23", "「1,2」按 1 计算，小数点请用“.”"}}},
        {"cystatin with creatinine and age",
         renal::CystatinClick(combined),
         {{"Text23", "「1,2」按 1 计算，小数点请用“.”"}, {"Text21", zero}}},
        {"an unlisted formula",
         renal::CystatinClick(formulaTyped),
         {{"Combo3", "「CKD-EPI」不是列表中的选项"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Notes are compared as a vector, so their order, field by field as read, is part of what
        // is checked.
        EXPECT_EQ(c.outcome.notes, c.notes);
    }
}

// The plausible ranges in the clinical notes are the ones this core checks.
TEST(RenalNotes, ListTheCoresRanges) {
    CheckedRanges checked;
    // Add returns the collection, so every panel's table is gathered in one chain.
    checked.Add(renal::kClearanceRanges)
        .Add(renal::kCockcroftGaultRanges)
        .Add(renal::kMdrdRanges)
        .Add(renal::kDomesticRanges)
        .Add(renal::kCystatinRanges);
    // The domestic creatinine follows its unit list.
    checked.listField = "Text19";
    checked.listTexts.assign(std::begin(renal::kCreatinineUnitItems),
                             std::end(renal::kCreatinineUnitItems));
    checked.byListText = [](const std::string& unit) {
        return renal::DomesticCreatinineRange(unit);
    };
    // The first call checks the notes list these ranges; the second checks the caution texts the
    // notes quote.
    ExpectNotesListTheRanges("Kestrane", checked);
    calc::test::ExpectQuotedCautionsSaid("Kestrane", checked);
}

}  // namespace
