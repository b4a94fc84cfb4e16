#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
} // namespace displayobjects
namespace dyn {
class Class;
}
namespace elements {
class Fighter;
}
namespace elements::templates {
class ChallengeTemplate;
}

namespace states {

class ChallengeButton;

// The challenges, one card per enemy in a scrolling strip; the selected one shows its
// condition, the button that collects a completed one, or the enemy and its facts.
class ChallengeScreen : public GameScreen<ChallengeScreen> {
public:
    using TemplatePtr = std::shared_ptr<elements::templates::ChallengeTemplate>;
    // The strip stands a margin above the screen's foot, on the stage under the panel.
    static constexpr double CARDSTEP = 420, CARDTOP = 2160 - 612;

    struct Point {
        double x = 0, y = 0;
    };
    struct State {
        std::vector<std::shared_ptr<ChallengeButton>> challengepanel;
        std::int32_t currentmonsterindex = -1;
        TemplatePtr currentmonster;
        std::shared_ptr<elements::Fighter> displaymonster;
        double actualscrollposition = 0, targetscrollposition = 0;
        Point factsheetoffset;
        // Lifts the enemy's graphic during the unlock animation.
        double monsterlift = 0;
        std::shared_ptr<displayobjects::AnimatedAESprite> background;
        std::shared_ptr<displayobjects::LumenkitSprite> titlebacking, factsbacking;
        TemplatePtr challengetooltip;
        bool tooltipsset = false;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ChallengeScreen": the scene operations by name.
    static const dyn::Class& reflection();

    static void reset();
    static void screeninit();
    static void update();
    static void changeenemy(std::int32_t index);
    static void setcursorto(const std::string& challenge);
    static void drawchallengecards();
    static void drawfacts(double x, double y);
    static void dounlockanimation();
    static void gotocharacterselect();
    static void decompose();
    // Card i's left edge for a strip of n cards at a scroll position.
    static double cardx(std::int32_t i, double scroll, std::int32_t n);
    // The scroll position that brings card s nearest the challenge panel's centre.
    static std::int32_t scrollfor(std::int32_t s, std::int32_t n);
    // Whether n cards stand on the screen at once, with no scrolling.
    static bool allfit(std::int32_t n);
    // How far a strip whose cards all fit moves right to stand centred on the screen.
    static double stripshift(std::int32_t n);

private:
    static void drawselected();
    // Under the condition: the card collecting it adds, and the count of those done.
    static void drawreward();
    // Returns the hovered card's index, -1 for none.
    static std::int32_t drawcards();
    static void cardtooltip(std::int32_t hovered);
    // The point under the hovered card's tooltip, down to the card it tells of.
    static void drawtooltiptail(std::int32_t hovered);
};

} // namespace states
