#include "caphos_core.h"
#include "demo.h"
#include "hand_off_window.h"

int main(int argc, char** argv) {
    return calc::RunProgram<caphos::Demo>(argc, argv, caphos::Calculations());
}
