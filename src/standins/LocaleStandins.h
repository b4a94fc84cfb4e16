#pragma once

#include <functional>
#include <string>

// What localisation needs of subsystems that do not exist yet. Each hook does nothing
// until its owner points it at the real operation (the start-up does that).
class LocaleStandins {
public:
    struct State {
        // states.Title.changelogo(logoname)
        std::function<void(const std::string&)> changelogo;
        void reset() { *this = State(); }
    };
    static State& state();

    static void changelogo(const std::string& logoname);
};
