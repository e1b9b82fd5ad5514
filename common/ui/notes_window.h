// The clinical notes of a program, one key away: F1 in its main window
// opens a modeless window beside it with the program's part of the notes
// (compiled in), rendered from the document itself: docs/clinical.zh.md
// where the desktop's language is Chinese, else docs/clinical.md.
#pragma once

class QMargins;
class QRect;
class QSize;
class QWidget;

namespace calc {

inline constexpr const char* kNotesTitleSuffix = " 临床说明";
// The notes window's object name.
inline constexpr const char* kNotesName = "frmnotes";

// F1 in the main window opens the notes of `program` (its name as the
// notes' section heading starts: "Tavrel"), or brings them to the front;
// Escape in the notes closes them; closing the main window closes them.
void InstallClinicalNotes(QWidget* mainWindow, const char* program);

// Where the notes window goes: its client area, for a window of `wanted`
// size with `frame` around it, beside the main window's frame on the side
// with room for it within `room` (the screen's available area), else over
// the side with more room at a readable width; frame and all inside `room`.
QRect NotesPlacement(const QRect& mainFrame, const QRect& room, const QMargins& frame,
                     const QSize& wanted);

// The notes window of a main window while it is open, else nullptr.
QWidget* OpenNotesWindow(const QWidget* mainWindow);

}  // namespace calc
