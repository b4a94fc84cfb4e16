#pragma once

#include <functional>

namespace elements {

class Floor;
class GraphNode;

// The floor's drawing on the dungeon screen, installed by the screens (the view draws the
// nodes): the floor and its scripts ask for it by name. An unset one draws nothing.
struct FloorDrawingHooks {
    using Draw = std::function<void(Floor&)>;
    Draw precompose, compose, decompose, regenerategrid;
    // Each frame: the node's content graphic plays on.
    std::function<void(GraphNode&)> animatenode;

    static FloorDrawingHooks& current();
};

} // namespace elements
