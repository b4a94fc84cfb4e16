#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dyn/Value.h"
#include "game/cutscene/Cutscene.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Gfx.h"
#include "rmscript/ScriptRunner.h"
#include "states/viewers/ViewCutscene.h"

namespace {

constexpr int kIncludes = 10, kIncludeLines = 190, kMainLines = 100;

struct Setup {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    kit::display::Stage stage{3840, 2160};
    kit::display::RecordingBackend recording;
    kit::display::Painter painter{recording};
    explicit Setup(const std::string& root) {
        kit::log::Log::setCallback(kit::log::Log::LineCallback([](std::string_view) {}));
        lumenkit::Gfx::init(&stage, &painter, nullptr);
        Screen::init(&stage);
        Game::state().deltatime = 1.0 / 60;
        lumenkit::Core::set_delta(1.0 / 60);
        auto& l = MyLocale::state();
        l.currentlanguage = "en";
        l.gamefont = l.headerfont = l.gamefontsmall =
            std::make_shared<LocaleFont>("default", "", 24, "game", 24);
        lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(root));
        lumenkit::Data::initassets();
    }
    ~Setup() {
        Cutscene::cancel();
        for (const auto& box : Cutscene::state().textboxes) box->dispose();
        Cutscene::state().reset();
        states::ViewCutscene::state().reset();
        kit::tween::Tweens::shared().clear();
        Screen::state().reset();
        Game::reset();
        lumenkit::Gfx::state().reset();
        MyLocale::reset();
        kit::log::Log::setCallback(nullptr);
    }
};

std::string lines(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "var " + prefix + std::to_string(i) + " = " + std::to_string(i) + " * 2;\n";
    return text;
}

// A cutscene of 2,000 lines: ten includes of 190 lines each and 100 of its own.
std::string writelongcutscene() {
    const auto root = std::filesystem::temp_directory_path() / "rollmire_cutscene_bench";
    const auto folder = root / "data" / "text" / "cutscenes";
    std::filesystem::create_directories(folder);
    std::string main;
    for (int i = 0; i < kIncludes; ++i) {
        const std::string name = "part" + std::to_string(i) + ".inc";
        std::ofstream(folder / name) << lines("p" + std::to_string(i) + "_", kIncludeLines);
        main += "#include " + name + "\n";
    }
    std::ofstream(folder / "long.txt") << main << lines("m", kMainLines - kIncludes);
    return root.string();
}

// Starting the long cutscene: includes expanded, parsed, bound. Target: under 5 ms.
void BM_CutsceneStart2000Lines(benchmark::State& state) {
    Setup setup(writelongcutscene());
    for (auto _ : state) {
        Cutscene::run("long");
        if (!Cutscene::state().loadedscript) {
            state.SkipWithError("the long cutscene did not start");
            return;
        }
        Cutscene::cancel();
    }
}
BENCHMARK(BM_CutsceneStart2000Lines)->Unit(benchmark::kMillisecond);

constexpr const char* kStage = R"(setdatapath("data/graphics/");
changebackground("equipment_mountain", 0.25);
changebackground("equipment_gameshow", 0.25);
for (i in 0...8) {
    addsprite("s" + i, i % 3, {normal: {sprites: ["ui/panels/small_blue"]}});
}
var n = 0;
while (true) { n = n + 1; wait(0.001); }
)";

// A stage frame: two backgrounds (one shown), 8 sprites on 3 layers, 3 open boxes (which
// hold the host) and the frame's step of the script, drawn on the recording back end. The
// script waits a moment each pass, as a cutscene's idle loop does: a loop that never waits
// is stopped by the step budget.
// Target: under 1.5 ms.
void BM_CutsceneStageFrame(benchmark::State& state) {
    Setup setup(ROLLMIRE_BUILD_ROOT);
    states::ViewCutscene::reset();
    Cutscene::runstring(kStage);
    auto frame = [&] {
        setup.clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
        Cutscene::update(); // steps the script
        states::ViewCutscene::drawstage();
        setup.recording.reset();
        setup.stage.renderFrame(setup.painter);
    };
    for (int i = 0; i < 60; ++i) frame(); // the script builds the stage
    for (int i = 0; i < 3; ++i)
        Cutscene::state().textboxes.push_back(TextboxCommand::plain(
            600 + i * 1200, 1500, 0, 0, dyn::Value("Welcome back to the show, folks!")));
    for (int i = 0; i < 30; ++i) frame();
    if (states::ViewCutscene::state().backgrounds.size() != 2 || !Cutscene::state().loadedscript) {
        state.SkipWithError("the stage script did not build its stage");
        return;
    }
    for (auto _ : state) frame();
    state.counters["meshes"] = static_cast<double>(setup.recording.records().size());
}
BENCHMARK(BM_CutsceneStageFrame)->Unit(benchmark::kMicrosecond);

// A speech of N characters in lines of 40, its box laid out and drawn once: the box keeps 20
// lines of 300 characters, so the time grows with N only as the splitting of the text does.
// Target: linear in N (the complexity line reads O(N)).
void BM_SpeakLongText(benchmark::State& state) {
    Setup setup(ROLLMIRE_BUILD_ROOT);
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += std::string(39, 'a') + "|";
    const dyn::Value speech(text);
    for (auto _ : state) {
        CutsceneFunctions::speak("Nobody", speech);
        Cutscene::state().textboxes.back()->display();
        CutsceneFunctions::cleanuptextboxes();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpeakLongText)
    ->Arg(20000)
    ->Arg(80000)
    ->Arg(320000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
