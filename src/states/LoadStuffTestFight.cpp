// The loading screen's command-line test fight and quick start.
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/app/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "lumenkit/Scene.h"
#include "states/Combat.h"
#include "states/Episodestate.h"
#include "states/FinaleCharacterSelection.h"
#include "states/LoadStuff.h"

namespace states {

namespace {

// The character as its first episode starts it.
std::shared_ptr<elements::Fighter> firstepisode(const std::string& character) {
    const auto episode = Episodestate::getepisode(character, -1);
    if (!episode) return nullptr;
    Episodestate::state().activeepisode = episode;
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
    for (const auto& a : arguments) {
        if (a.find("testenemy=") != std::string::npos) r.enemy = testequipmentname({a});
        if (const std::string fight = after(a, "testfight="); !fight.empty()) {
            r.enemy = fight;
            r.quickstart = true;
        }
        if (const std::string hero = after(a, "finalehero="); !hero.empty()) r.finalehero = hero;
        if (const std::string who = after(a, "quickstart="); !who.empty()) {
            r.character = who;
            r.quickstart = true;
        }
    }
    return r;
}

bool LoadStuff::starttestfight(const TestFight& request) {
    if (request.equipment.empty() && !request.quickstart) return false;
    // The shipped rules, as a run starts them before its player: the enemy keeps its full
    // health and the finale's party mode, which its player turns on, stays on.
    Rules::reset();
    auto p = firstepisode(request.character);
    const auto m = enemy(request.enemy);
    if (!m) return false;
    if (!p) {
        kit::log::Log::error("Test fight: no episode for the character \"" + request.character +
                             "\"");
        return false;
    }
    Game::set_player(p);
    if (!request.finalehero.empty()) {
        FinaleCharacterSelection::choosehero(request.finalehero);
        p = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
    }
    if (!request.equipment.empty()) givetestcards(p, request.equipment);
    Game::set_monster(m);
    Combat::startcombat(m, nullptr);
    lumenkit::Scene::change(Combat::reflection());
    FadeControl::fadein();
    return true;
}

} // namespace states
