// Keeps a modal box in sight of the windows it blocks.
//
// A window manager may minimise a modal box on its own, or send it to the
// task bar with its window and bring them back one at a time. A window left
// on screen behind a minimised box takes no input and cannot be closed, and
// the box may be nowhere to be found. The guard brings such a box back,
// restored, raised and active, as soon as a window it blocks is on screen or
// reached for. The box stays modal throughout.
#pragma once

class QApplication;

namespace calc {

// Watches every modal box of the program from now on (one event filter on
// the application; nothing is loaded). SetUpProgram installs it.
void InstallModalGuard(QApplication& app);

}  // namespace calc
