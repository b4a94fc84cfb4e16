#pragma once

#include <memory>

namespace elements {
class Fighter;
}

// The monster's moves until the enemy AI exists (enemy AI: ai.MonteCarloTreeSearchAI):
// each die, in pool order, goes into the first card slot that takes it; every filled
// card (also one whose slots need no die) and every countdown card whose count ran out is
// then used, the stolen card too. It thinks for one frame and always ends the turn.
class EnemyAIStandin {
public:
    static void restart() {}
    static bool think() { return true; }
    // Plays the moves; false while the used cards are still flying.
    static bool execute(const std::shared_ptr<elements::Fighter>& monster,
                        const std::shared_ptr<elements::Fighter>& player);
    static constexpr bool endturn = true;
    // The placement rule, shared with scripted players: true when a die was placed.
    static bool placedice(elements::Fighter& f);
    // True when a card was used.
    static bool usefilledcards(const std::shared_ptr<elements::Fighter>& actor,
                               const std::shared_ptr<elements::Fighter>& target);
    static bool animating(const elements::Fighter& f);
};
