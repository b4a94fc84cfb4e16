#pragma once

#include <string>

namespace displayobjects {

// A well sunk in a board: where a list's rows or a chosen picture will stand, so the room they
// leave reads as kept for them, not as a board left bare. Drawn as the game's own inked and
// riveted backing plate, pooled by id, where a faint lavender line read as a debug box.
class SlotWell {
public:
    // The plate's border: what stands in the well keeps this far inside its edge.
    static constexpr double RIM = 8;
    static void show(const std::string& id, double x, double y, double width, double height);
    static void remove(const std::string& id);
};

} // namespace displayobjects
