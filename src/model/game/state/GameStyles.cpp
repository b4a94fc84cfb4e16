/*
 * Switches a floor's style and the screen colours that go with it. A changed style is stored on
 * the floor first; then the screen is rebuilt, by Fight in combat and otherwise by the dungeon
 * hook if one is set.
 */
#include "elements/turns/Fight.h"
#include "game/state/Game.h"

#include "dyn/Std.h"
#include "elements/dungeon/DungeonHooks.h"
#include "game/state/ByName.h"
#include "game/state/DisplayModeHooks.h"

namespace {
// Floor styles by ordinal, as the floor-style enumeration numbers them.
constexpr std::int32_t DUNGEON = 0, CASTLE = 1, DARKFOREST = 2, GROTTO = 3, JUNGLE = 4,
                       MOUNTAIN = 5, LIBRARY = 6, ICE = 8, VOLCANO = 9, EMPTY = 12;
} // namespace

std::vector<std::int32_t> Game::getstylelist() {
    return {GROTTO, CASTLE, DARKFOREST, DUNGEON, JUNGLE, MOUNTAIN, LIBRARY, ICE, VOLCANO};
}

void Game::changecolours(std::int32_t background, std::int32_t foreground) {
    ui().backgroundcol = background;
    ui().foregroundcol = foreground;
}

void Game::changestylenow(const dyn::Value& floor, std::int32_t style) {
    if (dyn::Std::toInt(ByName::get(floor, "style")) != style) {
        ByName::set(floor, "style", dyn::Value(style));
        if (!elements::Fight::state().combatmode) {
            if (const auto& rebuild = elements::DungeonHooks::current().rebuildscreen) rebuild();
            // Read after the rebuild, so that any colours it writes to the floor are the ones
            // taken.
            changecolours(dyn::Std::toInt(ByName::get(floor, "bgcolor")),
                          dyn::Std::toInt(ByName::get(floor, "uicolor")));
        } else {
            elements::Fight::rebuildscreen();
        }
    }
    // Runs even when the style is unchanged; EMPTY is the one style that passes false.
    DisplayModeHooks::changebackdrops(dyn::Std::toInt(ByName::get(floor, "style")) != EMPTY);
}
