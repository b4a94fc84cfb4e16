// Building a run's dungeon and the queries scripts, the map and the music ask of it.
#include <optional>

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonHooks.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/LaunchArguments.h"
#include "game/data/Rules.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/state/ErrorHooks.h"
#include "game/state/Game.h"
#include "kit/app/LaunchOptions.h"
#include "kit/sys/AtomicFile.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"

namespace {

using Kind = elements::DungeonBlockType;
using Floors = std::vector<elements::Floor::Ptr>;

// A data fault that stops the build: on the error screen and in the log.
void reportdataerror(const std::string& message) {
    // The log line is written first, so the fault is recorded even when no error screen is
    // installed.
    lumenkit::Debug::log("Error: " + message);
    if (const auto& report = ErrorHooks::current().report)
        report({message, "", "The dungeon could not be built."});
}

// One record of the given kind's nodes over the whole dungeon is chosen to talk; nodes
// without a record take no part.
template <class Find>
auto chatty(Kind kind, Find find) {
    // The element type is whatever find returns. The null node is never passed, as decltype does
    // not evaluate the call.
    std::vector<decltype(find(std::declval<elements::Floor&>(), nullptr))> found;
    for (const auto& floor : elements::DungeonRun::state().floor)
        for (const auto& node : floor->nodes)
            if (node->type == kind)
                if (auto record = find(*floor, node.get())) found.push_back(record);
    return lumenkit::Random::pick(found);
}

// --generator FILE: the tester's script in place of every episode's generators.
std::optional<std::string> launchgenerator() {
    // The first argument that starts with the key wins, and the rest of that argument is the file
    // name.
    const std::string key = kit::app::LaunchOptions::GENERATOR;
    for (const std::string& a : LaunchArguments::current().arguments)
        if (a.starts_with(key)) return a.substr(key.size());
    return std::nullopt;
}

bool runlaunchgenerator(const std::string& file) {
    std::string text, error;
    using kit::app::LaunchOptions;
    // The read is limited to kMaxGeneratorBytes. A failure without an error text is reported as a
    // missing file, any other with the reader's own reason.
    if (!kit::sys::AtomicFile::read(file, text, &error, LaunchOptions::kMaxGeneratorBytes)) {
        reportdataerror(error.empty() ? "Level generator script \"" + file + "\" not found."
                                      : "Level generator script " + error + ".");
        return false;
    }
    Script::rungeneratorscript(text, file);
    return true;
}

// The scripts run in the order given. When one is missing the build stops there, but those before
// it have already run, so a false result can leave their work behind.
bool runepisodegenerators(const std::vector<std::string>& generators) {
    if (generators.empty()) {
        reportdataerror("No level generator script found for this episode.");
        return false;
    }
    for (const std::string& name : generators) {
        const std::string path = "data/text/generators/" + name + ".scx";
        auto text = lumenkit::Data::gettextasset(path);
        if (!text) {
            reportdataerror("Level generator script \"" + path + "\" not found.");
            return false;
        }
        Script::rungeneratorscript(*text, path);
    }
    return true;
}

} // namespace

// The order matters: the old run is cleared, the scripts fill the floors, the run's counters are
// set, and only then can a shop and a smith be chosen from the finished floors. On false the last
// two steps are skipped, so the caller must not start the run.
bool Game::createdungeon(const std::vector<std::string>& generators) {
    if (const auto& clear = elements::DungeonHooks::current().clearscreen) clear();
    elements::DungeonRun::resetfornewplayer();
    GeneratorFunctions::usestandardenemies(false);
    const auto file = launchgenerator();
    // A launch script replaces the episode's list entirely; the list is not even checked for being
    // empty.
    if (!(file ? runlaunchgenerator(*file) : runepisodegenerators(generators))) return false;
    genericdungeonfinalising();
    if (auto shop = chatty(Kind::SHOP, [](elements::Floor& f, const elements::GraphNode* n) {
            return f.getshop(n);
        }))
        (*shop)->chattyshopkeeper = true;
    if (auto smith = chatty(Kind::UPGRADE, [](elements::Floor& f, const elements::GraphNode* n) {
            return f.getsmith(n);
        }))
        (*smith)->chattyblacksmith = true;
    elements::DungeonRun::state().spritemode = 0;
    return true;
}

void Game::genericdungeonfinalising() {
    RunState& s = state();
    // Before the first floor the index is -1, which getcurrentfloor reports as 1.
    s.currentfloor = -1;
    elements::LevelProgress::restartgame();
    UiState& u = ui();
    u.playerstepqueue = std::make_shared<dyn::Array>();
    u.playeroffset->set("x", dyn::Value(0.0));
    u.playeroffset->set("y", dyn::Value(0.0));
    s.lastwordsenemies = std::make_shared<dyn::Array>();
    // In monster mode the list stays empty, though it is still a fresh array and not null.
    if (!Rules::state().monstermode)
        for (const std::string& name : getlastwordsenemies())
            s.lastwordsenemies->push_back(dyn::Value(name));
    if (auto player = Game::player()) {
        // A third of the maximum health fills the limit, so 24 gives 8; a nonzero limitbreakcost
        // replaces that.
        player->limitmax = player->maxhp / 3;
        if (Rules::state().limitbreakcost != 0) player->limitmax = Rules::state().limitbreakcost;
    }
}

// Scripts see a number two above the stored index: -1 gives 1 and 0 gives 2.
double Game::getcurrentfloor() { return state().currentfloor + 2; }

// Goes floor by floor and keeps repeats, so an enemy placed twice is listed twice. A super enemy
// has "Super" put directly before its name.
std::vector<std::string> Game::getenemylistindungeon() {
    std::vector<std::string> out;
    for (const auto& floor : elements::DungeonRun::state().floor)
        for (const auto& node : floor->nodes)
            if (node->type == Kind::ENEMY && node->enemytemplate)
                out.push_back((node->enemyissuper ? "Super" : "") + node->enemytemplate->name);
    return out;
}

// The first enemy with a template on the last floor counts as the final boss. With no floors, or
// no such enemy there, the result is null.
dyn::Value Game::checkfinalboss() {
    const Floors& floors = elements::DungeonRun::state().floor;
    if (floors.empty()) return {};
    for (const auto& node : floors.back()->nodes)
        if (node->type == Kind::ENEMY && node->enemytemplate)
            return dyn::Value(node->enemytemplate->name);
    return {};
}

// Works on the active node and then forgets it, so a second call does nothing until another node
// is made active.
void Game::removeandclearfog(const dyn::InstancePtr& data) {
    auto node = std::dynamic_pointer_cast<elements::GraphNode>(state().activenode);
    if (!node) return;
    if (auto floor = elements::DungeonRun::currentfloor()) {
        floor->clearnode(*node);
        // The node is cleared before its data is updated. Null or data of another class leaves it
        // just cleared.
        if (auto record = std::dynamic_pointer_cast<elements::GraphNodeData>(data))
            floor->updatenodedata(*node, *record);
    }
    state().activenode = nullptr;
}

bool Game::checkcollidable(elements::DungeonBlockType kind) {
    return kind == Kind::ENEMY || kind == Kind::STAIRS;
}

// A null fighter, or one without a template, is no boss.
bool Game::monsterisboss(const dyn::InstancePtr& fighter) {
    auto f = elements::Fighter::of(fighter);
    return f && f->fightertemplate && f->fightertemplate->boss;
}

void Game::changetodungeon() {
    throw dyn::Error("Fatal error: Move this entire function inline to deal with stage managment");
}
