#include "support/game/FightFixture.h"

namespace {

class FirstFitRust : public FightFixture {
protected:
    // Frames until the fight's turn is not the player's, at most the given seconds.
    bool playeruntil(const std::string& turn, bool is, int seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if ((states::Combat::state().turn == turn) == is &&
                (!is || states::Combat::playerallocating()))
                return true;
            frames(1);
        }
        return false;
    }
};

// Every card of the Inventor one use from rusting away: each breaks as it is used, drops its
// in-use mark, and the player's turn ends without the stall of a lost animation.
TEST_F(FirstFitRust, CardsThatBreakOnUseDoNotHoldUpTheTurn) {
    Rules::state().inventor_equipmentrust = 3;
    auto [player, monster] = matchup("Inventor", "Frog");
    // The Frog outlives the turn, so the turn ends by the player, not by the fight's end.
    monster->maxhp = monster->hp = 999;
    begin(player, monster);
    ASSERT_TRUE(playeruntil("player", true, 60)) << tracetext();
    std::vector<std::shared_ptr<elements::Equipment>> cards;
    for (const auto& c : player->equipment)
        if (c->skillcard.empty()) cards.push_back(c);
    ASSERT_FALSE(cards.empty());
    for (const auto& c : cards) c->totalusesremaining = 1;
    EXPECT_TRUE(playeruntil("player", false, 30)) << tracetext();
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const auto& c) {
        return c->totalusesremaining == -1;
    })) << "no card broke on use";
    EXPECT_TRUE(std::none_of(cards.begin(), cards.end(),
                             [](const auto& c) { return c->playinganimation; }));
    EXPECT_FALSE(
        logged("warning: Game locked up in equipment animation phase. Forcing next phase!"))
        << tracetext();
}

// A countdown card shocked at the start of the turn takes the player's first die in its
// shocked slot, as the screen lets it, and counts down only once the shock is gone: a die
// counted into it while shocked would never tick, and the enemy's turn would wait for it.
TEST_F(FirstFitRust, AShockedCountdownCardIsReleasedBeforeItCounts) {
    auto [player, monster] = matchup("Warrior", "Frog");
    monster->maxhp = monster->hp = 999;
    // The cannon alone takes the dice.
    std::erase_if(player->equipment, [](const auto& c) { return c->skillcard.empty(); });
    Game::giveequipment(player, {"Particle Cannon"}, 1, false);
    script->idle = true;
    begin(player, monster);
    ASSERT_TRUE(playeruntil("player", true, 60)) << tracetext();
    const auto at = std::find_if(player->equipment.begin(), player->equipment.end(),
                                 [](const auto& c) { return c->name == "Particle Cannon"; });
    ASSERT_NE(at, player->equipment.end());
    const auto cannon = *at;
    cannon->animate("shock");
    for (int i = 0; i < 600 && cannon->shockedsetting < 1; ++i) frames(1);
    ASSERT_GE(cannon->shockedsetting, 1);
    script->idle = false;
    ASSERT_TRUE(playeruntil("player", false, 30)) << tracetext();
    EXPECT_EQ(cannon->shockedsetting, 0);
    EXPECT_LT(cannon->remainingcountdown, cannon->countdown) << "no die counted down";
    EXPECT_TRUE(playeruntil("player", true, 60)) << "the enemy's turn never ended\n" << tracetext();
}

// A card spent for the turn (a Fury use's mark) or switched off takes no die from the
// player, as the screen's drop refuses one: the player ends its turn with its dice unused.
TEST_F(FirstFitRust, NoDieGoesOnACardTheScreenRefuses) {
    auto [player, monster] = matchup("Warrior", "Frog");
    monster->maxhp = monster->hp = 999;
    script->idle = true;
    begin(player, monster);
    ASSERT_TRUE(playeruntil("player", true, 60)) << tracetext();
    bool spent = true;
    for (const auto& c : player->equipment) {
        (spent ? c->availablethisturn : c->active) = false;
        spent = !spent;
    }
    script->idle = false;
    ASSERT_TRUE(playeruntil("player", false, 30)) << tracetext();
    for (const auto& c : player->equipment) EXPECT_EQ(c->timesused, 0) << c->name;
    EXPECT_EQ(monster->hp, 999);
}

// The Inventor's gadget stays unpressed while its card shows no button: silenced (the card shows
// its "break silence" slots in place of the gadget) or out for the turn. The player may break
// the silence with two dice first; a press while the card is still silenced is a peek.
TEST_F(FirstFitRust, NoGadgetIsPressedOnACardThatShowsNoButton) {
    for (const bool silenced : {true, false}) {
        SCOPED_TRACE(silenced ? "silenced" : "out for the turn");
        script = std::make_shared<ScriptedPlayer>(true);
        auto [player, monster] = matchup("Inventor", "Frog");
        monster->maxhp = monster->hp = 999;
        script->idle = true;
        begin(player, monster);
        ASSERT_TRUE(playeruntil("player", true, 60)) << tracetext();
        const auto card = player->getskillcard();
        ASSERT_TRUE(card && card->skillcard == "inventor");
        ASSERT_FALSE(card->skills->empty());
        card->skillsavailable.assign(card->skills->size(), true);
        if (silenced) {
            card->animate("silence");
            for (int i = 0; i < 600 && card->shockedsetting < 1; ++i) frames(1);
            ASSERT_GE(card->shockedsetting, 1);
        } else {
            card->availablethisturn = false;
        }
        script->idle = false;
        bool peeked = false;
        for (int i = 0; i < 30 * 60 && states::Combat::state().turn == "player"; ++i) {
            const bool hidden = card->shockedsetting >= 1 || !card->availablethisturn;
            const bool before = card->skillsavailable[0];
            frames(1);
            const bool still = card->shockedsetting >= 1 || !card->availablethisturn;
            if (hidden && still && before && !card->skillsavailable[0]) peeked = true;
        }
        EXPECT_FALSE(peeked) << tracetext();
        EXPECT_TRUE(playeruntil("player", false, 1)) << tracetext();
    }
}

} // namespace
