/*
 * Writes floors as plain text: a header line for the floor, then a line for each node that is not
 * invisible. Nodes are named by their index in the floor's list, and the start, the stairs and the
 * links use the same numbers, so a link can be followed by eye.
 */
#include "elements/dungeon/FloorDump.h"

#include <cmath>

#include "elements/templates/FighterTemplate.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// Rounds to the nearest whole number, halves away from zero: 12.5 gives 13.
std::string number(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// Gives "-" for a null pointer or a node outside this floor, which is how a missing start or
// stairs shows up.
std::string indexof(const Floor& floor, const GraphNode* node) {
    for (std::size_t i = 0; i < floor.nodes.size(); ++i)
        if (floor.nodes[i].get() == node) return std::to_string(i);
    return "-";
}

// The text brings its own leading space, so a node with nothing to tell adds nothing to its line.
// A super enemy reads " Super " and its name.
std::string content(const Floor& floor, const GraphNode& node) {
    switch (node.type) {
    case Kind::ENEMY:
    case Kind::TEAMMATE:
        return node.enemytemplate
                   ? " " + std::string(node.enemyissuper ? "Super " : "") + node.enemytemplate->name
                   : "";
    case Kind::ITEM:
    case Kind::BOOSTERPACK: return " " + node.item;
    case Kind::SHOP: {
        std::string out;
        if (auto shop = floor.getshop(&node))
            for (const std::string& item : shop->items) out += " " + item;
        return out;
    }
    default: return "";
    }
}

} // namespace

std::string FloorDump::describe(const Floor& floor) {
    std::string out = "floor " + std::to_string(floor.depth) + " style " +
                      (floor.style ? std::string(RoverorAtyles::name(*floor.style)) : "none") +
                      " theme " + floor.theme + " template " + floor.templatename + " camera " +
                      std::to_string(floor.camerax) + "," + std::to_string(floor.cameray) +
                      " start " + indexof(floor, floor.playerstartposition.get()) + " stairs " +
                      indexof(floor, floor.findnode(Kind::STAIRS).get()) + "\n";
    for (std::size_t i = 0; i < floor.nodes.size(); ++i) {
        const GraphNode& node = *floor.nodes[i];
        // Skipped nodes still use up their index, so the printed numbers may have gaps and a link
        // may name a node without a line.
        if (node.type == Kind::INVISIBLE) continue;
        out += "  " + std::to_string(i) + " " + std::string(DungeonBlockTypes::name(node.type)) +
               content(floor, node) + " at " + number(node.x) + "," + number(node.y) + " links";
        for (const GraphNode* n : node.connections) out += " " + indexof(floor, n);
        out += "\n";
    }
    return out;
}

// The pointers must not be null, as each one is dereferenced.
std::string FloorDump::describe(const std::vector<Floor::Ptr>& floors) {
    std::string out;
    for (const auto& f : floors) out += describe(*f);
    return out;
}

} // namespace elements
