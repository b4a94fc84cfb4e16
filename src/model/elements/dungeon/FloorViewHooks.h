#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace elements {

class Floor;
class GraphNode;

// What the floor asks of the dungeon screen's view: its drawing (the floor and its scripts ask
// for it by name), the player's figure, the pointer and the fades. The screens install the
// handlers; unset, nothing is drawn, there is no figure, the pointer is at 0, 0 and nothing
// fades.
struct FloorViewHooks {
    using Draw = std::function<void(Floor&)>;
    Draw precompose, compose, decompose, regenerategrid;
    // Each frame: the node's content graphic plays on.
    std::function<void(GraphNode&)> animatenode;
    // The player's figure on the map: its pose (none without a figure), a new pose, idle.
    std::function<std::optional<int>()> figurepose;
    std::function<void(int pose)> posefigure;
    std::function<void()> idlefigure;
    // The pointer in logical units.
    std::function<std::pair<double, double>()> pointer;
    // A fade runs: the map takes no click.
    std::function<bool()> fading;

    static FloorViewHooks& current();
};

} // namespace elements
