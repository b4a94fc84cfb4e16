#include "states/fight/LevelUpScreen.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/Button.h"
#include "elements/display/WinCombatAnimation.h"
#include "elements/rewards/LevelProgress.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/frontend/SceneSwitch.h"
#include "states/dungeon/TerribleCurse.h"
#include "utils/animation/AEAnimationManager.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr double BACKDROPALPHA = 0.4, OKY = 660;

// The intro's length less a fifth of a second: the backdrop is dark before the loop.
double darkenseconds() {
    const auto& banner = LevelUpScreen::state().winanimation;
    const auto& intro = banner ? banner->winintro : nullptr;
    if (!intro || !intro->manager) return 0;
    return std::max(0.0, intro->manager->out_frame * intro->manager->_framerate - 0.2);
}

void darkenbackdrop() {
    LevelUpScreen::State& s = LevelUpScreen::state();
    if (!s.alphabackground) return;
    kit::tween::Tweens::Spec spec;
    spec.seconds = darkenseconds();
    spec.curve = &lumenkitaddons::Easing::easeOutExpo;
    kit::tween::Tweens::shared().to(
        s.alphabackground,
        {{"alpha", [] { return LevelUpScreen::state().backdropalpha; },
          [](double v) { LevelUpScreen::state().backdropalpha = v; }, BACKDROPALPHA}},
        spec);
}

// The side screen's report, once it has one.
std::string sidereport(const std::string& screen) {
    return screen == "finderskeepers" ? FindersKeepers::state().finderskeepersstate
                                      : TerribleCurse::state().gadgetstate;
}

} // namespace

bool LevelUpScreen::banneron() {
    const State& s = state();
    const std::string& w = s.winanimationstate;
    return s.winanimation && (w == "during" || w == "looping" || w == "removing");
}

void LevelUpScreen::showbanner() {
    State& s = state();
    if (s.winanimationstate == "before") {
        // Before the show: a banner without its art is shown at once.
        s.winanimationstate = "during";
        darkenbackdrop();
        if (s.winanimation && s.winanimation->winintro)
            s.winanimation->show(elements::LevelProgress::state().lastbattlegoldreward,
                                 s.lastbattleexpreward, [] { bannershown(); });
        else
            bannershown();
    }
    if (banneron()) s.winanimation->update();
}

void LevelUpScreen::bannershown() {
    state().winanimationstate = "looping";
    state().state = "gainxp";
}

void LevelUpScreen::okbutton() {
    State& s = state();
    Gui::moveto(StageSize::current().widthmid - ExtendedGui::state().buttonwidth * 0.5,
                StageSize::current().heightmid + s.positions->buttonpos + OKY);
    displayobjects::Button& ok = *s.button.at(0);
    if (ok.show("Ok")) LevelUpScreen::ok();
    // A banner without an outro is gone already, and its button with it.
    if (s.winanimationstate != "complete") ok.draw();
}

bool LevelUpScreen::ok() {
    State& s = state();
    if (s.state != "gainxp" || s.giveexp > 0) return false;
    if (s.winanimationstate == "removing" || s.winanimationstate == "complete") return false;
    const bool looping = s.winanimationstate == "looping";
    s.winanimationstate = "removing";
    removeexperience();
    // A banner still coming in, or never shown, has nothing to slide out: it goes at once.
    if (looping && s.winanimation) {
        Positionoffsets::slideaway(s.positions);
        s.winanimation->hide([] { bannerhidden(); });
    } else {
        if (s.winanimation) s.winanimation->remove();
        bannerhidden();
    }
    return true;
}

void LevelUpScreen::bannerhidden() {
    State& s = state();
    s.winanimationstate = "complete";
    s.afterlevelupscripthasrun = false;
    if (!s.button.empty()) s.button[0]->remove();
    // The outro's last frame stays on the stage unless taken off: the screens that follow
    // are drawn on a clear backdrop.
    if (s.winanimation) s.winanimation->remove();
    if (s.showfinderskeepers) {
        FindersKeepers::init();
        s.state = "finderskeepers";
    } else if (!s.showinventorgadgets) {
        findnextstate();
    } else {
        TerribleCurse::init();
        if (TerribleCurse::state().gadgetstate == "noequipment")
            findnextstate("inventorgadgets");
        else
            s.state = "inventorgadgets";
    }
}

void LevelUpScreen::sidescreen() {
    State& s = state();
    const std::string screen = s.state;
    if (screen == "finderskeepers")
        FindersKeepers::render();
    else if (screen == "inventorgadgets")
        TerribleCurse::render();
    else
        return;
    const std::string report = sidereport(screen);
    if (report == "levelup") return findnextstate(screen);
    if (report != "editor") return;
    // Opened from the test-fight editor: back there, the rewards left alone.
    leaveside(screen);
    s.state = "finished";
    if (const dyn::Class* editor = SceneSwitch::find("states.Editormode")) changescene(*editor);
}

void LevelUpScreen::leaveside(const std::string& screen) {
    if (screen == "finderskeepers") FindersKeepers::decompose();
    if (screen == "inventorgadgets") TerribleCurse::decompose();
}

} // namespace states
