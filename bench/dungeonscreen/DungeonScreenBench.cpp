// The floor screen and the backpack screen, one frame each listed on the recording back end
// (targets: under 1 ms): a full floor of the Warrior's first episode with the figure and the
// bars; both grids full with a card held under the pointer.
#include <benchmark/benchmark.h>

#include "../support/FullGrids.h"
#include "../support/HeadlessScreen.h"
#include "../support/WarriorScreen.h"

#include <memory>

#include "game/sim/EpisodeDungeon.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Dungeon.h"

namespace {

// The Warrior with both grids filled, on the first floor of its first episode.
struct RunScreen : benchsupport::WarriorScreen {
    std::size_t nodes = 0;

    RunScreen(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : WarriorScreen(gl, painter) {
        Inventory::reset();
        auto& inv = Inventory::state();
        benchsupport::fillgrid(*inv.equipmentslots);
        benchsupport::fillgrid(*inv.backpack);
        if (const auto episode = elements::EpisodeDungeon::find("warrior_1"))
            elements::EpisodeDungeon::build(*episode, 7);
        Game::state().currentfloor = 0;
        if (const auto floor = states::Dungeon::currentfloor()) {
            states::Dungeon::state().playerposition = floor->playerstartposition;
            nodes = floor->nodes.size();
        }
    }
    ~RunScreen() {
        states::Dungeon::decompose();
        states::Dungeon::state().reset();
    }
};

struct FloorScreen : RunScreen {
    FloorScreen(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : RunScreen(gl, painter) {
        states::Dungeon::screeninit();
    }
    void frame() {
        Gui::prepare();
        states::Dungeon::update();
        Gui::finish();
    }
};

struct BackpackScreen : RunScreen {
    BackpackScreen(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : RunScreen(gl, painter) {
        states::Backpack::openequipment();
        states::Backpack::screeninit();
        // The backpack's first card held half-way to the equipped grid.
        auto& pack = *Inventory::state().backpack;
        pack.set_selected(pack.getitem(0, 0));
        Screen::state().mousex = 1800;
        Screen::state().mousey = 1200;
    }
    void frame() {
        Gui::prepare();
        states::Backpack::update();
        Gui::finish();
    }
};

// Each iteration one frame of the screen, listed without a GPU.
template <class ScreenT>
void listframes(benchmark::State& state) {
    benchsupport::onscreen<ScreenT>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, ScreenT& screen) {
            benchsupport::recordframes(state, screen);
            state.counters["nodes"] = static_cast<double>(screen.nodes);
        },
        3);
}

void BM_DungeonFrame(benchmark::State& state) { listframes<FloorScreen>(state); }
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMicrosecond);

void BM_BackpackFrame(benchmark::State& state) { listframes<BackpackScreen>(state); }
BENCHMARK(BM_BackpackFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
