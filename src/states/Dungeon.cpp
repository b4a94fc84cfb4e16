/*
 * Holds the run's dungeon in one static State and hands out its parts. resetfornewplayer clears
 * the previous run and draws fresh styles and enemy lists; Dungeon::descend then steps the floor
 * index that currentfloor reads. Lookups outside their range answer with a fallback (an empty
 * list, null or a default event name) rather than failing.
 */
#include "states/Dungeon.h"

#include <algorithm>

#include "displayobjects/OverworldGrid.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "states/Combat.h"
#include "game/saves/ContinueSave.h"

namespace states {

Dungeon::State& Dungeon::state() {
    static State s;
    return s;
}

dyn::ArrayPtr Dungeon::levelenemies(std::int32_t level) {
    // The list returned here is not stored, so names added to it are lost; in range, level 1 maps
    // to index 0.
    if (level < 1 || level > 6) return std::make_shared<dyn::Array>();
    dyn::ArrayPtr& list = state().levelenemies[static_cast<std::size_t>(level - 1)];
    if (!list) list = std::make_shared<dyn::Array>();
    return list;
}

std::shared_ptr<utils::ContinueSave> Dungeon::runsave() {
    return std::dynamic_pointer_cast<utils::ContinueSave>(Game::state().continuesave);
}

void Dungeon::resetfornewplayer() {
    State& s = state();
    if (s.overworldgrid) s.overworldgrid->dispose();
    s.overworldgrid.reset();
    // Floors are decomposed while the list still holds them; the clear below drops these pointers.
    for (const FloorPtr& f : s.floor)
        if (f) f->decompose();
    Game::state().playeranimationstate = 9;
    // descend increments before use, so -1 makes the first floor index 0.
    Game::state().currentfloor = -1;
    states::Combat::state().combatmode = false;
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
            // Only the first match in each list goes: a name held twice keeps one copy unless it
            // is excluded twice.
            auto it = std::find_if(list->begin(), list->end(), [&](const dyn::Value& v) {
                return v.isString() && v.asString() == excluded;
            });
            if (it != list->end()) list->erase(it);
        }
}

Dungeon::FloorPtr Dungeon::currentfloor() {
    const std::int32_t i = Game::state().currentfloor;
    const auto& floors = state().floor;
    if (i < 0 || static_cast<std::size_t>(i) >= floors.size()) return nullptr;
    return floors[static_cast<std::size_t>(i)];
}

std::string Dungeon::getatmosphereeventname(std::int32_t style) {
    static const char* const events[] = {
        "atmos_dungeon",  "atmos_castle",  "atmos_darkforest", "atmos_grotto", "atmos_jungle",
        "atmos_mountain", "atmos_library", "atmos_gameshow",   "atmos_ice",    "atmos_volcano",
        "atmos_zizarava", "atmos_boss",    "atmos_library"};
    if (style < 0 || style > 12) return "atmos_library";
    return events[style];
}

} // namespace states
