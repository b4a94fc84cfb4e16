#pragma once

#include <optional>

#include "elements/dungeon/GraphNode.h"

namespace elements {

// One node on the map drawn: its spot, its content graphic and its hover text, in the
// display objects the node keeps (made when it is first drawn).
class GraphNodeView {
public:
    using Style = GraphNode::Style;

    static GraphNode::Parts& display(GraphNode& node);
    static void drawprelayer(GraphNode& node, Style style, double xoffset, double yoffset);
    static void drawellipse(GraphNode& node, Style style, bool hovered, double xoffset,
                            double yoffset);
    static void drawfeaturegraphic(GraphNode& node, double xoffset, double yoffset);
    static void drawdetailstext(GraphNode& node, bool hovered, double xoffset, double yoffset);
    // Each frame: the content graphic's animation.
    static void animate(GraphNode& node);
    // Takes the display objects off the screen, keeping them.
    static void decompose(GraphNode& node);
};

} // namespace elements
