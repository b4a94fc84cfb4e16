/*
 * Sets up a party led by a Frog with Banshee as its current monster, then ends fights directly
 * through the level-up screen without playing them. One test checks that a beaten fighter joins
 * the party and that the screen opens in the right state; the other checks that one particular
 * opponent leads to the ending cutscene instead. The party lives in the shared Monstermode state,
 * which `roster` reads back as names.
 */
#include "elements/equipment/Equipment.h"
#include "elements/special/Monstermode.h"
#include "game/ui/FadeControl.h"
#include "states/fight/Combat.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/FightFixture.h"

namespace {

using MM = elements::Monstermode;
using states::LevelUpScreen;

// A finale party's fight won against a fighter of our data, closed by the level-up screen's
// end of the fight.
class FightEndingParty : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        Rules::state().monstermode = true;
        leader = elements::Fighter::make("Frog");
        leader->isplayer = true;
        leader->equipment.clear();
        Game::set_player(leader);
        MM::newrun();
        MM::add("Banshee", false);
        MM::state().currentmonster = MM::state().selectedplayer = "Banshee";
    }
    std::vector<std::string> roster() const {
        std::vector<std::string> out;
        for (const auto& c : MM::state().cardlist) out.push_back(c->name);
        return out;
    }
    // A playable character is beaten as its episode makes it.
    FighterPtr beat(const std::string& name, bool character = false) {
        auto beaten = character ? hero(name) : elements::Fighter::make(name);
        // Set after the beaten fighter is made, so the leader is the current player when the fight
        // ends, whichever way that fighter was built.
        Game::set_player(leader);
        Game::set_monster(beaten);
        LevelUpScreen::endfight();
        return beaten;
    }
    FighterPtr leader;
};

TEST_F(FightEndingParty, TheBeatenFighterJoinsThePartyAndTheStealScreenFollows) {
    struct Case {
        const char* beaten;
        bool character;
        const char* member;
        bool rewards;
        const char* state;
    };
    // With level-up rewards off the screen opens straight on the steal stage; with them on it
    // opens on the win banner, and the steal stage is still flagged to follow. The character made
    // by `hero` joins under the name "The Warrior", not "Warrior".
    const Case cases[] = {{"Warrior", true, "The Warrior", false, "finderskeepers"},
                          {"Wizard", false, "Wizard", true, "youwinanimation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaten);
        Rules::state().levelup_giveleveluprewards = c.rewards;
        const auto beaten = beat(c.beaten, c.character);
        const auto party = roster();
        EXPECT_NE(std::find(party.begin(), party.end(), c.member), party.end());
        ASSERT_EQ(beaten->equipment.size(), 1u) << "the preview of the new member's cards";
        EXPECT_EQ(LevelUpScreen::state().state, c.state);
        EXPECT_TRUE(LevelUpScreen::state().showfinderskeepers);
        EXPECT_EQ(states::Combat::state().scene, "levelup");
        EXPECT_TRUE(states::Combat::state().scriptstate.empty());
        // Emptied so that the next case's "levelup" has to be set by its own fight and cannot be
        // left over from this one.
        states::Combat::state().scene.clear();
    }
}

TEST_F(FightEndingParty, BeatingZizaRavaFadesToTheEndingInsteadOfTheLevelUpScreen) {
    FadeControl::state().fadetime = 0.25;
    // Taken before the fight, because the check is that the party stays exactly as it was.
    const auto before = roster();
    const auto her = beat("Ziza Rava");
    EXPECT_TRUE(her->equipment.empty());
    EXPECT_EQ(roster(), before) << "she joins nobody";
    EXPECT_EQ(LevelUpScreen::state().levelupcutscene, "ending");
    EXPECT_TRUE(states::Combat::state().scene.empty()) << "the screen waits for the fade";
    // Sixty frames leave ample room for the quarter-second fade, after which the cutscene's scene
    // is set.
    frames(60);
    EXPECT_EQ(states::Combat::state().scene, "states.ViewCutscene");
}

} // namespace
