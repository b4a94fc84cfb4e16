/*
 * Opens shops through the static Shopstate calls on a small loaded floor and checks what is on the
 * shelf, what is paid and which scene follows. The shop, map, tutorial, fade and scene live in
 * shared singletons, so SetUp puts them in a known state before a test opens anything. A purchase
 * may finish only after a fade, and time stands still unless a test moves it. The usual order is
 * therefore open, buy, settle, then read gold, shelf and scene.
 */
#include "model/elements/dungeon/FloorFixture.h"

#include "elements/equipment/EquipmentLayout.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/dungeon/Shopstate.h"
#include "game/state/StageSize.h"

namespace {

using states::Shopstate;
using ShopGood = elements::LevelUpReward;

// A shop of our own goods on the fake clock, the Warrior with ten gold standing on it.
class ShopstateTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        // The fade has to end within the 120 frames that settle() allows, or the checks after it
        // would read a half-finished purchase.
        FadeControl::state().fadetime = 0.25;
        Tutorial::state().reset();
        level("t_shop", "0,EDITOR_PLAYER,1|1,EMPTY");
        floor = load("t_shop");
        states::Dungeon::state().floor = {floor};
        states::Dungeon::state().playerposition = floor->playerstartposition;
        Game::state().currentfloor = 0;
        player = hero("Warrior");
        player->gold = 10;
        Game::set_player(player);
    }
    void TearDown() override {
        lumenkit::Scene::state().reset();
        floor.reset();
        FloorFixture::TearDown();
    }
    // Each good is type, price and name. The price is passed as the reward's level, which is why
    // shelf() reads it back from there: {"health", 11, ""} comes out as "health:@11".
    std::shared_ptr<elements::Shop>
    shop(const std::vector<std::tuple<const char*, int, const char*>>& goods) {
        auto s = std::make_shared<elements::Shop>();
        std::vector<elements::Shop::RewardPtr> cards;
        for (const auto& [type, price, name] : goods)
            cards.push_back(std::make_shared<ShopGood>(type, price, name));
        s->create(cards);
        return s;
    }
    std::vector<std::string> shelf() const {
        std::vector<std::string> out;
        for (const auto& c : *Shopstate::state().currentshop->contents)
            out.push_back(c->type + ":" + c->rewardname + "@" + std::to_string(c->level));
        return out;
    }
    // Frames until the running fade and what it started are over.
    void settle() {
        // Returns without moving the clock when no fade is running. The cap keeps a fade that does
        // not end from hanging the run; the test's own checks then fail instead.
        for (int i = 0; i < 120 && FadeControl::state().fademode != FadeControl::NONE; ++i) {
            // The clock moves first so that the timers, tweens and fade updated below all see the
            // new frame's time.
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            FadeControl::update();
        }
    }
    static const dyn::Class* scene() { return lumenkit::Scene::getcurrentsceneclass(); }

    Floor::Ptr floor;
    FighterPtr player;
};

// Goods stand 900 apart around 1470, so the first of n is at 1470 - 450 * (n - 1): 570 for three,
// 1020 for two. Counts outside one to three give an empty list, not a guess.
TEST_F(ShopstateTest, ShelvesOfThreeTwoAndOneStandAtTheirPlaces) {
    using X = std::vector<double>;
    EXPECT_EQ(Shopstate::shelfx(3), (X{570, 1470, 2370}));
    EXPECT_EQ(Shopstate::shelfx(2), (X{1020, 1920}));
    EXPECT_EQ(Shopstate::shelfx(1), (X{1470}));
    EXPECT_TRUE(Shopstate::shelfx(0).empty());
    EXPECT_TRUE(Shopstate::shelfx(4).empty());
}

TEST_F(ShopstateTest, APriceOfAllThePlayersGoldSellsAndOneMoreDoesNot) {
    // With ten gold, the good at 11 is one too dear and the one at 10 takes everything, which
    // covers both sides of the price comparison.
    Shopstate::open(shop({{"health", 11, ""}, {"health", 10, ""}}));
    EXPECT_FALSE(Shopstate::buy(0));
    EXPECT_FALSE(Shopstate::buy(5)) << "no such good";
    // Letting time pass after the refusals shows that neither of them takes gold late, at the end
    // of a fade.
    settle();
    EXPECT_EQ(player->gold, 10);
    EXPECT_TRUE(Shopstate::buy(1));
    settle();
    EXPECT_EQ(player->gold, 0);
    EXPECT_EQ(shelf(), (std::vector<std::string>{"health:@11"}));
    EXPECT_EQ(scene(), &states::Dungeon::reflection()) << "back on the map";
}

TEST_F(ShopstateTest, EachGoodGoesItsOwnWay) {
    struct Case {
        const char* type;
        const char* name;
        elements::EquipmentLayout layout;
        // True when payment waits for the fade to end, false when buy() takes the gold before it
        // returns.
        bool fades;
        // The screen it opens.
        const char* scene = "states.Dungeon";
    };
    using L = elements::EquipmentLayout;
    const Case cases[] = {{"delete", "", L::EQUIPMENT, true, "states.ViewDeck"},
                          {"upgrade", "", L::EQUIPMENT, true, "states.Blacksmith"},
                          {"upgrade", "", L::DECK, true, "states.ViewDeck"},
                          {"copy", "", L::EQUIPMENT, true, "states.Copyshop"},
                          // The witch picks a slot for it.
                          {"equipment", "Dagger", L::SPELLBOOK, false, "states.PickupEquipment"},
                          {"equipment", "Dagger", L::EQUIPMENT, true},
                          {"gold", "", L::EQUIPMENT, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(int(c.layout)));
        lines.clear();
        // Drops the scene left by the previous case, so that it cannot pass for the one this
        // purchase opens.
        lumenkit::Scene::state().reset();
        player->layout = c.layout;
        player->gold = 10;
        // The second good stays behind, so the shelf check can tell the removal of the bought one
        // from a shelf emptied altogether.
        Shopstate::open(shop({{c.type, 4, c.name}, {"health", 3, ""}}));
        ASSERT_TRUE(Shopstate::buy(0));
        // The price of 4 leaves 6 of 10 gold. With a fade the player must still hold 10 here and
        // reach 6 only after settle().
        EXPECT_EQ(player->gold == 6, !c.fades) << "paid at once only without a fade";
        settle();
        EXPECT_EQ(player->gold, 6);
        EXPECT_EQ(shelf(), (std::vector<std::string>{"health:@3"}));
        EXPECT_EQ(scene()->name(), c.scene);
    }
}

TEST_F(ShopstateTest, UpgradedEquipmentIsOfferedOnceAndTheWitchGetsItAsASpell) {
    Rules::state().upgradeplayerequipment = true;
    auto s = shop({{"equipment", 2, "Dagger"}, {"equipment", 3, "Hex+"}, {"health", 1, ""}});
    Shopstate::open(s);
    // Opening the same shop again must not upgrade its goods a second time: "Dagger" becomes
    // "Dagger+" once, and "Hex+", already upgraded, stays as it is.
    Shopstate::open(s);
    EXPECT_EQ(shelf(),
              (std::vector<std::string>{"equipment:Dagger+@2", "equipment:Hex+@3", "health:@1"}));
    // With the rule off, the Witch's shelf shows the change of type alone: equipment turns into a
    // spell under the same name and price.
    Rules::state().upgradeplayerequipment = false;
    player->name = "Witch";
    Shopstate::open(shop({{"equipment", 2, "Magic Missile"}, {"health", 1, ""}}));
    EXPECT_TRUE(Shopstate::state().witchmode);
    EXPECT_EQ(shelf(), (std::vector<std::string>{"spell:Magic Missile@2", "health:@1"}));
}

TEST_F(ShopstateTest, TheKeeperSpeaksOnTheFirstVisitOnlyAndTheTutorialLineOnce) {
    auto s = shop({{"health", 1, ""}});
    s->chattyshopkeeper = true;
    // A waiting tutorial text is shown in place of the keeper's own line and is emptied by being
    // shown. The bar splits it into two parts.
    Tutorial::state().shoptext = "Welcome!|Buy something";
    Shopstate::open(s);
    EXPECT_EQ(Shopstate::state().shoptext, "Welcome!|Buy something");
    EXPECT_EQ(Shopstate::state().shoptext_split.size(), 2u);
    EXPECT_TRUE(Tutorial::state().shoptext.empty());
    Shopstate::open(s);
    EXPECT_TRUE(Shopstate::state().shoptext.empty()) << "a second visit shows no line";
    // Setting the flag again makes the keeper talk once more. The tutorial text is used up by now,
    // and which line comes is left open, so the check asks just for some text.
    s->chattyshopkeeper = true;
    Shopstate::open(s);
    EXPECT_FALSE(Shopstate::state().shoptext.empty()) << "a line of the keeper's table";
}

TEST_F(ShopstateTest, LeavingInBearFormEmptiesTheNodeAndOtherwiseKeepsTheShop) {
    auto s = shop({{"health", 1, ""}});
    const auto node = floor->nodes[1];
    node->type = Kind::SHOP;
    states::Dungeon::state().playerposition = node;
    Game::state().activenode = node;
    Shopstate::open(s);
    Shopstate::leave();
    EXPECT_EQ(node->type, Kind::SHOP);
    EXPECT_EQ(scene(), &states::Dungeon::reflection());
    player->name = "Bear";
    Shopstate::open_bear(s);
    // The good costs 1 and the player has ten gold, so the refusal comes from the bear visit and
    // not from the price.
    EXPECT_FALSE(Shopstate::buy(0)) << "nothing is sold to a bear";
    Shopstate::leave();
    EXPECT_EQ(node->type, Kind::EMPTY);
}

TEST_F(ShopstateTest, TheFinaleGiftComesFromTheLeftAndGivesOneDieOnce) {
    Shopstate::open_finale(shop({{"health", 3, ""}}));
    auto& gift = Shopstate::state().gift;
    EXPECT_EQ(gift.step, 1);
    EXPECT_DOUBLE_EQ(gift.x, -StageSize::current().width) << "off the left edge";
    // The resting place is two thirds of the half width: a half width of 1920 gives 1920 - 640 =
    // 1280.
    EXPECT_DOUBLE_EQ(gift.rest,
                     StageSize::current().widthmid - StageSize::current().widthmid / 3.0);
    EXPECT_FALSE(Shopstate::state().bearmode);
    const int dice = player->dice;
    // Puts the gift at rest by hand in the step where it can be taken, which skips the slide in.
    gift.step = 2;
    gift.x = gift.rest;
    EXPECT_TRUE(gift.accept());
    // The second call has to fail, since otherwise a repeated click would add another die.
    EXPECT_FALSE(gift.accept());
    EXPECT_EQ(player->dice, dice + 1);
    for (int i = 0; i < 40; ++i) {
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
    }
    EXPECT_DOUBLE_EQ(gift.x, -StageSize::current().width) << "back out to the left";
    EXPECT_EQ(gift.step, 4);
    Shopstate::open(shop({{"health", 3, ""}}));
    EXPECT_EQ(Shopstate::state().gift.step, 0) << "the next visit is a normal one";
    EXPECT_EQ(Shopstate::state().finalegift, 0);
}

} // namespace
