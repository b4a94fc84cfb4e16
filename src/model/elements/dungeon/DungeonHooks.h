#pragma once

#include <functional>

#include "elements/dungeon/NodeAction.h"

namespace elements {

// What the run asks of the floor screen, answered by the screens' installer; an unset hook
// does nothing. Outlives every reset of the run.
struct DungeonHooks {
    // Before a new dungeon is built: the old map's picture is freed and fight mode left.
    std::function<void()> clearscreen;
    // A style change while walking: the floor screen is built anew.
    std::function<void()> rebuildscreen;

    // A fight is won: the level-up screen's end of the fight.
    std::function<void()> winfight;

    // The run is lost with a report to show: the game-complete screen opens on it.
    std::function<void()> losegame;

    // What a node holds, to open on the floor screen.
    std::function<void(const NodeAction&)> opennode;

    static DungeonHooks& current();
};

} // namespace elements
