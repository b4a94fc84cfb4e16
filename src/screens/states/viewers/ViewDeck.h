#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "states/viewers/Carousel.h"
#include "states/viewers/ViewerScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class Card;
}

namespace states {

// The jester's deck as one row of cards, one centred at a time, and the three deck
// services done on the centred card: copy, destroy and upgrade, each once per visit.
class ViewDeck : public ViewerScreen<ViewDeck> {
public:
    // The row's mode is "viewdeck", "copyshop", "delete_complete", ...; leaving goes back
    // to "dungeon" or "shop".
    struct State : Carousel {
        std::string selectedcardname;
        std::shared_ptr<elements::Card> upgradedcard; // the preview while confirming
        std::shared_ptr<displayobjects::LumenkitSprite> finalebacking;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewDeck".
    static const dyn::Class& reflection();

    // Records the mode and where leaving goes; the caller switches to the screen.
    static void open(const std::string& viewtype, const std::string& returnscene);

    static void reset();
    static void screeninit();
    static void updateframe();
    static void disposecontent();

    // The card services act on: the one the row is moving to, within the deck.
    static std::shared_ptr<elements::Card> chosencard();

private:
    static void drawtitle();
    static void drawconfirmation();
    static void drawrow();
    static void drawfinalepanel(double x, double y, double width);
    static void drawservice();
    static void drawbottom();
    static void copy();
    static void destroy();
    static void confirmupgrade();
    static void leave(bool service);
};

} // namespace states
