#pragma once

#include <cstdint>

#include "game/sim/FirstFitController.h"

// A careful player for the simulators: before each placement it searches the turn's dice
// placements and card uses with the enemy's own search, from the player's side, and plays
// the first move of the best line; skills, snaps, requests and limit breaks it presses as
// the first-fit player with skills does. The search counts iterations, never time, and
// rolls its imagined dice from a generator of its own, so a seed plays the same game on
// any machine and the look-ahead never sees the fight's coming rolls.
class SearchController : public FirstFitController {
public:
    static constexpr std::int32_t ITERATIONS = 3000;
    explicit SearchController(std::int32_t iterations = ITERATIONS);

    // One search of the player's turn from where the fight stands; true when it found a
    // move the fight took. Benchmarks call it alone.
    bool searchandplay(const FighterPtr& me, const FighterPtr& foe);

protected:
    bool playdice(const FighterPtr& me, const FighterPtr& foe) override;

private:
    std::int32_t iterations;
    // Searches made, mixed into each search's own seed.
    std::int32_t searches = 0;
};
