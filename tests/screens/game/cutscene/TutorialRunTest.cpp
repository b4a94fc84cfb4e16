/*
 * Plays the start of the tutorial on the shipped data and checks the run it sets up. The start is
 * requested first, then the fade is driven frame by frame until the script turns active, and the
 * shared states of tutorial, switches, dungeon and hero are read last. The script turns active
 * only once the screen is dark, so checks on the new run belong after fadeout().
 */
#include "elements/dungeon/Floor.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/ItemContainer.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/Inventory.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "states/dungeon/Dungeon.h"
#include "states/viewers/ViewCutscene.h"
#include "support/game/FightFixture.h"

namespace {

// The tutorial's start on the shipped data: a Warrior run on the tutorial's first map.
class TutorialRun : public FightFixture {
protected:
    void TearDown() override {
        // The fade is static state, so one left running would reach into the next test.
        FadeControl::disablefade();
        FightFixture::TearDown();
    }
    static void fadeout() {
        // At 1/60 s a frame, 600 updates are at most ten seconds of game time. The bound keeps a
        // fade that never ends from hanging the test; the checks that follow fail instead.
        Game::state().deltatime = 1.0 / 60;
        for (int i = 0; i < 600 && !Tutorial::state().tutorialactive; ++i) FadeControl::update();
    }
};

TEST_F(TutorialRun, TheRunStartsOnTheFirstTutorialMapWithTheInterfaceHidden) {
    Tutorial::playwarriortutorial();
    EXPECT_FALSE(Tutorial::state().tutorialactive) << "only once the screen is dark";
    fadeout();
    const auto& s = Tutorial::state();
    ASSERT_TRUE(s.tutorialactive);
    EXPECT_EQ(s.state, "warrioropening");
    EXPECT_DOUBLE_EQ(s.delay, 0.5);
    const auto& switches = TutorialSwitches::state();
    EXPECT_FALSE(switches.show_endturn || switches.show_statusbar || switches.show_equipmentbutton);
    const auto& floors = states::Dungeon::state().floor;
    ASSERT_FALSE(floors.empty());
    EXPECT_EQ(floors.front()->templatename, "graph_tutorial1");
    EXPECT_EQ(floors.front()->theme, "music_combat1");
    EXPECT_EQ(Game::state().currentfloor, 0) << "descended onto the first floor";
    EXPECT_EQ(states::Dungeon::state().playerposition, floors.front()->playerstartposition);
    ASSERT_TRUE(Tutorial::leftmoststart(*floors.front()));
    EXPECT_EQ(states::ViewCutscene::state().scenechanges.back(), "states.Dungeon");
}

TEST_F(TutorialRun, TheHeroHoldsOnlyHisSkillCardAndTheFuryLimitBreakTheTutorialTeaches) {
    Tutorial::playwarriortutorial();
    fadeout();
    const auto player = Game::player();
    ASSERT_TRUE(player);
    std::vector<std::string> held;
    for (const auto& card : player->equipment) held.push_back(card->name);
    EXPECT_EQ(held, std::vector<std::string>{"Warrior Rally"}) << "the chest gives the Sword";
    const auto& backpack = Inventory::state().backpack;
    // A null backpack counts as empty here, hence the test before its list is read.
    EXPECT_TRUE(!backpack || backpack->getlist().empty());
    EXPECT_EQ(player->limitbreakname(), "Fury");
    // Steps note in missed what they looked for in vain, such as "chest".
    EXPECT_TRUE(Tutorial::state().missed.empty());
}

} // namespace
