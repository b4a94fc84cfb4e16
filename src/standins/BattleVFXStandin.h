#pragma once

#include <set>
#include <string>

namespace elements {

// A fighter's battle-effect player until effects are drawn (combat display:
// elements.BattleVFX): it knows the effect names, plays one at a time for half a second of
// game time and remembers what it played where; nothing is drawn.
class BattleVFXStandin {
public:
    static const std::set<std::string>& supported();

    void play(const std::string& effect, double x, double y);
    bool isplaying() const { return left > 0; }
    void update();
    void draw() {}
    void remove() {}

    std::string name;
    double x = 0, y = 0;
    double left = 0;
    int plays = 0;
};

} // namespace elements
