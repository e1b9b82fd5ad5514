// What a click does to its window, decided without the window: a reminder
// to show, or the field texts to write in order, possibly cut short by a
// failed calculation.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "record.h"

namespace calc {

// Shown when a click stops on a number it cannot read or a calculation
// without a finite result, so the user learns why nothing (more) changed.
inline constexpr const char* kCalcFailedText = "输入的数值无法计算，请检查后重新输入";

struct FieldWrite {
    std::string field;  // the control's object name, such as "Text4"
    std::string text;
    bool operator==(const FieldWrite&) const = default;
};

// An input the click read otherwise than its text looks, with the caution
// the window shows at it (calc::ReadLenient and friends write these).
struct InputNote {
    std::string field;  // the control's object name
    std::string caution;
    bool operator==(const InputNote&) const = default;
};

struct Outcome {
    std::optional<std::string> reminder;  // a reminder text; nothing is written then
    std::vector<FieldWrite> writes;       // applied in order
    bool failed = false;                  // the click stopped after the writes above
    std::vector<InputNote> notes;         // the inputs read otherwise than they look
    // What the click computed, for the copy into the record; none when it
    // computed nothing.
    std::optional<Record> record;

    // The text the click wrote last into a field, if any.
    std::optional<std::string> WrittenText(const std::string& field) const {
        std::optional<std::string> found;
        for (const FieldWrite& w : writes) {
            if (w.field == field) found = w.text;
        }
        return found;
    }
};

inline Outcome Reminder(std::string text) {
    Outcome o;
    o.reminder = std::move(text);
    return o;
}

}  // namespace calc
