#pragma once

// The tutorial's switches that the fighter's status bar and the floor progress bar read
// (cutscenes: Tutorial.show_levelupinfo, show_statusbar, show_floorcounter): kept here, set
// by tests.
class TutorialStandin {
public:
    struct State {
        bool show_levelupinfo = false;
        bool show_statusbar = true, show_floorcounter = true;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
};
