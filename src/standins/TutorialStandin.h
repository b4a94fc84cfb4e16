#pragma once

// The tutorial's switch that the fighter's status bar reads (cutscenes:
// Tutorial.show_levelupinfo): kept here, set by tests.
class TutorialStandin {
public:
    struct State {
        bool show_levelupinfo = false;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
};
