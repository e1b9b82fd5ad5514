// The clinical notes of a program, one key away: F1 in its main window
// opens a modeless window beside it with the program's part of
// docs/clinical.md (compiled in), rendered from the document itself.
#pragma once

class QWidget;

namespace calc {

inline constexpr const char* kNotesTitleSuffix = " 临床说明";
// The notes window's object name.
inline constexpr const char* kNotesName = "frmnotes";

// F1 in the main window opens the notes of `program` (its name as the
// notes' section heading starts: "Tavrel"), or brings them to the front;
// Escape in the notes closes them; closing the main window closes them.
void InstallClinicalNotes(QWidget* mainWindow, const char* program);

// The notes window of a main window while it is open, else nullptr.
QWidget* OpenNotesWindow(const QWidget* mainWindow);

}  // namespace calc
