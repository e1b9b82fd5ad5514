// The values a number field can plausibly hold, and the caution a window
// shows beside a value outside them. A caution is advice only: it never
// stops a click or changes what a click reads or computes.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Another unit a value may have been typed in, and how a value in it reads
// in the field's unit: (value − minus) × times ÷ per.
struct OtherUnit {
    const char* unit = nullptr;  // as the form spells it ("℉", "mg/dL"); none: no hint
    double times = 1;
    double per = 1;
    double minus = 0;
    const char* as = nullptr;    // what the hint names when it is more than a unit
    const char* into = nullptr;  // the converted value's unit when not the range's
};

struct PlausibleRange {
    double low;
    double high;
    const char* unit;    // as the window spells it ("mmol/L"); empty for none
    const char* source;  // where the limits come from, in one line

    // A likely unit slip: a value below slipBelow or above slipAbove may
    // have been typed in the other unit. The caution then gives the value
    // in the field's unit, where that lies within the range. An edge may
    // lie inside the range: a value there is real but far more often the
    // other unit (a glucose of 80 reads as 80 mg/dL), so it is asked about.
    double slipBelow = -std::numeric_limits<double>::infinity();
    double slipAbove = std::numeric_limits<double>::infinity();
    OtherUnit slip = {};

    // Said in place of the range for a value below low (an equation made
    // for adults, given a child's age).
    const char* belowLow = nullptr;
};

// A number field of a window and its range, by the control's object name.
struct FieldRange {
    const char* field;
    PlausibleRange range;
};

// The value in the field's unit of a value typed in the range's other unit,
// rounded to three significant digits (whole numbers keep every digit);
// none when there is no other unit or the result is not finite.
std::optional<double> ConvertedValue(const PlausibleRange& range, double value);

// The caution for a field's text: none when the text is not one number
// (StrictValue fails) or the number lies within the range, edges included,
// and short of any slip edge inside it; otherwise the range with its unit
// (or the note for a value below it), and the value converted from the
// other unit where a slip looks likely and the converted value is
// plausible: "若为 ℉：101 ℉ ≈ 38.3 ℃".
std::optional<std::string> CautionText(const PlausibleRange& range, std::string_view text);

}  // namespace calc
