// Whatever a web page puts in a link, through the functions the handler and
// the program read it with. Every outcome is a hand-in or a message, never
// a crash or a hang; an accepted link is at most 2 KiB, names the program,
// hands in nothing but texts that may stand in a field, and never a
// request, a file or an option; the handler's program is one of its list;
// the link quoted for a Windows command line reads back whole.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dose_calculation.h"
#include "hand_off.h"
#include "link.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// One argument of a Windows command line as the C runtime reads it, from
// its start; the rest of the line after it.
std::string ReadWindowsArgument(std::string_view line, std::string_view& rest) {
    std::string out;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t backslashes = 0;
        while (i < line.size() && line[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            out.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                out += '"';
            } else {
                quoted = !quoted;
            }
            ++i;
            continue;
        }
        out.append(backslashes, '\\');
        if (i >= line.size()) break;
        if (!quoted && (line[i] == ' ' || line[i] == '\t')) break;
        out += line[i++];
    }
    rest = line.substr(i);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link(reinterpret_cast<const char*>(data), size);
    const calc::ProgramCalculations& program = calc::testing::DoseProgram();

    const std::vector<std::string> programs = {"Demo", "Tavrel", "Ovidan"};
    auto found = calc::LinkProgram(link, programs);
    if (auto* error = std::get_if<calc::UsageError>(&found)) {
        Check(!error->message.empty());
        Check(!calc::TextFault(error->message, 4096, "m"));
    } else {
        const std::string& name = std::get<std::string>(found);
        Check(name == "Demo" || name == "Tavrel" || name == "Ovidan");
        Check(link.size() <= calc::kMaxHandedLinkBytes);
    }

    auto inv = calc::LinkInvocation(link, program.program);
    if (auto* made = std::get_if<calc::Invocation>(&inv)) {
        Check(std::holds_alternative<std::string>(found) &&
              std::get<std::string>(found) == program.program);
        Check(!made->help && !made->version && !made->compute && !made->calculate);
        Check(!made->input && !made->request && !made->result && !made->batch);
    }
    auto read = calc::ReadLink(link, program);
    if (auto* error = std::get_if<calc::UsageError>(&read)) {
        Check(!error->message.empty());
        // A message is shown as it is: never a control or bidirectional
        // character, whatever the link held.
        Check(!calc::TextFault(error->message, 4096, "m"));
    } else {
        Check(std::holds_alternative<calc::Invocation>(inv));
        const calc::HandIn& in = std::get<calc::HandIn>(read);
        Check(!in.request);
        for (const auto& [key, value] : in.values) {
            Check(!calc::TextFault(value, calc::kMaxValueChars, "v"));
        }
        if (in.patient) Check(!calc::TextFault(*in.patient, calc::kMaxPatientChars, "p"));
    }

    // The handler's command line for the program, read back.
    if (link.find('\0') == std::string::npos) {
        const std::string line = calc::QuotedWindowsArgument(link);
        std::string_view rest;
        Check(ReadWindowsArgument(line, rest) == link);
        Check(rest.empty());
    }
    return 0;
}
