#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace displayobjects {
class Print;
}
namespace elements {
class Dice;
}

// What a die's graphic shows besides its face, until the combat display draws dice from
// their art (combat display: displayobjects.DiceGraphic): the status overlay as a small
// box that counts the frames of its kind, and the burning-cost label as a print.
class DiceGraphicStandin : public dyn::Reflected {
public:
    // The die's graphic, made on first use.
    static DiceGraphicStandin& of(elements::Dice& die);

    // The overlay animation of that kind: "fire" and "alternate_fire" have 18 frames, "ice"
    // 27; any other kind keeps the overlay there is.
    void loadoverlay(const std::string& kind);
    // Frames of the loaded overlay; 0 while none is loaded.
    std::int32_t totalframes() const { return overlayframes; }
    void drawoverlay(double x, double y, std::int32_t frame);
    void drawburncost(double x, double y, std::int32_t cost);
    // Takes the overlay and the label off the screen.
    void removeoverlay();

    bool overlayshown = false;
    std::int32_t overlayframe = 0;
    std::string overlaykind;
    std::int32_t overlayframes = 0;
    std::shared_ptr<displayobjects::Print> burntext;
};
