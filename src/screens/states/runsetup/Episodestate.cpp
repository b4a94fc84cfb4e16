/*
 * Starts runs, either new or rebuilt from a saved record, and looks up the episodes they use. Both
 * kinds go through startgame, which resets the shared run state, makes the player, runs the
 * episode's script, builds the dungeon and descends into it. continuegame wraps that call: it
 * checks the record first, passes the saved seeds and floor, then applies the saved data over the
 * fresh run. Failures come back as false, and startorreport turns them into an error screen.
 */
#include "states/runsetup/Episodestate.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Reflect.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/Errorstate.h"
#include "game/saves/ContinueSave.h"

namespace states {

namespace {

using Templates = elements::templates::CharacterTemplate;

bool samename(const std::string& a, const std::string& b) {
    return Savedata::lower(a) == Savedata::lower(b);
}

// There is no early exit, so of several templates with the same name the last wins, while
// getepisode returns from the first that has the episode. Null when no name matches.
Episodestate::CharacterPtr lastcharacternamed(const std::string& name) {
    Episodestate::CharacterPtr found;
    for (const auto& c : Gamedata::state().charactertemplates)
        if (samename(c->name, name)) found = c;
    return found;
}

void resetrunstate() {
    Rules::reset();
    elements::ZizaRavaCommands::disable();
    elements::ZizaRavaEnemy::state().active = false;
    Game::cleardicehistory();
    ProgressTracking::resetfornewrun();
}

void makeplayer(const Episodestate::EpisodePtr& episode) {
    std::string name = episode->character;
    // A Backstage episode is fought by a Jester, so the fighter and its template take that name.
    // The character template below is still looked up by the episode's own character name.
    if (name == "Backstage") {
        name = "Jester";
        if (episode->fightertemplate) episode->fightertemplate->name = name;
    }
    auto player = elements::Fighter::make(name, false, episode->fightertemplate);
    player->charactertemplate = lastcharacternamed(episode->character);
    Game::set_player(player);
}

// Zero turns a bonus off. Gold is replaced by the configured amount, while health is added to both
// hp and maxhp: with a bonus of 10, a player at 24 of 24 goes to 34 of 34.
void startingbonuses() {
    auto player = Game::player();
    const BuildConfig::State& b = BuildConfig::state();
    if (!player) return;
    if (b.cheat_startwithgold != 0) player->gold = b.cheat_startwithgold;
    if (b.cheat_startwithextrahealth != 0) {
        player->hp += b.cheat_startwithextrahealth;
        player->maxhp += b.cheat_startwithextrahealth;
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void traceepisodedetails() {
    if (!BuildConfig::state().debug_traceepisodedetails) return;
    const auto enemies = Game::getenemylistindungeon();
    kit::log::Log::trace("Enemies appearing on this run: " + joined(enemies));
    const Rules::State& r = Rules::state();
    if (!r.excludedenemies.empty())
        kit::log::Log::trace("Excluded enemies: " + joined(r.excludedenemies));
    if (!r.includedenemies.empty())
        kit::log::Log::trace("Included enemies: " + joined(r.includedenemies));
    // Names are compared exactly here, case included, unlike character names, which go through
    // samename.
    for (const std::string& name : r.excludedenemies)
        if (std::find(enemies.begin(), enemies.end(), name) != enemies.end())
            kit::log::Log::trace("ERROR: " + name + " shouldn't appear!");
}

bool refusefloor(std::int32_t floor) {
    kit::log::Log::warning("Refused: floorstate.floor " + std::to_string(floor) +
                           " is not a floor of this dungeon");
    return false;
}

// An empty group reads the key from the record itself. A missing group gives a null value instead
// of a lookup on null.
dyn::Value recordfield(const dyn::Value& record, const std::string& group, const std::string& key) {
    const dyn::Value g = group.empty() ? record : dyn::Reflect::get(record, group);
    return g.isNull() ? dyn::Value() : dyn::Reflect::get(g, key);
}

} // namespace

// Gives -1 for no jester stage, which is the answer on an even game count or once the quest
// reaches 7. On an odd count a quest of 4 gives 4; a quest of 0 or 1 gives 2, except for the
// Warrior, who gets -1.
std::int32_t Episodestate::pickjesterrun(const std::string& character) {
    const std::int32_t quest = Savedata::getflagint("jesterquest");
    const bool odd = Savedata::getflagint("numberofgames") % 2 != 0;
    if (quest >= 7 || !odd) return -1;
    if (quest >= 2) return quest;
    return character == "Warrior" ? -1 : 2;
}

bool Episodestate::startgame(const EpisodePtr& episode, bool enterfloor,
                             std::optional<std::int32_t> startingseed,
                             std::optional<std::int32_t> descendseed, std::int32_t floor) {
    if (!episode) return false;
    // Must come before numberofgames is raised below, since the choice depends on whether that
    // count is odd. A replay skips it and keeps the stage continuegame has set.
    if (!startingseed) ProgressTracking::state().jesterrun = pickjesterrun(episode->character);
    // Seeded ahead of the scripts and the dungeon generator, so that what they draw from this
    // generator follows from the seed.
    if (startingseed) lumenkit::Random::set_seed(*startingseed);
    // Replaces the record held until now; a caller still needing the old one must keep its own
    // pointer, as continuegame does.
    Game::state().continuesave =
        std::make_shared<utils::ContinueSave>(episode->character, episode->level);
    RunEpisode::state().activeepisode = episode;
    Savedata::setflagint("numberofgames", Savedata::getflagint("numberofgames") + 1);
    // Rules are reset here, so the episode's super enemy levels have to be written after this call
    // or they would be lost.
    resetrunstate();
    Rules::State& r = Rules::state();
    r.superenemieslevel2 = episode->superlevel2;
    r.superenemieslevel3 = episode->superlevel3;
    r.superenemieslevel4 = episode->superlevel4;
    r.superenemieslevel5 = episode->superlevel5;
    // An error of an earlier run was shown already; only this run's errors stop it.
    Script::state().error.reset();
    // The player exists before the start script runs, so the script can act on it.
    makeplayer(episode);
    Script::rungamescript(episode->scriptstartgame, "startgame");
    Inventory::prepare();
    Inventory::reset();
    const bool built = Game::createdungeon(episode->generator);
    // A script error stops the run even when the dungeon reports itself built.
    if (!built || Script::state().error) return false;
    Game::setleveluprewards(episode);
    // floor is the one before the floor to enter, so floor + 1 is checked. With 6 floors, 4 passes
    // because 5 is the last index, and 5 is refused. The default of -1 checks index 0, which
    // refuses a dungeon with no floors.
    if (floor + 1 >= static_cast<std::int32_t>(Dungeon::state().floor.size()))
        return refusefloor(floor + 1);
    // Set before the descent, which goes on from this floor. At -1 the current floor is left as it
    // stands.
    if (floor > -1) Game::state().currentfloor = floor;
    Dungeon::descend(enterfloor, descendseed);
    startingbonuses();
    traceepisodedetails();
    return true;
}

bool Episodestate::startorreport(const EpisodePtr& episode, bool enterfloor) {
    // The count taken before the start shows whether a failure has already raised an error screen;
    // the general message is added only if the count did not move.
    const int before = Errorstate::state().reports;
    if (startgame(episode, enterfloor)) return true;
    if (Errorstate::state().reports == before)
        Errorstate::report({"Error! This run could not start.", "",
                            "The game can't continue, so we're returning to the title screen."});
    return false;
}

// An unknown name or number makes getepisode return null, which startgame answers with false
// before it changes anything.
bool Episodestate::startgameascharacter(const std::string& name, std::int32_t number) {
    return startgame(getepisode(name, number));
}

bool Episodestate::continuegame(const dyn::Value& record, bool enterfloor) {
    auto saved = std::dynamic_pointer_cast<utils::ContinueSave>(record.instancePtr());
    // A value that is not an instance, or an instance of some other class, is turned down before
    // any run state is touched.
    if (!record.isInstance() || !saved) return false;
    const std::int32_t number = recordfield(record, "playerstate", "episode").toInt();
    const dyn::Value name = recordfield(record, "playerstate", "character");
    const std::string character = name.isString() ? name.asString() : "";
    const EpisodePtr episode = getepisode(character, number);
    if (!episode) {
        kit::log::Log::warning("Cannot continue the saved run: no episode " +
                               std::to_string(number) + " of \"" + character + "\"");
        return false;
    }
    // startgame picks no stage of its own when it gets a starting seed, so the saved stage has to
    // be in place before the call.
    ProgressTracking::state().jesterrun = recordfield(record, "playerstate", "jesterrun").toInt();
    Dungeon::state().descendingfromcontinue = true;
    const std::int32_t floor = recordfield(record, "floorstate", "floor").toInt();
    // startgame checks the floor only against the upper end, so a negative one is caught here.
    if (floor < 0) return refusefloor(floor);
    // The fresh run is not written until the saved one is given back to it.
    struct Hold {
        // Tied to the scope, so writes are released on every way out of the block, an exception
        // included.
        Hold() { utils::ContinueSave::state().holdwrites = true; }
        ~Hold() { utils::ContinueSave::state().holdwrites = false; }
    };
    bool started = false;
    {
        const Hold hold;
        // Passes one floor less than the saved one: a run saved on floor 3 passes 2, and startgame
        // checks index 3 and descends from 2. Floor 0 passes -1, the same as a new run.
        started =
            startgame(episode, enterfloor, saved->startingseed, saved->descendseed, floor - 1);
    }
    if (!started) return false;
    // Applied only after startgame, whose resets and new player would otherwise overwrite it. The
    // fresh record is then updated, so that it takes in the restored state rather than the start
    // of the run.
    saved->applysaveddata();
    if (const auto fresh =
            std::dynamic_pointer_cast<utils::ContinueSave>(Game::state().continuesave))
        fresh->updatedata();
    return true;
}

Episodestate::EpisodePtr Episodestate::getepisode(const std::string& name, std::int32_t number) {
    const auto& characters = Gamedata::state().charactertemplates;
    // Takes the first episode in list order, whatever its level, and passes over a character of
    // that name without episodes.
    if (number == -1)
        for (const auto& c : characters)
            if (samename(c->name, name) && !c->episodes.empty()) return c->episodes.front();
    // The search goes on through later characters of the same name when an earlier one lacks the
    // level.
    for (const auto& c : characters) {
        if (!samename(c->name, name)) continue;
        for (const auto& e : c->episodes)
            if (e->level == number) return e;
    }
    return nullptr;
}

// Doors count from 0 and levels from 1, so door 2 leads to the level 3 episode. Null without a
// chosen character or when no episode has that level.
Episodestate::EpisodePtr Episodestate::getepisodebehinddoor(std::int32_t door) {
    const CharacterPtr& c = state().character;
    if (!c) return nullptr;
    for (const auto& e : c->episodes)
        if (e->level == door + 1) return e;
    return nullptr;
}

const dyn::Class& Episodestate::reflection() {
    State& s = state();
    using S = const std::string&;
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<Episodestate>("states.Episodestate"))
            .staticField("character", &s.character)
            .staticField("activeepisode", &RunEpisode::state().activeepisode)
            .staticField("numepisodes", &s.numepisodes)
            .staticField("opendoor", &s.opendoor)
            .staticField("state", &s.backdrop)
            .staticMethod("clickondoor", &clickondoor)
            .staticMethod("startgame",
                          [](const EpisodePtr& e, const dyn::Value& enter, const dyn::Value& seed,
                             const dyn::Value& descend, const dyn::Value& floor) {
                              // Null means no seed, which is different from a seed of 0.
                              auto opt = [](const dyn::Value& v) {
                                  return v.isNull() ? std::nullopt
                                                    : std::optional<std::int32_t>(v.toInt());
                              };
                              // Left-out arguments take the same defaults as the C++ call: enter
                              // the floor, floor -1. The result is dropped, so a caller by name
                              // does not learn from it whether the run started.
                              startgame(e, enter.isNull() || enter.truth(), opt(seed), opt(descend),
                                        floor.isNull() ? -1 : floor.toInt());
                          })
            .staticMethod("startgameascharacter",
                          [](S name, const dyn::Value& n) {
                              startgameascharacter(name, n.isNull() ? 1 : n.toInt());
                          })
            .staticMethod("continuegame",
                          [](const dyn::Value& record, const dyn::Value& enter) {
                              continuegame(record, enter.isNull() || enter.truth());
                          })
            .staticMethod("getepisode", &getepisode)
            .staticMethod("getepisodebehinddoor", &getepisodebehinddoor)
            .build();
    return cls;
}

} // namespace states
