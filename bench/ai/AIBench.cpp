#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIArena.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;
using K = elements::DiceSlotType;

// A monster with `cards` cards (every third one takes two dice) and `dice` dice against a
// hero with a shield.
struct Fixture {
    std::shared_ptr<elements::Fighter> monster = std::make_shared<elements::Fighter>();
    std::shared_ptr<elements::Fighter> hero = std::make_shared<elements::Fighter>();

    Fixture(int cards, int dice) {
        static const char* scripts[] = {
            "attack(d);", "inflictself(SHIELD, d);",       "inflict(POISON, d);",
            "drain(d);",  "attack(d * 2); attackself(1);", "attack(d); inflict(FIRE);"};
        monster->name = "Monster";
        monster->hp = monster->maxhp = 30;
        hero->name = "Hero";
        hero->hp = hero->maxhp = 40;
        hero->addstatus("shield", 3);
        for (int i = 0; i < dice; ++i) {
            auto d = std::make_shared<elements::Dice>();
            d->basevalue = 1 + (i * 5) % 6;
            monster->dicepool.push_back(d);
        }
        for (int i = 0; i < cards; ++i) {
            auto c = std::make_shared<elements::Equipment>();
            c->name = "Card" + std::to_string(i);
            c->script = scripts[i % 6];
            c->slots = i % 3 == 2 ? std::vector<K>{K::NORMAL, K::NORMAL} : std::vector<K>{K::MAX4};
            c->assigneddice.resize(c->slots.size());
            monster->equipment.push_back(c);
        }
    }
};

void quiet() {
    kit::log::Log::setCallback([](std::string_view) {});
    Rules::reset();
    lumenkit::Random::set_seed(7);
}

// One search run to its end in a single slice of at most `limit` + 1 iterations.
void searchonce(const Fixture& f, int limit) {
    AI::State& s = AI::state();
    s.settings.mode = AI::SliceMode::ITERATIONS;
    s.settings.searchlimit = limit;
    s.settings.sliceiterations = limit + 1;
    AI::init();
    AI::restart(*f.monster, *f.hero);
    while (!AI::think()) {}
}

// Runs the search in every benchmark iteration; counts what it did and the time it took.
void measure(benchmark::State& state, int limit) {
    quiet();
    const Fixture f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double iterations = 0, peak = 0, ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        searchonce(f, limit);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
        iterations += AI::state().totalsearches;
        peak = std::max(peak, static_cast<double>(AI::state().arena->bytes()));
    }
    state.counters["iterations_per_ms"] = ms > 0 ? iterations / ms : 0;
    state.counters["iterations_per_search"] = iterations / static_cast<double>(state.iterations());
    state.counters["peak_kib"] = peak / 1024.0;
    AI::state().reset();
}

// Iterations per millisecond and the search's memory, by board width.
void BM_Iterations(benchmark::State& state) { measure(state, 1000); }

// The whole 3000-iteration search one enemy move pays for: inside 16 ms at the least,
// inside one 4 ms slice at best.
void BM_WholeSearch(benchmark::State& state) { measure(state, 3000); }

void widths(benchmark::internal::Benchmark* b) {
    for (int cards = 1; cards <= 6; ++cards)
        for (int dice = 1; dice <= 6; ++dice) b->Args({cards, dice});
}

BENCHMARK(BM_Iterations)->Apply(widths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeSearch)->Apply(widths)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
