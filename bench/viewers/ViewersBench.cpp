// The viewer screens' frames on the recording back end: the deck viewer scrolling a deck of
// 60 cards and at rest (target: under 1 ms a frame), and the cutscene screen with an area's
// scenery and 12 characters on 3 layers (under 1.5 ms).
#include <benchmark/benchmark.h>

#include "../support/ShippedData.h"

#include <memory>
#include <string>
#include <vector>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "game/art/Art.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Gfx.h"
#include "states/viewers/ViewCutscene.h"
#include "states/viewers/ViewDeck.h"

namespace {

// Sets up the shared game, UI and asset state for one viewer benchmark and clears it again at the
// end, so one instance may live at a time. The member order matters: the guard refers to the clock
// and the painter to the recording back end, so each is declared after what it uses.
struct ViewerSetup {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    kit::display::Stage stage{3840, 2160};
    kit::display::RecordingBackend recording;
    kit::display::Painter painter{recording};
    ViewerSetup() {
        // The tables load on the first call in the process; later setups find them already there.
        // The call also silences the log.
        benchsupport::loadshippeddata(ROLLMIRE_BUILD_ROOT);
        lumenkit::Gfx::init(&stage, &painter, nullptr);
        Screen::init(&stage);
        // Each run brings a new clock from 0: the game state must not remember an older one.
        Game::state().now = Game::state().lastframetime = 0;
        // frame() never works out a time step, so both copies of it are fixed here at the 1/60 s
        // that one clock frame stands for.
        Game::state().deltatime = 1.0 / 60;
        lumenkit::Core::set_delta(1.0 / 60);
        auto& l = MyLocale::state();
        l.currentlanguage = "en";
        l.gamefont = l.headerfont = l.gamefontsmall =
            std::make_shared<LocaleFont>("default", "", 24, "game", 24);
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(ROLLMIRE_BUILD_ROOT));
        lumenkit::Data::initassets();
    }
    // Both viewers are taken down whichever one the benchmark opened. This body runs before the
    // members are destroyed, so the stage and painter still exist while the shared state that
    // points to them is reset.
    ~ViewerSetup() {
        states::ViewDeck::decompose();
        states::ViewDeck::state().reset();
        states::ViewCutscene::decompose();
        states::ViewCutscene::state().reset();
        elements::Deck::reset();
        kit::tween::Tweens::shared().clear();
        Screen::state().reset();
        lumenkit::Gfx::state().reset();
        MyLocale::reset();
    }
    // Runs one whole frame, rendering included, so the timed loops measure both. The clock moves
    // before the tweens read it, and update() must run between Gui::prepare() and Gui::finish().
    // Clearing the recording before the render leaves it holding the last frame alone, which is
    // what the "records" counters report.
    void frame(void (*update)()) {
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
        Gui::prepare();
        update();
        Gui::finish();
        recording.reset();
        stage.renderFrame(painter);
    }
};

// Fills the draw pile before the viewer opens on it. The five names repeat in turn, so 60 cards
// are 12 of each, and card 7 is a "Juggle" (7 % 5 = 2).
void makedeck(int cards) {
    static const char* names[] = {"Dagger", "Pie", "Juggle", "Confetti", "Trick Flower"};
    for (int i = 0; i < cards; ++i)
        elements::Deck::state().drawpile.push_back(elements::Deck::createcard(names[i % 5]));
    states::ViewDeck::open("viewdeck", "shop");
    states::ViewDeck::reset();
}

// Back and forth along the whole row, ten cards a second.
void BM_DeckViewerScrolling60(benchmark::State& state) {
    ViewerSetup setup;
    makedeck(60);
    auto& s = states::ViewDeck::state();
    for (auto _ : state) {
        // The target flips between the first card, 0, and the last of the 60, 59, once the scroll
        // has arrived. The test is for exact equality, so it relies on the scroll landing on its
        // target and not just near it.
        if (s.actualscrollposition == s.targetscrollposition)
            s.targetscrollposition = s.targetscrollposition == 0 ? 59 : 0;
        setup.frame(&states::ViewDeck::update);
    }
    state.counters["records"] = static_cast<double>(setup.recording.records().size());
}
BENCHMARK(BM_DeckViewerScrolling60)->Unit(benchmark::kMicrosecond);

// Each card's panel, null for a card that keeps none.
std::vector<dyn::InstancePtr> deckpanels() {
    // Taken from the master card list, not the draw pile that makedeck() fills. Every card there
    // must have its equipment set, as it is dereferenced unchecked.
    std::vector<dyn::InstancePtr> out;
    for (const auto& c : elements::Deck::state().mastercardlist)
        out.push_back(c->equipment->equipmentpanel);
    return out;
}

// At rest no card is built again: the panels of the first frame are the panels of the last.
void BM_DeckViewerAtRest60(benchmark::State& state) {
    ViewerSetup setup;
    makedeck(60);
    // Position and target are equal, in the middle of the row, so there is no scroll left to run.
    states::ViewDeck::state().actualscrollposition =
        states::ViewDeck::state().targetscrollposition = 30;
    // One untimed frame comes before the first snapshot, so panels built on first display do not
    // count as rebuilt.
    setup.frame(&states::ViewDeck::update);
    const auto first = deckpanels();
    for (auto _ : state) setup.frame(&states::ViewDeck::update);
    const auto last = deckpanels();
    // Panels are compared by identity, place by place, and two nulls count as unchanged. The loop
    // stops at the shorter list, so a change in length is caught by the separate size test below.
    int rebuilt = 0;
    for (std::size_t i = 0; i < first.size() && i < last.size(); ++i)
        rebuilt += first[i] != last[i];
    state.counters["records"] = static_cast<double>(setup.recording.records().size());
    state.counters["rebuilt"] = rebuilt;
    if (rebuilt > 0 || first.size() != last.size())
        state.SkipWithError("cards were rebuilt at rest");
}
BENCHMARK(BM_DeckViewerAtRest60)->Unit(benchmark::kMicrosecond);

void BM_CutsceneScreen12Sprites(benchmark::State& state) {
    ViewerSetup setup;
    using View = states::ViewCutscene;
    View::reset();
    View::state().selectcutscene = false;
    View::addbackground(
        "scene",
        {nullptr, nullptr, Art::getanimateddungeonbackground(elements::FloorStyle::MOUNTAIN)});
    // Must be the name given to addbackground() above.
    View::state().currentbackground = "scene";
    // Index i % 3 puts four characters on each of the three layers, and x runs from 0 to 3300,
    // within the stage's width of 3840. Each gets a sprite object of its own, under the distinct
    // names "s0" to "s11".
    for (int i = 0; i < 12; ++i) {
        auto look = std::make_shared<displayobjects::LumenkitSprite>();
        look->addimageframe("ui/panels/small_blue");
        auto c = std::make_shared<displayobjects::CutsceneSprite>();
        c->sprites["idle"] = look;
        // Has to match the key used in sprites on the line before.
        c->currentstate = "idle";
        c->visible = true;
        c->x = 300.0 * i;
        std::string name = "s";
        View::addsprite(i % 3, name += std::to_string(i), c);
    }
    for (auto _ : state) setup.frame(&View::update);
    state.counters["records"] = static_cast<double>(setup.recording.records().size());
}
BENCHMARK(BM_CutsceneScreen12Sprites)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
