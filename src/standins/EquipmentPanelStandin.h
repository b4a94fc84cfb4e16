#pragma once

namespace elements {
class Equipment;
}

// The character card faces the combat display has not built yet, drawn on the card's own
// panel: the robot calculate card's jackpot choice, which the request card shows too (combat
// display: displayobjects.RobotCalculatePanel) and the spellbook's panel and title in the viewers
// (combat display: displayobjects.WitchSpellbookPanel.inventorydraw).
class EquipmentPanelStandin {
public:
    // A skill card's face: the jackpot's rewards once granted, else the card's plain face.
    static void drawspecial(elements::Equipment& card, double x, double y, double alpha);
    // The jackpot's rewards, one button each; taking one runs the echo scripts when echo is
    // set (the calculate card's, not the request card's).
    static void drawjackpot(elements::Equipment& card, double x, double y, double alpha, bool echo);
    // The spellbook's panel and its title "Spellbook".
    static void inventorydraw(elements::Equipment& card, double x, double y);
};
