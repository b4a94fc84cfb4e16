#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/data/Mods.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "lumenkit/Gfx.h"
#include "states/Modmode.h"

namespace {

namespace fs = std::filesystem;

// The mod manager's browse page over a folder of 500 mods, one of them inspected.
struct ModManagerScreen {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    fs::path root =
        fs::temp_directory_path() / ("rollmire-bench-modmanager-" + std::to_string(::getpid()));

    ModManagerScreen() {
        kit::log::Log::setCallback([](std::string_view) {});
        for (int i = 0; i < 500; ++i) {
            const fs::path dir = root / ("mod" + std::to_string(1000 + i));
            fs::create_directories(dir);
            std::ofstream(dir / "_modkit_meta.json")
                << R"({"title": "A mod", "api_version": "0.11.0", "mod_version": "1.0.0"})";
        }
        auto& g = lumenkit::Gfx::state();
        g.nativewidth = 1920;
        g.nativeheight = 1080;
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        Mods::state().customModPath = root.string();
        states::Modmode::screeninit();
        states::Modmode::toggleload("mod1250");
    }
    ~ModManagerScreen() {
        states::Modmode::decompose();
        states::Modmode::state().reset();
        Mods::state().reset();
        benchsupport::resetscreenstate();
        fs::remove_all(root);
    }
    void frame() {
        clock.advanceFrames(1);
        Gui::prepare();
        states::Modmode::update();
        Gui::finish();
    }
};

// One browse frame, CPU side and the recorded drawing (target: under 2 ms).
void BM_ModManagerBrowseFrame(benchmark::State& state) {
    ModManagerScreen screen;
    kit::display::RecordingBackend recording;
    kit::display::Painter painter(recording);
    for (int i = 0; i < 3; ++i) screen.frame();
    for (auto _ : state) {
        screen.frame();
        recording.reset();
        screen.stage->renderFrame(painter);
    }
    state.counters["records"] = static_cast<double>(recording.records().size());
}
BENCHMARK(BM_ModManagerBrowseFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
