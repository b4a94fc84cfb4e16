#pragma once

#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "displayobjects/widgets/TooltipManager.h"
#include "elements/rewards/LevelProgress.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Data.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Scene.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/ShippedGame.h"
#include "support/game/TranslatedLanguages.h"

// A run set-up screen drawn from the shipped art and tables on Mesa, a third of the logical
// screen; its shots go under the build's test/shots/runsetup/ for looking over.
class RunSetupShots : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        loadshippedgame(seed);
        shots = useshippedart("test/shots/runsetup");
        // The program's start loads the symbols' tiles; the sign's difficulty uses them.
        lumenkit::Gfx::loadtiles("ui/symbols", 90, 90);
        // The window is the logical screen: pointer positions are logical ones.
        Screen::State& sc = Screen::state();
        sc.flashwidth = sc.windowwidth = sc.canvaswidth;
        sc.flashheight = sc.windowheight = sc.canvasheight;
    }
    void TearDown() override {
        // A click may have started a run.
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        displayobjects::TooltipManager::dispose();
        clearshippedscreen();
        WidgetFixture::TearDown();
    }
    // n frames of a screen's update with the pointer at a logical position, the left button
    // going down on the first; the last frame is shot.
    kit::gpu::Bitmap frames(const std::function<void()>& update, int n, double x, double y,
                            int left = 0) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            // The buttons' guard against repeated clicks counts the frame time.
            lumenkit::Core::state().delta = 1.0 / 60;
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            kit::app::Event e;
            e.type = kit::app::EventType::MouseMove;
            e.x = x;
            e.y = y;
            kit::app::EventPump::shared().dispatch(e);
            lumenkit::Mouse::state().left.current = i == 0 ? left : 0;
            Gui::prepare();
            update();
            FadeControl::update();
            Gui::finish();
        }
        return thirdshot();
    }
    void save(const kit::gpu::Bitmap& shot, const std::string& name) {
        std::string error;
        EXPECT_TRUE(shot.writePng((shots / (name + ".png")).string(), error)) << error;
    }
    // The shot's colour at a logical position.
    static std::uint32_t at(const kit::gpu::Bitmap& shot, double x, double y) {
        return shot.pixel(static_cast<int>(x / 3), static_cast<int>(y / 3));
    }
    static int channel(std::uint32_t rgba, int i) {
        return static_cast<int>(rgba >> (24 - 8 * i) & 0xFF);
    }
    static bool pinkish(std::uint32_t rgba) {
        return channel(rgba, 0) > channel(rgba, 1) + 40 && channel(rgba, 2) > channel(rgba, 1) + 10;
    }

    static std::vector<std::string> translatedlanguages() { return ::translatedlanguages(); }

    // The random seed the tables are loaded with.
    int seed = 7;
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::filesystem::path shots;
};
