#pragma once

// Stand-ins for subsystems that do not exist yet, one line each with what replaces it.
//
// LocaleStandin      translate: every text is its own translation (localisation: MyLocale).
// GameStandin        splitandtrim, splittrimandtranslate, getstringsfromscript and the
//                    stacked-dice flags (game core: Game).
// AudioStandin       the equipment-sounds table and checkequipmentsound (audio events:
//                    audio.AudioControl).
// ModsStandin        alert: window alerts logged and kept (mod start-up: Mods.alert).
// ScriptStandin      rungamescript with Rules and the status names bound (game scripting:
//                    Script).
// RulesWorldStandin  what the run rules do to the dungeon, cards, shops and rewards (dungeon
//                    map, shops and rewards, fighters, equipment, run set-up screens).
// elements/DiceSlotType.h, ItemCategory.h, EquipmentLayout.h  the three enumerations
//                    (equipment, dice, dice slots and skills).

#include "game/AudioStandin.h"
#include "game/GameStandin.h"
#include "game/LocaleStandin.h"
#include "game/ModsStandin.h"
#include "game/RulesWorldStandin.h"
#include "game/ScriptStandin.h"
