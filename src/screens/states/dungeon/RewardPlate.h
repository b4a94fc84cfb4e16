#pragma once

#include <string>

namespace displayobjects {
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace states {

// The plate a lone reward card lies on: the level-up screen shows it and the pick-up screen
// that may follow keeps it, heading and all, so that the one card does not jump between two
// frames. Its heading stands inside it over the card, "Take" a short gap under the card, and
// its foot, with room for the note a full backpack adds under "Take", above the floor's line.
class RewardPlate {
public:
    // The plate's top and its heading's line; a card stands on it from CARDTOP.
    static constexpr double TOP = 330, HEADERY = 372, CARDTOP = 540;
    // The least width: the card, and wide enough to hide the backdrop's walled-up arch behind
    // it, whose pillars showed beside a plate the card's width. Wider lines widen it by MARGIN.
    static constexpr double WIDTH = 1110, MARGIN = 48;
    // "Take" stands this far under the card or its lines.
    static constexpr double TAKEGAP = 36;
    // The plate's foot for "Take" at takerow: under the button and room for a note, down to
    // the arch's feet and above the floor's line; a note shown under "Take" takes it lower.
    static double foot(double takerow, bool note = false);
    // The plate centred on the stage, at least WIDTH wide, from TOP to foot(takerow, note).
    static void draw(displayobjects::LumenkitSprite& plate, double width, double takerow,
                     bool note = false);
    // The heading, translated, over the card.
    static void header(displayobjects::Print& field, const std::string& text);
};

} // namespace states
