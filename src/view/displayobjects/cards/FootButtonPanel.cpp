#include "displayobjects/cards/FootButtonPanel.h"

#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "elements/equipment/Equipment.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"

namespace displayobjects {

FootButtonPanel::FootButtonPanel() = default;
FootButtonPanel::~FootButtonPanel() = default;

void FootButtonPanel::buildfoot() {
    const auto& s = Screen::state();
    buttonbacking =
        std::make_unique<LumenkitSprite>(s.halign, s.valign, "ui/panels/witch/button_panel");
    // Stretched across the card's foot: at its own size it held only the button's left end,
    // and the reason hung below it.
    buttonbacking->scale9grid(116, 171, 604, 319);
    for (auto* b : {&footbutton, &footbutton_unavailable}) {
        if (*b) (*b)->remove();
        *b = std::make_unique<Button>();
        // Its reason in the readable face: the small one is 8 pixels tall on a 1280 x 720 window.
        (*b)->largereason = true;
    }
}

bool FootButtonPanel::drawfoot(const Card& e, double x, double y, double drop, double height,
                               const FootButton& button) {
    buttonbacking->x = x;
    buttonbacking->y = y;
    buttonbacking->set_width(e.width);
    buttonbacking->set_height(height);
    buttonbacking->draw();
    Gui::moveto(x + std::trunc(e.width * 0.5) - ExtendedGui::state().halfbuttonwidth, y + drop);
    if (!button.open) {
        footbutton->remove();
        footbutton_unavailable->unavailableshow(button.label, button.reason);
        footbutton_unavailable->draw();
        return false;
    }
    footbutton_unavailable->remove();
    return footbutton->showanddraw(button.label, button.colour, button.reason);
}

void FootButtonPanel::remove() {
    if (created) {
        for (auto* b : {&footbutton, &footbutton_unavailable})
            if (*b) {
                (*b)->remove();
                b->reset();
            }
        if (buttonbacking) {
            buttonbacking->remove();
            buttonbacking->dispose();
            buttonbacking.reset();
        }
    }
    EquipmentPanel::remove();
}

} // namespace displayobjects
