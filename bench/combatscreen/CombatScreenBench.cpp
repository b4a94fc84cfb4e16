// One frame of the fight screen while the player's turn waits: the command queue's step,
// both fighters, six cards and six dice drawn, and the frame listed on the recording back
// end (target: under 1.5 ms of CPU).
#include <benchmark/benchmark.h>

#include "../support/FightFrame.h"
#include "../support/HeadlessScreen.h"
#include "../support/ShippedData.h"

#include <memory>
#include <string>

#include "displayobjects/LumenkitTextField.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/sim/FirstFitController.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/display/Painter.h"
#include "kit/display/Stage.h"
#include "kit/tween/Tweens.h"
#include "states/Combat.h"

namespace {

constexpr int CARDS = 6, DICE = 6;

struct FightScreen {
    std::shared_ptr<kit::display::Stage> stage =
        std::make_shared<kit::display::Stage>(3840.0f, 2160.0f);
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::shared_ptr<elements::Fighter> player, monster;
    benchsupport::WaitingPlayer waiting;

    FightScreen(kit::display::GlBackend& gl, kit::display::Painter& painter) {
        benchsupport::initscreen(stage.get(), painter, gl);
        benchsupport::loadshippeddata(ROLLMIRE_INSTALL_ROOT);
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
        monster = elements::Fighter::make("Frog");
        Game::set_player(player);
        Game::set_monster(monster);
        // The fight set up, then entered as a screen.
        states::Combat::startcombat(monster);
        states::Combat::init();
        // Past the slide-in and the first words, to the waiting turn.
        for (int i = 0; i < 60 * 20 && !states::Combat::playerallocating(); ++i) frame();
    }
    ~FightScreen() { benchsupport::clearfight(); }
    void frame() { benchsupport::fightframe(clock, waiting); }
};

void BM_CombatScreenFrame(benchmark::State& state) {
    benchsupport::onscreen<FightScreen>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, FightScreen& screen) {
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
