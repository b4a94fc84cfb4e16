#pragma once

namespace displayobjects {

// Registers the combat display's cards, dice, slots, bars, battle effects and the fight-won
// banner, which scripts reach by name through the fighters, cards, dice and screens that own
// them.
void registercombatdisplay();

} // namespace displayobjects
