#include "game/app/ApplicationMain.h"
#include "kit/app/QuitSignal.h"

int main(int argc, char** argv) {
    // First of all, so that a signal during start-up ends the program at once.
    kit::app::QuitSignal::install();
    return ApplicationMain::main(argc, argv);
}
