/*
 * Times one frame of two heavy menu pages, with the drawing recorded rather than sent to a GPU. A
 * screen struct prepares its data and page in its constructor, steps the page in frame() and
 * undoes its changes to shared state in its destructor. measureframes drives either struct, and
 * relies on the names frame, recording, stage and painter being the same in both. The pages live
 * in state shared through calls such as Modmode::state(), so one screen must be gone before the
 * next is built; holding it as a local of measureframes ensures that.
 */
#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"
#include "../support/ShippedData.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "elements/equipment/Equipment.h"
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
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Gfx.h"
#include "states/options/Editormode.h"
#include "states/options/Modmode.h"

namespace {

namespace fs = std::filesystem;

// The mod manager's browse page over a folder of 500 mods, one of them inspected.
struct ModManagerScreen {
    kit::app::FakeClock clock;
    // Declared after clock because it is built from it. Members are destroyed in reverse order, so
    // the guard goes while the clock still exists.
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    // The process id keeps two runs at the same time from writing into, and later deleting, one
    // another's folder.
    fs::path root =
        fs::temp_directory_path() / ("rollmire-bench-modmanager-" + std::to_string(::getpid()));
    kit::display::RecordingBackend recording;
    kit::display::Painter painter{recording};

    // The mod folders are written and customModPath is set before screeninit, so the page opens
    // over the finished folder.
    ModManagerScreen() {
        kit::log::Log::setCallback([](std::string_view) {});
        for (int i = 0; i < 500; ++i) {
            // Counting from 1000 gives names mod1000 to mod1499, all of four digits, so text order
            // and number order agree.
            const fs::path dir = root / ("mod" + std::to_string(1000 + i));
            fs::create_directories(dir);
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the page is opened.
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
        // mod1250 is the folder made at i = 250, halfway through the 500. The name must stay
        // inside the range the loop above writes.
        states::Modmode::toggleload("mod1250");
    }
    // The page is taken down before the states it uses are reset, and the folder goes last, when
    // the page is gone.
    ~ModManagerScreen() {
        states::Modmode::decompose();
        states::Modmode::state().reset();
        Mods::state().reset();
        benchsupport::resetscreenstate();
        fs::remove_all(root);
    }
    // The fake clock moves by exactly one frame first, so the page's time does not depend on how
    // fast the machine is. prepare and finish must enclose the update.
    void frame() {
        clock.advanceFrames(1);
        Gui::prepare();
        states::Modmode::update();
        Gui::finish();
    }
};

// Frames of a screen, CPU side and the recorded drawing, after three to settle.
template <class ScreenUnderTest>
void measureframes(benchmark::State& state) {
    // Built outside the timed loop, so the set-up is not part of the result.
    ScreenUnderTest screen;
    for (int i = 0; i < 3; ++i) screen.frame();
    for (auto _ : state) {
        screen.frame();
        // Emptied before each render so that the records hold a single frame. Without this the
        // counter below would grow with the number of iterations.
        screen.recording.reset();
        screen.stage->renderFrame(screen.painter);
    }
    state.counters["records"] = static_cast<double>(screen.recording.records().size());
}

// One browse frame (target: under 2 ms).
void BM_ModManagerBrowseFrame(benchmark::State& state) { measureframes<ModManagerScreen>(state); }
BENCHMARK(BM_ModManagerBrowseFrame)->Unit(benchmark::kMicrosecond);

// The test-fight editor's item page over the whole "All" catalogue, one card chosen.
struct EditorCatalogueScreen {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);

    kit::display::RecordingBackend recording;
    kit::display::Painter painter{recording};

    // Unlike the mod page this one needs the game's tables and pictures, so data, display and
    // asset source are set up before the page is entered.
    EditorCatalogueScreen() {
        benchsupport::loadshippeddata(ROLLMIRE_BUILD_ROOT);
        // A display to load the cards' and buttons' pictures into.
        lumenkit::Gfx::init(stage.get(), &painter, nullptr);
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(ROLLMIRE_BUILD_ROOT));
        lumenkit::Data::initassets();
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        states::Editormode::screeninit();
        // The page and its filter are set directly in the state instead of by clicks. One frame
        // then runs with them before equip_all is read, and the middle entry is chosen: with 401
        // entries, index 200.
        auto& s = states::Editormode::state();
        s.currentscreen = "giveitem";
        s.equipmentselectionstate = "All";
        frame();
        states::Editormode::chooseentry(s.equip_all->at(s.equip_all->size() / 2), false);
    }
    // The chosen card is cleared while the page still stands, then the page is taken down, and
    // only then is its state reset.
    ~EditorCatalogueScreen() {
        states::Editormode::clearselection();
        states::Editormode::decompose();
        states::Editormode::state().reset();
        benchsupport::resetscreenstate();
    }
    void frame() {
        clock.advanceFrames(1);
        Gui::prepare();
        states::Editormode::update();
        Gui::finish();
    }
};

// One catalogue frame (target: under 2 ms).
void BM_EditorCatalogueFrame(benchmark::State& state) {
    measureframes<EditorCatalogueScreen>(state);
}
BENCHMARK(BM_EditorCatalogueFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
