// Both equipment grids full of large and small cards: one frame of their drawing listed on
// the recording back end once the cards' texts are laid out (target: under 0.5 ms), and the
// grids rebuilt from the player with a full backpack (target: under 50 us).
#include <benchmark/benchmark.h>

#include "../support/FullGrids.h"
#include "../support/HeadlessScreen.h"
#include "../support/WarriorScreen.h"

#include <memory>
#include <string>

#include "elements/fighter/Fighter.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "states/dungeon/Backpack.h"

namespace {

struct GridsScreen : benchsupport::WarriorScreen {
    std::size_t cards = 0;

    GridsScreen(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : WarriorScreen(gl, painter) {
        auto& inv = Inventory::state();
        cards = benchsupport::fillgrid(*inv.equipmentslots) + benchsupport::fillgrid(*inv.backpack);
    }
    void frame() {
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        elements::GridPointer::state().droprow = -1;
        auto& inv = Inventory::state();
        inv.equipmentslots->draw(false, false);
        inv.backpack->draw(false, false);
        Screen::endrender();
        Gui::finish();
    }
};

void BM_GridsFrame(benchmark::State& state) {
    benchsupport::onscreen<GridsScreen>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, GridsScreen& screen) {
            benchsupport::recordframes(state, screen);
            state.counters["cards"] = static_cast<double>(screen.cards);
        },
        3);
}
BENCHMARK(BM_GridsFrame)->Unit(benchmark::kMicrosecond);

void BM_InventoryReset(benchmark::State& state) {
    benchsupport::onscreen<GridsScreen>(
        state, [&](benchsupport::HeadlessGl&, kit::display::Painter&, GridsScreen& screen) {
            Inventory::reequipplayer();
            for (auto _ : state) Inventory::reset();
            state.counters["cards"] = static_cast<double>(screen.cards);
        });
}
BENCHMARK(BM_InventoryReset)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
