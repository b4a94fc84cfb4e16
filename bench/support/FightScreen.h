#pragma once

#include "FightFrame.h"
#include "HeadlessScreen.h"
#include "ShippedData.h"

#include <memory>

#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "states/fight/Combat.h"

namespace benchsupport {

// The logical stage on the headless context, the fake clock and the shipped data, for a
// fight screen whose player waits; the fight and the UI's state undone afterwards.
struct FightScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<elements::Fighter> player, monster;
    WaitingPlayer waiting;

    FightScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        initscreen(stage.get(), painter, gl);
        loadshippeddata(ROLLMIRE_INSTALL_ROOT);
    }
    ~FightScreen() { clearfight(); }
    FightScreen(const FightScreen&) = delete;
    FightScreen& operator=(const FightScreen&) = delete;

    // The game's player fights foe on the fight screen, played past the slide-in and the
    // first words to the waiting turn (for at most `seconds`).
    void enter(std::shared_ptr<elements::Fighter> foe, int seconds) {
        monster = std::move(foe);
        Game::set_monster(monster);
        states::Combat::startcombat(monster);
        states::Combat::init();
        for (int i = 0; i < 60 * seconds && !states::Combat::playerallocating(); ++i) frame();
    }
    void frame() { fightframe(clock, waiting); }
};

} // namespace benchsupport
