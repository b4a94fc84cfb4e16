/*
 * Checks the screen on which the winner takes cards from a beaten enemy, either one picked card or
 * the whole hand. The fixture gives the enemy three known cards, and the tests count cards by name
 * on the player's side before and after a theft. A single theft hands over its card when the
 * flight tween ends, whereas taking everything hands over at once and just moves on to "levelup"
 * after the flight, so the tests check both before and after running the clock.
 */
#include "support/game/FightFixture.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/ItemContainer.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "states/dungeon/FindersKeepers.h"

namespace {

using states::FindersKeepers;

// The Warrior has beaten an enemy holding three of our cards.
class FindersKeepersTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Frog");
        // The Frog's own cards are dropped, so that the hand is exactly the three named below.
        monster->equipment.clear();
        for (const char* n : {"Dagger", "Iron Shield", "Rusty Sword"})
            monster->equipment.push_back(elements::Equipment::make(n));
        // Shares ownership of the same card objects, so a test can still reach a card after it has
        // left the enemy's hand.
        cards = monster->equipment;
    }
    void TearDown() override {
        cards.clear();
        FightFixture::TearDown();
    }
    // Runs 60 frames, the clock moving before the tweens read it, which is enough for the flights
    // here to end.
    void fly() {
        for (int i = 0; i < 60; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    // A card may land among the equipment or in the backpack, so both are counted. The Warrior may
    // own a card of that name already, which is why tests compare with a count taken earlier.
    int owned(const std::string& name) const {
        int n = 0;
        for (const auto& e : player->equipment) n += e->name == name;
        for (const auto& e : Inventory::state().backpack->getlist()) n += e->name == name;
        return n;
    }
    int ownedall() const { return owned("Dagger") + owned("Iron Shield") + owned("Rusty Sword"); }
    FighterPtr player, monster;
    std::vector<std::shared_ptr<elements::Equipment>> cards;
};

TEST_F(FindersKeepersTest, TheHeaderFollowsThePartyModeThenTheValue) {
    struct Case {
        bool party;
        int value;
        const char* starts;
    };
    // The recruit's short cheer is set as a headline, the steal screens' long lines smaller.
    const Case cases[] = {{false, 1, "[150%]Finders Keepers! Choose one"},
                          {false, 2, "[150%]Finders Keepers! All enemy"},
                          {true, 2, "[250%]You win!"},
                          {true, 1, "[250%]You win!"}};
    for (const Case& c : cases) {
        Rules::state().monstermode = c.party;
        player->finderskeepers = c.value;
        // A search backwards from position 0 can match at the start alone, so a result of 0 means
        // that the header begins with the text.
        EXPECT_EQ(FindersKeepers::header().rfind(c.starts, 0), 0u) << FindersKeepers::header();
    }
}

TEST_F(FindersKeepersTest, StealOneHandsOverThePickedCardWhenItsFlightEnds) {
    player->finderskeepers = 1;
    // The grids are made ready before the screen is reset and before the first count, since the
    // count reads the backpack.
    Inventory::prepare();
    Inventory::reset();
    FindersKeepers::reset();
    const int before = ownedall(), shields = owned("Iron Shield");
    const double top = cards[0]->y;
    ASSERT_TRUE(FindersKeepers::steal(cards[1]));
    // Refused although the first card is still in flight, so the pick itself uses up the turn.
    EXPECT_FALSE(FindersKeepers::steal(cards[2])) << "one card per use";
    EXPECT_EQ(ownedall(), before) << "not before the flight ends";
    EXPECT_TRUE(FindersKeepers::state().finderskeepersstate.empty());
    fly();
    EXPECT_EQ(owned("Iron Shield"), shields + 1) << "exactly the picked card";
    EXPECT_EQ(ownedall(), before + 1);
    EXPECT_LT(cards[0]->y, top) << "the others fly up";
    EXPECT_EQ(FindersKeepers::state().finderskeepersstate, "levelup");
}

TEST_F(FindersKeepersTest, TheSingleButtonGivesEveryCardOnceAndAnEmptyHandEndsAtOnce) {
    player->finderskeepers = 2;
    Inventory::prepare();
    Inventory::reset();
    FindersKeepers::reset();
    const int before = ownedall();
    ASSERT_TRUE(FindersKeepers::stealall());
    EXPECT_FALSE(FindersKeepers::stealall()) << "a second press gives nothing again";
    EXPECT_EQ(ownedall(), before + 3);
    fly();
    EXPECT_EQ(FindersKeepers::state().finderskeepersstate, "levelup");
    // With no cards there is no flight to end, so the state has to change within the call.
    monster->equipment.clear();
    FindersKeepers::reset();
    ASSERT_TRUE(FindersKeepers::stealall());
    EXPECT_EQ(FindersKeepers::state().finderskeepersstate, "levelup") << "nothing to wait for";
}

TEST_F(FindersKeepersTest, OnlyThePartyModeStandsTheBeatenFighterOnARedStar) {
    for (bool party : {false, true}) {
        SCOPED_TRACE(party);
        // Clears the star of an earlier round, so the check sees what this round's screen made.
        FindersKeepers::state().reset();
        Rules::state().monstermode = party;
        FindersKeepers::screeninit();
        const auto& star = FindersKeepers::state().redstarbacking;
        ASSERT_EQ(star != nullptr, party);
        if (star) {
            EXPECT_FALSE(star->paused) << "it plays at once";
        }
    }
    Rules::state().monstermode = false;
}

} // namespace
