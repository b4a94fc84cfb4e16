/*
 * Opens the party viewer on a made-up party, clicks in it and checks the health and view state
 * that result. A test fills the card list with party(), opens a mode with enter(), then moves and
 * clicks through at() and click(); the last test leaves the list empty on purpose. The hero is a
 * fighter apart from the cards, so his hp shows whether a heal on a card also reached the playing
 * character. The viewer, Monstermode and Game keep static state, which is why it is reset around
 * each test.
 */
#include "states/RunSetupShots.h"

#include "elements/dungeon/GraphNode.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "states/ViewParty.h"

namespace {

using elements::Monstermode;
using states::ViewParty;
struct Member {
    std::string name;
    std::int32_t hp = 0, maxhp = 0;
};

// The party viewer over the shipped art, with a party of our own and the Warrior playing.
class ViewPartyTest : public RunSetupShots {
protected:
    void SetUp() override {
        elements::Fighter::registerclass();
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        ViewParty::state().reset();
        Monstermode::state().reset();
        // The hero comes from the first episode of the Warrior's template; if there is none, hero
        // stays null and the assertion below ends the set-up.
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Warrior" && !c->episodes.empty())
                hero =
                    elements::Fighter::make("Warrior", false, c->episodes.front()->fightertemplate);
        ASSERT_TRUE(hero);
        hero->hp = 1;
        Game::set_player(hero);
    }
    void TearDown() override {
        ViewParty::decompose();
        ViewParty::state().reset();
        Monstermode::state().reset();
        Game::state().activenode = nullptr;
        hero.reset();
        RunSetupShots::TearDown();
    }
    static void party(std::vector<Member> members, const std::string& played) {
        // The viewer's cards are the party's own, made in party mode.
        Rules::state().monstermode = true;
        auto& list = Monstermode::state().cardlist;
        list.clear();
        for (const Member& m : members) {
            auto card = elements::Monstermodecard::make(m.name);
            card->hp = m.hp;
            card->maxhp = m.maxhp;
            list.push_back(card);
        }
        Monstermode::state().selectedplayer = played;
    }
    // open() sets the mode and the place to return to before the scene change makes the viewer
    // current.
    static void enter(const std::string& mode) {
        ViewParty::open(mode, "dungeon");
        lumenkit::Scene::change(ViewParty::reflection());
    }
    void at(double x, double y, int n = 1) {
        // Steps the viewer itself and not the current scene, so it goes on updating even once
        // another scene has taken over.
        frames([] { ViewParty::update(); }, n, x, y);
    }
    void click(double x, double y) {
        // One frame with the pointer in place and no button comes before the two frames of the
        // click.
        at(x, y);
        frames([] { ViewParty::update(); }, 2, x, y, 2);
    }
    static double healx() { return Screen::state().widthmid; }
    static double healy() { return Screen::state().heightmid + 340; }
    std::shared_ptr<elements::Fighter> hero;
};

TEST_F(ViewPartyTest, AHealGivesTenUpToTheMaximumAndThePlayedMemberFollows) {
    struct Case {
        int hp;
        const char* played;
        int after;
        int player;
    };
    // 95 + 10 would pass the maximum, so it stops at 100; 50 becomes 60. The played name matches
    // the card with or without "The ", and the hero then takes the card's new hp. With the Thief
    // played, the card still heals but the hero keeps his 1.
    const Case cases[] = {
        {95, "Warrior", 100, 100}, {50, "The Warrior", 60, 60}, {50, "Thief", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        hero->hp = 1;
        party({{"The Warrior", c.hp, 100}}, c.played);
        // Each round needs a new node, because the heal clears activenode.
        auto node = std::make_shared<elements::GraphNode>();
        Game::state().activenode = node;
        enter("apple");
        at(10, 10);
        click(healx(), healy());
        EXPECT_EQ(Monstermode::state().cardlist[0]->hp, c.after);
        EXPECT_EQ(hero->hp, c.player);
        EXPECT_EQ(ViewParty::state().viewtype, "apple_complete");
        EXPECT_FALSE(Game::state().activenode) << "the apple's node is used up";
        click(healx(), healy());
        EXPECT_EQ(Monstermode::state().cardlist[0]->hp, c.after) << "once only";
        ViewParty::decompose();
    }
}

TEST_F(ViewPartyTest, AMemberAtFullHealthCannotBeHealed) {
    party({{"The Warrior", 100, 100}}, "Warrior");
    enter("apple");
    at(10, 10);
    click(healx(), healy());
    // The hp alone would prove nothing, as a heal capped at 100 also leaves 100; the unchanged
    // view type shows that the click was refused.
    EXPECT_EQ(ViewParty::state().viewtype, "apple");
    EXPECT_EQ(Monstermode::state().cardlist[0]->hp, 100);
}

TEST_F(ViewPartyTest, ThePartyIsSortedAndTheHealWaitsForTheRowToRest) {
    // Given in the wrong order on purpose: entering the viewer reorders the card list itself, so
    // index 0 is the Thief from here on.
    party({{"The Robot", 10, 100}, {"The Thief", 10, 100}}, "Robot");
    enter("apple");
    EXPECT_EQ(Monstermode::state().cardlist[0]->name, "The Thief") << "the characters' order";
    ASSERT_EQ(ViewParty::state().previewcards.size(), 2u);
    EXPECT_EQ(ViewParty::state().previewcards[1]->name, "The Robot");
    // Asks the row to move to the second card, so the click lands before it has arrived. The 30
    // frames further down let it settle with the Robot in front, whose 10 becomes 20.
    ViewParty::state().targetscrollposition = 1;
    click(healx(), healy());
    EXPECT_EQ(ViewParty::state().viewtype, "apple") << "no heal while the row moves";
    at(10, 10, 30);
    click(healx(), healy());
    EXPECT_EQ(Monstermode::state().cardlist[1]->hp, 20) << "the Robot, in front";
    EXPECT_EQ(Monstermode::state().cardlist[0]->hp, 10);
}

TEST_F(ViewPartyTest, AnEmptyPartyStillLeavesByBack) {
    enter("viewparty");
    at(10, 10);
    click(2350 + 100, Screen::state().height - 150);
    // Leaving takes time, so the scene is read only after 60 more frames.
    at(10, 10, 60);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
}

} // namespace
