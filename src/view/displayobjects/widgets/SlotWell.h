#pragma once

#include <string>

namespace displayobjects {

// A framed dark well sunk in a board: where a list's rows or a chosen fighter will stand, so
// the room they leave reads as kept for them, not as a board left bare. Drawn with the art's
// pooled rectangles by id.
class SlotWell {
public:
    static constexpr double RIM = 8;
    static constexpr int RIMCOLOUR = 0x8A7AB0, WELLCOLOUR = 0x16121F;
    static void show(const std::string& id, double x, double y, double width, double height);
    static void remove(const std::string& id);
};

} // namespace displayobjects
