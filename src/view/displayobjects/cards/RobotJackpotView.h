#pragma once

namespace elements {
class Equipment;
}

namespace displayobjects {

class EquipmentPanel;
class LumenkitSprite;

// The robot cards' face while a jackpot's rewards are chosen: the yellow panel, the star
// title with the count of further rewards and one button per reward. Taking one counts the
// bonus down; the last one clears the rewards and sends the card off the screen.
class RobotJackpotView {
public:
    // The yellow panel sized to the card at (x, y).
    static void drawpanel(LumenkitSprite& jackpotpanel, const elements::Equipment& e, double x,
                          double y);
    // The whole view on a built face; echo runs the "jackpot" echo scripts on a reward.
    static void draw(EquipmentPanel& face, LumenkitSprite& jackpotpanel, elements::Equipment& e,
                     double x, double y, bool echo);
};

} // namespace displayobjects
