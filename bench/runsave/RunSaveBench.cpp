// The run save of a late run (full grids, a 40-card deck, 28 nodes, shops and trades):
// capturing and writing it, and reading it back (targets: each under 20 ms).
#include <benchmark/benchmark.h>

#include "../support/ShippedData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "elements/dungeon/Floor.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "kit/sys/Storage.h"
#include "states/dungeon/Dungeon.h"
#include "game/saves/ContinueSave.h"

namespace {

// Adds items until the grid refuses one, so the caller need not know its size. The loop ends only
// because addandcreate returns false at some point.
void fillgrid(elements::ItemContainer& grid) {
    while (grid.addandcreate("Rusty Sword", false, 0)) {}
}

// Builds a floor with nodes in rows of seven, then hangs shops and trades on some of them. Every
// third node, from index 0, is a shop and the others are enemies.
std::shared_ptr<elements::Floor> fullfloor() {
    auto floor = elements::Floor::make();
    // Index 9 is column 2 of row 1, so it lies at x = 240 * 2 + 120.5 = 600.5 and y = 300 + 90.25
    // = 390.25. The fractions make the coordinates non-integers in the save.
    for (int i = 0; i < elements::Floor::LATTICESIZE; ++i)
        floor->addnode(240.0 * (i % 7) + 120.5, 300.0 * (i / 7) + 90.25,
                       i % 3 ? elements::DungeonBlockType::ENEMY
                             : elements::DungeonBlockType::SHOP);
    floor->playerstartposition = floor->nodes.front();
    // The shops go to nodes 0, 3 and 6, which the loop above made SHOP nodes because their index
    // is a multiple of 3.
    for (int i = 0; i < 3; ++i) {
        auto shop = std::make_shared<elements::Shop>();
        // An empty list must be assigned first, because the rewards are then pushed through the ->
        // of contents.
        shop->contents = std::vector<elements::Shop::RewardPtr>();
        for (int k = 0; k < 3; ++k)
            shop->contents->push_back(
                std::make_shared<elements::LevelUpReward>("equipment", 5 + k, "Broadsword"));
        shop->setnode(floor->nodes[static_cast<std::size_t>(3 * i)]);
        floor->shops.push_back(shop);
    }
    // The trades go to nodes 1 and 4, so they never share a node with a shop.
    for (int i = 0; i < 2; ++i) {
        auto trade = std::make_shared<elements::Trade>();
        trade->create({"any"}, {"Iron Shield", "Broadsword"}, 3);
        trade->setnode(floor->nodes[static_cast<std::size_t>(3 * i + 1)]);
        floor->trades.push_back(trade);
    }
    return floor;
}

// The live run the record captures, made once per program.
std::shared_ptr<utils::ContinueSave> laterun() {
    // The static is filled on the first call, so both benchmarks work on the same run and either
    // can be the first. The tables are loaded before the fighter, items and cards are made by
    // name, and the record is created last, when the whole run is in place.
    static const std::shared_ptr<utils::ContinueSave> record = [] {
        benchsupport::loadshippeddata(ROLLMIRE_SOURCE_ROOT);
        const auto folder = std::filesystem::temp_directory_path() /
                            ("rollmire_bench_runsave_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Directs the save into a temporary folder named after the process, away from a player's
        // own saves.
        kit::sys::Storage::setFolder(folder.string());
        auto player = elements::Fighter::make("Jester");
        // The deck layout is set before the inventory is prepared and the draw pile filled.
        player->layout = elements::EquipmentLayout::DECK;
        Game::set_player(player);
        Inventory::prepare();
        fillgrid(*Inventory::state().equipmentslots);
        fillgrid(*Inventory::state().backpack);
        for (int i = 0; i < 40; ++i)
            elements::Deck::state().drawpile.push_back(elements::Deck::createcard("Rusty Sword"));
        states::Dungeon::state().floor = {fullfloor()};
        Game::state().currentfloor = 0;
        return std::make_shared<utils::ContinueSave>("Jester", 1);
    }();
    return record;
}

// The record is fetched before the loop, so building the run is not timed. The counter gives the
// length of the text from the last capture.
void CaptureAndWrite(benchmark::State& state) {
    const auto record = laterun();
    for (auto _ : state) record->updatedata();
    state.counters["text_bytes"] = static_cast<double>(record->text().size());
}
BENCHMARK(CaptureAndWrite)->Unit(benchmark::kMillisecond);

void ReadBack(benchmark::State& state) {
    // Writes a save first, so that there is one to load even when this benchmark is run on its
    // own.
    laterun()->updatedata();
    for (auto _ : state) {
        // The result is checked in the loop, so a load that fails marks the run as an error and
        // its time is not taken for a good one.
        const utils::LoadResult result = utils::ContinueSave::load();
        if (result.kind != utils::LoadResult::Kind::Success) state.SkipWithError("not read back");
    }
}
BENCHMARK(ReadBack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
