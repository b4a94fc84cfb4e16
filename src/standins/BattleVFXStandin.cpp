/*
 * Remembers the effect last played and where, and holds a timer that update counts down while
 * isplaying reads it.
 */
#include "standins/BattleVFXStandin.h"

#include "game/app/BuildConfig.h"
#include "game/state/Game.h"

namespace elements {

const std::set<std::string>& BattleVFXStandin::supported() {
    static const std::set<std::string> names = {"attack_light", "attack_medium", "attack_large",
                                                "attack_huge", "beartransform"};
    return names;
}

void BattleVFXStandin::play(const std::string& effect, double atx, double aty) {
    name = effect;
    x = atx;
    y = aty;
    left = 0.5;
    ++plays;
}

void BattleVFXStandin::update() {
    // At speed 2 the half second is used up after 0.25 seconds of deltatime.
    if (left > 0) left -= Game::state().deltatime * BuildConfig::state().speed;
}

} // namespace elements
