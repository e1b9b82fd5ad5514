// Whatever a record system hands in, through the one function main() reads
// it with: an input file's text and command-line arguments (the bytes split
// at NULs, the first part taken as the file). Every outcome is a hand-in or
// a message, never a crash or a hang; a hand-in computes to a result whose
// JSON reads back, or to a reminder; no nan or inf reaches a result. The
// file's text is also read as one line of a batch.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "checked_math.h"
#include "click.h"
#include "hand_off.h"
#include "json.h"
#include "number_text.h"
#include "reading_notes.h"
#include "record.h"

namespace {

struct Fields {
    std::string dose;
    std::string route = "口服";
    bool renal = false;
    bool adult = true;
};

inline constexpr calc::Choice kRoutes[] = {{"口服", "oral"}, {"静脉", "iv"}};

inline constexpr calc::Input<Fields> kInputs[] = {
    {.control = "Text1",
     .key = "dose",
     .label = "剂量",
     .unit = "mg",
     .range = calc::PlausibleRange{1, 300, "mg", "fuzz"},
     .text = &Fields::dose},
    {.control = "Combo1",
     .key = "route",
     .label = "途径",
     .text = &Fields::route,
     .choices = kRoutes},
    {.control = "Check1", .key = "renal", .label = "肾", .ticked = &Fields::renal},
    {.control = "Option1",
     .key = "group",
     .label = "人群",
     .choose = [](Fields& f) { f.adult = true; },
     .word = "adult",
     .says = "成人"},
    {.control = "Option2",
     .key = "group",
     .label = "人群",
     .choose = [](Fields& f) { f.adult = false; },
     .word = "child",
     .says = "儿童"},
};

calc::Outcome Click(const Fields& f) {
    if (calc::IsEmptyText(f.dose)) return calc::Reminder("请输入剂量");
    return calc::GuardClick([&f](calc::Outcome& out) {
        const double dose =
            calc::Divide(calc::ReadLenient(out.notes, "Text1", f.dose), f.adult ? 1 : 2);
        out.record =
            calc::Record{"剂量",
                         {calc::LineOf(kInputs[0], f), calc::LineOf(kInputs[1], f),
                          calc::LineOf(kInputs[2], f), calc::ChosenLine(kInputs[f.adult ? 3 : 4])},
                         {calc::ResultLine("dose", "剂量", dose, 2, "mg")},
                         "fuzz"};
    });
}

const calc::ProgramCalculations& Program() {
    static const calc::ProgramCalculations program{
        "Fuzz",
        {calc::MakeCalculation("dose", "剂量", "", "Command1", kInputs, Click),
         calc::MakeCalculation("other", "其他", "", "Command2", kInputs, Click)}};
    return program;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\0') {
            parts.emplace_back(bytes.substr(from, i - from));
            from = i + 1;
        }
    }
    const std::string file = parts.front();
    const std::vector<std::string> args(parts.begin() + 1, parts.end());

    (void)calc::json::Parse(file);
    // The same text as a line of a batch: one line out, JSON or blank.
    const calc::BatchLine line =
        calc::ComputeBatchLine(Program(), file, 1, {"Fuzz", "1", "-", "-"});
    Check(line.out.find('\n') == std::string::npos);
    Check(line.out.empty() ||
          std::holds_alternative<calc::json::Value>(calc::json::Parse(line.out)));
    auto parsed = calc::ParseCommandLine(args);
    if (auto* error = std::get_if<calc::UsageError>(&parsed)) {
        Check(!error->message.empty());
        return 0;
    }
    const calc::Invocation& inv = std::get<calc::Invocation>(parsed);
    auto read = calc::ReadHandIn(inv, Program(), inv.input ? std::optional(file) : std::nullopt);
    if (auto* error = std::get_if<calc::UsageError>(&read)) {
        Check(!error->message.empty());
        return 0;
    }
    const calc::HandIn& in = std::get<calc::HandIn>(read);
    // Every text handed in may stand in a field and a summary line.
    for (const auto& [key, value] : in.values) {
        Check(!calc::TextFault(value, calc::kMaxValueChars, "v"));
    }
    if (in.patient) Check(!calc::TextFault(*in.patient, calc::kMaxPatientChars, "p"));
    const calc::Computed c = calc::Compute(in, {"Fuzz", "1", "2026-01-01 00:00", "-"});
    if (c.reminder) return 0;
    auto result = calc::json::Parse(c.json);
    Check(std::holds_alternative<calc::json::Value>(result));
    for (const auto& r : std::get<calc::json::Value>(result).Member("results")->items) {
        const std::string& text = r.Member("text")->string;
        for (const std::string_view bad : {"nan", "inf"})
            Check(text.find(bad) == std::string::npos);
    }
    return 0;
}
