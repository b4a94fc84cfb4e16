#pragma once

namespace elements {

// The band of the fight's board that holds up to COLUMNS columns of cards, in logical units:
// right of the hero's frame and left of the enemy's room, so that the enemy and its health
// box stand in one place whichever hero fights and however many columns its board takes.
struct BoardBand {
    static constexpr int COLUMNS = 3;
    static constexpr double PITCH = 870, CARDWIDTH = 792;
    static constexpr double LEFT = 540, RIGHT = LEFT + (COLUMNS - 1) * PITCH + CARDWIDTH;
};

} // namespace elements
