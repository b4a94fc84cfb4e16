/*
 * Plays the map on a fake clock: clicks start walks, walks end in an activation, and an activation
 * heals, descends or opens another screen. WalkFixture puts a small floor and a hero into the
 * shared game state and moves time on frame by frame; Activation skips the walk and calls
 * activatenode() on the start node directly. The screens, fades, sounds and the random floor data
 * live in shared state, so tests reset what they touched before the next case. Results are read
 * from that state: the current scene class, the sound log, the active node and the node's kind.
 */
#include "elements/display/MapPictures.h"
#include "FloorFixture.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Barterstate.h"
#include "states/dungeon/Blacksmith.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Copyshop.h"
#include "states/runsetup/GameComplete.h"
#include "states/dungeon/PickupEquipment.h"
#include "states/dungeon/Shopstate.h"
#include "states/viewers/ViewDeck.h"
#include "states/viewers/ViewParty.h"

namespace {

using elements::GraphNodeData;

// A floor of our own on the fake clock: the corridor 0-1-2-3, 1 also linked to 9, 9 to 10
// and 10 to 2, and a second part 16-17; the player on 0 of the current floor.
class WalkFixture : public FloorFixture {
protected:
    // The base set-up comes first, and the level text has to be stored before load() can find it.
    // The floor is then entered as the only one in the dungeon's list, with currentfloor 0 as its
    // index and the player's position taken from its start node. The step queue is created here
    // because settle() asks it whether it is empty.
    void SetUp() override {
        FloorFixture::SetUp();
        FadeControl::state().fadetime = 0.25;
        lumenkit::Mouse::state().reset();
        level("t_walk", "0,EDITOR_PLAYER,1|1,EMPTY,2,9|2,EMPTY,3,10|3,EMPTY|9,EMPTY,10|10,EMPTY|"
                        "16,EMPTY,17|17,EMPTY");
        floor = load("t_walk");
        states::Dungeon::state().floor = {floor};
        states::Dungeon::state().playerposition = floor->playerstartposition;
        Game::state().currentfloor = 0;
        Game::ui().playerstepqueue = std::make_shared<dyn::Array>();
        player = hero("Warrior");
        Game::set_player(player);
    }
    void TearDown() override {
        // A fight entered from the map is the current scene.
        lumenkit::Scene::state().reset();
        lumenkit::Mouse::state().reset();
        floor.reset();
        FloorFixture::TearDown();
    }
    // One frame is a sixtieth of a second. The clock moves first so that tweens, timers and the
    // fade work with the new time, and the floor is updated after them. The mouse button is
    // cleared last: the floor sees a click in exactly one update, and a click left standing would
    // count again in the next frame.
    void frame() {
        clock.advanceFrames(1);
        Game::updatetimer();
        kit::tween::Tweens::shared().update();
        kit::app::Timers::shared().runDue();
        FadeControl::update();
        floor->update();
        lumenkit::Mouse::state().left.current = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A left click in the middle of the node's cell, and the frame that takes it.
    void click(std::size_t i) {
        const Node& n = at(*floor, i);
        // The cell is 480 wide, so 240 from its left and top edge is the middle. The camera is
        // added because the hit test takes it off the pointer again.
        Screen::state().mousex = n.left + 240 + floor->camerax;
        Screen::state().mousey = n.top + 240 + floor->cameray;
        lumenkit::Mouse::state().left.current = 2;
        frame();
    }
    // Frames until the walk and its activation are over; false after ten seconds.
    bool settle() {
        // 600 frames are ten seconds. The check comes before the frame, so a map at rest returns
        // at once. Each condition covers another stage: the step under way, the steps still
        // queued, the fade, the input lock and running tweens. Leaving one out could end the wait
        // between the last step and the activation.
        for (int i = 0; i < 600; ++i) {
            if (!Game::ui().playermoving && Game::ui().playerstepqueue->empty() &&
                FadeControl::state().fademode == FadeControl::NONE &&
                !states::Dungeon::state().disableinput && !kit::tween::Tweens::shared().running())
                return true;
            frame();
        }
        return false;
    }
    Node* position() { return states::Dungeon::state().playerposition.get(); }
    // The offset is a script object, so its field is read by name and converted.
    double offsetx() { return Game::ui().playeroffset->get("x").toFloat(); }

    Floor::Ptr floor;
    FighterPtr player;
};

TEST_F(WalkFixture, AClickWalksTheLinksOneStepAQuarterSecondAndActivatesOnlyTheEnd) {
    at(*floor, 1).type = Kind::SHOP;
    at(*floor, 3).type = Kind::HEALTH;
    // Ten missing points leave room for the heal. The exact sum below needs a fifth of maxhp to be
    // at most 10, otherwise the cap would cut it.
    player->hp = player->maxhp - 10;
    const int hp = player->hp;
    click(3);
    EXPECT_TRUE(states::Dungeon::state().disableinput);
    EXPECT_TRUE(soundlog.has("footsteps_long"));
    // This node is known right after the click, before the first step is done, because the whole
    // path 0-1-2-3 is planned at once.
    EXPECT_EQ(states::Dungeon::state().playerposition_beforecombat.get(), &at(*floor, 2))
        << "the last step starts from the second-to-last node";
    // click() already ran one frame, so 17 have passed. A step takes 15 and two take 30, which
    // puts the figure on node 1 with the second step under way.
    frames(16);
    EXPECT_EQ(position(), &at(*floor, 1)) << "one step after a quarter second";
    EXPECT_FALSE(at(*floor, 1).visited) << "the shop on the way is walked through";
    EXPECT_EQ(at(*floor, 1).type, Kind::SHOP);
    click(17);
    ASSERT_TRUE(settle());
    EXPECT_EQ(position(), &at(*floor, 3)) << "the click during the walk was ignored";
    EXPECT_TRUE(at(*floor, 3).visited);
    EXPECT_EQ(player->hp, hp + player->maxhp / 5) << "the end of the walk heals";
    EXPECT_EQ(offsetx(), 0);
}

TEST_F(WalkFixture, AnEnemyTwoLinksAwayIsFoughtFromItsNeighbourOnTheFightScreen) {
    floor->updatenodedata(at(*floor, 2), *GraphNodeData::createenemy("Wizard"));
    click(2);
    auto monster = Game::monster();
    ASSERT_TRUE(monster) << "the click preloads the fighter";
    EXPECT_EQ(monster->name, "Wizard");
    EXPECT_EQ(states::Dungeon::state().playerposition_beforecombat.get(), &at(*floor, 1));
    // Taken before the walk's end, as the resting offset to compare with once the fight has
    // opened.
    const double xoff = at(*floor, 2).xoff;
    ASSERT_TRUE(settle());
    EXPECT_EQ(position(), &at(*floor, 2));
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Combat::reflection());
    // The monster is fetched again and compared by name, so the test does not demand that the
    // preloaded object is the one that is fought.
    auto fought = Game::monster();
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->name, "Wizard");
    EXPECT_TRUE(states::Combat::state().combatmode);
    EXPECT_EQ(Game::state().activenode.get(), &at(*floor, 2)) << "a win clears this node";
    EXPECT_EQ(at(*floor, 2).type, Kind::ENEMY) << "the enemy stays until beaten";
    EXPECT_EQ(at(*floor, 2).xoff, xoff) << "figure and content stand together again";
    EXPECT_EQ(offsetx(), 0);
    EXPECT_FALSE(at(*floor, 2).separated);
    EXPECT_TRUE(soundlog.has("entercombat_sfx"));
}

TEST_F(WalkFixture, ClickingTheStandingNodeOpensItAgainUnlessItIsInvisible) {
    auto trade = GraphNodeData::createtrade({"Sword"}, {"Axe"});
    floor->updatenodedata(at(*floor, 0), *trade);
    // There is no path to walk here: the target is the node the player stands on, and the click
    // leads straight to its activation.
    click(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Barterstate::reflection());
    EXPECT_EQ(states::Barterstate::state().currenttrade, trade->trade) << "the node's own record";
    EXPECT_TRUE(at(*floor, 0).separated) << "the player stands beside the trading post";
    EXPECT_EQ(Game::state().activenode, nullptr);
    // The opened screen is taken down by hand, its state and the current scene included. Otherwise
    // the null scene expected after the next click could not show that nothing opened.
    states::Barterstate::decompose();
    states::Barterstate::state().reset();
    lumenkit::Scene::state().reset();
    // Only the kind changes. The separation left by the visit to the trading post is not touched
    // here, and walking off below must end it and bring xoff back to its resting 120.
    at(*floor, 0).type = Kind::INVISIBLE;
    click(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), nullptr)
        << "an invisible node opens nothing";
    // Walking off a separated node brings figure and content back together.
    click(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(position(), &at(*floor, 1));
    EXPECT_FALSE(at(*floor, 0).separated);
    EXPECT_DOUBLE_EQ(at(*floor, 0).xoff, 120);
}

TEST_F(WalkFixture, NothingWalksToAnotherPartOrDuringATransition) {
    // No link joins 16-17 to the rest, so there is no path and input must stay enabled.
    click(17);
    EXPECT_FALSE(states::Dungeon::state().disableinput);
    EXPECT_EQ(Game::state().activenode, nullptr);
    // Cleared by hand so that the null expected at the end shows that the click during the fade
    // was not taken, and not what the first click left behind.
    Game::ui().clickednode = nullptr;
    FadeControl::fadeout();
    click(1);
    EXPECT_TRUE(Game::ui().playerstepqueue->empty());
    EXPECT_EQ(Game::ui().clickednode, nullptr);
}

TEST_F(WalkFixture, WhereCellsOverlapTheEarlierNodeIsHovered) {
    // The new node gets the same place as node 1 but stands later in the floor's node list, and
    // the first match wins.
    auto late = floor->addnode(at(*floor, 1).x, at(*floor, 1).y, Kind::EMPTY);
    Screen::state().mousex = late->left + 10;
    Screen::state().mousey = late->top + 10;
    frame();
    EXPECT_EQ(Game::ui().hovernode.get(), &at(*floor, 1));
    // The leftmost cell starts at 0, so -1000 lies outside the lattice and the hover must be
    // dropped.
    Screen::state().mousex = -1000;
    frame();
    EXPECT_EQ(Game::ui().hovernode, nullptr);
}

// Activating each kind on the player's own node, on the fake clock.
class Activation : public WalkFixture {
protected:
    struct Outcome {
        bool done = false;
        Kind after;
    };
    // With a record the node takes its kind from the record and the second argument is ignored;
    // without one only the kind is set. The callback may come at once or within 300 frames, five
    // seconds. The 30 frames after it let the quarter-second fade finish, and the kind is read
    // last so that a node emptied late is reported as empty.
    Outcome activate(const GraphNodeData::Ptr& data, Kind kind = Kind::EMPTY) {
        Node& n = at(*floor, 0);
        if (data)
            floor->updatenodedata(n, *data);
        else
            n.type = kind;
        Outcome o;
        floor->activatenode(floor->nodes[0], [&o] { o.done = true; });
        for (int i = 0; i < 300 && !o.done; ++i) frame();
        frames(30);
        o.after = n.type;
        return o;
    }
};

TEST_F(Activation, APartysShopOpensTheFinaleShopWhichEmptiesTheNodeAtItsEnd) {
    Rules::state().monstermode = true;
    player->name = "Bear";
    // Drops what the sound log holds so far, so that event 0 below is the first sound of the
    // activation.
    soundlog.skip();
    auto data = GraphNodeData::createshop({"Sword"}, std::nullopt);
    const Outcome o = activate(data);
    EXPECT_TRUE(o.done);
    EXPECT_EQ(soundlog.events().at(0), "entershop");
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Shopstate::reflection());
    const auto& shop = states::Shopstate::state();
    EXPECT_EQ(shop.currentshop, data->shop);
    EXPECT_FALSE(shop.bearmode) << "the party beats the bear";
    EXPECT_EQ(shop.gift.step, 1);
    EXPECT_EQ(o.after, Kind::SHOP) << "kept until the finale's end";
    EXPECT_FALSE(states::Dungeon::state().disableinput);
    // leaveandclear() empties the active node, so it is set here to make sure that the start node
    // is the one emptied.
    Game::state().activenode = floor->nodes[0];
    states::Shopstate::leaveandclear();
    EXPECT_EQ(at(*floor, 0).type, Kind::EMPTY);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
    states::Shopstate::state().reset();
}

TEST_F(Activation, ADeckPlayersAnvilOpensTheDeckServiceAndKeepsTheNodeUntilItIsUsed) {
    struct Case {
        GraphNodeData::Ptr data;
        const char* mode;
        Kind kind;
    };
    const Case cases[] = {{GraphNodeData::createupgrade(), "upgrade", Kind::UPGRADE},
                          {GraphNodeData::createcopyshop(), "copyshop", Kind::COPYSHOP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case starts from a fresh fixture. SetUp() makes a new floor and a new hero, so the
        // layout has to be set after it. The records in the table were made before the loop and
        // outlast the reset.
        TearDown();
        SetUp();
        player->layout = elements::EquipmentLayout::DECK;
        const Outcome o = activate(c.data);
        EXPECT_TRUE(o.done);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::ViewDeck::reflection());
        EXPECT_EQ(states::ViewDeck::state().viewtype, c.mode);
        EXPECT_EQ(states::ViewDeck::state().returnscene, "dungeon");
        EXPECT_EQ(o.after, c.kind) << "kept until the service is used";
        states::ViewDeck::decompose();
        states::ViewDeck::state().reset();
    }
}

TEST_F(Activation, APartysAppleOpensThePartyViewerAndKeepsTheNodeUntilAHeal) {
    Rules::state().monstermode = true;
    soundlog.skip();
    const Outcome o = activate(GraphNodeData::createhealth());
    EXPECT_TRUE(o.done);
    EXPECT_EQ(soundlog.events().at(0), "entershop");
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::ViewParty::reflection());
    EXPECT_EQ(states::ViewParty::state().viewtype, "apple");
    EXPECT_EQ(o.after, Kind::HEALTH);
    // A heal in the viewer happens after this activation is over, so the active node is what still
    // ties the viewer to the map.
    EXPECT_EQ(Game::state().activenode, floor->nodes[0]);
    states::ViewParty::decompose();
    states::ViewParty::state().reset();
}

TEST_F(Activation, AShopNodeOpensTheShopScreenOnItsShelfAndStaysForAnotherVisit) {
    for (bool bear : {false, true}) {
        SCOPED_TRACE(bear ? "bear" : "player");
        TearDown();
        SetUp();
        // Bear mode follows from the hero's name; without the party rule of the finale test above,
        // it is switched on.
        if (bear) player->name = "Bear";
        auto data = GraphNodeData::createshop({"Sword"}, std::nullopt);
        const Outcome o = activate(data);
        EXPECT_TRUE(o.done);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Shopstate::reflection());
        EXPECT_EQ(states::Shopstate::state().currentshop, data->shop);
        EXPECT_EQ(states::Shopstate::state().bearmode, bear);
        EXPECT_EQ(o.after, Kind::SHOP);
        states::Shopstate::decompose();
        states::Shopstate::state().reset();
    }
}

TEST_F(Activation, AChestOpensThePickUpScreenOnItsFindAndTheNodeWaitsForIt) {
    struct Case {
        const char* what;
        Kind kind;
        bool doubled;
        const char* itemname;
        bool pack;
    };
    const Case cases[] = {{"chest", Kind::ITEM, false, "Sword", false},
                          {"chest, twice", Kind::ITEM, true, "Sword,Sword", false},
                          {"booster pack", Kind::BOOSTERPACK, false, "Sword,Axe", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The rule doubles the find when the chest is opened: a record of "Sword" reaches the
        // screen as "Sword,Sword", while the node keeps its kind.
        Rules::state().doublechests = c.doubled;
        auto data = GraphNodeData::createitem(c.pack ? "Sword,Axe" : "Sword");
        Node& n = at(*floor, 0);
        floor->updatenodedata(n, *data);
        // The kind is set after the record, which would overwrite it. activate() cannot do this,
        // as it ignores the kind when it gets a record, so its steps are written out here.
        n.type = c.kind;
        bool done = false;
        floor->activatenode(floor->nodes[0], [&done] { done = true; });
        for (int i = 0; i < 300 && !done; ++i) frame();
        frames(30);
        EXPECT_TRUE(done);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::PickupEquipment::reflection());
        const auto& p = states::PickupEquipment::state();
        EXPECT_EQ(p.itemname, c.itemname);
        EXPECT_EQ(p.boosterpackmode, c.pack);
        EXPECT_EQ(p.returnscene, "dungeon");
        EXPECT_EQ(n.type, c.kind);
        states::PickupEquipment::decompose();
        states::PickupEquipment::state().reset();
    }
}

TEST_F(Activation, AnvilCopyShopAndTradingPostOpenTheirScreensAndKeepTheNode) {
    struct Case {
        const char* what;
        GraphNodeData::Ptr data;
        bool party;
        const dyn::Class& screen;
        Kind kind;
    };
    const Case cases[] = {{"anvil", GraphNodeData::createupgrade(), false,
                           states::Blacksmith::reflection(), Kind::UPGRADE},
                          {"anvil, party", GraphNodeData::createupgrade(), true,
                           states::Blacksmith::reflection(), Kind::UPGRADE},
                          {"copy shop", GraphNodeData::createcopyshop(), false,
                           states::Copyshop::reflection(), Kind::COPYSHOP},
                          {"trading post", GraphNodeData::createtrade({"Sword"}, {"Axe"}), false,
                           states::Barterstate::reflection(), Kind::TRADE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Set after SetUp(), like the other rules. The plain anvil comes before the party's, so no
        // gift of an earlier case is standing when step 0 is expected.
        Rules::state().monstermode = c.party;
        const Outcome o = activate(c.data);
        EXPECT_TRUE(o.done);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &c.screen);
        EXPECT_EQ(o.after, c.kind) << "emptied only once it was used";
        if (c.kind == Kind::UPGRADE) {
            EXPECT_EQ(states::Blacksmith::state().gift.step != 0, c.party) << "the finale's gift";
        }
        lumenkit::Scene::state().reset();
    }
    states::Blacksmith::state().reset();
    states::Copyshop::state().reset();
    states::Barterstate::state().reset();
}

TEST_F(Activation, NodesWithoutAScreenFinishAtOnceAndKeepTheirContent) {
    struct Case {
        const char* what;
        Kind kind;
        bool intransition;
    };
    const Case cases[] = {{"empty", Kind::EMPTY, false},
                          {"invisible", Kind::INVISIBLE, false},
                          {"a marker", Kind::EDITOR_POSSIBLE_ENEMY_EASY, false},
                          {"a chest in a transition", Kind::ITEM, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& n = at(*floor, 0);
        n.type = c.kind;
        n.visited = false;
        // Input is locked first to show that the activation itself releases it. No frame runs
        // between the call and the checks, so the callback must come from inside activatenode(). A
        // forgotten release would leave the map dead after a walk onto an empty node.
        states::Dungeon::state().disableinput = true;
        if (c.intransition) FadeControl::fadeout();
        bool done = false;
        floor->activatenode(floor->nodes[0], [&done] { done = true; });
        EXPECT_TRUE(done) << "at once";
        EXPECT_FALSE(states::Dungeon::state().disableinput);
        EXPECT_TRUE(n.visited);
        EXPECT_EQ(n.type, c.kind);
        // No frame runs here to finish the fade, so it is ended by hand and does not reach the
        // next case.
        FadeControl::state().fademode = FadeControl::NONE;
    }
}

TEST_F(Activation, HealthHealsAFifthUpToTheMaximumOrStaysForLater) {
    // A fifth of 24 is 4.8, taken as 4; 22 + 4 = 26 is cut to 24. The second activation finds full
    // health, so nothing is healed and the node keeps its apple.
    player->maxhp = 24;
    player->hp = 22;
    EXPECT_EQ(activate(GraphNodeData::createhealth()).after, Kind::EMPTY);
    EXPECT_EQ(player->hp, 24) << "4 of 4.8, capped";
    EXPECT_TRUE(soundlog.has("_heal"));
    soundlog.skip();
    EXPECT_EQ(activate(GraphNodeData::createhealth()).after, Kind::HEALTH);
    EXPECT_FALSE(soundlog.has("_heal"));
}

TEST_F(Activation, StairsLeadToTheNextFloorAndThePastLastToTheEpisodeEnd) {
    auto second = load("t_walk");
    second->bgcolor = 0x123456;
    states::Dungeon::state().floor.push_back(second);
    const Outcome o = activate(nullptr, Kind::STAIRS);
    EXPECT_TRUE(o.done);
    EXPECT_TRUE(soundlog.has("nextfloor"));
    EXPECT_EQ(Game::state().currentfloor, 1);
    EXPECT_EQ(position(), second->playerstartposition.get());
    EXPECT_EQ(Game::ui().backgroundcol, 0x123456);
    // The player is on floor 1, the last of two. Descending once more opens the end screen and
    // must not move the index past the list.
    states::Dungeon::descend();
    EXPECT_EQ(Game::state().currentfloor, 1) << "the index stays on the last floor";
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::GameComplete::reflection());
    EXPECT_EQ(states::GameComplete::state().state, "endgame");
}

TEST_F(Activation, ZizaRavaOpensHerStageWaitsThreeSecondsAndFightsAtTheBottomCamera) {
    auto stage = std::make_shared<displayobjects::AnimatedBackground>();
    // Small sprites stand for the stage. The two start layers are hidden first, so that seeing
    // them visible right after the call, with no frame run, proves the switch.
    for (const char* name : {"idle", "under_start", "over_start"})
        stage->addlayerwithsprite(name,
                                  std::make_shared<displayobjects::DrawableSprite>(0, 0, 4, 4));
    stage->hidelayer("under_start");
    stage->hidelayer("over_start");
    elements::MapPictures::current().background = stage;
    Game::set_combatcamera(0);
    elements::ZizaRavaEnemy::init();
    at(*floor, 0).type = Kind::ZIZARAVA;
    bool done = false;
    floor->activatenode(floor->nodes[0], [&done] { done = true; });
    EXPECT_FALSE(stage->getlayer("idle")->get_visible());
    EXPECT_TRUE(stage->getlayer("under_start")->get_visible());
    EXPECT_TRUE(stage->getlayer("over_start")->get_visible());
    EXPECT_TRUE(elements::ZizaRavaEnemy::state().active);
    // Two waits of 90 frames make 180. At 175 the fight sound must still be missing, and the loop
    // after it grants up to 120 more for the rest.
    frames(175);
    EXPECT_FALSE(soundlog.has("entercombat_zizarava_sfx_fight")) << "two waits of 1.5 s";
    for (int i = 0; i < 120 && !done; ++i) frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(soundlog.has("entercombat_zizarava_sfx_fight"));
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Combat::reflection());
    auto fought = Game::monster();
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->name, "Ziza Rava");
    EXPECT_EQ(Game::state().activenode.get(), &at(*floor, 0));
    EXPECT_DOUBLE_EQ(Game::get_combatcamera(), 1200);
    elements::ZizaRavaEnemy::state().reset();
}

TEST_F(Activation, StairsWhileTheTutorialWaitsReportTheDescentInstead) {
    states::Dungeon::state().floor.push_back(load("t_walk"));
    TutorialSwitches::state().wait_ondescend = true;
    // The event must not be there yet, so that the true answer after the stairs can only come from
    // them.
    EXPECT_FALSE(TutorialSwitches::listenforevent("ondescend"));
    EXPECT_TRUE(activate(nullptr, Kind::STAIRS).done);
    EXPECT_EQ(Game::state().currentfloor, 0) << "no descent";
    EXPECT_TRUE(TutorialSwitches::listenforevent("ondescend"));
    // The screen stays covered for the tutorial's own descent.
    EXPECT_NE(FadeControl::state().fademode, FadeControl::NONE);
    FadeControl::state().fademode = FadeControl::NONE;
    // Stairs past the last floor close on the corner and always descend.
    Game::state().currentfloor = 2;
    EXPECT_TRUE(activate(nullptr, Kind::STAIRS).done);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::GameComplete::reflection());
    EXPECT_FALSE(TutorialSwitches::listenforevent("ondescend"));
    Tutorial::state().reset();
}

TEST_F(Activation, DescendingReportsAGeneratorWithoutFloors) {
    struct Case {
        std::vector<Floor::Ptr> floors;
        std::int32_t index;
        const char* error;
    };
    // An empty list, an index beyond the list's length and null entries each have a message of
    // their own. One floor with index 3 fails as 1 < 3, while index 2 with two floors, used above,
    // is not less and leads to the episode's end. The null case lists the empty positions counted
    // from 0, here 1 and 3.
    const Case cases[] = {
        {{}, -1, "Error: This level generator has not created any floors. (floor.length == 0)"},
        {{Floor::make()},
         3,
         "Error: This level generator has not created enough floors. (floor.length(1) < "
         "currentfloor(3))"},
        {{Floor::make(), nullptr, Floor::make(), nullptr},
         -1,
         "Error: This level generator created null floors [1,3]."}};
    for (const Case& c : cases) {
        states::Dungeon::state().floor = c.floors;
        Game::state().currentfloor = c.index;
        try {
            states::Dungeon::descend();
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const dyn::Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // A failed descent must leave the index as it was.
        EXPECT_EQ(Game::state().currentfloor, c.index);
    }
}

TEST_F(Activation, ScriptsWalkAndActivateByName) {
    floor->updatenodedata(at(*floor, 0), *GraphNodeData::createitem("Sword"));
    const dyn::Value self = floor->self();
    int called = 0;
    // A script passes its callback as a host function. It counts its calls, since a plain flag
    // would not notice a second one.
    const dyn::Value done =
        dyn::HostFunction::make("done", 0, [&called](std::span<const dyn::Value>) {
            ++called;
            return dyn::Value();
        });
    const std::vector<dyn::Value> args{floor->nodes[0]->self(), done};
    dyn::Reflect::callMethod(self, "activatenode", args);
    frames(30);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::PickupEquipment::reflection());
    states::PickupEquipment::decompose();
    // The arguments are the node, the distance, the seconds, the easing name and an empty
    // callback. Ten frames are about 0.17 s, more than the 0.1 s asked for, so the end values can
    // be compared: 120 - 180 = -60 for the content and -180 for the player.
    const std::vector<dyn::Value> apart{floor->nodes[1]->self(), dyn::Value(180.0), dyn::Value(0.1),
                                        dyn::Value("back_out"), dyn::Value()};
    dyn::Reflect::callMethod(self, "separateanimation", apart);
    frames(10);
    EXPECT_DOUBLE_EQ(at(*floor, 1).xoff, 120 - 180) << "facing right: the content moves right";
    EXPECT_DOUBLE_EQ(offsetx(), -180);
}

} // namespace
