/*
 * Stands in for a map fight by recording the visit and clearing the node at once.
 */
#include "standins/MapScreenStandin.h"

#include "elements/dungeon/GraphNode.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"

MapScreenStandin::State& MapScreenStandin::state() {
    static State s;
    return s;
}

void MapScreenStandin::startcombat(const std::shared_ptr<elements::Fighter>& enemy,
                                   const std::shared_ptr<elements::GraphNode>& node) {
    record({"Combat", "startcombat", enemy ? enemy->name : "", nullptr});
    // Set before the clearing call, which is given no node and so depends on shared game state.
    Game::state().activenode = node;
    Game::removeandclearfog();
}

void MapScreenStandin::record(Visit visit) { state().visits.push_back(std::move(visit)); }
