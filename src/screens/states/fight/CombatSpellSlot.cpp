/*
 * Turns a left click into a choice of spellbook slot while the fight is asking the player for one.
 */
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spellbook.h"
#include "game/ui/Screen.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"

namespace states {

void Combat::choosespellslot() {
    const FighterPtr p = player();
    if (!state().selectspellslotmode || !p || p->layout != elements::EquipmentLayout::SPELLBOOK ||
        !lumenkit::Mouse::leftclick())
        return;
    // The offset places the slots on screen, so the hit test needs it beside the mouse position.
    const auto& [x, y] = elements::Spellbook::state().slotpositionoffset;
    elements::Spellbook::chooseslot(
        elements::Spellbook::getselectedslot(Screen::state().mousex, Screen::state().mousey, x, y),
        *p);
}

} // namespace states
