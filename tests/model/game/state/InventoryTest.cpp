/*
 * Checks the inventory's two card grids, the slots that light up under a dragged card, and where a
 * newly given card or a run's level rewards end up. The fixture prepares the inventory and makes a
 * Warrior the current player, then each test drives static Inventory, Game or grid calls and reads
 * shared state back through the state() accessors. That state outlives a single test, so the
 * dragged card is cleared in teardown. Tests that depend on the equipped cards call
 * Inventory::reset() first, which fills the equipped grid from the player.
 */
#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/ui/Screen.h"
#include "states/dungeon/Backpack.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/FightFixture.h"

namespace {

using Item = std::shared_ptr<elements::Collectible>;

class Backpack : public FightFixture {
protected:
    // The base fixture runs first, and the hero is handed to Game last so that later calls find it
    // as the current player.
    void SetUp() override {
        FightFixture::SetUp();
        Inventory::prepare();
        player = hero("Warrior");
        Game::set_player(player);
    }
    // The dragged card lives in the shared UI state, so it is cleared here even when a test stops
    // at a failed assertion before clearing it itself.
    void TearDown() override {
        Game::ui().active_collectible = nullptr;
        FightFixture::TearDown();
    }
    // Sets the size on both the collectible and the equipment inside it, so the two agree
    // whichever one a fit check reads. The fit tests below vary this size and nothing else.
    static Item item(std::int32_t size) {
        auto i = std::make_shared<elements::Collectible>("item");
        auto e = elements::Equipment::make("Dagger");
        e->size = size;
        i->set_equipment(e);
        i->size = size;
        return i;
    }
    static std::vector<std::string> names(const std::vector<elements::Fighter::CardPtr>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(c->name);
        return out;
    }
    FighterPtr player;
};

TEST_F(Backpack, TheGridsMirrorThePlayerAndWriteBackWithTheSkillCardLast) {
    auto& inv = Inventory::state();
    EXPECT_EQ(inv.backpack->width * inv.backpack->height, 20);
    EXPECT_EQ(inv.equipmentslots->width, 3);
    EXPECT_EQ(inv.equipmentslots->height, 2);
    EXPECT_TRUE(Inventory::spacein(*inv.backpack, *item(1)));
    const dyn::Class* byname = dyn::Registry::global().find("Inventory", dyn::Access::Host);
    ASSERT_NE(byname, nullptr);
    EXPECT_EQ(byname->getStatic("slotwidth", dyn::Access::Host).toInt(), 402);

    Inventory::reset();
    // The skill card, Warrior Rally, is left out of the equipped grid. This listing also has a
    // different order from the one reequipplayer() writes back below, so the two expectations are
    // not interchangeable.
    EXPECT_EQ(names(inv.equipmentslots->getlist(true)),
              (std::vector<std::string>{"Rusty Sword", "Iron Shield", "Combat Roll"}));
    // Holding the pointer keeps the card alive while it is moved and lets the last check compare
    // identity rather than just the name.
    const auto skill = player->getskillcard();
    player->equipment.insert(player->equipment.begin(), skill); // out of place on purpose
    // The skill card was last, so dropping the back entry removes its old place and leaves the one
    // just inserted at the front. reequipplayer() then has to move it to the end again.
    player->equipment.pop_back();
    Inventory::reequipplayer();
    EXPECT_EQ(names(player->equipment), (std::vector<std::string>{"Rusty Sword", "Combat Roll",
                                                                  "Iron Shield", "Warrior Rally"}));
    EXPECT_EQ(player->equipment.back(), skill);
}

// A size 2 card takes one column and two rows, so eight of them fill 16 of the 20 slots and leave
// one row of four. Size 3 takes two columns of one row, so two fit there and a third does not.
// Size 4 needs two rows and fails at once.
TEST_F(Backpack, ALargeCardNeedsTwoByTwoFreeSlots) {
    auto& pack = *Inventory::state().backpack;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(pack.add(item(2))); // rows 0 to 3
    EXPECT_FALSE(pack.add(item(2)));                            // one row left
    EXPECT_FALSE(Inventory::spacein(pack, *item(4)));
    EXPECT_TRUE(Inventory::spacein(pack, *item(3)));
    EXPECT_TRUE(Inventory::spacein(pack, *item(1)));
    // The grid is four wide, so column 3 is the last one and a card two columns wide would also
    // need column 4.
    EXPECT_FALSE(pack.fitcheck(*item(3), 3, 4)); // would stick out to the right
    ASSERT_TRUE(pack.add(item(3)));
    ASSERT_TRUE(pack.add(item(3)));
    EXPECT_FALSE(Inventory::spacein(pack, *item(3)));
}

// The value slotselected tells which half of the tall card is held. With 1 the card covers the
// slot under the mouse and the one below it, with 2 the slot under the mouse and the one above.
// The neighbouring column stays dark.
TEST_F(Backpack, ADraggedTallCardLightsTheSlotsItWouldCover) {
    auto tall = item(2);
    Game::ui().active_collectible = tall;
    const double w = Inventory::state().slotwidth, h = Inventory::state().slotheight;
    // Half a slot in from the corner puts the mouse in the middle, so no case depends on how an
    // edge is counted.
    Screen::state().mousex = 100 + w / 2;
    Screen::state().mousey = 100 + h / 2; // over the slot at (100, 100)
    struct Case {
        int slotselected;
        double slotx, sloty;
        bool lit;
    };
    for (Case c : {Case{1, 100, 100, true}, Case{1, 100, 100 + h, true},
                   Case{1, 100, 100 - h, false}, Case{2, 100, 100 - h, true},
                   Case{2, 100, 100 + h, false}, Case{1, 100 + w, 100, false}}) {
        SCOPED_TRACE(::testing::Message() << c.slotselected << " " << c.slotx << "," << c.sloty);
        // The UI holds a pointer to this same card, so the change reaches the dragged card without
        // setting it again.
        tall->slotselected = c.slotselected;
        EXPECT_EQ(Inventory::drawequipmentslot(c.slotx, c.sloty, 0, 0), c.lit);
    }
    EXPECT_EQ(elements::GridPointer::state().hotslotx, 0);
    const std::size_t boxes = Inventory::state().drawboxmap.size();
    Inventory::drawequipmentslot(100, 100, 0, 0);
    EXPECT_EQ(Inventory::state().drawboxmap.size(), boxes); // made once per slot
    // The mouse is still over the slot, so this shows that the highlight needs a dragged card and
    // not just a hover.
    Game::ui().active_collectible = nullptr;
    EXPECT_FALSE(Inventory::drawequipmentslot(100, 100, 0, 0));
    Inventory::dispose();
    EXPECT_TRUE(Inventory::state().drawboxmap.empty());
}

TEST_F(Backpack, AGivenCardGoesWhereTheCharacterKeepsIt) {
    auto& inv = Inventory::state();
    Inventory::reset();
    Game::smartgiveequipmenttoplayer(elements::Equipment::make("Dagger"));
    EXPECT_TRUE(player->hasequipment("Dagger")); // room in the equipped grid
    EXPECT_EQ(player->equipment.back()->name, "Warrior Rally");
    for (const char* n : {"Gnaw", "Claw"})
        Game::smartgiveequipmenttoplayer(elements::Equipment::make(n));
    // Three starting cards plus Dagger, Gnaw and Claw fill the three by two grid, which is what
    // sends the next card to the backpack.
    ASSERT_EQ(inv.equipmentslots->getlist().size(), 6u);
    Game::smartgiveequipmenttoplayer(elements::Equipment::make("Broadsword", true));
    EXPECT_FALSE(player->hasequipment("Broadsword")); // the grid is full
    ASSERT_EQ(inv.backpack->getlist().size(), 1u);
    const auto packed = inv.backpack->getlist().front();
    EXPECT_EQ(packed->name, "Broadsword");
    EXPECT_TRUE(packed->upgraded);

    // With the extra argument set, the card joins the player's equipment although the equipped
    // grid is full. The skill card keeps the last place, so the new card is found second from the
    // end.
    Game::smartgiveequipmenttoplayer(elements::Equipment::make("Pie"), true);
    auto pie = player->equipment[player->equipment.size() - 2];
    EXPECT_EQ(pie->name, "Pie");
    EXPECT_FALSE(pie->temporary_thisturnonly);

    auto jester = hero("Jester");
    Game::set_player(jester);
    // The Jester's cards live in deck piles, so these are made before the card is given. The
    // Dagger is then expected in the discard pile, not in a grid.
    elements::Deck::createplaypile(*jester);
    Game::smartgiveequipmenttoplayer(elements::Equipment::make("Dagger"));
    const auto& deck = elements::Deck::state();
    EXPECT_TRUE(deck.inplaypile.empty());
    EXPECT_TRUE(deck.drawpile.empty());
    ASSERT_EQ(deck.discardpile.size(), 6u);
    EXPECT_TRUE(std::any_of(deck.discardpile.begin(), deck.discardpile.end(),
                            [](const auto& c) { return c->name == "Dagger"; }));
}

TEST_F(Backpack, ANewRunsRewardsComeFromItsEpisodeScript) {
    // A reward and a selection left over from an earlier run are planted first, so the test can
    // tell replacing them from adding to them.
    elements::LevelProgress::state().leveluprewards.push_back(
        std::make_shared<elements::LevelUpReward>("Dice", 9, "", true));
    elements::LevelProgress::state().levelupselections->push_back(dyn::Value(1));
    // The template is copied so that changing its script does not alter the game data other tests
    // share.
    auto episode = std::make_shared<elements::templates::EpisodeTemplate>(
        *Gamedata::state().charactertemplates.front()->episodes.front());
    episode->scriptleveluprewards = "leveluprewards(3, \"health\", [], 0);";
    Game::setleveluprewards(episode);
    EXPECT_TRUE(elements::LevelProgress::state().levelupselections->empty());
    ASSERT_EQ(elements::LevelProgress::state().leveluprewards.size(), 1u);
    EXPECT_EQ(elements::LevelProgress::state().leveluprewards[0]->toString(),
              "[health, , at level 3, MUST TAKE ]");
}

} // namespace
