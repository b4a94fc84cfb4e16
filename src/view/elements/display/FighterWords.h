#pragma once

#include <cstdint>

namespace elements {

class Fighter;

// The boxes of a monster's first and last words, and the player's replies in the final
// boss's opening, shown one box after another as each finishes.
class FighterWords {
public:
    static void showfirstandlastwords(Fighter& f, std::int32_t align = -300000);
    // The words' boxes leave the screen with their sound markers.
    static void disposetextboxes(Fighter& f);
};

} // namespace elements
