#pragma once

#include <memory>

#include "displayobjects/cards/FootButtonPanel.h"

namespace displayobjects {

// The spellbook character's skill card: a grey panel titled "Spellbook" with the "Throw
// Dice" button at its foot. The spells are drawn over it by the spellbook; this card draws
// only its panel, title, button and its shocked form.
class WitchSpellbookPanel : public FootButtonPanel {
public:
    // "displayobjects.WitchSpellbookPanel".
    static const dyn::Class& reflection();

    WitchSpellbookPanel();
    ~WitchSpellbookPanel() override;

    void create(int colour, Card& e) override;
    void paneldraw(Card& e, double x, double y, double alpha = 1.0) override;
    void draw(Card& e, double x, double y, double alpha = 1.0) override;
    // The panel and title only, for the viewers.
    void inventorydraw(Card& e, double x, double y, double alpha = 1.0);
    void drawshock(Card& e, double x, double y) override;
    void remove() override;

    // Covers the button backing while shocked.
    Sprite extrashockimg;

    // The card's box reaches up over the enemy's feet, so its art starts lower: the grey
    // backing's top, below the card's top edge.
    static constexpr int BACKINGTOP = 180;
    // The button backing's height at the card's foot.
    static constexpr int FOOT = 270;
    // The spell rows below the title, fitting six above the foot.
    static constexpr int FIRSTROW = BACKINGTOP + 72;
    static constexpr int ROWSTEP = 124;

protected:
    void endshock() override;

private:
    void drawthrowdice(Card& e, double x, double y);
};

} // namespace displayobjects
