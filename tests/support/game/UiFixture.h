#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/config/BuildConfig.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Tutorial.h"
#include "game/locale/MyLocale.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "support/game/FreshContexts.h"

// Every service the UI layer and its widgets keep back to its start: the one reset that the
// UI, widget and GL screen tests share, in SetUp and TearDown.
inline void resetuistate() {
    freshgamecontexts();
    lumenkit::Mouse::state().reset();
    lumenkit::Input::state().reset();
    lumenkit::Core::state().reset();
    lumenkit::Text::reset();
    lumenkit::Gfx::state().reset();
    lumenkit::Data::state().reset();
    lumenkit::Debug::state().reset();
}

// The UI layer on a logical screen of its own, a 1920 x 1080 window, the fake clock and a
// captured log. frame() runs one frame bracket with the pointer at a window position.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetuistate();
        kit::log::Log::setCallback([this](std::string_view line) { logged.emplace_back(line); });
        stage = std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
        window(1920, 1080);
        // The framework's start-up screen, which centred GUI windows measure against.
        auto& gfx = lumenkit::Gfx::state();
        gfx.screenwidth = 1280;
        gfx.screenheight = 720;
        gfx.screenwidthmid = 640;
        gfx.screenheightmid = 360;
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        ExtendedGui::init();
        Game::updatetimer();
    }
    void TearDown() override {
        resetuistate();
        kit::log::Log::setCallback(nullptr);
        stage.reset();
    }
    static void window(int w, int h) {
        lumenkit::Gfx::state().nativewidth = w;
        lumenkit::Gfx::state().nativeheight = h;
    }
    static void pointer(double x, double y) {
        kit::app::Event e;
        e.type = kit::app::EventType::MouseMove;
        e.x = x;
        e.y = y;
        kit::app::EventPump::shared().dispatch(e);
    }
    // Left button: 2 went down this frame, 1 held, 0 up.
    static void button(int state) { lumenkit::Mouse::state().left.current = state; }

    // One frame of 1/60 s: GUI start, update bracket, the screen's work, render bracket.
    void frame(const std::function<void()>& work = {}) {
        clock.advanceFrames(1);
        Gui::prepare();
        Screen::startupdate();
        if (work) work();
        Screen::endupdate();
        Screen::startrender();
        Screen::endrender();
        Gui::finish();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A key of that code goes down or up, and the input reads it.
    static void keyevent(int code, bool down) {
        kit::app::Event e;
        e.type = down ? kit::app::EventType::KeyDown : kit::app::EventType::KeyUp;
        e.keyCode = code;
        kit::app::EventPump::shared().dispatch(e);
        lumenkit::Input::update();
    }

    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage;
    std::vector<std::string> logged;
};
