#pragma once

#include "elements/display/EnemyLedge.h"

namespace elements {

class Fighter;

// The Enemy Moves button's plate: under its caption a row of small cards, one in the colour of
// each card the foe holds for its turn, each named under it, and the arrow that lifts them into
// view. The player reads which moves are coming before opening them; the whole plate is the
// button, wider as the foe holds more cards.
class EnemyMovesHint {
public:
    // In logical units: the narrowest plate's box, its left side clear of the tutorial's box
    // that points at it; the arrow image's width. The bottom leaves two lines of names above
    // the board's top.
    static constexpr double LEFT = 1590, TOP = 90, RIGHT = 2130, BOTTOM = 432, ARROW = 185;
    // A small card's size and top, the widest column a card and its name take, the gap before
    // the arrow.
    static constexpr double CARDW = 132, CARDH = 150, CARDTOP = 182, COLUMN = 228, ARROWGAP = 30;
    static constexpr double CAPTIONMARGIN = 30;
    // The plate widens to the right only, the tutorial's box beside its left side, and stops
    // this far short of the foe's plate, or at MOSTRIGHT before that plate is placed.
    static constexpr double FOEGAP = 30, MOSTRIGHT = 2400;

    // The plate for a row of count cards.
    static EnemyLedge::Box plate(int count = 0);
    // The caption's middle, over the plate's.
    static double captionx(int count = 0);
    // The caption's widest line, inside the plate's rims with a margin: a long one shrinks.
    static double captionroom(int count = 0);
    // How many of the foe's cards the plate shows.
    static int shown(const Fighter& foe);
    // Where the arrow's image stands left for a row of count cards.
    static double arrowx(int count);
    // The foe's cards in a row left of the arrow, over the plate's stone lit while the pointer
    // is on it; the small cards a shorter row no longer needs are taken off.
    static void showcards(const Fighter& foe, double alpha, bool lit);
    static void remove();
};

} // namespace elements
