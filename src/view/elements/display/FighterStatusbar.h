#pragma once

#include <string>

namespace displayobjects {
class Print;
}

namespace elements {

class Fighter;

// The fighter's bar at the screen's edge outside a fight: portrait, name or level, hit
// points, gold and dice, or the monster party's count.
class FighterStatusbar {
public:
    static void showstatusbarstats(Fighter& f, double position, double x = 0, double y = 0,
                                   bool showlevel = false);
    // Without partyline the party's count is left to the screen (the party viewer's counter).
    static void monstermode_showstatusbar(Fighter& f, double position, double x = 0, double y = 0,
                                          bool showlevel = false, bool partyline = true);
    static void showstatusbaricon(Fighter& f, double position, double x = 0, double y = 0,
                                  bool showlevel = false);
    // The bar's rows below the top of its band: the health bar's middle, the counts'.
    static constexpr double UPPERROW = 78, LOWERROW = 163;
    // A line of the bar in its face, its middle on a row: every bar's text stands on one. Given
    // room, a longer line shrinks to it.
    static void printonrow(displayobjects::Print& p, double x, double row, const std::string& text,
                           int align, double room = 0);
};

} // namespace elements
