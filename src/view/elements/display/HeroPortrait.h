#pragma once

#include <memory>

namespace displayobjects {
class LumenkitSprite;
}

namespace elements {

class Fighter;

// The hero's portrait in a fight: a frame in the bottom left corner with the whole hero
// standing in it. The frame reaches up over the hero's place unless a card of the board comes
// down over its column; then it starts under that card, shorter, and the hero stands smaller
// in it, so that neither covers the other.
class HeroPortrait {
public:
    // Where the frame stands (stage units) and how large the hero is drawn in it.
    struct Spot {
        double x, top, bottom, scale;
    };
    // The spot beside the hero's place, under the cards of its board when they are shown.
    static Spot spot(const Fighter& hero, bool cardsshown);
    // The frame at spot, then the hero in it, xoff aside (as the limit break moves it).
    static void show(Fighter& hero, displayobjects::LumenkitSprite& frame, const Spot& spot,
                     double xoff);
    // The frame's picture, sized as the frame stands at its tallest.
    static std::shared_ptr<displayobjects::LumenkitSprite> makeframe();
};

} // namespace elements
