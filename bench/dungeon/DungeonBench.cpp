// Building an episode's dungeon (targets: under 5 ms per episode) and one click's path
// search across a full floor (under 0.02 ms).
#include <benchmark/benchmark.h>

#include "../support/ShippedData.h"

#include "game/sim/EpisodeDungeon.h"
#include "elements/templates/CharacterTemplate.h"
#include "game/data/Gamedata.h"
#include "states/dungeon/Dungeon.h"

namespace {

void CreateDungeon(benchmark::State& state) {
    benchsupport::loadshippeddata(ROLLMIRE_SOURCE_ROOT);
    std::vector<elements::EpisodeDungeon::EpisodePtr> episodes;
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) episodes.push_back(e);
    // The index is a position in the flat list of every character's episodes, in template order.
    // The registration below runs 0 to 11, so at() throws if the tables hold fewer than twelve
    // episodes.
    const auto& e = episodes.at(static_cast<std::size_t>(state.range(0)));
    std::int32_t seed = 1;
    // The seed goes up by one per build, so the time is an average over seeds 1, 2, 3 and so on,
    // not one layout repeated.
    for (auto _ : state)
        if (!elements::EpisodeDungeon::build(*e, seed++)) state.SkipWithError("no dungeon");
    state.SetLabel(e->generator.at(0));
}
BENCHMARK(CreateDungeon)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// From the start to the node farthest from it, on the floor with the most visible nodes.
void PathSearch(benchmark::State& state) {
    benchsupport::loadshippeddata(ROLLMIRE_SOURCE_ROOT);
    // The fixed seed keeps the search on the same dungeon from run to run. The build's floors are
    // read back from the Dungeon state below.
    elements::EpisodeDungeon::build(*elements::EpisodeDungeon::find("warrior_1"), 7);
    elements::Floor* widest = nullptr;
    std::size_t most = 0;
    for (const auto& f : states::Dungeon::state().floor) {
        std::size_t n = 0;
        for (const auto& node : f->nodes) n += node->type != elements::DungeonBlockType::INVISIBLE;
        if (n > most) {
            most = n;
            widest = f.get();
        }
    }
    auto& start = *widest->playerstartposition;
    // The heatmap must be filled from the start node first, since the loop below takes the node
    // with the highest value as the farthest.
    widest->updateheatmap(start);
    elements::GraphNode* far = &start;
    for (const auto& node : widest->nodes)
        if (node->heatmap > far->heatmap) far = node.get();
    for (auto _ : state) benchmark::DoNotOptimize(widest->pathfind(start, *far));
    state.counters["nodes"] = static_cast<double>(most);
    state.counters["steps"] = static_cast<double>(widest->pathfind(start, *far).size());
}
BENCHMARK(PathSearch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
