// The DAS28 disease activity score in its three-variable form and the
// click of the score button, without the window.
#pragma once

#include <string>
#include <string_view>

#include "hand_off.h"
#include "input_table.h"
#include "outcome.h"
#include "plausible_range.h"

namespace das28 {

enum class Marker { Esr, Crp };

inline constexpr const char* kMissingInput = "计算的资料不全，请重新输入";
inline constexpr const char* kOver28Joints = "本计算器是DAS28，只计算28个关节，请重新输入";

// Throws calc::CalcFailed where the formula has no finite real value.
double Das28Score(double tender, double swollen, Marker marker, double markerValue);

// The activity band text of a score.
const char* Das28Activity(double score);

struct Das28Fields {
    std::string text1;  // tender-joint count
    std::string text2;  // swollen-joint count
    std::string text3;  // ESR
    std::string text5;  // CRP
    Marker marker = Marker::Crp;
};

// The click of the score button: writes "Text4" (the score) and "Label6"
// (the band), or gives a reminder, or stops on a failed calculation. Its
// record names the score by its marker, with the score to 2 decimals.
calc::Outcome Das28Click(const Das28Fields& fields);

// The published source of the score, in one line.
inline constexpr const char* kSource =
    "Prevoo MLL et al.; Arthritis Rheum, 1995 (three-variable DAS28)";

using Das28Input = calc::Input<Das28Fields>;

// The inputs, in the order the window reads them, with the plausible values
// of the number fields. Both marker fields are read; the score depends on
// the chosen one's.
inline constexpr Das28Input kInputs[] = {
    {.control = "Option1",
     .key = "marker",
     .label = "标志物",
     .choose = [](Das28Fields& f) { f.marker = Marker::Esr; },
     .word = "esr",
     .says = "ESR"},
    {.control = "Option2",
     .key = "marker",
     .label = "标志物",
     .choose = [](Das28Fields& f) { f.marker = Marker::Crp; },
     .word = "crp",
     .says = "CRP"},
    {.control = "Text1",
     .key = "tender-joints",
     .label = "压痛关节数",
     .unit = "个",
     .range = calc::PlausibleRange{0, 28, "个关节", "the DAS28 counts 28 joints (Prevoo 1995)"},
     .text = &Das28Fields::text1},
    {.control = "Text2",
     .key = "swollen-joints",
     .label = "肿胀关节数",
     .unit = "个",
     .range = calc::PlausibleRange{0, 28, "个关节", "the DAS28 counts 28 joints (Prevoo 1995)"},
     .text = &Das28Fields::text2},
    {.control = "Text3",
     .key = "esr",
     .label = "ESR",
     .unit = "mm/h",
     .range = calc::PlausibleRange{1, 150, "mm/h",
                                   "Westergren ESR, the reading range of the 200 mm tube in "
                                   "practice"},
     .text = &Das28Fields::text3,
     .counts = [](const Das28Fields& f) { return f.marker == Marker::Esr; }},
    {.control = "Text5",
     .key = "crp",
     .label = "CRP",
     .unit = "mg/L",
     .range = calc::PlausibleRange{0, 500, "mg/L",
                                   "CRP; above 500 mg/L in 0.065 % of samples, mostly bacterial "
                                   "infection (Deeren 2006)"},
     .text = &Das28Fields::text5,
     .counts = [](const Das28Fields& f) { return f.marker == Marker::Crp; }},
};

// The plausible values of the number fields, for the window's cautions.
inline constexpr auto kPlausibleRanges = calc::RangesOf<kInputs>();

// The calculations, as a record system reaches them.
const std::vector<calc::Calculation>& Calculations();

}  // namespace das28
