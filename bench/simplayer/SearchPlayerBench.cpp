// The search player's cost: one whole turn of the player's searches, each of the
// simulators' fixed iteration count, move after move until the search ends the turn
// (target: under 50 ms of CPU a turn). Each character leads with its sixth episode's cards
// and five dice against the Frog.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../support/ShippedData.h"

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/sim/SearchController.h"
#include "lumenkit/Random.h"

namespace {

using AI = ai::MonteCarloTreeSearchAI;
constexpr int DICE = 5;
const char* const CHARACTERS[] = {"Warrior", "Thief", "Robot", "Inventor"};

std::shared_ptr<elements::Fighter> hero(const std::string& name) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == name && !c->episodes.empty()) {
            auto f = elements::Fighter::make(name, false, c->episodes.back()->fightertemplate);
            for (int i = 0; i < DICE; ++i) {
                auto d = std::make_shared<elements::Dice>();
                d->basevalue = 1 + (i * 5 + 2) % 6;
                f->dicepool.push_back(d);
            }
            return f;
        }
    return nullptr;
}

// Searches of one turn: the best move applied to the board, a new search from there,
// until the search ends the turn. Returns the searches made.
int turn(const elements::Fighter& me, const elements::Fighter& foe) {
    AI::State& s = AI::state();
    s.reset();
    s.settings.mode = AI::SliceMode::ITERATIONS;
    s.settings.searchlimit = SearchController::ITERATIONS;
    s.settings.sliceiterations = SearchController::ITERATIONS + 1;
    AI::restart(me, foe);
    int searches = 0;
    for (; searches < 4 * DICE; ++searches) {
        AI::think();
        if (!s.nextmove || s.nextmove->type == ai::AIMoveType::ENDTURN || !s.nextmove->board) break;
        ai::AIBoard next = *s.nextmove->board;
        ai::AIMove move = s.nextmove->copy();
        move.board = &next;
        next.simulatemove(move);
        AI::findnextmove_createtree(next);
        AI::initthinking();
    }
    return searches + 1;
}

void BM_SearchPlayerTurn(benchmark::State& state) {
    benchsupport::loadshippeddata(ROLLMIRE_INSTALL_ROOT);
    const std::string name = CHARACTERS[state.range(0)];
    const auto me = hero(name);
    const auto foe = elements::Fighter::make("Frog");
    if (!me || !foe) return state.SkipWithError("no such character or fighter");
    double searches = 0;
    for (auto _ : state) {
        lumenkit::Random::set_seed(7);
        searches += turn(*me, *foe);
    }
    state.SetLabel(name);
    state.counters["searches_per_turn"] = searches / static_cast<double>(state.iterations());
    state.counters["cards"] = static_cast<double>(me->equipment.size());
    AI::state().reset();
}
BENCHMARK(BM_SearchPlayerTurn)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace

BENCHMARK_MAIN();
