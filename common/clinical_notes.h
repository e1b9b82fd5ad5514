// The part of the clinical notes (docs/clinical.md, and its Chinese twin
// docs/clinical.zh.md) that a program shows on F1, taken from the document
// itself so that the two never disagree.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The program's own section ("## <Program>: ..." or "## <Program>：...", up
// to the next level-two heading), then the sections shared by all programs
// (the level-two sections before the first program's own), in the order the
// document gives them. Empty when the program has no section.
std::string NotesOfProgram(std::string_view markdown, std::string_view program);

// Whether the desktop asks for Chinese: the first entry of `language` (the
// colon-separated list of LANGUAGE) where it is set, else `locale` (the first
// of LC_ALL, LC_MESSAGES and LANG that is set) begins with "zh".
bool DesktopPrefersChinese(std::string_view language, std::string_view locale);

}  // namespace calc
