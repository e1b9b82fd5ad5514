// Whatever a record system hands in, through the one function main() reads
// it with: an input file's text and command-line arguments (the bytes split
// at NULs, the first part taken as the file). Every outcome is a hand-in or
// a message, never a crash or a hang; a hand-in computes to a result whose
// JSON reads back, or to a reminder; no nan or inf reaches a result. The
// same as a FHIR Bundle reads back, and its references resolve inside it.
// The file's text is also read as one line of a batch, in both forms.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dose_calculation.h"
#include "hand_off.h"
#include "json.h"

namespace {

const calc::ProgramCalculations& Program() {
    return calc::testing::DoseProgram();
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
    calc::Computation fhirLine{"Fuzz", "1", "-", "-"};
    fhirLine.fhir = true;
    const calc::BatchLine asFhir = calc::ComputeBatchLine(Program(), file, 1, fhirLine);
    Check(asFhir.out.find('\n') == std::string::npos && asFhir.computed == line.computed);
    Check(asFhir.out.empty() ||
          std::holds_alternative<calc::json::Value>(calc::json::Parse(asFhir.out)));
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
    calc::Computation fhir{"Fuzz", "1", "2026-01-01 00:00", "2026-01-01T00:00:00Z"};
    fhir.fhir = true;
    auto bundle = calc::json::Parse(calc::Compute(in, fhir).json);
    Check(std::holds_alternative<calc::json::Value>(bundle));
    std::set<std::string> urls;
    const calc::json::Value* entries = std::get<calc::json::Value>(bundle).Member("entry");
    Check(entries != nullptr);
    for (const calc::json::Value& e : entries->items) urls.insert(e.Member("fullUrl")->string);
    Check(urls.size() == entries->items.size());
    for (const calc::json::Value& e : entries->items) {
        if (const calc::json::Value* from = e.Member("resource")->Member("derivedFrom")) {
            for (const calc::json::Value& r : from->items) {
                Check(urls.count(r.Member("reference")->string) == 1);
            }
        }
    }
    return 0;
}
