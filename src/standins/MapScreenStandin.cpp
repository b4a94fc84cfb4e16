#include "standins/MapScreenStandin.h"

#include "elements/dungeon/Floor.h"

MapScreenStandin::State& MapScreenStandin::state() {
    static State s;
    return s;
}

void MapScreenStandin::open(Visit visit, elements::Floor& floor, elements::GraphNode& node) {
    record(std::move(visit));
    floor.clearnode(node);
}

void MapScreenStandin::record(Visit visit) { state().visits.push_back(std::move(visit)); }
