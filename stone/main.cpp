/*
 * Starts the program with FrmMain as its window and the calculations that run without it.
 */
#include "frmmain.h"
#include "hand_off_window.h"
#include "stone_core.h"

int main(int argc, char** argv) {
    return calc::RunProgram<stone::FrmMain>(argc, argv, stone::Calculations());
}
