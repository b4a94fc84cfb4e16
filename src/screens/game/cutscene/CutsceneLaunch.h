#pragma once

#include <string>
#include <vector>

#include "dyn/Value.h"

// The developer's start options: one cutscene played on its own in the viewer's test mode
// (its way out then leads to the title), or the warrior tutorial at once.
class CutsceneLaunch {
public:
    struct State {
        // The loading screen asks again each frame it is still up: the options act once.
        bool started = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // True when the launch arguments asked for either; it has started then.
    static bool start(const std::vector<std::string>& arguments);
    // What the viewer hands a cutscene in its test mode: the test flag and, for the basic
    // introduction and the endings, one line of each list they read.
    static dyn::Value testvariables(const std::string& name);
};
