// Values handed in by a record system and the result handed back, without
// the window: the command line, the input file, the keys of each
// calculation and what they accept, a calculation run from handed values,
// and the result as JSON. A value handed in is a value typed by someone
// else: it goes into the same fields, read by the same rules.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "input_table.h"
#include "number_text.h"
#include "outcome.h"
#include "plausible_range.h"

namespace calc {

inline constexpr std::size_t kMaxValueChars = 64;
inline constexpr std::size_t kMaxPatientChars = 80;
inline constexpr std::size_t kMaxRequestChars = 80;
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 20;

// What a field filled from outside says until the clinician changes it.
inline constexpr const char* kFilledFromRecord = "由病历系统填入，请核对";
// The patient strip's words below the patient.
inline constexpr const char* kPatientLabel = "患者：";
inline constexpr const char* kCheckHandedValues = "以上数值由病历系统填入，计算前请逐项核对。";

enum class KeyKind {
    Number,  // a number field: its text
    Pick,    // a pick-list: one of its items, or the item's English word
    Check,   // a check box: true or false
    Option,  // an option group: one option's word
};

// An accepted value of a pick-list or an option group: the English word and
// the text it stands for (the item, the option as the summary says it).
struct KeyWord {
    std::string word;
    std::string text;
};

struct HandKey {
    std::string key;
    std::string label;
    std::string unit;
    KeyKind kind = KeyKind::Number;
    std::vector<std::string> controls;  // an option group's: one per word
    std::vector<KeyWord> words;
};

// Values by key, as the fields take them: a number field's text (wide
// forms folded), a pick-list's item, "true" or "false", an option's word.
using HandedValues = std::map<std::string, std::string>;

// A result's code in a terminology (LOINC), where the terminology's own
// entry is the quantity the calculation computes.
struct Coding {
    std::string code;
    std::string display;
};

// One calculation of a program, as a record system reaches it.
struct Calculation {
    std::string method;   // "mdrd": what the result calls it, and --method
    std::string title;    // as --help names it
    std::string chooser;  // the control that shows its panel; empty for none
    std::string button;   // the control whose click computes it
    std::vector<HandKey> keys;
    // What the values imply and the window would show (the marker whose
    // value alone is given); a message when they leave it open.
    std::optional<std::string> (*complete)(HandedValues&) = nullptr;
    // The click, with the handed values in their fields and every other
    // field as the window shows it on opening with values.
    std::function<Outcome(const HandedValues&)> click;
    // The range a field's caution checks it against; none for no check.
    std::function<std::optional<PlausibleRange>(std::string_view control, const HandedValues&)>
        range;
    // The text fields' texts as such a click reads them, by control.
    std::function<std::vector<std::pair<std::string_view, std::string>>(const HandedValues&)> texts;
    // LOINC codes of results, by the result's key.
    std::map<std::string, Coding> codes;

    const HandKey* Key(std::string_view key) const;
    const HandKey* KeyOfControl(std::string_view control) const;
    std::string KeyList() const;  // "age, sex, ph"
};

struct ProgramCalculations {
    std::string program;               // "Kestrane"
    std::vector<Calculation> methods;  // the first is the default
    const Calculation* Method(std::string_view name) const;
    std::string MethodList() const;
};

// ---- Building a calculation from an input table.

template <typename Fields, std::size_t N>
std::vector<HandKey> KeysOf(const Input<Fields> (&inputs)[N]) {
    std::vector<HandKey> keys;
    for (const Input<Fields>& input : inputs) {
        HandKey* key = nullptr;
        for (HandKey& k : keys) {
            if (k.key == input.key) key = &k;
        }
        if (!key) {
            key = &keys.emplace_back();
            key->key = input.key;
            key->label = input.label;
            key->unit = input.unit;
            if (input.word) {
                key->kind = KeyKind::Option;
            } else if (input.ticked) {
                key->kind = KeyKind::Check;
            } else if (!input.choices.empty()) {
                key->kind = KeyKind::Pick;
                for (const Choice& c : input.choices) key->words.push_back({c.word, c.item});
            }
        }
        key->controls.push_back(input.control);
        if (input.word) key->words.push_back({input.word, input.says ? input.says : input.word});
    }
    return keys;
}

// The fields of a click: the window's state on opening with values (empty
// number fields, the pick-lists, check boxes and options as they start),
// then the values.
template <typename Fields, std::size_t N>
Fields FieldsOf(const Input<Fields> (&inputs)[N], const HandedValues& values) {
    Fields f{};
    for (const Input<Fields>& input : inputs) {
        if (input.text && input.choices.empty()) f.*input.text = "";
        if (input.text && input.start) f.*input.text = input.start;
    }
    for (const Input<Fields>& input : inputs) {
        const auto value = values.find(input.key);
        if (value == values.end()) continue;
        if (input.word) {
            const bool chosen = value->second == input.word;
            if (input.ticked) f.*input.ticked = chosen;
            if (input.choose && chosen) input.choose(f);
        } else if (input.ticked) {
            f.*input.ticked = value->second == "true";
        } else if (input.text) {
            f.*input.text = value->second;
        }
    }
    return f;
}

template <typename Fields, std::size_t N, typename Click>
Calculation MakeCalculation(std::string method, std::string title, std::string chooser,
                            std::string button, const Input<Fields> (&inputs)[N], Click click) {
    Calculation c;
    c.method = std::move(method);
    c.title = std::move(title);
    c.chooser = std::move(chooser);
    c.button = std::move(button);
    c.keys = KeysOf(inputs);
    c.click = [&inputs, click](const HandedValues& values) {
        return click(FieldsOf(inputs, values));
    };
    c.texts = [&inputs](const HandedValues& values) {
        const Fields f = FieldsOf(inputs, values);
        std::vector<std::pair<std::string_view, std::string>> texts;
        for (const Input<Fields>& input : inputs) {
            if (input.text) texts.emplace_back(input.control, f.*input.text);
        }
        return texts;
    };
    c.range = [&inputs](std::string_view control,
                        const HandedValues& values) -> std::optional<PlausibleRange> {
        for (const Input<Fields>& input : inputs) {
            if (control != input.control) continue;
            if (input.rangeFor) {
                const PlausibleRange* range = input.rangeFor(FieldsOf(inputs, values));
                if (range) return *range;
                return std::nullopt;
            }
            return input.range;
        }
        return std::nullopt;
    };
    return c;
}

// A calculation whose result `key` is LOINC's entry `coding`.
inline Calculation WithCode(Calculation c, const std::string& key, Coding coding) {
    c.codes[key] = std::move(coding);
    return c;
}

// ---- Text handed in.

// Why a text handed in is refused, naming `what`: not UTF-8, a control,
// line-breaking or bidirectional-formatting character, or longer than
// `maxChars` characters; none for a text that may stand in a field.
std::optional<std::string> TextFault(std::string_view text, std::size_t maxChars,
                                     std::string_view what);

// ---- The command line.

struct Invocation {
    bool help = false;
    bool version = false;
    bool compute = false;
    bool calculate = false;
    std::optional<std::string> input;    // --input FILE
    std::optional<std::string> patient;  // --patient TEXT
    std::optional<std::string> request;  // --request ID
    std::optional<std::string> method;   // --method NAME
    std::optional<std::string> result;   // --result FILE
    std::optional<std::string> batch;    // --batch FILE, or "-"
    std::string resultFormat = "json";   // --result-format json|text|fhir
    std::vector<std::string> sets;       // each --set KEY=VALUE, as given

    // Whether anything is handed in.
    bool HandsIn() const { return input || patient || method || !sets.empty(); }
};

struct UsageError {
    std::string message;
};

// The arguments after the program's name, UTF-8.
std::variant<Invocation, UsageError> ParseCommandLine(const std::vector<std::string>& args);

// ---- The hand-in.

struct HandIn {
    const Calculation* calculation = nullptr;
    std::optional<std::string> patient;
    std::optional<std::string> request;
    HandedValues values;
};

// The values of the command line and of the input file's text (when
// --input names one), checked against the program's calculations: what
// main() and the fuzzing both call.
std::variant<HandIn, UsageError> ReadHandIn(const Invocation& invocation,
                                            const ProgramCalculations& program,
                                            const std::optional<std::string>& inputText);

// --help: the options, then each calculation's keys with their units and
// accepted words.
std::string HelpText(const ProgramCalculations& program);

// ---- The result.

// The caution a summary line carries: "（需核对：…）", the closing request to
// check left out since "需核对" asks it; empty for none.
std::string NeedsCheckSuffix(std::string_view caution);

struct Summary {
    std::string heading;
    std::string patient;                                       // empty for none
    std::string program;                                       // "Kestrane 版本 1.0.0"
    std::string clicked;                                       // "2026-12-14 09:30"
    std::vector<std::pair<std::string, std::string>> inputs;   // label, text with its caution
    std::vector<std::pair<std::string, std::string>> results;  // label, text
    std::string source;

    // One line per item, as the copy puts it on the clipboard.
    std::string PlainText() const;
};

// An input as the result hands it back.
struct HandedInput {
    std::string key;
    std::string label;
    std::string text;  // the field's text; a check box's "true"/"false"; an option's word
    std::string unit;
    std::string caution;  // empty for none
    KeyKind kind = KeyKind::Number;
    std::string says;  // a pick-list's item or an option as the summary says it
};

struct HandBack {
    std::string program;
    std::string version;
    std::string calculation;  // the method, or the program's one calculation
    std::string heading;      // the calculation as the summary names it
    std::string clicked;      // ISO 8601 with offset
    std::optional<std::string> patient;
    std::optional<std::string> request;
    std::vector<HandedInput> inputs;
    std::vector<RecordLine> results;
    std::string source;
    std::string summary;
    std::map<std::string, Coding> codes;  // the calculation's
};

// What a click's record hands back, whether computed without a window or
// taken in one: everything but the program, its version, the time and the
// summary. The inputs carry their cautions by control; `textOf` gives a
// text field's text as the click read it.
HandBack HandBackOf(const Calculation& calculation, const Record& record, const HandIn& in,
                    const std::function<std::string(std::string_view)>& textOf,
                    const std::function<std::string(std::string_view)>& caution);

// The result as JSON.
std::string ResultJson(const HandBack& back, bool oneLine = false);

// The cautions of a click run without a window, by control: what the click
// noted, else the field's range (as the window checks it once read).
std::map<std::string, std::string> CautionsOf(const Calculation& calculation,
                                              const HandedValues& values, const Outcome& outcome);

// A calculation run from handed values without a window, at a given time.
struct Computation {
    std::string program;     // "Kestrane"
    std::string version;     // "1.0.0"
    std::string clicked;     // the summary's time, "2026-12-14 09:30"
    std::string clickedIso;  // the result's, "2026-12-14T09:30:05+08:00"
    bool oneLine = false;    // the JSON on one line (a batch's)
    bool fhir = false;       // a FHIR Bundle instead of our JSON
};

struct Computed {
    std::optional<std::string> reminder;  // the calculation did not complete
    std::string summary;                  // as the window's copy gives it
    std::string json;                     // the result handed back, JSON or FHIR
};

Computed Compute(const HandIn& in, const Computation& at);

// A calculation that did not complete, as JSON (a FHIR OperationOutcome
// when asked): the reminder it gave.
std::string ReminderJson(const Computation& at, const HandIn& in, const std::string& reminder);

// ---- Many cases in one run: one JSON object a line in (the shape of an
// input file, the method per line), one line out per line in.

inline constexpr std::size_t kMaxBatchLine = std::size_t{1} << 20;

struct BatchLine {
    std::string out;  // without its line break; empty for a blank line
    bool computed = false;
};

// One line of a batch, its CR LF or LF taken off; `number` counts from 1.
// A line over 1 MiB, one that is not such an object, or one the calculation
// cannot complete gives a line that says so, naming the line.
BatchLine ComputeBatchLine(const ProgramCalculations& program, std::string_view line,
                           std::size_t number, const Computation& at);

}  // namespace calc
