/*
 * Exercises the anvil from opening to leaving: which card is upgraded, where it goes when it
 * grows, when the anvil speaks and what happens to the node. A test opens the screen, places cards
 * in the equipped grid or the backpack, selects one and calls upgrade(), whose answer must agree
 * with canupgrade(). Cards are placed after open(), and the selection belongs to the grid the card
 * lies in. On leaving, the player's equipment is taken from the grid, except in the finale, which
 * gives a die and touches no card.
 */
#include "screens/states/dungeon/NodeScreenFixture.h"

#include "elements/rewards/Smith.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "states/dungeon/Blacksmith.h"

namespace {

using states::Blacksmith;

// "Growing Spear" is a small card whose upgrade is tall.
class BlacksmithTest : public NodeScreenFixture {
protected:
    void SetUp() override {
        NodeScreenFixture::SetUp();
        // Both templates are copies, so the real Dagger and Broadsword stay unchanged. The
        // upgraded form is tied to the card by its name, "Growing Spear" plus "_upgraded"; once
        // upgraded, the card still goes by "Growing Spear" but is two cells high.
        auto& list = Gamedata::state().equipmenttemplates;
        auto spear = std::make_shared<elements::templates::EquipmentTemplate>(
            *Gamedata::getequipmenttemplate("Dagger"));
        spear->name = "Growing Spear";
        spear->upgradetype = "change_reach";
        auto tall = std::make_shared<elements::templates::EquipmentTemplate>(
            *Gamedata::getequipmenttemplate("Broadsword"));
        tall->name = "Growing Spear_upgraded";
        list.push_back(spear);
        list.push_back(tall);
        standon(Kind::UPGRADE);
    }
    static Blacksmith::State& s() { return Blacksmith::state(); }
};

TEST_F(BlacksmithTest, TheSelectedCardIsUpgradedNotTheFirstOfItsName) {
    Blacksmith::open("levelup", nullptr);
    card(worn(), "Dagger", 0, 0);
    // Two cards of the same name lie side by side and the second is selected, so a lookup by name
    // would upgrade the wrong one.
    const auto second = card(worn(), "Dagger", 1, 0);
    worn()->set_selected(second);
    ASSERT_TRUE(Blacksmith::upgrade());
    EXPECT_FALSE(worn()->getitem(0, 0)->get_equipment()->upgraded);
    EXPECT_TRUE(worn()->getitem(1, 0)->get_equipment()->upgraded);
    EXPECT_FALSE(Blacksmith::upgrade()) << "one upgrade per visit";
    // The refused second try must not count: the number bought stays at 1, and the cost shown is
    // the one that follows a single upgrade.
    EXPECT_EQ(s().numbought, 1);
    EXPECT_EQ(Blacksmith::upgradecost(), 12);
}

TEST_F(BlacksmithTest, PressingACardSelectsItWhereItLies) {
    Blacksmith::open("levelup", nullptr);
    // This test runs real frames through update(), so it needs the screen built here and taken
    // down by decompose() at its end.
    Blacksmith::screeninit();
    const auto dagger = card(worn(), "Dagger", 0, 0);
    worn()->active = true;
    Blacksmith::update();
    pressoncard(*dagger, &Blacksmith::update);
    EXPECT_EQ(worn()->get_selected(), dagger);
    // The screen shares its grids with the backpack, where a pressed card can be picked up. Here a
    // press must only select, leaving the card in its cell and nothing held.
    EXPECT_EQ(worn()->getitem(0, 0), dagger) << "still in its cell, not lifted off";
    EXPECT_FALSE(Game::ui().active_collectible);
    EXPECT_TRUE(Blacksmith::canupgrade());
    Blacksmith::decompose();
}

TEST_F(BlacksmithTest, ACardGrowingTallMovesOnlyWhereItsNewPlaceIsKnown) {
    struct Case {
        const char* mode;
        // Cells of the equipped grid's bottom row and of the backpack left free.
        bool fillworn, fillbag;
        bool upgrades;
        const char* lands; // "worn", "bag" or ""
    };
    // The spear starts at column 0, row 0 and needs row 1 too. With that free it grows in place;
    // with the equipped bottom row full it moves to the backpack; with both full it is refused. In
    // the last case it lies in a backpack with no tall place, and is refused even though nothing
    // was put in the equipped grid: a card never moves from the backpack to the equipped grid to
    // grow.
    const Case cases[] = {{"equipment", false, false, true, "worn"},
                          {"equipment", true, false, true, "bag"},
                          {"equipment", true, true, false, ""},
                          {"backpack", false, true, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.fillworn ? " full" : "") + (c.fillbag ? " bag" : ""));
        worn()->empty();
        bag()->empty();
        Blacksmith::open("levelup", nullptr);
        // Set after open() and before the selection, as it tells the screen which of the two grids
        // to take the selected card from.
        s().upgradefrom = c.mode;
        const Grid home = std::string(c.mode) == "backpack" ? bag() : worn();
        // The spear in the top row, its own cell the only way down to a tall place.
        const auto spear = card(home, "Growing Spear", 0, 0);
        if (c.fillworn)
            for (int col = 0; col < worn()->width; ++col)
                if (!worn()->getitem(col, 1)) card(worn(), "Rusty Sword", col, 1);
        // When the spear lies elsewhere, every free backpack cell is filled. When it lies in the
        // backpack, only the odd rows are, so single cells stay open in the even rows but no two
        // free cells lie one above the other.
        if (c.fillbag)
            for (int col = 0; col < bag()->width; ++col)
                for (int r = 0; r < bag()->height; ++r)
                    if (!bag()->getitem(col, r) && (home != bag() || r % 2 == 1))
                        card(bag(), "Rusty Sword", col, r);
        home->set_selected(spear);
        EXPECT_EQ(Blacksmith::canupgrade(), c.upgrades);
        // Taken before upgrade(), so a refusal can be shown to have moved, lost or renamed nothing
        // in either grid.
        const auto wornbefore = names(worn()), bagbefore = names(bag());
        EXPECT_EQ(Blacksmith::upgrade(), c.upgrades);
        if (!c.upgrades) {
            EXPECT_EQ(names(worn()), wornbefore) << "nothing left its grid";
            EXPECT_EQ(names(bag()), bagbefore);
            continue;
        }
        const Grid to = std::string(c.lands) == "bag" ? bag() : worn();
        // Exactly one tall spear may be in the target grid: none would mean it was lost or did not
        // grow, two that it was doubled.
        int tall = 0;
        for (const auto& e : to->getlist()) tall += e->name == "Growing Spear" && e->size == 2;
        EXPECT_EQ(tall, 1);
        // The equipped grid has fewer cards only if the spear moved to the backpack; growing in
        // place keeps the count.
        EXPECT_EQ(std::string(c.lands) == "bag", names(worn()).size() < wornbefore.size());
    }
}

TEST_F(BlacksmithTest, ACardWithoutAnUpgradeCannotBeUpgraded) {
    Blacksmith::open("levelup", nullptr);
    const auto plain = card(worn(), "Rusty Sword", 0, 0);
    // Cleared on this one card, not on its template: an empty upgrade type is what marks a card as
    // having no upgrade, and the failed try must leave the purchase count at 0.
    plain->get_equipment()->upgradetype.clear();
    worn()->set_selected(plain);
    EXPECT_FALSE(Blacksmith::canupgrade());
    EXPECT_FALSE(Blacksmith::upgrade());
    EXPECT_EQ(s().numbought, 0);
}

TEST_F(BlacksmithTest, TheChattyAnvilSpeaksOnceAndABearAlways) {
    struct Case {
        const char* name;
        bool chatty, withsmith;
        const char* tutorial;
        bool speaks;
    };
    // The Warrior hears a line only if there is a smith and it is still chatty; lacking either,
    // the anvil is silent. A bear is spoken to even by a smith that is not chatty, and a tutorial
    // text replaces the usual line.
    const Case cases[] = {{"Warrior", true, true, "", true},
                          {"Warrior", false, true, "", false},
                          {"Warrior", true, false, "", false},
                          {"Bear", false, true, "", true},
                          {"Bear", false, true, "Hit it hard", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.chatty ? " chatty" : ""));
        player->name = c.name;
        Tutorial::state().blacksmithtext = c.tutorial;
        auto smith = std::make_shared<elements::Smith>();
        smith->chattyblacksmith = c.chatty;
        Blacksmith::open("shop", c.withsmith ? smith : nullptr);
        EXPECT_EQ(!s().blacksmithtext.empty(), c.speaks);
        if (*c.tutorial) {
            EXPECT_EQ(s().blacksmithtext, c.tutorial);
        }
        // Opening clears the flag on the smith it was given. In the case without one the flag
        // stays set, as the screen never saw this smith, so that case is left out of the check.
        EXPECT_FALSE(smith->chattyblacksmith && c.withsmith) << "the line is used up";
        // Only the Warrior is tested twice, with the same smith whose line is now spent; a bear
        // would be answered again.
        if (c.name == std::string("Warrior") && c.speaks) {
            Blacksmith::open("shop", smith);
            EXPECT_TRUE(s().blacksmithtext.empty()) << "a second visit is silent";
        }
    }
}

TEST_F(BlacksmithTest, AnAnvilIsEmptiedOnlyAfterAnUpgradeOnTheMap) {
    struct Case {
        const char* type;
        bool upgraded;
        Kind after;
    };
    // Emptying the node takes both a shop visit and an upgrade. Leaving a shop without buying
    // keeps the anvil for later, and a level-up does not use up the node the player stands on.
    const Case cases[] = {{"shop", false, Kind::UPGRADE},
                          {"shop", true, Kind::EMPTY},
                          {"levelup", true, Kind::UPGRADE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.upgraded ? " upgraded" : ""));
        node->type = Kind::UPGRADE;
        Game::state().activenode = node;
        // Each case leaves the screen and changes the player's equipment, so the grids are
        // prepared anew and the equipped one emptied, leaving the Dagger placed below as its only
        // known card.
        Inventory::prepare();
        worn()->empty();
        Blacksmith::open(c.type, nullptr);
        worn()->set_selected(card(worn(), "Dagger", 0, 0));
        if (c.upgraded) {
            ASSERT_TRUE(Blacksmith::upgrade());
            Blacksmith::leaveafterupgrading();
        } else {
            Blacksmith::reequipandleave();
        }
        EXPECT_EQ(node->type, c.after);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
        // The Dagger was placed only in the grid, so finding its upgraded form among the player's
        // cards proves that leaving carried the grid over.
        bool upgradeddagger = false;
        for (const auto& e : player->equipment)
            upgradeddagger |= e->name == "Dagger" && e->upgraded;
        EXPECT_EQ(upgradeddagger, c.upgraded) << "the player's cards follow the grid";
    }
}

TEST_F(BlacksmithTest, TheFinaleAnvilGivesADieAndLeavesTheCardsAlone) {
    // With the inventory reset, leaving by way of the grids would change the player's equipment.
    // The comparison with the earlier list catches that, as it asks for the same card objects in
    // the same order, not just equal names.
    Inventory::reset();
    const auto before = player->equipment;
    Blacksmith::open("shop_finale", std::make_shared<elements::Smith>());
    EXPECT_EQ(s().gift.step, 1);
    EXPECT_TRUE(s().blacksmithtext.empty()) << "no anvil line in the finale";
    Blacksmith::leaveemptied(false);
    EXPECT_EQ(node->type, Kind::EMPTY);
    EXPECT_EQ(player->equipment, before);
}

} // namespace
