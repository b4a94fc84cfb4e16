#pragma once

namespace elements {

class Fighter;

// The fighter's bar at the screen's edge outside a fight: portrait, name or level, hit
// points, gold and dice, or the monster party's count.
class FighterStatusbar {
public:
    static void showstatusbarstats(Fighter& f, double position, double x = 0, double y = 0,
                                   bool showlevel = false);
    static void monstermode_showstatusbar(Fighter& f, double position, double x = 0, double y = 0,
                                          bool showlevel = false);
    static void showstatusbaricon(Fighter& f, double position, double x = 0, double y = 0,
                                  bool showlevel = false);
};

} // namespace elements
