#include <benchmark/benchmark.h>

#include <vector>

#include "dyn/CycleCollector.h"
#include "dyn/Dict.h"
#include "dyn/Value.h"

namespace {

// N records of a few fields each, as loaded data tables are.
std::vector<dyn::Value> table(std::int64_t rows) {
    std::vector<dyn::Value> live;
    for (std::int64_t i = 0; i < rows; ++i) {
        dyn::Value row = dyn::Value::object();
        row.asDict().set("name", dyn::Value("row"));
        row.asDict().set("list", dyn::Value::array(dyn::Array{dyn::Value(2), dyn::Value(3)}));
        live.push_back(row);
    }
    return live;
}

// A full collection walks every container alive: its cost per container, with nothing
// to free.
void BM_CycleCollectFull(benchmark::State& state) {
    std::vector<dyn::Value> live = table(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(dyn::CycleCollector::collect());
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_CycleCollectFull)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A regular collection at the end of a script run that made kMinDue cycles, beside N
// records of data: its cost must not follow N.
void BM_CycleCollectRegular(benchmark::State& state) {
    std::vector<dyn::Value> live = table(state.range(0));
    dyn::CycleCollector::collect();
    for (auto _ : state) {
        dyn::CycleCollector::Scope run;
        for (std::size_t i = 0; i < dyn::CycleCollector::kMinDue; ++i) {
            dyn::Value a = dyn::Value::array();
            a.asArray().push_back(a);
        }
    }
    state.SetItemsProcessed(state.iterations() * dyn::CycleCollector::kMinDue);
}
BENCHMARK(BM_CycleCollectRegular)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Making a container, which the collector now learns of, and dropping it.
void BM_MakeContainer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dyn::Value::array());
}
BENCHMARK(BM_MakeContainer);

} // namespace
