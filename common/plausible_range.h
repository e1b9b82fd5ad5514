// The values a number field can plausibly hold, and the caution a window
// shows beside a value outside them. A caution is advice only: it never
// stops a click or changes what a click reads or computes.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

struct PlausibleRange {
    double low;
    double high;
    const char* unit;    // as the window spells it ("mmol/L"); empty for none
    const char* source;  // where the limits come from, in one line

    // A likely unit slip: a value below slipBelow or above slipAbove reads
    // as if it were given in another unit, which slipHint names.
    double slipBelow = -std::numeric_limits<double>::infinity();
    double slipAbove = std::numeric_limits<double>::infinity();
    const char* slipHint = nullptr;
};

// A number field of a window and its range, by the control's object name.
struct FieldRange {
    const char* field;
    PlausibleRange range;
};

// The caution for a field's text: none when the text is not one number
// (StrictValue fails) or the number lies within the range, edges included;
// otherwise the range with its unit, and the other unit where a slip looks
// likely.
std::optional<std::string> CautionText(const PlausibleRange& range, std::string_view text);

}  // namespace calc
