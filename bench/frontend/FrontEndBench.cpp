#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "game/art/Art.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "lumenkit/Sound.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/Title.h"

namespace {

namespace fs = std::filesystem;

// The title screen over the built art on a headless context, one frame per call.
struct TitleScreen {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);

    TitleScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        benchsupport::initscreen(stage.get(), painter, gl);
        kit::sys::BaseFolder::setFolder(fs::path(ROLLMIRE_DATA).parent_path().string() + "/");
        lumenkit::Data::initassets();
        states::Title::state().donrestartmusic = true;
        states::Title::init();
    }
    ~TitleScreen() {
        states::Title::decompose();
        states::Title::state().reset();
        Art::state().reset();
        kit::sys::BaseFolder::reset();
        benchsupport::resetscreenstate();
    }
    void frame() {
        clock.advanceFrames(1);
        states::Title::update();
    }
};

// The CPU side of a title frame: the scene's animation, the hint and the menu (target: under
// 1 ms); the draw calls of the frame rendered.
void BM_TitleFrame(benchmark::State& state) {
    benchsupport::onscreen<TitleScreen>(
        state,
        [&](auto& ctx, auto& painter, auto& screen) {
            for (auto _ : state) screen.frame();
            ctx.gl->renderer().resetStats();
            screen.stage->renderFrame(painter);
            state.counters["draw_calls"] = ctx.gl->renderer().drawCalls();
        },
        3);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// A sound folder of 2,000 files in subfolders beside the three shipped tables.
struct SoundFolder {
    fs::path root =
        fs::temp_directory_path() / ("rollmire-bench-frontend-" + std::to_string(::getpid()));
    SoundFolder() {
        const fs::path sounds = root / "data" / "soundstuff";
        for (int i = 0; i < 2000; ++i) {
            const fs::path file = sounds / ("folder" + std::to_string(i % 40)) /
                                  ("sound" + std::to_string(i) + ".ogg");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
        for (const char* table :
             {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"})
            fs::copy_file(fs::path(ROLLMIRE_DATA) / "soundstuff" / table, sounds / table,
                          fs::copy_options::overwrite_existing);
        kit::sys::BaseFolder::setFolder(root.string() + "/");
    }
    ~SoundFolder() {
        kit::sys::BaseFolder::reset();
        fs::remove_all(root);
    }
};

// The loading screen's entry: the folder listed, every sound registered by name and path,
// the three tables parsed and the audio front end set up (target: under 100 ms).
void BM_LoadStuffInit(benchmark::State& state) {
    kit::log::Log::setCallback([](std::string_view) {});
    SoundFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        states::LoadStuff::state().reset();
        audio::SoundAssets::state().reset();
        audio::AudioControl::state().reset();
        lumenkit::Sound::state().soundvolumeadjustment.clear();
        state.ResumeTiming();
        states::LoadStuff::init();
    }
    state.counters["sounds"] = static_cast<double>(audio::AudioControl::state().soundpaths.size());
    states::LoadStuff::state().reset();
    audio::SoundAssets::state().reset();
    audio::AudioControl::state().reset();
    states::LoadStuff::state().reset();
    audio::SoundAssets::state().reset();
    kit::log::Log::setCallback(nullptr);
}
BENCHMARK(BM_LoadStuffInit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
