#include "das28_core.h"
#include "frmmain.h"
#include "hand_off_window.h"

int main(int argc, char** argv) {
    return calc::RunProgram<das28::FrmMain>(argc, argv, das28::Calculations());
}
