#pragma once

#include <string>
#include <vector>

// The guided first run's switches, which hide parts of the screens and hold back steps of
// the fight, and the channel through which the game tells the tutorial what happened. The
// tutorial sets them; the rules and the screens only read the switches and report events.
class TutorialSwitches {
public:
    struct State {
        bool waitingforevent = false; // only then are reported events kept
        std::vector<std::string> eventlog;
        bool show_statusbar = true;
        bool show_endturn = true;
        bool show_flee = true;
        bool show_enemymovepreview = true;
        bool show_playerstats = true;
        bool show_floorcounter = true;
        bool show_levelupinfo = true;
        bool show_equipmentbutton = true;
        bool wait_beforeendturn = false;
        bool wait_beforediceassign = false;
        bool wait_ondescend = false;
        bool debug_showtextboxesabovefade = false;
        bool prevent_dicerolls = false;
        void reset() { *this = State(); }
    };
    static State& state();

    static void showall();
    static void hideall();

    static void reportevent(const std::string& event);
    // True once the event was reported since listening began; the log then starts over.
    static bool listenforevent(const std::string& event);
    static void clearevents();
};
