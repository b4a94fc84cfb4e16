#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedAESprite;
class AnimatedBackground;
class CutsceneSprite;
class FillRect;
class LumenkitSprite;
class Textbox;
} // namespace displayobjects
namespace elements {
class ExtendedTextureAtlas;
}
namespace utils {
class Point;
}

namespace states {

// The finale's hero choice: the six heroes as one line-up over the boss scenery, the one
// under the pointer lit; a click picks it, the hero speaks its finale words, then the rules
// slide in with "Back" and "Start", which begins the party run on the map.
class FinaleCharacterSelection : public GameScreen<FinaleCharacterSelection> {
public:
    static constexpr double RADIUS = 355;
    static constexpr double WAIT = 0.5, SLIDE = 0.25;
    // What the screen shows: the line-up, the line-up fading out, the hero alone, the hero
    // speaking, the rules.
    enum Phase : std::int32_t { CHOOSING, CHOSEN, ENTERING, SPEAKING, RULES };

    struct State {
        std::int32_t characterselection = 0;
        std::int32_t textboxprogress = 0;
        std::int32_t phase = CHOOSING;
        std::int32_t twidth = 0;
        // One per hero, in charlist's order; null where the animation did not load.
        std::vector<std::shared_ptr<displayobjects::AnimatedAESprite>> characteroption;
        std::vector<std::string> charlist;
        // Shared by the line-up animations, which do not own it.
        std::shared_ptr<elements::ExtendedTextureAtlas> lineup;
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::FillRect> alphabox;
        // Each hero's name plate under its feet, in charlist's order.
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> nameplates;
        std::shared_ptr<displayobjects::CutsceneSprite> playersprite;
        std::shared_ptr<utils::Point> playeroffset;
        std::vector<std::string> translatedwords;
        std::vector<std::shared_ptr<displayobjects::Textbox>> textboxes;
        std::shared_ptr<utils::Point> uioffset;
        void reset();
    };
    static State& state();
    // "states.FinaleCharacterSelection".
    static const dyn::Class& reflection();

    // The hero whose circle holds the point, the later one where two overlap; current
    // when none does.
    static std::int32_t hit(double x, double y, std::int32_t current);

    static void reset();
    static void screeninit();
    static void update();
    static void changetoconfirmationscreen();
    static void changetoselectionscreen();
    static void decompose();

    // "Start"'s completion: the hero leads the episode's party on its first floor.
    static void startfinale();
    // The start's player and party without its sounds and screen change: the player becomes
    // the hero and the hero's party card joins (also --finalehero's quick start).
    static void choosehero(const std::string& name);

private:
    static void drawlineup();
    static void drawnameplates();
    static void choose();
    static void drawhero();
    static void drawspeech();
    static void drawrules();
    static void showrules();
    static void makehero(const std::string& name);
    static void makeplayer(const std::string& name);
};

} // namespace states
