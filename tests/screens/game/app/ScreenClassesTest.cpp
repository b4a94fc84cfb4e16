// Scripts, mods and the scene list find the screens by name once the start-up chain has
// registered them; the tables' own registration no longer does it for them.
#include <gtest/gtest.h>

#include "dyn/Registry.h"
#include "game/app/ScreenClasses.h"

namespace {

TEST(ScreenClasses, EveryScreenScriptsNameIsFound) {
    ScreenClasses::registerall();
    for (const char* name : {"states.Backpack",
                             "states.Barterstate",
                             "states.Blacksmith",
                             "states.Combat",
                             "states.Copyshop",
                             "states.DramaticBossIntro",
                             "states.FinaleCharacterSelection",
                             "states.FindersKeepers",
                             "states.Dungeon",
                             "states.LevelUpScreen",
                             "states.PickupEquipment",
                             "states.Episodestate",
                             "states.CharacterSelect",
                             "states.ChallengeScreen",
                             "states.GameComplete",
                             "states.Remixstate",
                             "states.Shopstate",
                             "states.TerribleCurse",
                             "states.ViewDeck",
                             "states.ViewParty",
                             "states.ViewSpellbook"})
        EXPECT_NE(dyn::Registry::global().find(name), nullptr) << name;
}

} // namespace
