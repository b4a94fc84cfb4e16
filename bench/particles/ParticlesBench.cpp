#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <memory>
#include <string>
#include <string_view>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/art/ParticlePool.h"
#include "game/art/Particles.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "lumenkit/Core.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"

namespace {

constexpr int kParticles = 2000;

// 2,000 live particles (symbols and numbers in one font) over a headless GL screen.
struct ParticleScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);

    ParticleScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        benchsupport::initscreen(stage.get(), painter, gl);
        Game::state().deltatime = 1.0 / 60;
        Particles::enable();
        for (int i = 0; i < kParticles; ++i)
            Particles::state().pool->create((i * 37) % 3840, (i * 53) % 2160, (i % 7) - 3,
                                            (i % 5) - 2, 0, 0, 0, 1e9, 1, 0xFFFFFF,
                                            std::to_string(i % 10));
    }
    ~ParticleScreen() {
        Particles::state().reset();
        displayobjects::LumenkitTextField::clearcache();
        benchsupport::resetscreenstate();
    }
    void frame() {
        Gui::prepare();
        Screen::startupdate();
        Particles::update();
        Screen::endupdate();
        Particles::render();
        Screen::endrender();
        Gui::finish();
    }
};

// CPU time of one frame's particle update and drawing calls (no rendering).
void BM_ParticlesFrameCpu(benchmark::State& state) {
    benchsupport::onscreen<ParticleScreen>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, ParticleScreen& screen) {
            for (auto _ : state) screen.frame();
            state.counters["live"] = Particles::state().pool->totalinuse;
        },
        3);
}
BENCHMARK(BM_ParticlesFrameCpu)->Unit(benchmark::kMicrosecond);

// The same frame rendered: draw calls against the one font page in use.
void BM_ParticlesFrameGl(benchmark::State& state) {
    benchsupport::onscreen<ParticleScreen>(
        state,
        [&](benchsupport::HeadlessGl& ctx, kit::display::Painter& painter, ParticleScreen& screen) {
            benchsupport::countdrawcalls(state, ctx, painter, screen);
        });
}
BENCHMARK(BM_ParticlesFrameGl)->Unit(benchmark::kMillisecond)->Iterations(30);

// A script spawning 10,000 particles into a pool of 30: every spawn grows the pool by one and
// logs its new size, so the cost per line of the debug log shows here.
void BM_FullPoolGrowth(benchmark::State& state) {
    kit::log::Log::setCallback([](std::string_view) {});
    for (auto _ : state) {
        lumenkit::Debug::clear();
        ParticlePool pool(30);
        for (int i = 0; i < 10000; ++i) pool.get();
        benchmark::DoNotOptimize(pool.objlist.size());
    }
    state.counters["lines"] = static_cast<double>(lumenkit::Debug::state().history.size());
    lumenkit::Debug::clear();
    kit::log::Log::reset();
}
BENCHMARK(BM_FullPoolGrowth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
