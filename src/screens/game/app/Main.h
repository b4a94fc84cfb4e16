#pragma once

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

// The framework's first scene. Its init is the game's start-up sequence: every service in
// a fixed order, the quit hook that saves before the program ends, then the loading screen;
// a quit asked for by signal stops it between two steps.
class Main : public dyn::Reflected {
public:
    static constexpr const char* QUITLINE = "Quit, saving data before closing";
    // A quit during loading saves nothing.
    static constexpr const char* CUTSHORTLINE = "Quit while loading, nothing saved";

    static void init();
    static void update() {}
    // The application's exit listener installed by init.
    static void quithook(int code);

    // "Main", a scene: a constructor, init and update.
    static const dyn::Class& reflection();
};
