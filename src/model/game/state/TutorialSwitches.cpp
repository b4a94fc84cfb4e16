/*
 * Switches parts of the screens on and off and passes game events to the tutorial. listenforevent
 * works by being called again until it answers true: the first call opens the log, reportevent
 * fills it, and the match closes it.
 */
#include "game/state/TutorialSwitches.h"

#include <algorithm>

void TutorialSwitches::showall() {
    auto& s = state();
    s.show_statusbar = s.show_endturn = s.show_flee = s.show_enemymovepreview = true;
    s.show_playerstats = s.show_floorcounter = s.show_levelupinfo = s.show_equipmentbutton = true;
}

void TutorialSwitches::hideall() {
    auto& s = state();
    s.show_statusbar = s.show_endturn = s.show_flee = s.show_enemymovepreview = false;
    s.show_playerstats = s.show_floorcounter = s.show_levelupinfo = s.show_equipmentbutton = false;
}

void TutorialSwitches::reportevent(const std::string& event) {
    // Events reported while nobody listens are dropped.
    if (state().waitingforevent) state().eventlog.push_back(event);
}

bool TutorialSwitches::listenforevent(const std::string& event) {
    auto& s = state();
    s.waitingforevent = true;
    if (std::find(s.eventlog.begin(), s.eventlog.end(), event) == s.eventlog.end()) return false;
    // Other events logged meanwhile go as well, so the next listen starts with an empty log.
    clearevents();
    return true;
}

void TutorialSwitches::clearevents() {
    state().eventlog.clear();
    state().waitingforevent = false;
}
