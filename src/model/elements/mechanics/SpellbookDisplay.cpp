// The spellbook's display objects: made by its view when first drawn, freed here through the
// view's hook, and which equipment slot lies under the pointer.
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookViewHooks.h"
#include "game/data/Rules.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"

namespace elements {

namespace {

constexpr std::int32_t RANDOMSLOT = 3;

std::size_t at(std::int32_t slot) { return static_cast<std::size_t>(slot); }

} // namespace

// The random-spell rule keeps the fourth slot for itself: not drawn, not chosen.
bool Spellbook::hiddenslot(std::int32_t slot) {
    return slot == RANDOMSLOT && Rules::state().witch_randomspellslot;
}

// The slot objects are made when first drawn: a spellbook reset without a display (the
// fight simulator, tests) loads no image.
void Spellbook::initdisplay() {
    dispose();
    state().spellslotimg.clear();
    state().spellslot_upgradedtext.clear();
}

void Spellbook::dispose() {
    if (const auto& hook = SpellbookViewHooks::current().dispose) hook();
}

std::int32_t Spellbook::getselectedslot(double px, double py, double x, double y) {
    const State& s = state();
    if (lumenkit::Input::suppress()) return -1;
    for (std::int32_t i = 0;
         i < static_cast<std::int32_t>(cardslots) && at(i) < s.slotposition.size(); ++i) {
        const auto& [sx, sy] = s.slotposition[at(i)];
        if (!lumenkit::Geom::inbox(px, py, s.xoffset + x + sx, y + sy, 792, 612)) continue;
        return hiddenslot(i) ? -1 : i;
    }
    return -1;
}

} // namespace elements
