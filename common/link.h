// A link from a record's web page that opens a calculator filled with a
// patient's values, as a browser can follow it where it cannot start a
// program with arguments:
//
//   quenlor-calc://Ovidan?patient=张三%20住院号123456&age=72&sex=男性&ph=7.40
//
// The host names the program as programs.list does (any case, a trailing
// "/" allowed); the query holds `patient`, `method` and the program's keys,
// percent-encoded or raw UTF-8 ("+" is a plus sign). A web page is
// untrusted: the query stands only for what --patient, --method and --set
// would hand in, read by the same rules, and any fault refuses the whole
// link with a message naming it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hand_off.h"

namespace calc {

inline constexpr const char* kLinkScheme = "quenlor-calc";
inline constexpr std::size_t kMaxLinkBytes = 2048;
// The longest link the handler hands on for the program to refuse, well
// within a command line on every system.
inline constexpr std::size_t kMaxHandedLinkBytes = 16384;

// What a field filled from a link says until the clinician changes it, and
// the patient strip's words below the patient.
inline constexpr const char* kFilledFromLink = "由网页链接填入，请核对";
inline constexpr const char* kCheckLinkValues = "以上数值由网页链接填入，计算前请逐项核对。";

// The program a link names, spelt as in `programs` (the names of
// programs.list), or why the link is refused: another scheme, no program
// or an unknown one, or over 16 KiB. What follows the program is left to
// the program to read, and refuse (LinkInvocation).
std::variant<std::string, UsageError> LinkProgram(std::string_view link,
                                                  const std::vector<std::string>& programs);

// The link as the command line it stands for, for the program `program`
// (which it must name): its patient, its method and a --set for each other
// key, as given. Refused: over 2 KiB, not UTF-8 or holding a control or
// bidirectional-formatting character, another scheme, another program, a
// path after the program, a fragment, a bad percent escape, a part that is
// not KEY=VALUE, `patient` or `method` twice.
std::variant<Invocation, UsageError> LinkInvocation(std::string_view link,
                                                    std::string_view program);

// The link read for the program as main() reads it: LinkInvocation, then
// the same checks as the command line's (keys, values, method, patient).
std::variant<HandIn, UsageError> ReadLink(std::string_view link,
                                          const ProgramCalculations& program);

// The link of a launch by link: exactly the end-of-options mark "--" and
// one argument. None for any other command line, which is read as one.
std::optional<std::string> LinkOfArguments(const std::vector<std::string>& args);

// One argument quoted for a Windows command line, so that the C runtime
// and CommandLineToArgvW read it back as one argument, byte for byte.
std::string QuotedWindowsArgument(std::string_view arg);

}  // namespace calc
