#pragma once

#include <memory>
#include <string>

#include "displayobjects/cards/EquipmentPanel.h"

namespace displayobjects {

class Button;

// A skill card with one button on a backing at its foot: the button shows pressable while
// its action is open, else closed, never both at once.
class FootButtonPanel : public EquipmentPanel {
public:
    ~FootButtonPanel() override;

    void remove() override;

    Sprite buttonbacking;
    std::unique_ptr<Button> footbutton, footbutton_unavailable;

protected:
    // What the foot's button says and whether it can be pressed this frame.
    struct FootButton {
        std::string label;
        int colour = 0;
        std::string reason;
        bool open = false;
    };

    FootButtonPanel();

    // The backing and a fresh pair of buttons.
    void buildfoot();
    // The backing as wide as the card and height tall with its top at (x, y), then the button
    // centred across the card, drop below the backing's top; true when it is pressed.
    bool drawfoot(const Card& e, double x, double y, double drop, double height,
                  const FootButton& button);
};

} // namespace displayobjects
