#pragma once

#include <cstdint>

namespace elements {

class Fighter;

// The fighter's stats in a fight: name, gold, dice, statuses, level or hit points, and the
// limit-break gauge, anchored by the side it is drawn on.
class FighterHud {
public:
    static void showcombatstats(Fighter& f, double anchor, std::int32_t xoff, std::int32_t yoff,
                                std::int32_t mode = 0, bool limit = false);
    static void removestats(Fighter& f);
    // Where the enemy's stats start: the left of its name and bar, the top of its name.
    static double enemystatsleft(const Fighter& f);
    static double enemystatstop(const Fighter& f);
    // The lowest logical y the enemy's stats reach: name, health bar and status line.
    static double enemystatsbottom(const Fighter& f);
};

} // namespace elements
