#pragma once

#include <cstdint>
#include <memory>

#include "dyn/Reflected.h"

namespace displayobjects {
class Print;
}
namespace elements {
class Dice;
}

// What a die's graphic shows besides its face, until the combat display draws dice from
// their art (combat display: displayobjects.DiceGraphic): the status overlay as a small
// box and the burning-cost label as a print.
class DiceGraphicStandin : public dyn::Reflected {
public:
    // The die's graphic, made on first use.
    static DiceGraphicStandin& of(elements::Dice& die);

    void drawoverlay(double x, double y, std::int32_t frame);
    void drawburncost(double x, double y, std::int32_t cost);
    // Takes the overlay and the label off the screen.
    void removeoverlay();

    bool overlayshown = false;
    std::int32_t overlayframe = 0;
    std::shared_ptr<displayobjects::Print> burntext;
};
