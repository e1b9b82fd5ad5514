/*
 * Holds the renal formulas and the click functions that feed them from a panel's field texts.
 * Formulas build their result from the checked arithmetic helpers (Mul, Divide, Pow, Add, Sub)
 * rather than the plain operators. Each click first returns a Reminder when a required field is
 * empty. Otherwise it works inside GuardClick, filling an Outcome with notes on how inputs were
 * read, named writes to result controls, and a Record of input and result lines. A value converted
 * between units goes through its display text before a formula uses it. Calculations() ties each
 * click to its identifier, heading, method button, calculate button and input table.
 */
#include "renal_core.h"

#include "checked_math.h"
#include "click.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace renal {

using namespace calc;

namespace {

// A converted value goes through its display text and is read back, so it
// carries only the 15 significant digits a field would show.
double ThroughText(double value) {
    // For example, a creatinine of 100 µmol/L divided by 88.4 enters the MDRD formula as the
    // number its result text shows, not as the full quotient.
    return LenientValue(ResultText(value));
}

constexpr const char* kEgfrUnit = "mL/(min·1.73 m²)";
constexpr const char* kUmolUnit = kUmolPerL;

// The control a member of a panel's fields is read from.
template <typename Fields, std::size_t N, typename Member>
const char* Control(const calc::Input<Fields> (&inputs)[N], Member Fields::*member) {
    // Looks the member up in the panel's input table and returns that entry's control name, used
    // to attach notes to the right field.
    return InputFor(inputs, member).control;
}

// A number as the click reads it leniently, noted when read otherwise than
// it looks.
template <typename Fields, std::size_t N>
double Read(Outcome& out, const calc::Input<Fields> (&inputs)[N], const Fields& f,
            std::string Fields::*text) {
    // Reads the text of the given member leniently; any note about how it was read goes into the
    // outcome under that member's control.
    return ReadLenient(out.notes, Control(inputs, text), f.*text);
}

// The record's lines of every input of a panel, in its order.
template <typename Fields, std::size_t N>
std::vector<RecordLine> LinesOf(const calc::Input<Fields> (&inputs)[N], const Fields& f) {
    // One line per input table entry, in table order, each built by LineOf from the current field
    // texts.
    std::vector<RecordLine> lines;
    for (const calc::Input<Fields>& input : inputs) lines.push_back(LineOf(input, f));
    return lines;
}

Record EgfrRecord(const char* heading, const char* source, std::vector<RecordLine> inputs,
                  double egfr) {
    // The record carries a single result line with the identifier egfr, in the eGFR unit.
    return {heading, std::move(inputs), {ResultLine("egfr", "eGFR", egfr, 1, kEgfrUnit)}, source};
}

}  // namespace

// The clearance of a timed urine collection, U x V / P.
double MeasuredClearance(double urineCreatinine, double urineMlPerMinute, double serumCreatinine) {
    // Example: a urine creatinine of 8840, a flow of 1 mL/min and a serum creatinine of 88.4 give
    // 8840 × 1 / 88.4 = 100 mL/min.
    return Divide(Mul(urineCreatinine, urineMlPerMinute), serumCreatinine);
}

// Linear body-surface formulas of the form a x H + b x W - c, one for
// children and one each for adult men and women, as used in Chinese
// clinical practice (sources not verified).
double BodySurfaceArea(double heightCm, double weightKg, BodyGroup group) {
    // These are the child coefficients; they stay in place for BodyGroup::Child and for any group
    // not matched below.
    double a = 0.0061, b = 0.0128, c = 0.1529;
    if (group == BodyGroup::AdultMale) {
        a = 0.00607, b = 0.0127, c = 0.0698;
    } else if (group == BodyGroup::AdultFemale) {
        a = 0.00586, b = 0.0126, c = 0.0461;
    }
    // Example: an adult man of 170 cm and 70 kg gives 0.00607 × 170 + 0.0127 × 70 − 0.0698 =
    // 1.0319 + 0.889 − 0.0698 = 1.8511 m².
    return Sub(Add(Mul(a, heightCm), Mul(b, weightKg)), c);
}

double CorrectedClearance(double clearance, double area) {
    // Scales the clearance to 1.73 m² of body surface: 100 mL/min at 1.73 m² stays 100, and at
    // 1.8511 m² becomes about 93.5.
    return Divide(Mul(clearance, 1.73), area);
}

// Cockcroft DW, Gault MH; Nephron, 1976. The factor 88.4 turns the
// creatinine from µmol/L into mg/dL.
double CockcroftGault(double age, double weightKg, double serumCreatinine,
                      std::string_view sexText) {
    // Only the male item gives k 72; every other text, empty included, gives 85.
    const double k = TextEquals(sexText, kMale) ? 72.0 : 85.0;
    // Example: age 60, 72 kg and creatinine 88.4 µmol/L give (80 × 72 × 88.4) / (72 × 88.4) = 80
    // for a man, and 80 × 72 / 85 ≈ 67.8 for a woman.
    return Divide(Mul(Mul(Sub(140.0, age), weightKg), 88.4), Mul(k, serumCreatinine));
}

// The six-variable MDRD Study equation: Levey AS et al.; Ann Intern Med, 1999.
double MdrdSixVariable(double creatinineMgDl, double age, double ureaNitrogenMgDl,
                       double albuminGDl, bool female, bool black) {
    // Every factor is a multiplier, so the female and black factors apply independently; the
    // inputs must already be in mg/dL and g/dL.
    double g = Mul(Mul(170.0, Pow(creatinineMgDl, -0.999)), Pow(age, -0.176));
    g = Mul(g, female ? 0.762 : 1.0);
    g = Mul(g, black ? 1.180 : 1.0);
    g = Mul(g, Pow(ureaNitrogenMgDl, -0.170));
    return Mul(g, Pow(albuminGDl, 0.318));
}

// First analyser: the modified MDRD equation for Chinese patients; second:
// the abbreviated MDRD equation with its Chinese coefficient 1.233. Both
// from Ma YC et al.; J Am Soc Nephrol, 2006.
double DomesticEgfr(double creatinineMgDl, double age, bool female, Analyser analyser,
                    bool chineseCoefficient) {
    // The first analyser ignores chineseCoefficient; only the second applies it.
    if (analyser == Analyser::First) {
        const double e = Mul(Mul(175.0, Pow(creatinineMgDl, -1.234)), Pow(age, -0.179));
        return female ? Mul(e, 0.79) : e;
    }
    double e = Mul(Mul(186.0, Pow(creatinineMgDl, -1.154)), Pow(age, -0.203));
    if (female) e = Mul(e, 0.742);
    // For a woman with the coefficient, the constant 186 becomes 186 × 0.742 × 1.233 ≈ 170.17.
    if (chineseCoefficient) e = Mul(e, 1.233);
    return e;
}

std::optional<CystatinFormula> CystatinFormulaOf(std::string_view text) {
    // The position of the matching item is cast to the enum. The enum order must therefore follow
    // kCystatinFormulaItems, and kCystatinNames is indexed the same way. Text that matches no item
    // gives nullopt.
    int index = 0;
    for (const char* item : kCystatinFormulaItems) {
        if (TextEquals(text, item)) return static_cast<CystatinFormula>(index);
        ++index;
    }
    return std::nullopt;
}

// Only the two cystatin-alone formulas skip creatinine and age; every other formula reads both.
bool UsesCreatinineAndAge(CystatinFormula formula) {
    return formula != CystatinFormula::CkdEpiCystatin &&
           formula != CystatinFormula::ChineseCystatin;
}

double CystatinEquation(CystatinFormula formula, double creatinineMgDl, double cystatin,
                        double age) {
    using F = CystatinFormula;
    switch (formula) {
        // Stevens LA et al. (CKD-EPI); Am J Kidney Dis, 2008.
        case F::CkdEpiCystatin:
            // Example: a cystatin C of 1 gives 76.7.
            return Mul(76.7, Pow(cystatin, -1.19));
        case F::CkdEpiCombinedFemaleBlack:
        case F::CkdEpiCombinedMaleBlack:
        case F::CkdEpiCombinedFemale:
        case F::CkdEpiCombinedMale: {
            double e = Mul(Mul(Mul(177.6, Pow(creatinineMgDl, -0.65)), Pow(cystatin, -0.57)),
                           Pow(age, -0.2));
            // A black woman gets both factors: 0.82 × 1.11 = 0.9102.
            if (formula == F::CkdEpiCombinedFemaleBlack || formula == F::CkdEpiCombinedFemale) {
                e = Mul(e, 0.82);
            }
            if (formula == F::CkdEpiCombinedFemaleBlack || formula == F::CkdEpiCombinedMaleBlack) {
                e = Mul(e, 1.11);
            }
            return e;
        }
        // The Chinese collaboration's cystatin C equations (source not verified).
        case F::ChineseCystatin:
            return Mul(86.0, Pow(cystatin, -1.132));
        case F::ChineseCombinedFemale:
        case F::ChineseCombinedMale: {
            double e = Mul(Mul(Mul(169.0, Pow(creatinineMgDl, -0.608)), Pow(cystatin, -0.63)),
                           Pow(age, -0.157));
            if (formula == F::ChineseCombinedFemale) e = Mul(e, 0.83);
            return e;
        }
    }
    throw CalcFailed();  // not reached: every formula is handled above
}

std::optional<double> CystatinEgfr(std::string_view formulaText, std::string_view creatinineText,
                                   std::string_view cystatinText, std::string_view ageText,
                                   std::vector<InputNote>* notes) {
    // When notes is null, the notes go into this local vector and are dropped when the function
    // returns.
    std::vector<InputNote> unused;
    std::vector<InputNote>& noted = notes ? *notes : unused;
    const std::optional<CystatinFormula> formula = CystatinFormulaOf(formulaText);
    // An unlisted formula text is noted against the formula pick-list, and no value is returned,
    // so nothing is calculated.
    if (!formula) {
        NoteUnlisted(noted, Control(kCystatinInputs, &CystatinFields::combo3), formulaText,
                     kCystatinFormulaItems);
        return std::nullopt;
    }
    if (!UsesCreatinineAndAge(*formula)) {
        // Creatinine and age are passed as 0.0 and never used by these formulas, so their texts
        // are not read at all.
        return CystatinEquation(
            *formula, 0.0,
            ReadLenient(noted, Control(kCystatinInputs, &CystatinFields::text23), cystatinText),
            0.0);
    }
    // Creatinine is read with StrictOrFail, not ReadLenient, so it adds no note. It is entered in
    // µmol/L and divided by 88.4 to give mg/dL.
    const double creatinine = ThroughText(Divide(StrictOrFail(creatinineText), 88.4));
    const double cystatin =
        ReadLenient(noted, Control(kCystatinInputs, &CystatinFields::text23), cystatinText);
    const double age =
        ReadLenient(noted, Control(kCystatinInputs, &CystatinFields::text21), ageText);
    return CystatinEquation(*formula, creatinine, cystatin, age);
}

Outcome MeasuredClearanceClick(const ClearanceFields& f) {
    // The reminder returns before any field is read; height and weight are optional and checked
    // further down.
    if (IsEmptyText(f.text1) || IsEmptyText(f.text3) || IsEmptyText(f.text2)) {
        return Reminder(kClearanceMissingInput);
    }
    return GuardClick([&](Outcome& out) {
        const double urine = Read(out, kClearanceInputs, f, &ClearanceFields::text1);
        const double volume = Read(out, kClearanceInputs, f, &ClearanceFields::text3);
        const double serum = Read(out, kClearanceInputs, f, &ClearanceFields::text2);
        const double clearance = MeasuredClearance(urine, volume, serum);
        out.writes.push_back({"Text6", ResultText(clearance)});
        // The group chosen; with none, the last option's line, empty.
        const ClearanceInput& lastGroup = InputFor(kClearanceInputs, &ClearanceFields::option4);
        RecordLine groupLine = InputLine(lastGroup.control, lastGroup.label, "");
        for (const ClearanceInput& option : kClearanceInputs) {
            if (option.ticked && f.*option.ticked) {
                groupLine = ChosenLine(option);
                break;
            }
        }
        std::vector<RecordLine> inputs;
        // Only entries with a text member get a line here; the group line is added last.
        for (const ClearanceInput& input : kClearanceInputs) {
            if (input.text) inputs.push_back(LineOf(input, f));
        }
        inputs.push_back(groupLine);
        out.record = Record{kClearanceHeading,
                            std::move(inputs),
                            {ResultLine("clearance", "内生肌酐清除率", clearance, 1, "mL/min")},
                            kClearanceSource};

        // Without height and weight the corrected clearance keeps whatever
        // it showed, even a value of earlier inputs.
        if (IsEmptyText(f.text4) || IsEmptyText(f.text5)) return;
        // The options are checked in the order child, adult man, adult woman, so the first set one
        // picks the coefficients.
        BodyGroup group;
        if (f.option2) {
            group = BodyGroup::Child;
        } else if (f.option3) {
            group = BodyGroup::AdultMale;
        } else if (f.option4) {
            group = BodyGroup::AdultFemale;
        } else {
            return;  // no group chosen: no area to correct by
        }
        // Height and weight are read only once a group is known, so no notes about them appear
        // without one.
        const double height = Read(out, kClearanceInputs, f, &ClearanceFields::text4);
        const double weight = Read(out, kClearanceInputs, f, &ClearanceFields::text5);
        const double area = BodySurfaceArea(height, weight, group);
        // The full-precision clearance, not its text.
        const double corrected = CorrectedClearance(clearance, area);
        out.writes.push_back({"Text7", ResultText(corrected)});
        // Area and corrected clearance are added after the clearance line, so the record lists
        // them second and third.
        out.record->results.push_back(ResultLine("body-surface-area", "体表面积", area, 2, "m²"));
        out.record->results.push_back(
            ResultLine("corrected-clearance", "校正内生肌酐清除率", corrected, 1, kEgfrUnit));
    });
}

Outcome CockcroftGaultClick(const CockcroftGaultFields& f) {
    // Age, weight and creatinine are all required; the sex pick-list is not checked for emptiness
    // here.
    if (IsEmptyText(f.text8) || IsEmptyText(f.text9) || IsEmptyText(f.text10)) {
        return Reminder(kMissingInput);
    }
    return GuardClick([&](Outcome& out) {
        const double age = Read(out, kCockcroftGaultInputs, f, &CockcroftGaultFields::text8);
        const double weight = Read(out, kCockcroftGaultInputs, f, &CockcroftGaultFields::text9);
        const double creatinine =
            Read(out, kCockcroftGaultInputs, f, &CockcroftGaultFields::text10);
        // Any text but the male item counts as female.
        NoteUnlisted(out.notes, Control(kCockcroftGaultInputs, &CockcroftGaultFields::combo1),
                     f.combo1, kSexItems, Quoted(kSexItems[1]));
        const double estimate = CockcroftGault(age, weight, creatinine, f.combo1);
        out.writes.push_back({"Text11", ResultText(estimate)});
        out.record = Record{kCockcroftGaultHeading,
                            LinesOf(kCockcroftGaultInputs, f),
                            {ResultLine("clearance", "肌酐清除率", estimate, 1, "mL/min")},
                            kCockcroftGaultSource};
    });
}

Outcome MdrdClick(const MdrdFields& f) {
    if (IsEmptyText(f.text13) || IsEmptyText(f.text14) || IsEmptyText(f.text15) ||
        IsEmptyText(f.text16)) {
        return Reminder(kMissingInput);
    }
    return GuardClick([&](Outcome& out) {
        // Each entry in its field's unit, turned into the formula's unit
        // through its display text; the age is read as it stands.
        const double creatinine = ThroughText(Divide(StrictOrFail(f.text13), 88.4));
        const double age = Read(out, kMdrdInputs, f, &MdrdFields::text14);
        const double ureaNitrogen = ThroughText(Divide(StrictOrFail(f.text15), 0.357));
        const double albumin = ThroughText(Divide(StrictOrFail(f.text16), 10.0));
        const double g =
            MdrdSixVariable(creatinine, age, ureaNitrogen, albumin, f.check1, f.check2);
        out.writes.push_back({"Text12", ResultText(g)});
        out.record = EgfrRecord(kMdrdHeading, kMdrdSource, LinesOf(kMdrdInputs, f), g);
    });
}

Outcome DomesticEgfrClick(const DomesticFields& f) {
    if (IsEmptyText(f.text18) || IsEmptyText(f.text19)) return Reminder(kDomesticMissingInput);
    return GuardClick([&](Outcome& out) {
        // A unit text that is neither item leaves the creatinine unset; its
        // empty text reads as 0, which no equation accepts.
        const CreatinineUnit creatinineUnit = CreatinineUnitOf(f.combo2);
        std::string creatinineText;
        // Both listed units end as text in mg/dL, so the value parsed below always carries display
        // precision: µmol/L is first divided by 88.4, and mg/dL is used as read.
        if (creatinineUnit == CreatinineUnit::UmolPerL) {
            creatinineText =
                ResultText(Divide(Read(out, kDomesticInputs, f, &DomesticFields::text19), 88.4));
        } else if (creatinineUnit == CreatinineUnit::MgPerDl) {
            creatinineText = ResultText(Read(out, kDomesticInputs, f, &DomesticFields::text19));
        } else {
            NoteUnlisted(out.notes, Control(kDomesticInputs, &DomesticFields::combo2), f.combo2,
                         kCreatinineUnitItems);
        }
        const double creatinine = LenientValue(creatinineText);
        const double age = Read(out, kDomesticInputs, f, &DomesticFields::text18);

        Analyser analyser;
        // Option12 selects Analyser::First and Option11 Analyser::Second. With neither chosen, the
        // click returns with no write and no record.
        if (f.option12) {
            analyser = Analyser::First;
        } else if (f.option11) {
            analyser = Analyser::Second;
        } else {
            return;
        }
        const double e = DomesticEgfr(creatinine, age, f.option9, analyser, f.check3);
        out.writes.push_back({"Text17", ResultText(e)});

        // The unit as its item spells it, whichever spelling was typed.
        const std::string unit = creatinineUnit == CreatinineUnit::UmolPerL  ? kUmolPerL
                                 : creatinineUnit == CreatinineUnit::MgPerDl ? kMgPerDl
                                                                             : f.combo2;
        // The creatinine line shows the entered text with the unit spelled as above, followed by
        // age, then the chosen sex option (Option9 or else Option10).
        std::vector<RecordLine> inputs{
            InputLine(InputFor(kDomesticInputs, &DomesticFields::text19).control,
                      InputFor(kDomesticInputs, &DomesticFields::text19).label, f.text19, unit),
            LineOf(InputFor(kDomesticInputs, &DomesticFields::text18), f),
            ChosenLine(InputFor(kDomesticInputs,
                                f.option9 ? &DomesticFields::option9 : &DomesticFields::option10)),
        };
        const MethodName* name = &kChineseMdrdName;
        if (analyser == Analyser::First) {
            inputs.push_back(ChosenLine(InputFor(kDomesticInputs, &DomesticFields::option12)));
        } else {
            inputs.push_back(ChosenLine(InputFor(kDomesticInputs, &DomesticFields::option11)));
            inputs.push_back(LineOf(InputFor(kDomesticInputs, &DomesticFields::check3), f));
            // Only the second analyser records Check3, and its heading and source depend on it;
            // the first always uses the Chinese MDRD name.
            name = f.check3 ? &kAbbreviatedMdrdChineseName : &kAbbreviatedMdrdName;
        }
        out.record = EgfrRecord(name->heading, name->source, std::move(inputs), e);
    });
}

Outcome CystatinClick(const CystatinFields& f) {
    // There is no reminder step: CystatinEgfr notes an unlisted formula and returns nothing, and
    // the click then ends without writing.
    return GuardClick([&](Outcome& out) {
        const std::optional<double> e =
            CystatinEgfr(f.combo3, f.text20, f.text23, f.text21, &out.notes);
        if (!e) return;
        out.writes.push_back({"Text22", ResultText(*e)});
        // The formula is in the heading; those of cystatin C alone read
        // neither creatinine nor age.
        const CystatinFormula formula = *CystatinFormulaOf(f.combo3);
        std::vector<RecordLine> inputs;
        if (UsesCreatinineAndAge(formula)) {
            inputs.push_back(LineOf(InputFor(kCystatinInputs, &CystatinFields::text20), f));
        }
        inputs.push_back(LineOf(InputFor(kCystatinInputs, &CystatinFields::text23), f));
        if (UsesCreatinineAndAge(formula)) {
            inputs.push_back(LineOf(InputFor(kCystatinInputs, &CystatinFields::text21), f));
        }
        // Indexed by the enum's position, the same order as kCystatinFormulaItems.
        const MethodName& name = kCystatinNames[static_cast<int>(formula)];
        out.record = EgfrRecord(name.heading, name.source, std::move(inputs), *e);
    });
}

bool ReadsCreatinineAndAge(const CystatinFields& f) {
    const auto formula = CystatinFormulaOf(f.combo3);
    // False for an unlisted formula as well as for the cystatin-alone ones.
    return formula && UsesCreatinineAndAge(*formula);
}

const calc::PlausibleRange* DomesticCreatinineRange(std::string_view unitText) {
    switch (CreatinineUnitOf(unitText)) {
        case CreatinineUnit::UmolPerL:
            return &kSerumCreatinineUmol;
        case CreatinineUnit::MgPerDl:
            return &kSerumCreatinineMgDl;
        case CreatinineUnit::Unlisted:
            break;
    }
    // A null range for an unlisted unit text leaves Text19 with no range to check against.
    return nullptr;
}

CreatinineUnit CreatinineUnitOf(std::string_view text) {
    // The current spelling and the earlier one of each unit map to the same unit; anything else is
    // Unlisted.
    if (TextEquals(text, kUmolPerL) || TextEquals(text, kEarlierUmolPerL)) {
        return CreatinineUnit::UmolPerL;
    }
    if (TextEquals(text, kMgPerDl) || TextEquals(text, kEarlierMgPerDl)) {
        return CreatinineUnit::MgPerDl;
    }
    return CreatinineUnit::Unlisted;
}

const std::vector<calc::Calculation>& Calculations() {
    // Built once on the first call and returned by reference after that. The entries give
    // identifier, heading, method button, calculate button, input table and click function. Only
    // the measured clearance adds a coded concept, attached to its result named clearance.
    static const std::vector<calc::Calculation> methods{
        // The clearance of a 24-hour collection, as the summary names it.
        calc::WithCode(
            calc::MakeCalculation("measured-clearance", kClearanceHeading, "Option1", "Command1",
                                  kClearanceInputs, MeasuredClearanceClick),
            "clearance",
            {"2164-2", "Creatinine renal clearance in 24 hour Urine and Serum or Plasma"}),
        calc::MakeCalculation("cockcroft-gault", kCockcroftGaultHeading, "Option5", "Command4",
                              kCockcroftGaultInputs, CockcroftGaultClick),
        calc::MakeCalculation("mdrd", kMdrdHeading, "Option6", "Command5", kMdrdInputs, MdrdClick),
        calc::MakeCalculation("domestic", "国人 eGFR", "Option7", "Command7", kDomesticInputs,
                              DomesticEgfrClick),
        calc::MakeCalculation("cystatin-c", "胱抑素 C eGFR", "Option8", "Command10",
                              kCystatinInputs, CystatinClick),
    };
    return methods;
}

}  // namespace renal
