/*
 * Times one frame of a screen with 200 buttons, first without rendering and then drawn on a
 * headless GL context. Both benchmarks build a UiScreen, which points the shared Gfx and Screen
 * state at its own stage and resets the shared UI state when destroyed, so two must not be alive
 * at once. Its frame() steps the fake clock, then runs the update and render brackets, and
 * renderFrame() on the stage is a separate step that the caller takes.
 */
#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"

namespace {

constexpr int kWidgets = 200;

// A screen of 200 GUI buttons, each shown by a quad of its own as the game's buttons are,
// over a running bar fade, on the fake clock.
struct UiScreen {
    // The guard is built on the clock, so the clock is declared first and destroyed after it.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    std::vector<std::shared_ptr<kit::display::Quad>> faces;

    explicit UiScreen(kit::display::GlBackend* gl = nullptr, kit::display::Painter* p = nullptr) {
        kit::log::Log::setCallback([](std::string_view) {});
        auto& g = lumenkit::Gfx::state();
        g.nativewidth = 1920;
        g.nativeheight = 1080;
        // Both pointers are null in BM_UiFrameBracket, which renders through a recording back end
        // of its own.
        g.gl = gl;
        g.painter = p;
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        for (int i = 0; i < kWidgets; ++i)
            faces.push_back(std::make_shared<kit::display::Quad>(160, 80, 0x7D7D7D));
        kit::app::Event e;
        e.type = kit::app::EventType::MouseMove;
        e.x = 300;
        e.y = 200;
        kit::app::EventPump::shared().dispatch(e);
        FadeControl::fadeout();
    }
    ~UiScreen() { benchsupport::resetscreenstate(); }
    // startupdate to endrender, with the widgets in a 20 x 10 grid.
    void frame() {
        clock.advanceFrames(1);
        FadeControl::state().fadecountdown = 0.1; // keeps the fade half way
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        Screen::startrender();
        // Columns are 190 apart and rows 210: button 47 is in column 7, row 2, at (1370, 460), and
        // the last, 199, is at (3650, 1930), still inside the 3840 x 2160 stage.
        for (int i = 0; i < kWidgets; ++i) {
            Gui::moveto(40 + (i % 20) * 190, 40 + (i / 20) * 210);
            Gui::button("button");
            auto& q = *faces[static_cast<std::size_t>(i)];
            q.setPosition(static_cast<float>(Gui::state().internalx),
                          static_cast<float>(Gui::state().internaly));
            // The hot test has to follow its own button() call, before the loop moves on to the
            // next button.
            q.setColor(Gui::hot() ? 0xB2B2B2 : 0x7D7D7D);
            Screen::addchild(faces[static_cast<std::size_t>(i)]);
        }
        Screen::endrender();
        Gui::finish();
    }
};

void BM_UiFrameBracket(benchmark::State& state) {
    UiScreen screen;
    kit::display::RecordingBackend recording;
    kit::display::Painter painter(recording);
    // Three untimed frames first, so that first-use costs stay out of the measurement.
    for (int i = 0; i < 3; ++i) screen.frame();
    for (auto _ : state) screen.frame();
    // The one render comes after the timed loop, so it adds nothing to the time and serves just
    // the two counters.
    recording.reset();
    screen.stage->renderFrame(painter);
    state.counters["displayobjects"] = screen.stage->numChildren();
    state.counters["meshes"] = static_cast<double>(recording.records().size());
}
BENCHMARK(BM_UiFrameBracket)->Unit(benchmark::kMicrosecond);

// The same frame drawn on GL (llvmpipe when headless): draw calls per frame.
void BM_UiFrameGl(benchmark::State& state) {
    std::string error;
    kit::app::WindowConfig config{.width = 1920, .height = 1080, .vsync = false, .headless = true};
    auto window = kit::app::Window::create(config, error);
    // A failed window leaves gl null too, so the single check below covers both failures and error
    // holds the text of whichever came first.
    auto gl = window ? kit::display::GlBackend::create(1920, 1080, error) : nullptr;
    if (!gl) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    {
        // The inner scope destroys the screen and painter while the back end they point to still
        // exists.
        kit::display::Painter painter(*gl);
        UiScreen screen(gl.get(), &painter);
        int calls = 0;
        for (auto _ : state) {
            screen.frame();
            screen.stage->renderFrame(painter);
            calls = gl->renderer().drawCalls();
        }
        state.counters["draw_calls"] = calls;
    }
    gl.reset();
    window.reset();
}
BENCHMARK(BM_UiFrameGl)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
