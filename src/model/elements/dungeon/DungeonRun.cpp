
#include <algorithm>

#include "elements/dungeon/DungeonRun.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace elements {

dyn::ArrayPtr DungeonRun::levelenemies(std::int32_t level) {
    if (level < 1 || level > 6) return std::make_shared<dyn::Array>();
    dyn::ArrayPtr& list = state().levelenemies[static_cast<std::size_t>(level - 1)];
    if (!list) list = std::make_shared<dyn::Array>();
    return list;
}

void DungeonRun::resetfornewplayer() {
    State& s = state();
    for (const FloorPtr& f : s.floor)
        if (f) f->decompose();
    Game::ui().playeranimationstate = 9;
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
}

DungeonRun::FloorPtr DungeonRun::currentfloor() {
    const std::int32_t i = Game::state().currentfloor;
    const auto& floors = state().floor;
    if (i < 0 || static_cast<std::size_t>(i) >= floors.size()) return nullptr;
    return floors[static_cast<std::size_t>(i)];
}

} // namespace elements
