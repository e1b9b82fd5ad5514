// The inputs of a calculation, each named once: the control that holds it,
// its stable English key (for values handed in by a record system), its
// label and unit as the record writes them, its plausible range, and how a
// click reads it into the core's fields. The ranges the window checks, the
// lines of the summary, the notes' field names and what the window reads at
// a click all come from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "plausible_range.h"
#include "record.h"

namespace calc {

// An item of a pick-list and the English word a record system may give
// for it instead of its text.
struct Choice {
    const char* item;
    const char* word;
};

template <typename Fields>
struct Input {
    const char* control;  // the control's object name in the form ("Text7")
    // Stable and readable: one per quantity ("bun"); the options of a group
    // share their group's key, each with its own word ("marker": "esr").
    const char* key;
    const char* label;                         // as the summary writes it ("血尿素氮")
    const char* unit = "";                     // as the summary writes it ("mmol/L"); "" for none
    std::optional<PlausibleRange> range = {};  // none: not checked

    // How a click reads it: one of these three.
    std::string Fields::*text = nullptr;  // a text (a line edit, a pick-list)
    bool Fields::*ticked = nullptr;       // a check box: whether it is ticked
    void (*choose)(Fields&) = nullptr;    // an option: what choosing it sets
    const char* word = nullptr;           // an option's value of the key ("esr")
    const char* says = nullptr;           // an option as the summary writes it ("男")

    // A pick-list's items with their words, and the item it shows at start
    // where the fields' own start differs. Check boxes and options start as
    // the fields' defaults, which are the form's.
    std::span<const Choice> choices = {};
    const char* start = nullptr;

    // The range of a field whose range follows another input (a unit list);
    // none for no check.
    const PlausibleRange* (*rangeFor)(const Fields&) = nullptr;

    // Whether the result depends on the input, given all the click read;
    // none: always. An input that does not count (the marker field of the
    // marker not chosen) is read all the same, and its marks do not follow it.
    bool (*counts)(const Fields&) = nullptr;
};

// The input a member of the fields is read from. Evaluated at compile time
// where the table is constexpr, a member no input reads fails to compile.
template <typename Fields, std::size_t N, typename Member>
constexpr const Input<Fields>& InputFor(const Input<Fields> (&inputs)[N], Member Fields::*member) {
    for (const Input<Fields>& input : inputs) {
        if constexpr (std::is_same_v<Member, std::string>) {
            if (input.text == member) return input;
        } else if constexpr (std::is_same_v<Member, bool>) {
            if (input.ticked == member) return input;
        }
    }
    throw "no input reads this member";
}

// The input of a control, by its object name.
template <typename Fields, std::size_t N>
constexpr const Input<Fields>& InputNamed(const Input<Fields> (&inputs)[N],
                                          std::string_view control) {
    for (const Input<Fields>& input : inputs) {
        if (std::string_view(input.control) == control) return input;
    }
    throw "no input of this control";
}

// The plausible ranges of a table, for the window's cautions and the notes.
template <const auto& inputs>
constexpr auto RangesOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const auto& input : inputs) n += input.range.has_value();
        return n;
    }();
    std::array<FieldRange, count> ranges{};
    std::size_t i = 0;
    for (const auto& input : inputs) {
        if (input.range) ranges[i++] = {input.control, *input.range};
    }
    return ranges;
}

// The record's line of a text or a check box, as the click read it.
template <typename Fields>
RecordLine LineOf(const Input<Fields>& input, const Fields& fields) {
    if (input.ticked) return YesNoLine(input.control, input.label, fields.*input.ticked);
    return InputLine(input.control, input.label, fields.*input.text, input.unit);
}

// The record's line of a chosen option.
template <typename Fields>
RecordLine ChosenLine(const Input<Fields>& option) {
    return InputLine(option.control, option.label, option.says ? option.says : "");
}

}  // namespace calc
