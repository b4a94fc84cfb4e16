/*
 * Covers the screen that shows found items and lets the player take or leave them. An entry
 * function records the items, the way back and whether they form a booster pack; entering the
 * scene then builds cards and chests from that record and the player's layout; collecting or
 * ignoring ends the visit by giving the items, clearing the node and changing scene as the case
 * demands. Layout and item names therefore have to be set before the scene is entered. Tests with
 * several cases often rerun the fixture's teardown and setup to start each from a fresh player and
 * node.
 */
#include "model/elements/dungeon/FloorFixture.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/ItemContainer.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/PickupEquipment.h"
#include "support/game/FindChecks.h"
#include "game/state/StageSize.h"

namespace {

using elements::EquipmentLayout;
using states::PickupEquipment;

// The Warrior standing on a chest node of a one-node floor, the fade quick.
class PickupEquipmentTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        FadeControl::state().fadetime = 0.25;
        level("t_pickup", "0,EDITOR_PLAYER,1|1,EMPTY");
        floor = load("t_pickup");
        states::Dungeon::state().floor = {floor};
        states::Dungeon::state().playerposition = floor->playerstartposition;
        // The start node doubles as the chest. The player stands on it, and nodecleared() looks at
        // this same node.
        floor->playerstartposition->type = Kind::ITEM;
        Game::state().currentfloor = 0;
        player = hero("Warrior");
        Game::set_player(player);
    }
    void TearDown() override {
        // The screen's display objects are taken down while its scene is still registered, then
        // the scene state is reset.
        PickupEquipment::decompose();
        lumenkit::Scene::state().reset();
        floor.reset();
        FloorFixture::TearDown();
    }
    // The screen entered as the scene list enters it.
    static void enter() { lumenkit::Scene::change(PickupEquipment::reflection()); }
    void settle() { findchecks::settle(clock); }
    void step() { findchecks::step(clock); }
    static const dyn::Class* scene() { return lumenkit::Scene::getcurrentsceneclass(); }
    bool holds(const std::string& name) const { return findchecks::holds(*player, name); }
    bool nodecleared() const { return floor->playerstartposition->type == Kind::EMPTY; }

    Floor::Ptr floor;
    FighterPtr player;
};

TEST_F(PickupEquipmentTest, ItemsStandInColumnsAndRiseOutOfTheirChests) {
    struct Case {
        std::vector<std::string> names;
        std::vector<double> centres;
        // A board character's cards are shown big: base 360, 120 lower when alone.
        double base;
    };
    const double m = StageSize::current().widthmid;
    const Case cases[] = {
        {{"Dagger"}, {m}, 480},
        {{"Dagger", "Dagger"}, {m - 666, m + 666}, 360},
        {{"Dagger", "Dagger", "Dagger"}, {m - 1332, m, m + 1332}, 360},
        {{"Dagger", "Dagger", "Dagger", "Dagger"}, {m - 1332, m, m + 1332, m + 2664}, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.size());
        // Opening just stores the names; the cards and chests checked below exist once the scene
        // is entered.
        PickupEquipment::openmultiple(c.names);
        enter();
        const auto& s = PickupEquipment::state();
        ASSERT_EQ(s.founditems.size(), c.centres.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            const auto& item = *s.founditems[i];
            EXPECT_EQ(item.size, 2);
            EXPECT_DOUBLE_EQ(item.x + item.width * 0.5, c.centres[i]);
            // A larger y is lower on the screen. A lone card starts at 480 + 350 = 830, and one in
            // a row at 710.
            EXPECT_DOUBLE_EQ(item.y, c.base + 350) << "inside the chest";
            EXPECT_DOUBLE_EQ(s.treasures[i].front->x, item.x - 252);
            EXPECT_DOUBLE_EQ(s.treasures[i].front->y, 740 + c.base);
        }
        EXPECT_TRUE(s.drawequipmentbehindchest);
        // After 24 frames the card is at its highest, 330 for a lone one, and is no longer drawn
        // behind the chest. The next 30 frames let it drop to 530.
        for (int f = 0; f < 24; ++f) step();
        EXPECT_FALSE(s.drawequipmentbehindchest);
        EXPECT_NEAR(s.founditems[0]->y, c.base - 150, 1) << "the top of the rise";
        for (int f = 0; f < 30; ++f) step();
        EXPECT_NEAR(s.founditems[0]->y, c.base + 50, 1) << "fallen back onto the chest";
        PickupEquipment::decompose();
        // Tweens still running would go on moving cards of the round just ended.
        kit::tween::Tweens::shared().clear();
    }
}

TEST_F(PickupEquipmentTest, LockedAndFinaleCardsStandApartAndDeckCardsKeepTheirSize) {
    struct Case {
        std::int32_t size, locked;
        bool final, compact;
        double base;
    };
    // For a size 2 card on the compact screen, being locked lifts the base from 360 to 120 and the
    // finale category lowers it to 600. The last two rows are the uncompact screen, which has its
    // own distances.
    const Case cases[] = {{1, 0, false, true, 600}, {2, 0, false, true, 360},
                          {2, 1, false, true, 120}, {2, 0, true, true, 600},
                          {2, 1, true, false, 240}, {1, 0, true, false, 960}};
    auto item = elements::Equipment::make("Dagger");
    for (const Case& c : cases) {
        // The card's fields and the compact flag are written directly, since the position is
        // worked out from them without entering the screen.
        item->size = c.size;
        item->locked = c.locked;
        item->category = c.final ? elements::ItemCategory::FINAL : elements::ItemCategory::WEAPON;
        PickupEquipment::state().compact = c.compact;
        EXPECT_DOUBLE_EQ(PickupEquipment::basey(*item), c.base)
            << c.size << " " << c.locked << " " << c.final << " " << c.compact;
        EXPECT_EQ(PickupEquipment::special(*item), c.locked > 0 || c.final);
    }
    // From here the real path is taken: the scene itself derives the card size and the compact
    // flag from the deck layout.
    player->layout = EquipmentLayout::DECK;
    PickupEquipment::open("Dagger");
    enter();
    EXPECT_EQ(PickupEquipment::state().founditems[0]->size, 1) << "a deck's card keeps size 1";
    EXPECT_TRUE(PickupEquipment::state().compact);
}

TEST_F(PickupEquipmentTest, TheTakeButtonNamesTheFindAndOnlyASingleBoardItemHasNoIgnore) {
    struct Case {
        EquipmentLayout layout;
        bool pack;
        std::vector<std::string> names;
        const char* label;
        bool two;
    };
    using L = EquipmentLayout;
    // A pack says "Collect all" even with one card in it, as the last row shows. A lone Dagger
    // outside a pack reads "Take" on a board and "Add to deck" with a deck, and the deck always
    // offers the second button.
    const Case cases[] = {{L::EQUIPMENT, false, {"Dagger"}, "Take", false},
                          {L::EQUIPMENT, false, {"Dagger", "Boomerang"}, "Collect all", true},
                          {L::EQUIPMENT, true, {"Dagger", "Boomerang"}, "Collect all", true},
                          {L::DECK, false, {"Dagger"}, "Add to deck", true},
                          {L::DECK, true, {"Dagger"}, "Collect all", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        player->layout = c.layout;
        if (c.pack)
            PickupEquipment::openboosterpack(c.names.size() == 1 ? c.names[0]
                                                                 : "Dagger, Boomerang");
        else
            PickupEquipment::openmultiple(c.names);
        enter();
        EXPECT_EQ(PickupEquipment::takelabel(), c.label);
        EXPECT_EQ(PickupEquipment::twobuttons(), c.two);
        PickupEquipment::decompose();
    }
}

TEST_F(PickupEquipmentTest, UpgradedFindsComeFromSingleEntriesOnly) {
    Rules::state().upgradeplayerequipment = true;
    using Open = void (*)(const std::string&);
    // Pairs an entry function with the return scene it has to record. Calling the entry is enough
    // here, as the name and the return scene are set before the scene is entered.
    const std::pair<Open, const char*> plus[] = {{&PickupEquipment::open, "dungeon"},
                                                 {&PickupEquipment::openfromshop, "shop"},
                                                 {&PickupEquipment::openfromlevelup, "levelup"}};
    for (const auto& [entry, back] : plus) {
        entry("Dagger");
        EXPECT_EQ(PickupEquipment::state().itemname, "Dagger+");
        EXPECT_EQ(PickupEquipment::state().returnscene, back);
    }
    PickupEquipment::openmultiple({"Dagger", "Boomerang"});
    // Several names are kept as one comma-separated text, and neither this entry nor the booster
    // pack adds a "+" to it.
    EXPECT_EQ(PickupEquipment::state().itemname, "Dagger,Boomerang");
    PickupEquipment::openboosterpack("Dagger,Boomerang");
    EXPECT_EQ(PickupEquipment::state().itemname, "Dagger,Boomerang");
    EXPECT_TRUE(PickupEquipment::state().boosterpackmode);
}

TEST_F(PickupEquipmentTest, TakingGivesTheFindAndClearsTheNodeWhileIgnoringLeavesIt) {
    struct Case {
        const char* what;
        EquipmentLayout layout;
        bool pack, take;
        std::vector<std::string> deck;
        bool held;
    };
    using L = EquipmentLayout;
    // A deck character's find shows up in the deck's discards and not among the held cards; a
    // board character's is held and the deck stays empty.
    const Case cases[] = {
        {"take", L::EQUIPMENT, false, true, {}, true},
        {"ignore", L::EQUIPMENT, false, false, {}, false},
        {"a board character's booster pack", L::EQUIPMENT, true, true, {}, true},
        {"deck", L::DECK, false, true, {"Dagger"}, false},
        {"deck, booster pack", L::DECK, true, true, {"Boomerang", "Dagger"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taking a find changes the player and the node, so each round gets new ones. The layout
        // has to be set after this, because the setup replaces the player.
        TearDown();
        SetUp();
        player->layout = c.layout;
        if (c.pack)
            PickupEquipment::openboosterpack("Dagger,Boomerang");
        else
            PickupEquipment::open("Dagger");
        enter();
        if (c.take)
            PickupEquipment::collect();
        else
            PickupEquipment::ignore();
        EXPECT_EQ(scene(), &states::Dungeon::reflection());
        // Ignoring also returns to the map, so the node's type is what tells the two apart there.
        EXPECT_EQ(nodecleared(), c.take);
        EXPECT_EQ(findchecks::deckdiscards(), c.deck);
        EXPECT_EQ(holds("Dagger"), c.held);
        if (c.pack && c.held) {
            EXPECT_TRUE(holds("Boomerang")) << "every card of the pack";
        }
    }
}

TEST_F(PickupEquipmentTest, AFindGoesBackWhereItWasOpened) {
    struct Case {
        void (*entry)(const std::string&);
        const dyn::Class* back;
        bool cleared;
    };
    // Only a find opened from the map clears the node. One from the shop returns to the same map
    // but leaves the node, and one from a level-up goes back to the level-up screen.
    const Case cases[] = {
        {&PickupEquipment::open, &states::Dungeon::reflection(), true},
        {&PickupEquipment::openfromshop, &states::Dungeon::reflection(), false},
        {&PickupEquipment::openfromlevelup, &states::LevelUpScreen::reflection(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back->name());
        TearDown();
        SetUp();
        c.entry("Dagger");
        enter();
        PickupEquipment::collect();
        EXPECT_EQ(scene(), c.back);
        EXPECT_EQ(nodecleared(), c.cleared);
        EXPECT_TRUE(holds("Dagger"));
    }
    // Reads what the last round left behind, so the level-up row has to stay last in the table.
    EXPECT_EQ(states::LevelUpScreen::state().state, "chooserequiredrewards")
        << "the level-up screen goes on where it left";
    // The same entry ends differently when the find is ignored: the map comes next and not the
    // level-up screen.
    PickupEquipment::openfromlevelup("Dagger");
    enter();
    PickupEquipment::ignore();
    EXPECT_EQ(scene(), &states::Dungeon::reflection()) << "a find left behind goes to the map";
}

// A level-up's reward placed on this screen was handed over on the level-up screen: it comes
// out of no chest and is named the reward, while a find on the map rises out of its chest.
TEST_F(PickupEquipmentTest, ALevelUpsRewardComesOutOfNoChest) {
    struct Case {
        void (*entry)(const std::string&);
        bool chest;
        const char* header;
    };
    for (const Case& c : {Case{&PickupEquipment::open, true, "You have found Dagger!"},
                          // A reward's header stands larger on its plate.
                          Case{&PickupEquipment::openfromlevelup, false, "[140%]Your reward"}}) {
        SCOPED_TRACE(c.header);
        TearDown();
        SetUp();
        c.entry("Dagger");
        enter();
        // Both the clock and the scene are advanced, so that the header and the attachment of the
        // chest are settled before they are read.
        for (int i = 0; i < 30; ++i) {
            step();
            lumenkit::Scene::update();
        }
        const auto& chest = PickupEquipment::state().treasures.at(0);
        // A chest record exists in both cases; for a reward its two pictures are simply not
        // attached.
        EXPECT_EQ(chest.front->attached, c.chest);
        EXPECT_EQ(chest.back->attached, c.chest);
        EXPECT_EQ(Art::gettextfield("pickupline0").textfield->get_text(), c.header);
    }
}

TEST_F(PickupEquipmentTest, TheTakeButtonSaysWhenTheItemGoesToTheBackpack) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        TearDown();
        SetUp();
        // Six more cards leave no room among the equipment, so a Dagger would have to go to the
        // backpack.
        if (full)
            for (int i = 0; i < 6; ++i)
                player->equipment.push_back(elements::Equipment::make("Boomerang"));
        PickupEquipment::open("Dagger");
        enter();
        EXPECT_EQ(PickupEquipment::state().spaceinequipment, !full);
        // The find is opened and entered again after the rename, because the room is worked out
        // when the screen is built.
        player->name = "Bear";
        PickupEquipment::open("Dagger");
        enter();
        EXPECT_TRUE(PickupEquipment::state().spaceinequipment) << "the bear never sees it";
        PickupEquipment::collect();
        EXPECT_TRUE(holds("Dagger"));
    }
}

} // namespace

// A find outside a run (a test fight's reward) stands on the fight's backdrop, as one on a
// floor stands on the floor's; neither is left black.
TEST_F(PickupEquipmentTest, AFindStandsOnABackdropWithOrWithoutAFloor) {
    for (const bool onfloor : {true, false}) {
        SCOPED_TRACE(onfloor);
        // Clearing the dungeon's list stands for a find outside a run. The fixture still holds the
        // floor, so the other round can put it back.
        states::Dungeon::state().floor.clear();
        if (onfloor) states::Dungeon::state().floor = {floor};
        PickupEquipment::open("Dagger");
        enter();
        EXPECT_NE(PickupEquipment::state().background, nullptr);
        PickupEquipment::decompose();
    }
}
