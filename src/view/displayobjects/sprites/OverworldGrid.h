#pragma once

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/widgets/DrawImage.h"
#include "elements/dungeon/Floor.h"

namespace displayobjects {

// The connector lines between linked nodes of a floor's map: one piece of the overworld
// sprite atlas per link, at the midpoint of the two nodes, chosen by the link's direction.
class OverworldGrid {
public:
    void generate(const elements::Floor& floor, double ox, double oy);
    void addpieces(const elements::GraphNode& node, double ox, double oy);
    void addpiece(double x, double y, int kind, const std::string& name);
    void draw();
    void remove();
    void dispose();

    bool created = false;
    std::vector<std::unique_ptr<DrawImage>> pieces;
    std::string linetype;
};

} // namespace displayobjects
