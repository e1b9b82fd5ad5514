// The DAS28 disease activity score in its three-variable form and the
// click of the score button, without the window.
#pragma once

#include <string>
#include <string_view>

#include "outcome.h"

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
// (the band), or gives a reminder, or stops on a failed calculation.
calc::Outcome Das28Click(const Das28Fields& fields);

}  // namespace das28
