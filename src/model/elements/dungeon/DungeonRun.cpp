
/*
 * Sets up a run's shared state and hands out its enemies and bosses. resetfornewplayer fills the
 * six level lists, removes the excluded names and then sets a boss aside; takelast and
 * takefittingboss remove what they return, so a list entry is handed out once.
 */
#include <algorithm>

#include "elements/dungeon/DungeonRun.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "lumenkit/Random.h"

namespace elements {

dyn::ArrayPtr DungeonRun::levelenemies(std::int32_t level) {
    if (level < 1 || level > 6) return std::make_shared<dyn::Array>();
    // Held by reference so that a list made here is stored in the state; callers share it and
    // their edits last. The list for a level out of range is a fresh one that is not kept.
    dyn::ArrayPtr& list = state().levelenemies[static_cast<std::size_t>(level - 1)];
    if (!list) list = std::make_shared<dyn::Array>();
    return list;
}

void DungeonRun::resetfornewplayer() {
    State& s = state();
    for (const FloorPtr& f : s.floor)
        if (f) f->decompose();
    Game::ui().playeranimationstate = 9;
    // Matches the emptied floor list: currentfloor returns null for an index below 0.
    Game::state().currentfloor = -1;
    s.floor.clear();
    s.playerposition = s.playerposition_beforecombat = nullptr;
    s.stylelist = Game::getstylelist();
    lumenkit::Random::shuffle(s.stylelist);
    for (std::int32_t level = 1; level <= 6; ++level) {
        auto list = std::make_shared<dyn::Array>();
        for (const std::string& name : Gamedata::randomenemylist(level, -1))
            list->push_back(dyn::Value(name));
        s.levelenemies[static_cast<std::size_t>(level - 1)] = list;
    }
    for (const std::string& excluded : Rules::state().excludedenemies)
        for (const dyn::ArrayPtr& list : s.levelenemies) {
            auto it = std::find_if(list->begin(), list->end(), [&](const dyn::Value& v) {
                return v.isString() && v.asString() == excluded;
            });
            if (it != list->end()) list->erase(it);
        }
    // Must come last, since it draws from the lists just filled and thinned.
    s.boss = takefittingboss();
}

std::string DungeonRun::takelast(std::int32_t level, bool boss) {
    const dyn::ArrayPtr list = levelenemies(level);
    const auto found = std::find_if(list->rbegin(), list->rend(), [boss](const dyn::Value& v) {
        const auto t = Gamedata::getfightertemplate(v.toString());
        // A name without a template counts as no boss.
        return (t && t->boss) == boss;
    });
    if (found == list->rend()) return "";
    std::string name = found->toString();
    // A reverse iterator's base lies one past its element, hence the step: for a match at index 1,
    // found.base() is index 2 and next(found).base() is index 1.
    list->erase(std::next(found).base());
    return name;
}

// A run of no episode (a test fight's) counts as the last level's.
std::string DungeonRun::takefittingboss() {
    const auto& episode = RunEpisode::state().activeepisode;
    // Episode level 3 gives top 4, so the levels are tried as 4, 3, 2, 1, then 5, 6. Level 6 gives
    // 7, clamped to 6.
    const std::int32_t top = std::clamp(episode ? episode->level + 1 : 6, 1, 6);
    for (std::int32_t level = top; level >= 1; --level)
        if (std::string name = takelast(level, true); !name.empty()) return name;
    for (std::int32_t level = top + 1; level <= 6; ++level)
        if (std::string name = takelast(level, true); !name.empty()) return name;
    return "";
}

DungeonRun::FloorPtr DungeonRun::currentfloor() {
    const std::int32_t i = Game::state().currentfloor;
    const auto& floors = state().floor;
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (i < 0 || static_cast<std::size_t>(i) >= floors.size()) return nullptr;
    return floors[static_cast<std::size_t>(i)];
}

} // namespace elements
