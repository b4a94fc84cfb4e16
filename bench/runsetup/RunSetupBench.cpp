/*
 * Times a steady frame of three run set-up screens on a headless GL context and counts the pooled
 * widgets made meanwhile. steady() creates the context, the painter and a RunSetupScreen, then
 * calls one of the enter functions, which prepares the game state and stores the screen's update
 * function. After a few untimed frames it times frame(), which runs that function. An enter
 * function must therefore set update before the first frame, since calling an empty std::function
 * throws.
 */
#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <functional>
#include <memory>
#include <string>

#include "displayobjects/widgets/TooltipManager.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/RunEpisode.h"
#include "kit/sys/BaseFolder.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Random.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/GameComplete.h"
#include "states/runsetup/Remixstate.h"
#include "game/app/ScreenHooks.h"

namespace {

// Every pooled widget there is: a steady frame adds none.
std::size_t widgets() {
    // The sum covers seven maps together, so a widget removed from one and another added elsewhere
    // cancel out.
    const Art::State& a = Art::state();
    return a.textfieldmap.size() + a.buttonmap.size() + a.fillrectmap.size() + a.drawboxmap.size() +
           a.drawimagemap.size() + a.guimap.size() + a.textboxmap.size();
}

// The shipped tables and art on a headless context, one run set-up screen entered.
struct RunSetupScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    // Empty until an enter function fills it; frame() calls it without a check.
    std::function<void()> update;

    // The display comes first, then the folder and asset source, and only then the tables: hooks
    // and classes are registered before loadall runs.
    RunSetupScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        benchsupport::initscreen(stage.get(), painter, gl);
        const std::string data = ROLLMIRE_DATA;
        // Cuts the last four characters to get the parent folder with its slash, so "/x/data"
        // becomes "/x/". The path must end in "data" with no slash after it.
        const std::string root = data.substr(0, data.size() - std::string("data").size());
        kit::sys::BaseFolder::setFolder(root);
        lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(root));
        lumenkit::Data::initassets();
        screenhooks::installAll();
        Gamedata::registerclasses();
        Game::init();
        Gamedata::loadall();
        // A fixed seed makes the random draws the same in each run, so the timings compare like
        // with like.
        lumenkit::Random::set_seed(7);
    }
    // Tooltips, tweens, art and tables are kept outside this struct, so they are cleared by hand.
    // The next benchmark in the process builds a new screen over the same shared state.
    ~RunSetupScreen() {
        displayobjects::TooltipManager::dispose();
        kit::tween::Tweens::shared().clear();
        Art::state().reset();
        Gamedata::state().reset();
        benchsupport::resetscreenstate();
    }
    // Tweens advance before the screen is updated, so the screen draws this frame's values. The
    // update must run between prepare and finish.
    void frame() {
        kit::tween::Tweens::shared().update();
        Gui::prepare();
        update();
        Gui::finish();
    }
};

// Every character playable, so the sign shows its slots, the pointer on the first slot's
// tooltip.
void characterselect(RunSetupScreen& screen) {
    for (const auto& c : Gamedata::state().charactertemplates) c->playedas = true;
    states::CharacterSelect::reset();
    Screen::state().mousex = 2707 + 100;
    Screen::state().mousey = 635 + 100;
    screen.update = &states::CharacterSelect::update;
}

// Clears the remixes of an earlier run before offering two by name. The screen is run and the spin
// started here, once, so the frames only carry it on.
void remixspin(RunSetupScreen& screen) {
    RunRemixes::resetfornewrun();
    states::Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
    states::Remixstate::run();
    states::Remixstate::randomiseremix(2040, 1080);
    screen.update = &states::Remixstate::update;
}

// The active episode and the report are filled before the screen is opened. The character must
// have at least one episode, because front() is taken without a check.
void scorecard(RunSetupScreen& screen) {
    RunEpisode::state().activeepisode = Gamedata::getchar("Warrior")->episodes.front();
    ProgressTracking::state().endgamereport = {"completedepisode"};
    states::GameComplete::newopengamecomplete();
    screen.update = &states::GameComplete::update;
}

// CPU time of a steady frame; the counter is the widgets the timed frames made.
void steady(benchmark::State& state, void (*enter)(RunSetupScreen&)) {
    // Context, painter and screen are declared in the order they depend on each other, so they are
    // destroyed the other way round, the screen first.
    benchsupport::HeadlessGl ctx;
    // A machine without GL reports an error and leaves here, before the pointer is dereferenced.
    if (!ctx.gl) {
        state.SkipWithError(("no GL: " + ctx.error).c_str());
        return;
    }
    kit::display::Painter painter(*ctx.gl);
    RunSetupScreen screen(*ctx.gl, painter);
    enter(screen);
    // Untimed frames let the screen fill its widget pools, so the count taken next leaves out the
    // widgets of the first frames.
    for (int i = 0; i < 5; ++i) screen.frame();
    const std::size_t before = widgets();
    for (auto _ : state) screen.frame();
    // A screen that reuses its widgets gives 0. The subtraction is unsigned, so it expects the
    // pools not to shrink during the loop.
    state.counters["widgets_made"] = static_cast<double>(widgets() - before);
}

void BM_CharacterSelectFrame(benchmark::State& state) { steady(state, &characterselect); }
void BM_RemixSpinFrame(benchmark::State& state) { steady(state, &remixspin); }
void BM_ScorecardFrame(benchmark::State& state) { steady(state, &scorecard); }

BENCHMARK(BM_CharacterSelectFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemixSpinFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScorecardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
