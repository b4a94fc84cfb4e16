/*
 * Moves the run to its next floor, or ends it after the last one. descend drops the old overworld
 * grid, has checkfloors vet the whole list, and only then advances the index kept in
 * Game::state(). The new floor supplies the player's node and the colours, and the circle fade
 * opens on that node.
 */
#include "displayobjects/OverworldGrid.h"
#include "dyn/Error.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Random.h"
#include "standins/MapScreenStandin.h"
#include "states/Dungeon.h"

namespace states {

namespace {

// The generator's floors, checked before the index moves on.
void checkfloors(const std::vector<Dungeon::FloorPtr>& floors, std::int32_t current) {
    const std::string start = "Error: This level generator has not created ";
    if (floors.empty()) throw dyn::Error(start + "any floors. (floor.length == 0)");
    // Compared before the increment: 3 floors with current 2 pass, and descend then treats index 3
    // as the end.
    if (static_cast<std::int32_t>(floors.size()) < current)
        throw dyn::Error(start + "enough floors. (floor.length(" + std::to_string(floors.size()) +
                         ") < currentfloor(" + std::to_string(current) + "))");
    // Collects every null index before throwing, so null floors 1 and 3 give [1,3].
    std::string empty;
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (!floors[i]) {
            if (!empty.empty()) empty += ',';
            empty += std::to_string(i);
        }
    if (!empty.empty())
        throw dyn::Error("Error: This level generator created null floors [" + empty + "].");
}

} // namespace

void Dungeon::descend(bool start, std::optional<std::int32_t> seed) {
    if (seed) lumenkit::Random::set_seed(*seed);
    State& s = state();
    if (s.overworldgrid) s.overworldgrid->dispose();
    s.overworldgrid.reset();
    // A reference, so the changes below reach currentfloor() directly.
    std::int32_t& index = Game::state().currentfloor;
    checkfloors(s.floor, index);
    ++index;
    if (index >= static_cast<std::int32_t>(s.floor.size())) {
        index = static_cast<std::int32_t>(s.floor.size()) - 1;
        FadeControl::fadein();
        MapScreenStandin::open({"GameComplete", "oldopengamecomplete", "", nullptr});
        return;
    }
    const FloorPtr& floor = s.floor[static_cast<std::size_t>(index)];
    s.playerposition = floor->playerstartposition;
    Game::changecolours(floor->bgcolor, floor->uicolor);
    // The floor's start: uncovered by a circle on the player's node.
    const NodePtr& at = s.playerposition;
    // A floor with a null start node keeps its colours but skips the fade.
    if (start && at)
        FadeControl::circlefadein(at->x + at->xoff + floor->camerax,
                                  at->y + at->yoff + floor->cameray - 150);
}

} // namespace states
