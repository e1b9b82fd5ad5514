/*
 * RunProgram gets the arguments, the main window type and the core's calculation list.
 */
#include "frmmain.h"
#include "hand_off_window.h"
#include "pneumonia_core.h"

int main(int argc, char** argv) {
    return calc::RunProgram<pneumonia::FrmMain>(argc, argv, pneumonia::Calculations());
}
