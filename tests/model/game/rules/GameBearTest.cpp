/*
 * These tests turn fighters into the bear and check what changes on the fighter, its cards, its
 * art, the level rewards and the dungeon map. A test first prepares the shared Dungeon, Rules or
 * Art state, then runs a transform from Game and reads the same state back. The player's route,
 * changeplayertobear, also replaces the character and rebuilds the map, while actualbeartransform
 * is called directly for a Jester and for an enemy. The current floor has to be set before the
 * transform, since the map rebuild depends on it.
 */
#include <algorithm>
#include <set>

#include "elements/display/MapPictures.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "dyn/Class.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/statuses/StatusApply.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"

namespace {

// Helpers to lay out a dungeon, turn a Warrior into the bear and read back the map and the card
// names in a form that compares in one step.
class BearForm : public FightFixture {
protected:
    using Kind = elements::DungeonBlockType;
    // A dungeon of floors, each a row of nodes of these kinds; chests hold a dagger.
    static void dungeon(const std::vector<std::vector<Kind>>& floors) {
        // Floors are appended to the shared dungeon, so a second call in one test would add floors
        // below the first ones.
        for (const auto& kinds : floors) {
            auto floor = elements::Floor::make();
            for (Kind k : kinds) {
                // Position does not matter to these tests, which address nodes by their index, so
                // each node is put at 0, 0.
                auto& node = *floor->addnode(0, 0, k);
                if (k == Kind::ITEM) node.item = "Dagger";
            }
            states::Dungeon::state().floor.push_back(floor);
        }
    }
    // Both lookups use at, so a wrong index throws instead of reading past the end.
    static elements::GraphNode& node(std::size_t floor, std::size_t index) {
        return *states::Dungeon::state().floor.at(floor)->nodes.at(index);
    }
    // Each floor's nodes as kinds, with a chest written as its item.
    static std::vector<std::vector<std::string>> map() {
        std::vector<std::vector<std::string>> out;
        for (const auto& floor : states::Dungeon::state().floor) {
            out.emplace_back();
            // An emptied node that still holds an item is written "?", so a comparison with "-"
            // fails if a chest is turned off without its item being cleared.
            for (const auto& n : floor->nodes)
                out.back().push_back(n->type == Kind::ITEM    ? "item"
                                     : n->type == Kind::SHOP  ? "SHOP"
                                     : n->type == Kind::TRADE ? "TRADE"
                                     : n->type == Kind::EMPTY ? (n->item.empty() ? "-" : "?")
                                                              : "other");
        }
        return out;
    }
    // The hero has to be the current player before the transform. With applystats false, the
    // bear's dice and health are not applied.
    static void becomebear(bool applystats = true) {
        auto p = hero("Warrior");
        Game::set_player(p);
        Game::changeplayertobear(p, applystats);
    }
    static std::vector<std::string> names(const FighterPtr& f) {
        std::vector<std::string> out;
        for (const auto& c : f->equipment) out.push_back(c->name);
        return out;
    }
};

TEST_F(BearForm, ThePlayersBearTakesItsLevelsCardsDiceAndCappedHealth) {
    struct Case {
        int level;
        bool applystats;
        int dice, maxhp;
        std::size_t cards;
    };
    // At level 5 the 7 dice become 4 and 995 health rises only to the cap of 999; with applystats
    // false both stay at 7 and 995 but the three cards are still dealt. At level 9 the bear gets
    // no cards and its dice and health stay as they were.
    for (Case c : {Case{1, true, 2, 100, 2}, Case{5, true, 4, 999, 3}, Case{5, false, 7, 995, 3},
                   Case{6, true, 5, 999, 3}, Case{9, true, 7, 995, 0}}) {
        SCOPED_TRACE(c.level);
        auto p = hero("Inventor");
        Game::set_player(p);
        Rules::state().inventor_equipmentrust = 3;
        p->level = c.level;
        p->dice = 7;
        // 995 lies just under the cap, so any larger gain shows up as exactly 999.
        p->maxhp = p->hp = c.level == 1 ? 100 : 995;
        // The stolen card flag and the rust set above belong to the former character, and the
        // transform has to clear both.
        p->hasstolencard = true;
        Game::changeplayertobear(p, c.applystats);
        EXPECT_EQ(p->name, "Bear");
        EXPECT_EQ(p->dice, c.dice);
        EXPECT_EQ(p->maxhp, c.maxhp);
        EXPECT_EQ(p->hp, c.maxhp);
        ASSERT_EQ(p->equipment.size(), c.cards);
        // Level 9 leaves no cards, so the second one is looked at only when the case expects it.
        if (c.cards >= 2) {
            EXPECT_EQ(names(p)[1], "Bear Maul");
        }
        for (const auto& card : p->equipment) EXPECT_FALSE(card->temporary_thisturnonly);
        EXPECT_FALSE(p->hasstolencard);
        EXPECT_EQ(Rules::state().inventor_equipmentrust, 0);
        EXPECT_EQ(p->limitbreakname(), "Bear Smash");
        // The rewards are replaced by the bear's own seven, whatever level the player has reached.
        const auto& rewards = elements::LevelProgress::state().leveluprewards;
        ASSERT_EQ(rewards.size(), 7u);
        EXPECT_EQ(rewards[0]->toString(), "[dice, , at level 2, MUST TAKE ]");
        EXPECT_EQ(rewards[0]->name, "Dice");
        EXPECT_EQ(rewards[5]->toString(), "[upgrade, , at level 5]");
        ASSERT_NE(rewards[2]->equipment, nullptr); // Bear Charge or Bear Roar
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(rewards[2]->equipment->name.rfind("Bear ", 0), 0u);
    }
}

// The bear is a character of the table, drawn like the others, on both the fight and the map.
TEST_F(BearForm, ThePlayersBearBecomesTheBearCharacterWithItsArt) {
    auto p = hero("Witch");
    Game::set_player(p);
    // Kept to prove that the template really changes and was not the bear's from the start.
    const auto before = p->charactertemplate;
    Game::changeplayertobear(p, true);
    const auto bear = Gamedata::getchar("Bear");
    ASSERT_TRUE(bear);
    EXPECT_NE(bear, before);
    EXPECT_EQ(p->charactertemplate, bear);
    EXPECT_EQ(p->sprite, 90);
    // Scripts read fields through reflection, so the sprite must give the same number there as in
    // the C++ field.
    const auto& cls = elements::Fighter::reflection();
    EXPECT_EQ(cls.get(dyn::Value::instance(p), "sprite").toString(), "90");
    ASSERT_TRUE(p->graphic) << "the bear's combat animation";
    EXPECT_EQ(p->graphic, Art::state().playercombat);
    EXPECT_TRUE(p->graphicanimated);
    // The cast gives null when the map sprite is of another class, so the pointer is asserted
    // before its atlas is read.
    auto map = std::dynamic_pointer_cast<displayobjects::PlayerOverworld>(
        elements::MapPictures::current().playersprite);
    ASSERT_TRUE(map && map->textureatlas);
    EXPECT_TRUE(map->textureatlas->has("front_0000"));
    EXPECT_EQ(map->textureatlas, Art::getplayeroverworldatlas(*p));
}

TEST_F(BearForm, TheJesterLeavesItsDeckAndAnEnemyBearOnlySwapsItsCards) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    // The Jester plays from a deck. The transform has to switch the layout to plain equipment and
    // empty the discard pile, or the two Bear Mauls would share the fight with deck cards.
    Game::actualbeartransform(jester);
    EXPECT_EQ(jester->layout, elements::EquipmentLayout::EQUIPMENT);
    EXPECT_TRUE(elements::Deck::state().discardpile.empty());
    EXPECT_EQ(names(jester), (std::vector<std::string>{"Bear Maul", "Bear Maul"}));

    auto frog = elements::Fighter::make("Frog");
    const int hp = frog->hp;
    // Set before the enemy's transform, so that the cards dealt to it come out upgraded.
    Rules::state().upgradeenemyequipment = true;
    Game::actualbeartransform(frog);
    EXPECT_EQ(frog->name, "Bear");
    EXPECT_EQ(frog->sprite, 55);
    // An enemy takes the bear's name and its own sprite number, 55 against the player's 90, but no
    // character template or limit break. Its health stays as it was.
    EXPECT_EQ(frog->charactertemplate, nullptr);
    EXPECT_EQ(frog->shaketime, 0.5);
    ASSERT_TRUE(frog->graphic) << "the bear's own animation";
    EXPECT_EQ(frog->graphic, Art::state().monster);
    EXPECT_EQ(frog->hp, hp);
    ASSERT_EQ(frog->equipment.size(), 2u);
    EXPECT_TRUE(frog->equipment[0]->upgraded);
    EXPECT_FALSE(frog->limitbreak);
}

TEST_F(BearForm, TheTransformStatusCountsDownToTheBearAtATurnStart) {
    auto [p, frog] = matchup("Warrior", "Frog");
    for (const auto& f : {p, frog}) {
        SCOPED_TRACE(f->name);
        // The status counts turns: the first start lowers 2 to 1 and changes nothing else, the
        // second removes it and makes the fighter a bear.
        f->addstatus("beartransform", 2);
        elements::StatusApply::startturn(*f);
        EXPECT_NE(f->name, "Bear");
        EXPECT_EQ(f->statusvalue("beartransform"), 1);
        elements::StatusApply::startturn(*f);
        EXPECT_EQ(f->name, "Bear");
        EXPECT_FALSE(f->hasstatus("beartransform"));
        EXPECT_EQ(names(f), (std::vector<std::string>{"Bear Maul", "Bear Maul"}));
    }
    // Both fighters end up with the same name and cards, so the limit break is what tells the two
    // kinds of bear apart.
    EXPECT_EQ(p->limitbreakname(), "Bear Smash") << "only the player's bear changes character";
    EXPECT_FALSE(frog->limitbreak);
}

TEST_F(BearForm, OneShopOneTradeAndTheBearsItemsOnReachedFloorsAndOneChestOfEachLaterFloor) {
    const Kind S = Kind::SHOP, T = Kind::TRADE, I = Kind::ITEM, E = Kind::ENEMY;
    dungeon({{S, I, E, I, T}, {I, S, I, T, I}, {T, I, I, S}, {I, I}});
    // Floors 0 and 1 count as reached and the two after them as later floors, so both rules for
    // chests apply in one map.
    Game::state().currentfloor = 1;
    becomebear(false); // a loaded bear run rebuilds its map too
    // The first shop and the first trade stay and the later ones are emptied. The reached floors
    // keep all five chests; the later ones keep one each, so {T, I, I, S} turns into "-", "item",
    // "-", "-".
    EXPECT_EQ(map(),
              (std::vector<std::vector<std::string>>{{"SHOP", "item", "other", "item", "TRADE"},
                                                     {"item", "-", "item", "-", "item"},
                                                     {"-", "item", "-", "-"},
                                                     {"item", "-"}}));
    std::vector<std::string> placed;
    for (const auto& floor : states::Dungeon::state().floor)
        for (const auto& n : floor->nodes)
            if (n->type == Kind::ITEM) placed.push_back(n->item);
    // The kept chests must not hold their old item: each Dagger is replaced by a name from the
    // bear's pool.
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "Dagger"), 0);
    for (const std::string& name : placed)
        EXPECT_TRUE(Gamedata::getequipmenttemplate(name)) << name << " is a card of our data";
}

TEST_F(BearForm, ThePoolOfEightRunsOutAndEveryNameIsACard) {
    // Ten chests on the current floor are two more than the pool can fill, so the last two have to
    // become empty nodes with no item.
    dungeon({std::vector<Kind>(10, Kind::ITEM)});
    Game::state().currentfloor = 0;
    becomebear();
    // A multiset keeps repeated names, which matters because Bear Swipe is in the pool three
    // times.
    std::multiset<std::string> placed;
    for (std::size_t i = 0; i < 8; ++i) placed.insert(node(0, i).item);
    for (std::size_t i = 8; i < 10; ++i) {
        EXPECT_EQ(node(0, i).type, Kind::EMPTY);
        EXPECT_EQ(node(0, i).item, "");
    }
    EXPECT_EQ(placed.count("Bear Swipe"), 3u);
    for (const char* n : {"Bear Hug", "Hibernate", "Bear Trap", "Bearpick"})
        EXPECT_EQ(placed.count(n), 1u) << n;
    // One of these three takes a single place, so only their sum is fixed. With three Bear Swipes
    // and the four single cards above, that makes the eight.
    EXPECT_EQ(placed.count("Picnic Basket") + placed.count("Marmalade") + placed.count("Honey"),
              1u);
    for (const std::string& name : placed)
        EXPECT_TRUE(Gamedata::getequipmenttemplate(name)) << name << " is a card of our data";
}

TEST_F(BearForm, BusterStandsWhereAnyDrakeStoodAndNoStakeIsLeft) {
    dungeon({{Kind::ENEMY, Kind::ENEMY, Kind::ENEMY, Kind::ITEM, Kind::ITEM, Kind::ITEM}});
    auto& floor = *states::Dungeon::state().floor.front();
    floor.updatenodedata(node(0, 0), *elements::GraphNodeData::createenemy("Super Drake"));
    // The template is copied before it is renamed, because the one from Gamedata is shared. The
    // lowercase name shows that a Drake is found in any letter case.
    auto lowercase = std::make_shared<elements::templates::FighterTemplate>(
        *Gamedata::getfightertemplate("Drake"));
    lowercase->name = "drake";
    node(0, 1).enemytemplate = lowercase;
    floor.updatenodedata(node(0, 2), *elements::GraphNodeData::createenemy("Frog"));
    // The stakes differ only in letter case, and both have to go.
    node(0, 3).item = "Wooden Stake";
    node(0, 4).item = "wooden STAKE";
    Game::state().currentfloor = 0;
    becomebear();
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(node(0, i).type, Kind::ENEMY);
        EXPECT_EQ(node(0, i).enemytemplate, Gamedata::getfightertemplate("Buster"));
        // The node had been set up with a Super Drake, so the super mark must go along with the
        // old enemy.
        EXPECT_FALSE(node(0, i).enemyissuper);
    }
    // An enemy that is no Drake stays where it is.
    EXPECT_EQ(node(0, 2).enemytemplate, Gamedata::getfightertemplate("Frog"));
    // A chest with a stake is emptied, not refilled, so it takes nothing from the bear's pool.
    for (std::size_t i : {3u, 4u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(node(0, i).type, Kind::EMPTY);
        EXPECT_EQ(node(0, i).item, "");
    }
    EXPECT_EQ(node(0, 5).type, Kind::ITEM) << "the only chest left takes a bear item";
    EXPECT_NE(node(0, 5).item, "Dagger");
}

TEST_F(BearForm, TheFinalBossMoodShowsOneFaceAndHidesTheOthers) {
    auto background = std::make_shared<displayobjects::AnimatedBackground>();
    const std::vector<std::string> faces = {"zizarava",       "zizarava_back",
                                            "zizarava_happy", "zizarava_happy_back",
                                            "zizarava_hurt",  "zizarava_hurt_back"};
    // All six layers start visible, which lets the test tell a mood that was ignored from one that
    // was applied.
    for (const auto& face : faces)
        background->addlayerwithsprite(
            face, std::make_shared<displayobjects::DrawableSprite>(0, 0, 4, 4));
    // This call comes before the test installs its background and must pass without one.
    Game::changezizarava("hurt");
    Art::state().animatedcombatbackground = background;
    Game::changezizarava("Happy"); // the mood is compared exactly
    for (const auto& face : faces) EXPECT_TRUE(background->getlayer(face)->get_visible()) << face;
    Game::changezizarava("hurt");
    // A mood covers two layers, the face and its "_back" partner, so exactly two of the six may
    // stay visible.
    std::vector<std::string> shown;
    for (const auto& face : faces)
        if (background->getlayer(face)->get_visible()) shown.push_back(face);
    EXPECT_EQ(shown, (std::vector<std::string>{"zizarava_hurt", "zizarava_hurt_back"}));
    // Art is shared between tests, so the background is released here and does not reach the next
    // one.
    Art::state().animatedcombatbackground.reset();
}

} // namespace
