#pragma once

#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/fighter/Fighter.h"
#include "game/sim/FirstFitController.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "states/fight/Combat.h"

#include "HeadlessScreen.h"

// What the fight screen benchmarks share: a player who waits and the screen's frame.
namespace benchsupport {

// Clicks the monster's words away and places nothing: the turn waits for ever.
class WaitingPlayer : public FirstFitController {
public:
    void playerturn(elements::Fighter&, elements::Fighter&) override {}
};

// One frame of the fight screen on the fake clock, as the program runs it.
inline void fightframe(kit::app::FakeClock& clock, WaitingPlayer& waiting) {
    clock.advanceFrames(1);
    kit::tween::Tweens::shared().update();
    kit::app::Timers::shared().runDue();
    Gui::prepare();
    waiting.frame();
    states::Combat::update();
    Gui::finish();
}

// The fight screen closed, its fighters, tweens and timers gone, the UI's state reset.
inline void clearfight() {
    states::Combat::decompose();
    states::Combat::state().reset();
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    kit::tween::Tweens::shared().clear();
    kit::app::Timers::shared().clear();
    displayobjects::LumenkitTextField::clearcache();
    resetscreenstate();
}

} // namespace benchsupport
