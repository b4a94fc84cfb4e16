// Two frames of the finale's fight screen while the player's turn waits, each listed on the
// recording back end (target: under 1 ms of CPU each): the party selector over twelve dealt
// party cards, and a turn against Ziza Rava with her commands' panel shown.
#include <benchmark/benchmark.h>

#include "../support/FightScreen.h"
#include "../support/HeadlessScreen.h"

#include <string>
#include <vector>

#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "kit/display/Painter.h"
#include "states/fight/Combat.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"

namespace {

using elements::Monstermode;

// The six heroes and six beaten monsters.
const std::vector<std::string> PARTY = {"The Warrior", "The Thief",  "The Robot", "The Inventor",
                                        "The Witch",   "The Jester", "Frog",      "Yeti",
                                        "Banshee",     "Buster",     "Loud Bird", "Warlock"};

// The Warrior leads the finale door's party into a fight against the enemy named.
struct FinaleFight : benchsupport::FightScreen {
    FinaleFight(kit::display::GlBackend& gl, kit::display::Painter& painter,
                const std::string& enemy)
        : FightScreen(gl, painter) {
        Rules::reset();
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Backstage" && !c->episodes.empty())
                RunEpisode::state().activeepisode = c->episodes.front();
        const auto& episode = RunEpisode::state().activeepisode;
        keptname = episode->fightertemplate->name;
        keptequipment = episode->fightertemplate->equipment;
        Game::set_player(elements::Fighter::make("Jester", false, episode->fightertemplate));
        states::FinaleCharacterSelection::choosehero("Warrior");
        player = Game::player();
        const auto special = elements::SpecialEnemies::templatefor(enemy);
        enter(special ? elements::Fighter::make(special->name, false, special)
                      : elements::Fighter::make(enemy),
              30);
    }
    ~FinaleFight() {
        elements::ZizaRavaCommands::disable();
        elements::ZizaRavaEnemy::state().active = false;
        Monstermode::state().reset();
        const auto& episode = RunEpisode::state().activeepisode;
        episode->fightertemplate->name = keptname;
        episode->fightertemplate->equipment = keptequipment;
        states::Episodestate::state().reset();
        Rules::reset();
    }
    std::string keptname;
    std::vector<std::string> keptequipment;
};

// The party of twelve dealt as party cards, as a switch deals them, and come to rest.
struct SelectionFrame : FinaleFight {
    SelectionFrame(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : FinaleFight(gl, painter, "Frog") {
        auto& s = Monstermode::state();
        for (std::size_t i = 1; i < PARTY.size(); ++i) Monstermode::add(PARTY[i], false);
        Monstermode::clearoldequipment(*player);
        Monstermode::dealmonstercards(*player);
        Monstermode::fetchmonstercards(*player);
        s.mode = "selection";
        s.currentmonster.clear();
        for (int i = 0; i < 60; ++i) frame();
    }
};

// Her Wheel of Fortune phase's turn: the commands on, a rule and penalty drawn, the panel
// slid in.
struct ZizaRavaTurnFrame : FinaleFight {
    ZizaRavaTurnFrame(kit::display::GlBackend& gl, kit::display::Painter& painter)
        : FinaleFight(gl, painter, "Ziza Rava") {
        elements::ZizaRavaCommands::enable();
        elements::ZizaRavaCommands::updaterules();
        elements::ZizaRavaCommands::animate_in();
        for (int i = 0; i < 60; ++i) frame();
    }
};

template <class ScreenT>
void finaleframes(benchmark::State& state) {
    benchsupport::onscreen<ScreenT>(
        state,
        [&](benchsupport::HeadlessGl&, kit::display::Painter&, ScreenT& screen) {
            benchsupport::recordframes(state, screen);
            state.counters["waiting"] = states::Combat::playerallocating() ? 1 : 0;
            state.counters["cards"] = static_cast<double>(screen.player->equipment.size());
            state.counters["panel"] = elements::ZizaRavaCommands::state().visible &&
                                              elements::ZizaRavaCommands::state().active
                                          ? 1
                                          : 0;
        },
        3);
}

void BM_FinaleSelectionFrame(benchmark::State& state) { finaleframes<SelectionFrame>(state); }
BENCHMARK(BM_FinaleSelectionFrame)->Unit(benchmark::kMicrosecond);

void BM_ZizaRavaTurnFrame(benchmark::State& state) { finaleframes<ZizaRavaTurnFrame>(state); }
BENCHMARK(BM_ZizaRavaTurnFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
