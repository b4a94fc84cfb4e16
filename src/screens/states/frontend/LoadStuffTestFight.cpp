// The loading screen's command-line test fight and quick start.
#include <charconv>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "lumenkit/Scene.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "states/fight/LevelUpScreen.h"
#include "states/frontend/LoadStuff.h"

namespace states {

namespace {

// The character as its episode (the first for -1) starts it.
std::shared_ptr<elements::Fighter> startingfighter(const std::string& character,
                                                   std::int32_t number) {
    const auto episode = Episodestate::getepisode(character, number);
    if (!episode) return nullptr;
    RunEpisode::state().activeepisode = episode;
    auto p = elements::Fighter::make(character, false, episode->fightertemplate);
    if (!p->isplayer) p->createplayer(nullptr);
    return p;
}

std::string after(const std::string& argument, const char* key) {
    return argument.starts_with(key) ? argument.substr(std::string(key).size()) : "";
}

// The named card's fight: the dice come up 1 to 6 and four copies of the card join.
void givetestcards(const std::shared_ptr<elements::Fighter>& p, const std::string& equipment) {
    p->dice = 6;
    Rules::stackplayerdice({{1, 2, 3, 4, 5, 6}}, true);
    BuildConfig::state().cheat_dicecheat = true;
    if (equipment.back() == '-') Rules::addplayerinnatestatus("weaken", 4);
    Game::smartremoveequipment(p, {"Sword", "Combat Roll"});
    if (equipment.find("Shield Grip") != std::string::npos)
        Game::smartgiveequipmenttoplayer(elements::Equipment::make("Iron Shield"));
    for (int i = 0; i < 4; ++i)
        if (const auto card = elements::Equipment::makeorreport(equipment))
            p->equipment.push_back(card);
}

// "Thief:2" names the Thief's second episode; a bad number keeps the whole as the name.
void readcharacter(const std::string& text, LoadStuff::TestFight& out) {
    const auto colon = text.rfind(':');
    std::int32_t number = 0;
    if (colon != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data() + colon + 1, end, number);
        if (ec == std::errc() && ptr == end && number > 0) {
            out.character = text.substr(0, colon);
            out.episode = number;
            return;
        }
    }
    out.character = text;
    out.episode = -1;
}

// The finale's party as its last floor finds it: the hero and, as if their floors were won,
// every other contestant of the episode's party list.
// False, logged, when a member is no fighter: --finalehero outside the finale's quick start
// would take an episode's cards for its party.
bool joincontestants(const std::vector<std::string>& party, const std::string& hero) {
    try {
        for (const std::string& member : party)
            if (member != "The " + hero) elements::Monstermode::add(member, false);
        return true;
    } catch (const std::exception& e) {
        kit::log::Log::error(std::string("Test fight: --finalehero needs the finale's quick "
                                         "start (--quickstart Backstage): ") +
                             e.what());
        return false;
    }
}

// The finale's hero chosen as its line-up's "Start" chooses it, the other contestants of the
// episode's party list joined.
bool choosefinaleparty(const std::string& hero) {
    const auto ft = RunEpisode::state().activeepisode->fightertemplate;
    const auto party = ft ? ft->equipment : std::vector<std::string>{};
    FinaleCharacterSelection::choosehero(hero);
    return joincontestants(party, hero);
}

// Built as the map builds it: the Jester's levels and Ziza Rava have their own templates.
std::shared_ptr<elements::Fighter> enemy(const std::string& name) {
    try {
        if (const auto special = elements::SpecialEnemies::templatefor(name))
            return elements::Fighter::make(special->name, false, special);
        return elements::Fighter::make(name);
    } catch (const std::exception& e) {
        kit::log::Log::error(std::string("Test fight: ") + e.what());
        return nullptr;
    }
}

} // namespace

LoadStuff::TestFight LoadStuff::testfight(const std::vector<std::string>& arguments) {
    TestFight r;
    r.equipment = testequipmentname(arguments);
    bool fightnamed = false;
    for (const auto& a : arguments) {
        fightnamed = fightnamed || a.starts_with("testfight=") || a.starts_with("testenemy=");
        if (a.starts_with("testenemy=")) r.enemy = a.substr(a.find('=') + 1);
        if (const std::string fight = after(a, "testfight="); !fight.empty()) {
            r.enemy = fight;
            r.quickstart = true;
        }
        if (const std::string hero = after(a, "finalehero="); !hero.empty()) r.finalehero = hero;
        if (const std::string gold = after(a, "testgold="); !gold.empty())
            std::from_chars(gold.data(), gold.data() + gold.size(), r.gold);
        if (const std::string who = after(a, "quickstart="); !who.empty()) {
            readcharacter(who, r);
            r.quickstart = true;
        }
    }
    // An enemy named without a card is fought with the character's own cards.
    if (r.equipment.empty() && fightnamed) r.quickstart = true;
    r.run = r.quickstart && !fightnamed && r.equipment.empty();
    return r;
}

bool LoadStuff::startquickrun(const TestFight& request) {
    const auto episode = Episodestate::getepisode(request.character, request.episode);
    const std::string number = std::to_string(request.episode > 0 ? request.episode : 1);
    if (!episode) {
        kit::log::Log::error("Error: Cannot quickstart as " + request.character + " episode " +
                             number + ", episode not found.");
        return false;
    }
    kit::log::Log::trace("Quickstarting as " + request.character + " episode " + number);
    // A run that failed to start is on the error screen, which leads to the title.
    if (!Episodestate::startorreport(episode)) return true;
    // The finale's map as its line-up's "Start" opens it: the hero leads, not the stand-in.
    if (!request.finalehero.empty() && !choosefinaleparty(request.finalehero)) return false;
    if (request.gold > 0 && Game::player()) Game::player()->gold = request.gold;
    if (elements::LevelProgress::state().initialchoices.empty()) {
        lumenkit::Scene::change(Dungeon::reflection());
    } else {
        lumenkit::Scene::change(LevelUpScreen::reflection());
        LevelUpScreen::showinitialoptions();
    }
    FadeControl::fadein();
    return true;
}

bool LoadStuff::starttestfight(const TestFight& request) {
    if (request.equipment.empty() && !request.quickstart) return false;
    // The shipped rules, as a run starts them before its player: the enemy keeps its full
    // health and the finale's party mode, which its player turns on, stays on. Who is unlocked
    // already is noted as a run notes it, so the fight's end reports only what it unlocks.
    Rules::reset();
    ProgressTracking::resetfornewrun();
    auto p = startingfighter(request.character, request.episode);
    const auto m = enemy(request.enemy);
    if (!m) return false;
    if (!p) {
        std::string number;
        if (request.episode > 0) {
            number = " ";
            number += std::to_string(request.episode);
        }
        kit::log::Log::error("Test fight: no episode" + number + " for the character \"" +
                             request.character + "\"");
        return false;
    }
    Game::set_player(p);
    if (!request.finalehero.empty()) {
        if (!choosefinaleparty(request.finalehero)) return false;
        p = Game::player();
    }
    // The episode's own rules (the Thief's second steals), its grids and its level-up
    // rewards, so that a won fight ends as the episode's would.
    const auto& episode = RunEpisode::state().activeepisode;
    Script::rungamescript(episode->scriptstartgame, "startgame");
    Inventory::prepare();
    Inventory::reset();
    Game::setleveluprewards(episode);
    if (!request.equipment.empty()) givetestcards(p, request.equipment);
    Game::set_monster(m);
    // Her stage is prepared as her floor's descent prepares it, the camera down on the board.
    const auto& finale = elements::ZizaRavaEnemy::state();
    if (finale.active) elements::ZizaRavaEnemy::preloadassets();
    Combat::startcombat(m);
    lumenkit::Scene::change(Combat::reflection());
    FadeControl::fadein();
    if (finale.active) Game::set_combatcamera(finale.camera_bottom);
    return true;
}

} // namespace states
