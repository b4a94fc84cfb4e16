/*
 * Switches the low-health warning on and off as the fight's hit points change. lowhealthcheck
 * reads the current state and calls the start or stop method. Both act only when
 * playerlowhealthwarning has to change, so repeated checks do not repeat a sound. With lowhpmusic
 * off, neither does anything.
 */
#include "elements/turns/Fight.h"

#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/state/Audience.h"
#include "game/state/Game.h"

namespace elements {

namespace {

// The enemy's own warning music, by name.
std::string warningsound(const std::string& phase) {
    const auto m = Fight::monster();
    if (!m) return "";
    if (m->name == "Jester") return "lowhealthjester_" + phase;
    if (m->name == "Ziza Rava") return "lowhealthzizarava_" + phase;
    return "lowhealth_" + phase;
}

void play(const std::string& phase) {
    // Without a monster the event is empty and nothing plays, though the caller has already
    // changed the flag.
    if (const std::string event = warningsound(phase); !event.empty()) Game::sfx(event);
}

} // namespace

void Fight::lowhealthcheck() {
    const bool party = Rules::state().monstermode;
    const auto p = player();
    const auto m = monster();
    const bool running = !state().commandqueue.empty();
    if (!running || !p || !m) {
        // The party mode keeps the warning between its members' fights.
        if (running || !party) stoplowhealthwarning();
        return;
    }
    // Either limit is enough: 9 of 40 is low by share (0.225), 6 of 20 by the fixed bound, and 7
    // of 28 by neither, as 0.25 is not below 0.25.
    const bool low = p->maxhp > 0 && (double(p->hp) / double(p->maxhp) < 0.25 || p->hp < 7);
    if (low && p->hp > 0 && m->hp > 0)
        startlowhealthwarning();
    else if (!(party && p->hp == 0))
        stoplowhealthwarning();
}

void Fight::startlowhealthwarning() {
    State& s = state();
    if (!Rules::state().lowhpmusic || s.playerlowhealthwarning) return;
    Audience::lowhealthhit();
    s.playerlowhealthwarning = true;
    play("start");
}

void Fight::stoplowhealthwarning() {
    State& s = state();
    if (!Rules::state().lowhpmusic || !s.playerlowhealthwarning) return;
    s.playerlowhealthwarning = false;
    play("end");
}

} // namespace elements
