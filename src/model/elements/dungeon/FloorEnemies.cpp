#include <algorithm>
#include <utility>

#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "lumenkit/Debug.h"

namespace elements {

namespace {

using Names = Floor::Names;

// Takes the last name off a level's list; a list that ran out gives nothing (logged).
void pop(std::int32_t level, Names& into) {
    const dyn::ArrayPtr list = DungeonRun::levelenemies(level);
    if (list->empty()) {
        lumenkit::Debug::log("warning: the level " + std::to_string(level) +
                             " enemy list has run out; no enemy placed.");
        return;
    }
    into.push_back(list->back().toString());
    list->pop_back();
}

// The boss set aside for the boss floor; when there is none (lists a script or test filled
// itself), the fitting boss left on them, else the last name of level 6.
void popboss(Names& into) {
    std::string boss = std::exchange(DungeonRun::state().boss, "");
    if (boss.empty()) boss = DungeonRun::takefittingboss();
    if (boss.empty()) return pop(6, into);
    into.push_back(boss);
}

// A fighter of the fifth floor's hard pair: on a sixth-level episode one of the ordinary
// fighters of level 6, whom no other floor meets; else (or when they ran out) one of level 5.
void popfifth(Names& into) {
    const auto& episode = RunEpisode::state().activeepisode;
    if (episode && episode->level == 6)
        if (std::string name = DungeonRun::takelast(6, false); !name.empty())
            return into.push_back(name);
    pop(5, into);
}

std::int32_t& superrule(std::int32_t level) {
    Rules::State& r = Rules::state();
    return level == 2   ? r.superenemieslevel2
           : level == 3 ? r.superenemieslevel3
           : level == 4 ? r.superenemieslevel4
                        : r.superenemieslevel5;
}

// The super enemy of level k, from the level below: the last there with a super form,
// taken out of that list. Empty when none is asked for or none can be had.
std::string choosesuper(std::int32_t level) {
    std::int32_t& rule = superrule(level);
    if (rule <= 0) return "";
    const dyn::ArrayPtr list = DungeonRun::levelenemies(level - 1);
    auto found = std::find_if(list->rbegin(), list->rend(),
                              [](const dyn::Value& v) { return Game::hassuper(v.toString()); });
    if (found == list->rend()) {
        rule = 0;
        lumenkit::Debug::log("warning: not enough super enemies yet to provide a super level " +
                             std::to_string(level) + " here. using normal enemy instead");
        return "";
    }
    const std::string name = found->toString();
    list->erase(std::find_if(list->begin(), list->end(),
                             [&](const dyn::Value& v) { return v.toString() == name; }));
    return name;
}

bool issuper(std::int32_t level) { return superrule(level) == 1; }

void jesterline(std::int32_t depth) {
    lumenkit::Debug::log(depth == 6 ? "Jester will appear on this run as the boss!"
                                    : "Jester will appear on this run at level " +
                                          std::to_string(depth) + "!");
}

} // namespace

void Floor::autoaddenemies() {
    const std::int32_t jesterrun = ProgressTracking::state().jesterrun;
    const bool jester = jesterrun == depth || BuildConfig::state().debug_testjester == depth;
    const std::string jestername = "_jester" + std::to_string(depth);
    Names easy, hard;
    auto superof = [](const std::string& name) { return "Super " + name; };
    // Two of the level, or one and the jester on the jester's floor.
    auto hardpair = [&](std::int32_t level) {
        pop(level, hard);
        if (jester)
            hard.push_back(jestername);
        else
            pop(level, hard);
    };
    if (jester && depth >= 2 && depth <= 6) jesterline(depth);
    switch (depth) {
    case 1:
        pop(1, easy);
        pop(1, hard);
        break;
    case 2: {
        const std::string s2 = choosesuper(2);
        pop(2, easy);
        if (jester && issuper(2)) {
            hard = {jestername, superof(s2)};
            break;
        }
        pop(2, hard);
        if (jester)
            hard.push_back(jestername);
        else if (issuper(2))
            hard.push_back(superof(s2));
        else
            pop(2, hard);
        break;
    }
    case 3:
        pop(2, easy);
        hardpair(3);
        break;
    case 4: {
        const std::string s3 = choosesuper(3);
        if (issuper(3))
            easy.push_back(superof(s3));
        else
            pop(3, easy);
        hardpair(4);
        break;
    }
    case 5: {
        const std::string s4 = choosesuper(4), s5 = choosesuper(5);
        // Neither super enemy, yet more than one level-5 super asked for: no row fits.
        if (!issuper(4) && !issuper(5) && superrule(5) != 0) break;
        pop(4, easy);
        if (issuper(4))
            easy.push_back(superof(s4));
        else
            pop(4, easy);
        if (!jester) popfifth(hard);
        if (issuper(5))
            hard.push_back(superof(s5));
        else
            pop(5, hard);
        if (jester) hard.push_back(jestername);
        break;
    }
    case 6:
        if (jester)
            hard = {jestername};
        else if (BuildConfig::state().debug_forceboss.empty())
            popboss(hard);
        else
            hard = {BuildConfig::state().debug_forceboss};
        break;
    default: break;
    }
    addenemies(easy, hard);
}

} // namespace elements
