#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "elements/dungeon/FloorStyle.h"

namespace kit::display {
class Image;
class Texture;
} // namespace kit::display

namespace displayobjects {

// Ambient motion over an area's backdrop, so that a screen that waits for the player still
// lives: snow falls on ice and mountains, embers rise from a volcano, fireflies wander the
// jungle and the forest, bubbles rise in the grotto, dust drifts in halls and libraries. A
// mote's place is a function of the program clock and its number, with no random draw: a
// seeded run shows the same frames and the game's generator is left alone.
class AmbientMotes {
public:
    static constexpr int COUNT = 24;

    struct Mote {
        double x = 0, y = 0; // its middle, in stage units
        double size = 0;     // across, in stage units
        double alpha = 0;
        std::uint32_t rgb = 0xFFFFFF;
    };
    // The motes of an area at a clock reading, on a stage of that size; none for an area
    // with moving scenery of its own.
    static std::vector<Mote> at(elements::FloorStyle area, std::int64_t ms, double width,
                                double height);

    // Places and draws the area's motes at the clock reading, above the stage's bottom
    // share that is left out (a bar's); takes them off for an area with none.
    void draw(elements::FloorStyle area, std::int64_t ms, double leaveout = 0);
    void remove();
    void dispose();

private:
    std::shared_ptr<kit::display::Texture> dot;
    std::vector<std::shared_ptr<kit::display::Image>> images;
};

} // namespace displayobjects
