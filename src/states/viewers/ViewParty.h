#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "states/frontend/GameScreen.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class Statusbar;
} // namespace displayobjects
namespace elements {
class Equipment;
}

namespace states {

// The finale party as a row of preview cards; in "apple" mode one teammate is healed by 10
// once, after which only "Back" is left.
class ViewParty : public GameScreen<ViewParty> {
public:
    static constexpr int HEAL = 10;

    struct State {
        std::string viewtype;    // "viewparty", "apple" or "apple_complete"
        std::string returnscene; // only "dungeon" is acted on
        std::vector<std::shared_ptr<elements::Equipment>> previewcards; // one per member
        double actualscrollposition = 0;
        double targetscrollposition = 0;
        int deckyoffset = 0;
        int controlsyoffset = 0;
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.ViewParty".
    static const dyn::Class& reflection();

    // Records the mode and where "Back" goes; the caller switches to the screen.
    static void open(const std::string& viewtype, const std::string& returnscene);

    static void init() { reset(); }
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    static void localresize() {}

    // The teammate at the carousel's target gets HEAL health, at most its maximum; the
    // player follows when that teammate is the one being played.
    static void heal();

private:
    static void drawbackground();
    static void drawcards();
    static void drawheal();
    static void drawback();
};

} // namespace states
