// What a click computed, as a clinician writes it into the patient's record:
// the name of the calculation, the inputs as the click read them with their
// units, the results rounded as used in practice, and the source of the
// formula. The window adds the program, the time of the click and the
// cautions of the inputs, and copies it on request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// One line of the summary: "label：text".
struct RecordLine {
    std::string field;  // an input's control (for its caution); empty for a result
    std::string label;
    std::string text;
    // A result's stable English key ("egfr"), its value as shown and its unit.
    std::string key = {};
    std::optional<double> value = {};
    std::string unit = {};
    bool operator==(const RecordLine&) const = default;
};

struct Record {
    std::string heading;  // "DAS28-CRP（3 项）"
    std::vector<RecordLine> inputs;
    std::vector<RecordLine> results;
    std::string source;
};

// The value rounded half away from zero to `decimals` places (0 to 6), from
// the double itself, not from its 15-digit text: "4.97", "170".
std::string RoundedText(double value, int decimals);

// An input with its unit as the record writes it: "38.5 ℃" for a symbol,
// "45岁" for a unit in Chinese characters, the text alone without a unit.
// The text is the field's as the click read it; an empty one is "未填写".
RecordLine InputLine(std::string field, std::string label, std::string_view text,
                     std::string_view unit = {});

// A check box: "是" or "否".
RecordLine YesNoLine(std::string field, std::string label, bool ticked);

// A result: its value rounded and its unit, written as InputLine writes one.
RecordLine ResultLine(std::string key, std::string label, double value, int decimals,
                      std::string_view unit = {});

// A result shown as a text (a band, a class).
RecordLine TextLine(std::string key, std::string label, std::string text);

}  // namespace calc
