/*
 * Draws one die in a fixed order: face or flash, then overlay, then burn cost. Nothing is drawn
 * while the screen's dice display is off.
 */
#include "elements/display/DieView.h"

#include <string>

#include "displayobjects/cards/DiceGraphic.h"
#include "elements/dice/Dice.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"

namespace elements {

void DieView::draw(Dice& die) {
    if (!Screen::state().enabledisplay_dice) return;
    auto& g = displayobjects::DiceGraphic::of(die);
    // A flash replaces the face for the frame, and dicealpha is not applied to it here.
    if (die.flash > 0) {
        g.drawframe(die, displayobjects::DiceGraphic::FLASH);
    } else {
        if (die.consumed || die.dicealpha != 1.0) g.set_alpha(die.dicealpha);
        g.draw(die);
    }
    // The overlay and the cost line both start from this shaken corner, so they move together.
    const double left = die.x + die.shakex, top = die.y + die.shakey;
    if (die.showoverlayimage && die.overlayimage_animate > 0)
        g.drawoverlay(left + die.overlayimage_xoff, top + die.overlayimage_yoff,
                      die.overlayimage_frame);
    if (die.burn && g.burntext)
        g.drawburncost(left + 120, top + 228,
                       MyLocale::translate("Cost [heart]") +
                           std::to_string(Rules::state().burningdicecost));
}

} // namespace elements
