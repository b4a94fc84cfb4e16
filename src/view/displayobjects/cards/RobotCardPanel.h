#pragma once

#include "displayobjects/cards/EquipmentPanel.h"

namespace elements {
class Fighter;
}

namespace displayobjects {

// The robot's skill cards: the calculate panel titled with the card's name and the card's own
// prints and, while a jackpot's rewards are chosen (roll_jackpot 2), the yellow jackpot view
// in place of the card's face.
class RobotCardPanel : public EquipmentPanel {
public:
    ~RobotCardPanel() override;

    void create(int colour, Card& e) override;
    void paneldraw(Card& e, double x, double y, double alpha = 1.0) override;
    void jackpotpaneldraw(Card& e, double x, double y);
    void draw(Card& e, double x, double y, double alpha = 1.0) override;
    void remove() override;

    // The x of the face's middle column for a card at x.
    static int centre(const Card& e, double x);

    Prints robottextfield;
    Sprite jackpotpanel;

protected:
    // prints: how many the face keeps in robottextfield; echo: taking a jackpot's reward runs
    // the "jackpot" echo scripts.
    RobotCardPanel(std::size_t prints, bool echo);

    // The parts only this card has, built with the shared ones.
    virtual void buildface(Card& e) = 0;
    // The card's face over its panel while no jackpot is collected; robot is the player or
    // null.
    virtual void drawface(Card& e, double x, double y, const elements::Fighter* robot) = 0;
    // The panel at (x, y); alpha left out keeps the panel's own.
    void drawpanelat(Card& e, double x, double y, std::optional<double> alpha);
    // A sprite of the images as frames, with the screen's alignment.
    static Sprite framed(std::initializer_list<const char*> images);
    // Placed with the screen's alignment of this frame.
    static void at(LumenkitSprite& s, double x, double y);
    static void takedown(Prints& prints);

private:
    const std::size_t prints;
    const bool echo;
};

} // namespace displayobjects
