/*
 * Loads and saves the custom mod path in a save slot of its own; each method selects that slot
 * before it touches any stored value.
 */
#include "game/data/Mods.h"
#include "game/saves/Savedata.h"

namespace {

constexpr char MODS[] = "rollmire_mods";

} // namespace

void Savedata::loadmodpath() {
    setsavefile(MODS);
    Mods::state().customModPath =
        saveexists("path") ? std::optional(loadvalue("path", "")) : std::nullopt;
}

void Savedata::savemodpath() {
    setsavefile(MODS);
    Slot& slot = cache();
    slot["path"] = Mods::state().customModPath.value_or("");
    writesave(state().currfile, slot);
}
