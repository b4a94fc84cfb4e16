#pragma once

namespace elements {

class Floor;

// A floor's nodes drawn on the dungeon screen: the pre-layer spots; then every spot, every
// content graphic and every hover text, each pass in node order, the node under the
// pointer hovered.
class FloorView {
public:
    static void precompose(Floor& floor);
    static void compose(Floor& floor);
    // The hovered node's words, after the hero so that a figure on the node above never hides
    // them.
    static void labels(Floor& floor);
    static void decompose(Floor& floor);
};

} // namespace elements
