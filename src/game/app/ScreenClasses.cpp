/*
 * Calls reflection() on each listed screen class and drops the result, so the calls matter only
 * for what they set off: the class descriptions exist before a screen is asked for by name.
 */
#include "game/app/ScreenClasses.h"

#include "states/Backpack.h"
#include "states/Barterstate.h"
#include "states/Blacksmith.h"
#include "states/Combat.h"
#include "states/Copyshop.h"
#include "states/ChallengeScreen.h"
#include "states/CharacterSelect.h"
#include "states/DramaticBossIntro.h"
#include "states/Dungeon.h"
#include "states/Episodestate.h"
#include "states/FinaleCharacterSelection.h"
#include "states/FindersKeepers.h"
#include "states/GameComplete.h"
#include "states/LevelUpScreen.h"
#include "states/PickupEquipment.h"
#include "states/Remixstate.h"
#include "states/Shopstate.h"
#include "states/TerribleCurse.h"
#include "states/ViewDeck.h"
#include "states/ViewParty.h"
#include "states/ViewSpellbook.h"

void ScreenClasses::registerall() {
    // A new screen needs its include above and a line in this list. A class left out would get its
    // description only when some other code first calls its reflection().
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
    // This screen is one that is opened by name: after a lost game the dungeon hooks pass its
    // class name to Combat::changescene.
    states::GameComplete::reflection();
    states::Remixstate::reflection();
    states::Shopstate::reflection();
    states::TerribleCurse::reflection();
    states::ViewDeck::reflection();
    states::ViewParty::reflection();
    states::ViewSpellbook::reflection();
}
