/*
 * Builds the reflected classes of the screens that must be reachable by name. registerall calls
 * reflection() on one after another and drops the returned references, since the calls are made
 * for their effect.
 */
#include "game/app/ScreenClasses.h"

#include "states/dungeon/Backpack.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Blacksmith.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Copyshop.h"
#include "states/runsetup/ChallengeScreen.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/fight/DramaticBossIntro.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/runsetup/GameComplete.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/runsetup/Remixstate.h"
#include "states/dungeon/Shopstate.h"
#include "states/dungeon/TerribleCurse.h"
#include "states/viewers/ViewDeck.h"
#include "states/viewers/ViewParty.h"
#include "states/viewers/ViewSpellbook.h"

// A new screen that scripts or mods are to find by name needs its own line here. A screen that is
// changed to directly can do without: Main::init passes LoadStuff's class straight to
// Scene::change, and LoadStuff is not in this list.
void ScreenClasses::registerall() {
    states::Backpack::reflection();
    states::Barterstate::reflection();
    states::Blacksmith::reflection();
    states::Combat::reflection();
    states::Copyshop::reflection();
    states::DramaticBossIntro::reflection();
    states::FinaleCharacterSelection::reflection();
    states::FindersKeepers::reflection();
    states::Dungeon::reflection();
    states::LevelUpScreen::reflection();
    states::PickupEquipment::reflection();
    states::Episodestate::reflection();
    states::CharacterSelect::reflection();
    states::ChallengeScreen::reflection();
    states::GameComplete::reflection();
    states::Remixstate::reflection();
    states::Shopstate::reflection();
    states::TerribleCurse::reflection();
    states::ViewDeck::reflection();
    states::ViewParty::reflection();
    states::ViewSpellbook::reflection();
}
