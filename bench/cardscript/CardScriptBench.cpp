#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Particles.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "game/app/ScreenHooks.h"

namespace {

using elements::Fighter;

// The shipped tables, a hero and a monster in the fight, and one card with two dice.
struct Fight {
    std::shared_ptr<Fighter> hero, foe;
    std::shared_ptr<elements::Equipment> card = std::make_shared<elements::Equipment>();
    std::vector<std::shared_ptr<elements::Dice>> dice = {std::make_shared<elements::Dice>(),
                                                         std::make_shared<elements::Dice>()};

    Fight() {
        kit::log::Log::setCallback([](std::string_view) {});
        Fighter::registerclass();
        screenhooks::installAll();
        Gamedata::registerclasses();
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(ROLLMIRE_SOURCE_ROOT));
        lumenkit::Data::initassets();
        Gamedata::loadall();
        Particles::enable();
        hero = fighter("Hero");
        foe = fighter("Foe");
        Game::set_player(hero);
        Game::set_monster(foe);
        dice[0]->basevalue = 3;
        dice[1]->basevalue = 4;
    }
    ~Fight() {
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        kit::log::Log::reset();
    }
    static std::shared_ptr<Fighter> fighter(const std::string& name) {
        auto f =
            Fighter::make(name, false, std::make_shared<elements::templates::FighterTemplate>());
        f->name = name;
        return f;
    }
    // Fresh hit points, so a long run does not turn into a fight of the dead.
    void heal() {
        for (Fighter* f : {hero.get(), foe.get()}) f->hp = f->maxhp = 1000000;
    }
    // Now and then, off the clock, the hit numbers and particles retired, as the frames of a
    // fight retire them (otherwise the pools only grow).
    void retire(benchmark::State& state) {
        if ((++uses & 63) != 0) return;
        state.PauseTiming();
        Particles::clear();
        state.ResumeTiming();
    }
    int uses = 0;
    dyn::Value use(elements::RollmireScript& s) {
        return Script::actionexecute(s, hero, foe, 7, dice, card);
    }
};

// A typical card: one attack with the dice total, its script object kept by the card.
void TypicalCardScript(benchmark::State& state) {
    Fight fight;
    auto script = Script::load("attack(d);");
    int failed = 0;
    for (auto _ : state) {
        fight.heal();
        Script::state().error.reset();
        benchmark::DoNotOptimize(fight.use(*script));
        fight.retire(state);
        failed += Script::state().error ? 1 : 0;
    }
    state.counters["failed"] = failed;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TypicalCardScript);

// The host's own share of a card use: the context bound, one call into the vocabulary.
void HostShare(benchmark::State& state) {
    Fight fight;
    auto script = Script::load("bonus(d);");
    for (auto _ : state) {
        benchmark::DoNotOptimize(fight.use(*script));
        fight.retire(state);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HostShare);

// Every card script of data/, each loaded once and run once per pass.
void EveryCardScript(benchmark::State& state) {
    Fight fight;
    std::vector<Script::ScriptPtr> scripts;
    for (const auto& t : Gamedata::state().equipmenttemplates)
        if (!t->script.empty()) scripts.push_back(Script::load(t->script));
    int failed = 0;
    for (auto _ : state) {
        fight.heal();
        for (const auto& s : scripts) {
            Script::state().error.reset();
            benchmark::DoNotOptimize(fight.use(*s));
            fight.retire(state);
            failed += Script::state().error ? 1 : 0;
        }
    }
    state.counters["scripts"] = static_cast<double>(scripts.size());
    state.counters["failedperpass"] =
        state.iterations() ? static_cast<double>(failed) / static_cast<double>(state.iterations())
                           : 0;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scripts.size()));
}
BENCHMARK(EveryCardScript)->Unit(benchmark::kMicrosecond);

// Loading (the program from the cache, the names bound) and one run, as a game script does.
void LoadAndRun(benchmark::State& state) {
    Fight fight;
    for (auto _ : state) {
        fight.heal();
        auto s = Script::load("attack(d);");
        benchmark::DoNotOptimize(fight.use(*s));
        fight.retire(state);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LoadAndRun);

} // namespace

BENCHMARK_MAIN();
