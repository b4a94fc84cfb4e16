#include <benchmark/benchmark.h>

#include <memory>

#include "game/data/Gamedata.h"
#include "game/data/Safetychecks.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"

namespace {

void install() {
    lumenkit::Data::setinstallsource(
        std::make_shared<lumenkit::FolderSource>(ROLLMIRE_SOURCE_ROOT));
    lumenkit::Data::initassets();
}

// Every table of data/ into templates, as the start-up does. Target: under 100 ms.
void LoadAllTables(benchmark::State& state) {
    install();
    for (auto _ : state) {
        Gamedata::loadall();
        benchmark::DoNotOptimize(Gamedata::state().equipmenttemplates.array()->data());
    }
    state.counters["warnings"] = static_cast<double>(Gamedata::state().loadwarnings.size());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// The loading and the safety checks that follow it.
void LoadAndCheck(benchmark::State& state) {
    install();
    for (auto _ : state) {
        Gamedata::loadall();
        Safetychecks::Findings f = Safetychecks::collect();
        benchmark::DoNotOptimize(f.warnings.data());
    }
}
BENCHMARK(LoadAndCheck)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
