#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class LumenkitSprite;
class Statusbar;
} // namespace displayobjects
namespace elements {
class Card;
}

namespace states {

// The jester's deck as one row of cards, one centred at a time, and the three deck
// services done on the centred card: copy, destroy and upgrade, each once per visit.
class ViewDeck : public GameScreen<ViewDeck> {
public:
    struct State {
        std::string returnscene; // "dungeon" or "shop"
        std::string selectedcardname;
        std::string viewtype; // the mode: "viewdeck", "copyshop", "delete_complete", ...
        std::shared_ptr<elements::Card> upgradedcard; // the preview while confirming
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::LumenkitSprite> finalebacking;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        int deckyoffset = 0;
        int controlsyoffset = 0;
        double actualscrollposition = 0; // the card drawn at the centre, fractional in motion
        double targetscrollposition = 0;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewDeck".
    static const dyn::Class& reflection();

    // Records the mode and where leaving goes; the caller switches to the screen.
    static void open(const std::string& viewtype, const std::string& returnscene);

    static void init() { reset(); }
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    static void localresize() {}

    // The card services act on: the one the row is moving to, within the deck.
    static std::shared_ptr<elements::Card> chosencard();

private:
    static void drawbackground();
    static void drawtitle();
    static void drawconfirmation();
    static void drawrow();
    static void drawfinalepanel(double x, double y, double width);
    static void drawservice();
    static void drawnavigation();
    static void drawbottom();
    static void copy();
    static void destroy();
    static void confirmupgrade();
    static void leave(bool service);
};

} // namespace states
