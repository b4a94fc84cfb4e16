#pragma once

#include "kit/app/InputScript.h"

// What the input script's button, screen, seed and fight steps see of the game: the frame's
// shown buttons by label in window points, the current scene's class, the generator, and the
// simulators' players, which play a scripted fight by the fight's own rules.
class ScriptedInput {
public:
    static kit::app::InputScript::Hooks hooks();
    static bool findbutton(const std::string& label, int& x, int& y, std::string& seen);
    static std::string screen();
    // One frame of the shown fight played for the player by the simulated player named;
    // false when none is shown.
    static bool playfight(const std::string& player, bool first);
    // A screen point as a window point, the inverse of the pointer's mapping.
    static void towindow(double sx, double sy, int& x, int& y);
};
