// The colours every window is drawn in: those of the light desktop the forms
// were designed on, whatever the desktop's own theme hands the program.
#pragma once

#include <QPalette>

class QApplication;

namespace calc {

// The light desktop's colours, every role of every group given: black text,
// white fields, the grey button face with its bevel shades and the standard
// selection, pale yellow tool tips. The forms' own colours are laid over it.
QPalette DesignPalette();

// Makes DesignPalette the palette of the whole program before any window is
// made: for every kind of control (a desktop theme may hand menus, labels or
// fields palettes of their own), for tool tips, and under a style that draws
// with it. It holds when the desktop's theme changes while the program runs.
void UseDesignPalette(QApplication& app);

}  // namespace calc
