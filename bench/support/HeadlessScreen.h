#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"

// What the screen benchmarks share: a headless GL context and a clean UI state afterwards.
namespace benchsupport {

struct HeadlessGl {
    std::unique_ptr<kit::app::Window> window;
    std::unique_ptr<kit::display::GlBackend> gl;
    std::string error;
    HeadlessGl() {
        kit::app::WindowConfig config{
            .width = 1920, .height = 1080, .vsync = false, .headless = true};
        window = kit::app::Window::create(config, error);
        if (window) gl = kit::display::GlBackend::create(1920, 1080, error);
    }
};

// The logical screen drawn through the framework on a headless context, with one built-in
// font for every role and the log silenced.
inline void initscreen(kit::display::Stage* stage, kit::display::Painter& painter,
                       kit::display::GlBackend& gl) {
    kit::log::Log::setCallback([](std::string_view) {});
    auto& g = lumenkit::Gfx::state();
    g.nativewidth = 1920;
    g.nativeheight = 1080;
    lumenkit::Gfx::init(stage, &painter, &gl);
    Screen::init(stage);
    FadeControl::init();
    Gui::setfont("default");
    auto& l = MyLocale::state();
    l.currentlanguage = "en";
    l.gamefont = l.headerfont = l.gamefontsmall =
        std::make_shared<LocaleFont>("default", "", 24, "game", 24);
    displayobjects::LumenkitTextField::init();
}

// The UI layer's state back to its start, so the next benchmark begins clean.
inline void resetscreenstate() {
    Gui::reset();
    Screen::state().reset();
    FadeControl::state().reset();
    Game::reset();
    lumenkit::Gfx::state().reset();
    lumenkit::Core::state().reset();
    MyLocale::reset();
    kit::log::Log::setCallback(nullptr);
}

// Runs body(context, painter, screen) with a ScreenT made on a headless GL context after
// `warmup` frames, or skips the benchmark when there is no GL.
template <class ScreenT, class Body>
void onscreen(benchmark::State& state, Body body, int warmup = 0) {
    HeadlessGl ctx;
    if (!ctx.gl) {
        state.SkipWithError(("no GL: " + ctx.error).c_str());
        return;
    }
    kit::display::Painter painter(*ctx.gl);
    ScreenT screen(*ctx.gl, painter);
    for (int i = 0; i < warmup; ++i) screen.frame();
    body(ctx, painter, screen);
}

// Renders a frame of the screen per iteration and reports the draw calls of the last one.
template <class ScreenT>
void countdrawcalls(benchmark::State& state, HeadlessGl& ctx, kit::display::Painter& painter,
                    ScreenT& screen) {
    int calls = 0;
    for (auto _ : state) {
        screen.frame();
        ctx.gl->renderer().resetStats();
        screen.stage->renderFrame(painter);
        calls = ctx.gl->renderer().drawCalls();
    }
    state.counters["draw_calls"] = calls;
}

// Runs a frame of the screen per iteration and lists its drawing on the recording back end
// (the CPU side only); reports the last frame's records as "draws".
template <class ScreenT>
void recordframes(benchmark::State& state, ScreenT& screen) {
    kit::display::RecordingBackend recording;
    kit::display::Painter listing(recording);
    for (auto _ : state) {
        screen.frame();
        recording.reset();
        screen.stage->renderFrame(listing);
    }
    state.counters["draws"] = static_cast<double>(recording.records().size());
}

} // namespace benchsupport
