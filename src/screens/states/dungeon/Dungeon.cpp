/*
 * Holds the floor screen's small helpers for the run: finding its save record, dropping the map
 * picture and turning a floor style into a sound event. resetfornewplayer clears the screen's side
 * before the inherited run data. runsave yields null when the stored save is absent or of another
 * type, so callers test it.
 */
#include "states/dungeon/Dungeon.h"

#include "displayobjects/sprites/OverworldGrid.h"
#include "game/state/Game.h"
#include "states/fight/Combat.h"
#include "game/saves/ContinueSave.h"
#include "elements/display/MapPictures.h"

namespace states {

std::shared_ptr<utils::ContinueSave> Dungeon::runsave() {
    return std::dynamic_pointer_cast<utils::ContinueSave>(Game::state().continuesave);
}

void Dungeon::clearscreen() {
    auto& pictures = elements::MapPictures::current();
    if (pictures.overworldgrid) pictures.overworldgrid->dispose();
    pictures.overworldgrid.reset();
    states::Combat::state().combatmode = false;
}

void Dungeon::resetfornewplayer() {
    clearscreen();
    DungeonRun::resetfornewplayer();
}

std::string Dungeon::getatmosphereeventname(std::int32_t style) {
    static const char* const events[] = {
        "atmos_dungeon",  "atmos_castle",  "atmos_darkforest", "atmos_grotto", "atmos_jungle",
        "atmos_mountain", "atmos_library", "atmos_gameshow",   "atmos_ice",    "atmos_volcano",
        "atmos_zizarava", "atmos_boss",    "atmos_library"};
    // Keeps the index inside the 13 entries, 0 to 12.
    if (style < 0 || style > 12) return "atmos_library";
    return events[style];
}

} // namespace states
