#pragma once

#include "displayobjects/WidgetFixture.h"

#include <filesystem>
#include <memory>

#include "elements/fighter/Fighter.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "support/game/ShippedGame.h"

// One screen of the shipped game drawn on Mesa: the build's tables and art, the buttons as
// wide as the game's, the window the logical screen (pointer positions are logical ones),
// and a player of the first fighter table row.
class ShippedScreenFixture : public WidgetFixture {
protected:
    // From SetUp, after WidgetFixture's: shots go to the build's folder of that name.
    void openshipped(const std::filesystem::path& pictures) {
        loadshippedgame(5);
        shots = useshippedart(pictures);
        ExtendedGui::init();
        Screen::State& sc = Screen::state();
        sc.flashwidth = sc.windowwidth = sc.canvaswidth;
        sc.flashheight = sc.windowheight = sc.canvasheight;
        player = elements::Fighter::make(Gamedata::state().fightertemplates.front()->name);
        Game::set_player(player);
    }
    void TearDown() override {
        Game::set_player(nullptr);
        clearshippedscreen();
        WidgetFixture::TearDown();
    }
    std::filesystem::path shots;
    std::shared_ptr<elements::Fighter> player;
};
