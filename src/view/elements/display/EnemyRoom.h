#pragma once

namespace elements {

class Fighter;

// The room the enemy stands in at a fight: the stage's top right corner over the board's top
// row and, when the board leaves it, the band of the wall right of the board, where it stands
// taller. Its figure is right-aligned in that room, its head clear of the stage's top (in the
// band below the top bunting's points, which it touched), and is
// fitted again whenever the board's width changes the room.
class EnemyRoom {
public:
    // The enemy's resting place, this far left of the stage's right edge.
    static constexpr double REST = 1343;
    // In logical units from the enemy's resting place: the right side of the room, far enough
    // short of the stage's edge that the figure's idle sway, its soft edges and its motions
    // stay on the screen; the top of the body's drawn box over the board (where a board as
    // wide as the stage leaves no band) and in the band, where the figure grows taller and so
    // reaches further above its box; the least and the most width of a band the enemy stands
    // in (before the cards are dealt there is no board, and the figure keeps the size the
    // widest band gives it), the tallest it stands there, and its gap to the board, wide enough
    // that its pedestal stands clear of the cards.
    static constexpr double RIGHT = REST - 66, TOPHEAD = 63, BANDHEAD = 150;
    static constexpr double LEASTBAND = 360, MOSTBAND = 1050, BANDHEIGHT = 585, BANDGAP = 45;

    // Fits f's figure to the room a board ending at boardright (logical x) leaves it; a
    // figure of unmeasured size keeps its place.
    static void fit(Fighter& f, double boardright);
    // Whether f stands in the band right of the board, lower than the board's top.
    static bool inband(const Fighter& f);
    // The line the enemy's feet stand on over the board, in logical y.
    static double boardfeet(const Fighter& f);
};

} // namespace elements
