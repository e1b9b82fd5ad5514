// A small two-method program of our own for the tests and the fuzzing of
// the hand-off: a dose by weight, with a pick-list, a check box and an
// option group, and a second method that only reminds.
#pragma once

#include <string>

#include "checked_math.h"
#include "click.h"
#include "hand_off.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace calc::testing {

struct DoseFields {
    std::string weight;
    std::string route = "口服";
    bool renal = false;
    bool adult = true;
};

inline constexpr calc::Choice kRoutes[] = {{"口服", "oral"}, {"静脉", "iv"}};

inline constexpr calc::Input<DoseFields> kDoseInputs[] = {
    {.control = "Text1",
     .key = "weight",
     .label = "体重",
     .unit = "kg",
     .range = calc::PlausibleRange{1, 300, "kg", "test"},
     .text = &DoseFields::weight},
    {.control = "Combo1",
     .key = "route",
     .label = "途径",
     .text = &DoseFields::route,
     .choices = kRoutes},
    {.control = "Check1", .key = "renal", .label = "肾功能不全", .ticked = &DoseFields::renal},
    {.control = "Option1",
     .key = "group",
     .label = "人群",
     .choose = [](DoseFields& f) { f.adult = true; },
     .word = "adult",
     .says = "成人"},
    {.control = "Option2",
     .key = "group",
     .label = "人群",
     .choose = [](DoseFields& f) { f.adult = false; },
     .word = "child",
     .says = "儿童"},
};

inline calc::Outcome DoseClick(const DoseFields& f) {
    if (calc::IsEmptyText(f.weight)) return calc::Reminder("请输入体重");
    return calc::GuardClick([&f](calc::Outcome& out) {
        const double weight = calc::ReadLenient(out.notes, "Text1", f.weight);
        const double dose = calc::Mul(calc::Mul(weight, f.adult ? 10 : 5), f.renal ? 0.5 : 1);
        out.writes.push_back({"Text2", calc::ResultText(dose)});
        out.record = calc::Record{
            "剂量",
            {calc::LineOf(kDoseInputs[0], f), calc::LineOf(kDoseInputs[1], f),
             calc::LineOf(kDoseInputs[2], f), calc::ChosenLine(kDoseInputs[f.adult ? 3 : 4])},
            {calc::ResultLine("dose", "剂量", dose, 1, "mg")},
            "test source"};
    });
}

struct OtherFields {
    std::string height;
};
inline constexpr calc::Input<OtherFields> kOtherInputs[] = {
    {.control = "Text9",
     .key = "height",
     .label = "身高",
     .unit = "cm",
     .text = &OtherFields::height},
};

inline const calc::ProgramCalculations& DoseProgram() {
    static const calc::ProgramCalculations program{
        "Demo",
        {calc::MakeCalculation("dose", "剂量", "", "Command1", kDoseInputs, DoseClick),
         calc::MakeCalculation("height", "身高", "Option9", "Command9", kOtherInputs,
                               [](const OtherFields&) { return calc::Reminder("none"); })}};
    return program;
}

}  // namespace calc::testing
