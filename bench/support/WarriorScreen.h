#pragma once

#include "FullGrids.h"
#include "HeadlessScreen.h"
#include "ShippedData.h"

#include <memory>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "states/dungeon/Backpack.h"

namespace benchsupport {

// The logical stage on the headless context, the shipped data and the Warrior of its first
// episode as the player, its grids made; everything undone afterwards.
struct WarriorScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    std::shared_ptr<elements::Fighter> player;

    WarriorScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        initscreen(stage.get(), painter, gl);
        loadshippeddata(ROLLMIRE_INSTALL_ROOT);
        // The walk's shared state the dungeon's finishing touches write to.
        Game::init();
        player = firstwarrior();
        Game::set_player(player);
        Inventory::prepare();
    }
    ~WarriorScreen() {
        Inventory::dispose();
        states::Backpack::state().reset();
        Game::set_player(nullptr);
        displayobjects::LumenkitTextField::clearcache();
        resetscreenstate();
    }
    WarriorScreen(const WarriorScreen&) = delete;
    WarriorScreen& operator=(const WarriorScreen&) = delete;
};

} // namespace benchsupport
