// The part of the clinical notes (docs/clinical.md) that a program shows on
// F1, taken from the document itself so that the two never disagree.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The sections shared by all programs (the level-two sections before the
// first program's own, "## <Program>: ..."), then the program's own section
// up to the next level-two heading. Empty when the program has no section.
std::string NotesOfProgram(std::string_view markdown, std::string_view program);

}  // namespace calc
