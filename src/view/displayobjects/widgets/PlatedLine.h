#pragma once

#include <string>

namespace displayobjects {

// A line in the display face centred on the game's framed plate, the plate sized to the line
// and shown each frame under an id of the widget pools: a count or a heading set on whatever
// the stage shows there reads as part of the game, not as a bare box or loose text.
class PlatedLine {
public:
    // The line's room inside the plate's rim, in stage units.
    static constexpr double PADX = 84, PADY = 36;
    // The plate's height for a line of the display face.
    static double height(const std::string& line);
    // The line with mid its centre and top the plate's top edge.
    static void show(const std::string& id, double mid, double top, const std::string& line);
};

} // namespace displayobjects
