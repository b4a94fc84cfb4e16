/*
 * Picks card colours by index and draws a die in layers: the die or its flash frame, then the
 * overlay image, then the burn cost.
 */
#include <array>
#include <string>

#include "displayobjects/DiceGraphic.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"

namespace elements {

// Index 1 gives blue; a negative index or one of 12 and above falls back to gray.
std::int32_t Equipment::colourof(std::int32_t index) {
    using lumenkit::Col;
    static constexpr std::array<std::int32_t, 12> colours{
        Col::GRAY, Col::BLUE,  Col::RED, Col::GREEN,  Col::YELLOW, 0x7D3C98,
        0x2FA8A8,  Col::WHITE, 0x7FE8E8, Col::ORANGE, Col::BLACK,  Col::PINK};
    return index >= 0 && index < 12 ? colours[index] : Col::GRAY;
}

void Dice::draw() {
    if (!Screen::state().enabledisplay_dice) return;
    auto& g = displayobjects::DiceGraphic::of(*this);
    // While flashing, the flash frame replaces the normal picture and dicealpha is not applied.
    if (flash > 0) {
        g.drawframe(*this, displayobjects::DiceGraphic::FLASH);
    } else {
        if (consumed || dicealpha != 1.0) g.set_alpha(dicealpha);
        g.draw(*this);
    }
    // Includes the shake, so the overlay and cost move with the die.
    const double left = x + shakex, top = y + shakey;
    if (showoverlayimage && overlayimage_animate > 0)
        g.drawoverlay(left + overlayimage_xoff, top + overlayimage_yoff, overlayimage_frame);
    if (burn && g.burntext)
        g.drawburncost(left + 120, top + 228,
                       MyLocale::translate("Cost [heart]") +
                           std::to_string(Rules::state().burningdicecost));
}

} // namespace elements
