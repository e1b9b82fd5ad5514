/*
 * Runs the program with FrmMain as its window over the renal calculations.
 */
#include "frmmain.h"
#include "hand_off_window.h"
#include "renal_core.h"

int main(int argc, char** argv) {
    return calc::RunProgram<renal::FrmMain>(argc, argv, renal::Calculations());
}
