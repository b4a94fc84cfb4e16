/*
 * Takes trades from the first offer to the finished swap. create() stores the wanted and offered
 * lists with a sum of gold, generate() settles on one pair and sets agreed or notinterested, and
 * executetrade() swaps the pieces or returns false and logs why. The player's equipment list and
 * the global inventory grids hold the same pieces in two places, so the tests bring them into line
 * before they execute a deal.
 */
#include <algorithm>

#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/Trade.h"
#include "game/data/Rules.h"
#include "lumenkit/Random.h"
#include "support/game/RewardsFixture.h"

namespace {

using elements::Trade;

class TradeTest : public RewardsFixture {
protected:
    void TearDown() override {
        Rules::state().upgradeplayerequipment = false;
        RewardsFixture::TearDown();
    }
    // The lists are taken by value and handed on as named variables. The 3 is the gold that
    // appears in the log line of an agreed trade.
    Trade deal(std::vector<std::string> wanted, std::vector<std::string> offered) {
        Trade t;
        t.create(wanted, offered, 3);
        return t;
    }
    // The cards of both grids, by name.
    static std::vector<std::string> held() {
        std::vector<std::string> out;
        auto& inv = Inventory::state();
        // The modifier is joined to the name so that an upgraded piece does not pass for a plain
        // one.
        for (const auto& g : {inv.equipmentslots, inv.backpack})
            for (const auto& e : g->getlist()) out.push_back(e->name + e->namemodifier);
        std::sort(out.begin(), out.end()); // a reset may reorder the equipped cells
        return out;
    }
};

TEST_F(TradeTest, PatternsMatchByNameCategoryOrAny) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A pattern is any, a whole name or a category, in whatever letter case. Part of a name is not
    // enough: sword does not match Rusty Sword, though weapon does.
    for (Case k : {Case{"Rusty Sword", "any", true}, Case{"Rusty Sword", "rusty sword", true},
                   Case{"Rusty Sword", "WEAPON", true}, Case{"Iron Shield", "weapon", false},
                   Case{"Iron Shield", "Shield", true}, Case{"Rusty Sword", "sword", false}}) {
        SCOPED_TRACE(::testing::Message() << k.name << " / " << k.pattern);
        EXPECT_EQ(Trade::patternmatch(k.name, k.pattern), k.matches);
    }
}

TEST_F(TradeTest, ASettledDealSwapsTheCardsAndStands) {
    Inventory::reset();
    Trade t = deal({"iron shield"}, {"Gnaw"});
    t.generate(*player);
    EXPECT_EQ(t.wanted, "Iron Shield");
    EXPECT_EQ(t.offered, "Gnaw");
    EXPECT_TRUE(t.agreed && t.makeanoffer && !t.notinterested);
    EXPECT_TRUE(logged("Trade available! Iron Shield and 3 gold in exchange for Gnaw"));
    // The offer is changed after the deal was struck. The second generate() must keep Gnaw and
    // only log that the trade stands.
    t.offeredlist = {"Claw"};
    t.generate(*player);
    EXPECT_EQ(t.offered, "Gnaw");
    EXPECT_TRUE(logged("Trade already agreed! Iron Shield"));
    ASSERT_TRUE(t.executetrade(*player));
    EXPECT_FALSE(player->hasequipment("Iron Shield"));
    EXPECT_TRUE(player->hasequipment("Gnaw"));
    // The new piece is not simply appended: Warrior Rally is still last in the list.
    EXPECT_EQ(player->equipment.back()->name, "Warrior Rally");
}

TEST_F(TradeTest, UpgradedPiecesAreAnsweredWithUpgrades) {
    struct Case {
        const char* given;
        const char* offer;
        bool rule;
        const char* offered;
    };
    // An upgraded piece given earns an upgraded offer, and the rule does the same for a plain one.
    // Spaces around the offered name are trimmed, and Claw+ does not gain a second plus.
    for (Case k :
         {Case{"Dagger+", "Gnaw", false, "Gnaw+"}, Case{"Dagger", "Gnaw", false, "Gnaw"},
          Case{"Dagger", " Gnaw ", true, "Gnaw+"}, Case{"Dagger+", "Claw+", false, "Claw+"}}) {
        SCOPED_TRACE(::testing::Message() << k.given << " for " << k.offer);
        Inventory::prepare();
        player->equipment.clear();
        Rules::state().upgradeplayerequipment = k.rule;
        // The plus is cut off and passed as the upgrade flag instead. The wanted pattern is plain
        // Dagger in each case, yet wanted must report the piece as held, Dagger+ included.
        const bool up = std::string(k.given).back() == '+';
        Inventory::state().backpack->addandcreate(up ? "Dagger" : k.given, up, 0);
        Trade t = deal({"Dagger"}, {k.offer});
        t.generate(*player);
        EXPECT_EQ(t.wanted, k.given);
        EXPECT_EQ(t.offered, k.offered);
    }
}

TEST_F(TradeTest, CandidatesFollowTheGridsAndThePatterns) {
    Inventory::reset();
    Inventory::state().backpack->addandcreate("Dagger", false, 0);
    // The pick is random, so several seeds are tried to show that Rusty Sword is left out by rule
    // and not by luck.
    for (int seed = 1; seed <= 5; ++seed) {
        lumenkit::Random::set_seed(seed);
        Trade t = deal({"Rusty Sword"}, {"Rusty Sword", "Gnaw"});
        t.generate(*player);
        EXPECT_EQ(t.offered, "Gnaw"); // the pool never offers the piece back
    }

    // No piece matches, so the log shows an empty list of candidates next to the patterns.
    Trade none = deal({"finale"}, {"Gnaw"});
    none.generate(*player);
    EXPECT_TRUE(none.notinterested);
    EXPECT_FALSE(none.agreed);
    EXPECT_TRUE(logged("Trade failed. Player has nothing the shop wants. [], [finale]"));
    // The only offer is the wanted piece itself. Once that is ruled out nothing is left, and
    // executing the unsettled deal fails too.
    Trade same = deal({"Dagger"}, {"Dagger"});
    same.generate(*player);
    EXPECT_TRUE(same.notinterested);
    EXPECT_EQ(same.offered, "");
    EXPECT_TRUE(logged("Trade failed. Nothing to offer in exchange for Dagger. [Dagger]"));
    EXPECT_FALSE(same.executetrade(*player));
    EXPECT_TRUE(logged("Invalid trade: should not have been executed."));
}

TEST_F(TradeTest, AFailedTradeChangesNothing) {
    Inventory::reset();
    Trade t = deal({"Iron Shield"}, {"Gnaw"});
    t.generate(*player);
    ASSERT_TRUE(t.agreed);
    // The piece is gone by the time the deal is made.
    std::erase_if(player->equipment, [](const auto& e) { return e->name == "Iron Shield"; });
    // Rebuilds the grids from the shortened equipment list, so the piece is missing in both places
    // while the trade still counts as agreed.
    Inventory::reset();
    const auto before = held();
    EXPECT_FALSE(t.executetrade(*player));
    EXPECT_TRUE(logged("Error in Trade: We don't have a \"Iron Shield\" to trade?"));
    EXPECT_EQ(held(), before);

    // No room for a tall offer even once the one-cell piece is out.
    Inventory::reset();
    auto& inv = Inventory::state();
    // Each loop runs until addandcreate() reports that nothing more fits, which leaves both grids
    // full.
    while (inv.equipmentslots->addandcreate("Dagger", false, 0)) {}
    while (inv.backpack->addandcreate("Dagger", false, 0)) {}
    Inventory::reequipplayer();
    Trade tall = deal({"Rusty Sword"}, {"Broadsword"});
    tall.generate(*player);
    ASSERT_TRUE(tall.agreed);
    const auto full = held();
    EXPECT_FALSE(tall.executetrade(*player));
    EXPECT_TRUE(logged("Error in Trade: We don't have room for the new item in our backpack"));
    // The swap fails after the wanted piece has been counted as out, so equal lists show that it
    // is back in place.
    EXPECT_EQ(held(), full);
    EXPECT_TRUE(player->hasequipment("Rusty Sword"));
}

TEST_F(TradeTest, TheJesterTradesDeckCards) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    // Rebuilt only after Jester has become the current player, as the call is given no player of
    // its own.
    elements::Deck::remakelists();
    const std::string first = elements::Deck::state().mastercardlist.front()->equipment->name;
    Trade t = deal({first}, {"Gnaw"});
    t.generate(*jester);
    EXPECT_EQ(t.wanted, first);
    ASSERT_TRUE(t.executetrade(*jester));
    const auto& pile = elements::Deck::state().discardpile;
    // For a deck the traded card arrives at the back of the discard pile.
    EXPECT_EQ(pile.back()->equipment->name, "Gnaw");
}

} // namespace
