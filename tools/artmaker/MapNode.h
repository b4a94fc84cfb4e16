#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The map's node under what a node holds, made of its area's own stuff (a flagstone, a tree
// stump, a disc of ice, a podium, ...) seen from above at the map's slant: a top face for
// the icons to stand on, the thickness of its side below it and, in the pre-layer, the soft
// shadow it casts. The hovered one is the same with a ring of the area's light.
class MapNode {
public:
    // The name picks the area and which of the three ("spot2" the shadow, "spothighlight").
    static void paint(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
