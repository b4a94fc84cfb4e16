// One frame of the fight screen while the player's turn waits: the command queue's step,
// both fighters, six cards and six dice drawn, and the frame listed on the recording back
// end (target: under 1.5 ms of CPU).
#include <benchmark/benchmark.h>

#include "../support/FightScreen.h"
#include "../support/HeadlessScreen.h"

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "kit/display/Painter.h"
#include "states/fight/Combat.h"

namespace {

constexpr int CARDS = 6, DICE = 6;

// The Warrior of its first episode with six Daggers and six dice against the Frog.
struct DaggerFight : benchsupport::FightScreen {
    DaggerFight(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : FightScreen(gl, painter) {
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Warrior" && !c->episodes.empty())
                player =
                    elements::Fighter::make("Warrior", false, c->episodes.front()->fightertemplate);
        player->dice = DICE;
        while (static_cast<int>(player->equipment.size()) < CARDS) {
            auto card = elements::Equipment::make("Dagger");
            card->equippedby = player;
            player->equipment.push_back(card);
        }
        Game::set_player(player);
        enter(elements::Fighter::make("Frog"), 20);
    }
};

void BM_CombatScreenFrame(benchmark::State& state) {
    benchsupport::onscreen<DaggerFight>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, DaggerFight& screen) {
            benchsupport::recordframes(state, screen);
            state.counters["waiting"] = states::Combat::playerallocating() ? 1 : 0;
            state.counters["cards"] = static_cast<double>(screen.player->equipment.size());
            state.counters["dice"] = static_cast<double>(screen.player->dicepool.size());
        },
        3);
}
BENCHMARK(BM_CombatScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
