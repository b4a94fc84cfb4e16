/*
 * Builds a fixed fight table on a headless screen and draws it over and over, in one benchmark to
 * time the calls that fill the stage and in the other to count the draw calls of the rendered
 * frame. The table's constructor prepares the data folder, the screen and the assets before it
 * makes the cards and dice, and its frame() issues one whole frame of drawing. Both benchmarks
 * hand onscreen a callback that receives the finished table. The destructor resets the shared
 * state, so the next benchmark can build its table from the start.
 */
#include <benchmark/benchmark.h>

#include "../support/HeadlessScreen.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/dice/Dice.h"
#include "elements/display/BattleVFX.h"
#include "elements/equipment/Equipment.h"
#include "game/art/Art.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"

namespace {

using elements::DiceSlotType;
using elements::Equipment;

// A fight's table from the built art: six cards (two shocked, two countdown-locked, two
// with countdown slots), six dice (two burning, one frozen), an effect on each fighter and
// both health bars.
struct CombatTable {
    // The first member is destroyed last, so the table's own reference keeps the stage alive while
    // the members below it go.
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    std::vector<std::shared_ptr<Equipment>> cards;
    std::vector<std::shared_ptr<elements::Dice>> dice;
    // Each fighter's effect.
    elements::BattleVFX playerfx, monsterfx;
    displayobjects::Healthbar playerbar, monsterbar;

    CombatTable(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        const std::filesystem::path data = ROLLMIRE_DATA;
        // The base folder is the parent of the data folder with a slash added: /build/data gives
        // /build/. It is set before the assets are initialised.
        kit::sys::BaseFolder::setFolder(data.parent_path().string() + "/");
        benchsupport::initscreen(stage.get(), painter, gl);
        lumenkit::Data::initassets();
        for (int i = 0; i < 6; ++i) cards.push_back(card(i));
        for (int i = 0; i < 6; ++i) {
            auto d = std::make_shared<elements::Dice>();
            d->x = 300 + 300.0 * i;
            d->y = 1700;
            d->burn = i < 2;
            d->frozen = i == 2;
            dice.push_back(d);
        }
        // The two fighters get the first and the last supported effect, which are the same one if
        // the list has a single entry; with an empty list neither plays.
        const auto& effects = elements::BattleVFX::supported();
        if (!effects.empty()) {
            playerfx.play(effects.front().effect, 600, 900);
            monsterfx.play(effects.back().effect, 3000, 900);
        }
    }
    // The index picks the variant: 0 and 1 are shocked, 2 and 3 locked, 4 and 5 get a countdown
    // slot in place of a normal one. At 620 apart the cards start at x = 40 and the sixth at 3140,
    // inside the stage's width of 3840.
    static std::shared_ptr<Equipment> card(int i) {
        auto c = std::make_shared<Equipment>();
        c->name = c->displayname = "Card";
        c->equipmentcol = i % 6;
        c->addslots(i >= 4 ? DiceSlotType::COUNTDOWN : DiceSlotType::NORMAL, 1);
        c->arrangeslots();
        c->remainingcountdown = 4;
        if (i < 2) c->shockedsetting = 1;
        if (i == 2 || i == 3) c->locked = 3;
        c->x = 40 + 620.0 * i;
        c->y = 1000;
        return c;
    }
    // The widgets are disposed while the art and screen state they were drawn with still exist;
    // the shared caches and state are reset after them, and the base folder last.
    ~CombatTable() {
        for (auto& c : cards) c->dispose();
        for (auto& d : dice) d->dispose();
        playerbar.dispose();
        monsterbar.dispose();
        playerfx.dispose();
        monsterfx.dispose();
        displayobjects::LumenkitTextField::clearcache();
        Art::state().reset();
        benchsupport::resetscreenstate();
        kit::sys::BaseFolder::reset();
    }
    void frame() {
        // A fixed step makes each frame advance by the same amount, however long the real one
        // took.
        lumenkit::Core::state().delta = 1.0 / 60;
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        for (auto* fx : {&playerfx, &monsterfx}) {
            // Updated before it is drawn, so the frame shows the step just taken.
            fx->update();
            fx->draw();
        }
        for (auto& c : cards) c->draw();
        for (auto& d : dice) d->draw();
        playerbar.draw(200, 200, 14, 20, 0.1);
        monsterbar.draw(2600, 200, 30, 40);
        Screen::endrender();
        Gui::finish();
    }
};

// CPU time of one frame's display calls (no rendering); a steady frame adds nothing.
void BM_CombatDisplayFrameCpu(benchmark::State& state) {
    benchsupport::onscreen<CombatTable>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, CombatTable& table) {
            // Taken ahead of the timed loop, so the difference below is what the timed frames left
            // on the stage; 0 means they reused the objects already there.
            const int before = table.stage->numChildren();
            for (auto _ : state) table.frame();
            state.counters["displayobjects"] = table.stage->numChildren();
            state.counters["added_in_steady_frames"] = table.stage->numChildren() - before;
            state.counters["cache_entries"] =
                static_cast<double>(displayobjects::LumenkitTextField::printcache().size());
        },
        3);
}
BENCHMARK(BM_CombatDisplayFrameCpu)->Unit(benchmark::kMicrosecond);

// The same frame rendered: its draw calls.
void BM_CombatDisplayFrameGl(benchmark::State& state) {
    benchsupport::onscreen<CombatTable>(
        state,
        [&](benchsupport::HeadlessGl& ctx, kit::display::Painter& painter, CombatTable& table) {
            benchsupport::countdrawcalls(state, ctx, painter, table);
        },
        3);
}
// The pass count is fixed at 60 rather than chosen by the library from the time a pass takes.
BENCHMARK(BM_CombatDisplayFrameGl)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace

BENCHMARK_MAIN();
