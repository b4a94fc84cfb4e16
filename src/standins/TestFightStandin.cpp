/*
 * Turns launch arguments into a ready fight. read() picks out the card and enemy names and passes
 * them through value(); start() then builds both fighters, arranges the dice and the player's
 * cards, and enters combat. The fight is set up through shared game state (Game, Rules,
 * BuildConfig and Episodestate), so start() changes that state for whatever runs afterwards.
 */
#include "standins/TestFightStandin.h"

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/app/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/log/Log.h"
#include "lumenkit/Scene.h"
#include "states/Combat.h"
#include "states/Episodestate.h"

namespace {

// The text after the first "=", without double quotes; the "_upgraded" words of a shell
// argument name the "+" and "-" forms.
std::string value(const std::string& argument) {
    // Without an "=", find gives npos, and npos + 1 wraps to 0, so the whole argument is kept.
    std::string v = argument.substr(argument.find('=') + 1);
    std::erase(v, '"');
    // For example, testequipment="Sword_upgraded" ends up as Sword+.
    for (auto [from, to] :
         {std::pair{"_upgraded", "+"}, std::pair{"_downgraded", "-"}, std::pair{"_weakened", "-"}})
        for (auto at = v.find(from); at != std::string::npos; at = v.find(from))
            v.replace(at, std::string(from).size(), to);
    return v;
}

std::shared_ptr<elements::templates::EpisodeTemplate> firstepisode(const std::string& name) {
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == name && !c->episodes.empty()) return c->episodes.front();
    return nullptr;
}

std::shared_ptr<elements::Fighter> warrior() {
    const auto episode = firstepisode("Warrior");
    if (!episode) return nullptr;
    // This stays set even when start() later fails on the enemy's name.
    states::Episodestate::state().activeepisode = episode;
    auto p = elements::Fighter::make("Warrior", false, episode->fightertemplate);
    if (!p->isplayer) p->createplayer(nullptr);
    return p;
}

} // namespace

TestFightStandin::Request TestFightStandin::read(const std::vector<std::string>& arguments) {
    Request r;
    for (const auto& a : arguments) {
        const bool enemy = a.find("testenemy=") != std::string::npos;
        if (!enemy && a.find("testequipment=") == std::string::npos) continue;
        r.equipment = value(a);
        // Order matters: "testenemy=X" then "testequipment=Sword" gives card Sword against X,
        // while the reverse order gives card X against X.
        if (enemy) r.enemy = r.equipment;
    }
    return r;
}

bool TestFightStandin::start(const Request& request) {
    if (request.equipment.empty()) return false;
    auto p = warrior();
    std::shared_ptr<elements::Fighter> m;
    // An enemy that cannot be made throws; it is logged and reported as false before the player or
    // monster is set.
    try {
        m = elements::Fighter::make(request.enemy);
    } catch (const std::exception& e) {
        kit::log::Log::error(std::string("Test fight: ") + e.what());
        return false;
    }
    if (!p) return false;
    Game::set_player(p);
    p->dice = 6;
    Rules::stackplayerdice({{1, 2, 3, 4, 5, 6}}, true);
    BuildConfig::state().cheat_dicecheat = true;
    // The empty check above makes back() valid here. A name ending in "_weakened" arrives ending
    // in "-" and takes this branch.
    if (request.equipment.back() == '-') Rules::addplayerinnatestatus("weaken", 4);
    Game::smartremoveequipment(p, {"Sword", "Combat Roll"});
    if (request.equipment.find("Shield Grip") != std::string::npos)
        Game::smartgiveequipmenttoplayer(elements::Equipment::make("Iron Shield"));
    // Each round makes its own card; a null result adds nothing and the fight still starts.
    for (int i = 0; i < 4; ++i)
        if (const auto card = elements::Equipment::makeorreport(request.equipment))
            p->equipment.push_back(card);
    Game::set_monster(m);
    states::Combat::startcombat(m, nullptr);
    lumenkit::Scene::change(states::Combat::reflection());
    FadeControl::fadein();
    return true;
}
