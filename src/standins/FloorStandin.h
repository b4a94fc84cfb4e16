#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/dungeon/DungeonBlockType.h"

namespace elements::templates {
class FighterTemplate;
}

// A map node of a floor, until the dungeon map exists: where the map connectors draw it and
// what it holds.
struct GraphNodeStandin {
    double x = 0, y = 0;
    std::vector<GraphNodeStandin*> connections;
    elements::DungeonBlockType type = elements::DungeonBlockType::EMPTY;
    // The fighter of an enemy node, and whether it is the super variant.
    std::shared_ptr<elements::templates::FighterTemplate> enemytemplate;
    bool enemyissuper = false;
    // A chest's item, or a booster pack's items joined by ",".
    std::string item;
};

// A floor as the map connectors read it: its style, its nodes and where its map is drawn.
struct FloorStandin {
    int style = 0;
    std::vector<std::unique_ptr<GraphNodeStandin>> nodes;
    int camerax = 0, cameray = 0;
    // Links two nodes both ways, once.
    static void connect(GraphNodeStandin& a, GraphNodeStandin& b) {
        a.connections.push_back(&b);
        b.connections.push_back(&a);
    }
};
