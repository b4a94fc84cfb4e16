#pragma once

#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "elements/fighter/Fighter.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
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
    // n frames as a fight's frame runs them (tweens, timers, the update and render brackets)
    // with draw in the render bracket, then the window at a third, written to shots/name.
    kit::gpu::Bitmap shotafterframes(int n, const std::function<void()>& draw, const char* name) {
        for (int i = 0; i < n; ++i) {
            widgetclock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            Gui::prepare();
            Screen::startupdate();
            Screen::endupdate();
            Screen::startrender();
            draw();
            Screen::endrender();
            Gui::finish();
        }
        auto shot = thirdshot();
        std::string error;
        EXPECT_TRUE(shot.writePng((shots / name).string(), error)) << error;
        return shot;
    }
    std::filesystem::path shots;
    std::shared_ptr<elements::Fighter> player;
};
