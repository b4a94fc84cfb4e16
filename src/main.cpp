#include "game/ApplicationMain.h"

int main(int argc, char** argv) { return ApplicationMain::main(argc, argv); }
