#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/FadeControl.h"
#include "game/Game.h"
#include "game/Gui.h"
#include "game/MyLocale.h"
#include "game/Screen.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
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

// The UI layer's state back to its start, so the next benchmark begins clean.
inline void resetscreenstate() {
    Gui::reset();
    Screen::state().reset();
    FadeControl::state().reset();
    Game::state().reset();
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

} // namespace benchsupport
