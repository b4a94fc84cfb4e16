#include "screens/states/runsetup/RunSetupShots.h"

#include <algorithm>

#include "displayobjects/cards/BackupCard.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "states/viewers/ViewParty.h"
#include "game/state/StageSize.h"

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
    static void enter(const std::string& mode) {
        ViewParty::open(mode, "dungeon");
        lumenkit::Scene::change(ViewParty::reflection());
    }
    void at(double x, double y, int n = 1) {
        frames([] { ViewParty::update(); }, n, x, y);
    }
    void click(double x, double y) {
        at(x, y);
        frames([] { ViewParty::update(); }, 2, x, y, 2);
    }
    static double healx() { return StageSize::current().widthmid; }
    static double healy() { return StageSize::current().heightmid + 340; }
    std::shared_ptr<elements::Fighter> hero;
};

TEST_F(ViewPartyTest, AHealGivesTenUpToTheMaximumAndThePlayedMemberFollows) {
    struct Case {
        int hp;
        const char* played;
        int after;
        int player;
    };
    const Case cases[] = {
        {95, "Warrior", 100, 100}, {50, "The Warrior", 60, 60}, {50, "Thief", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        hero->hp = 1;
        party({{"The Warrior", c.hp, 100}}, c.played);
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
    EXPECT_EQ(ViewParty::state().viewtype, "apple");
    EXPECT_EQ(Monstermode::state().cardlist[0]->hp, 100);
}

TEST_F(ViewPartyTest, ThePartyIsSortedAndTheHealWaitsForTheRowToRest) {
    party({{"The Robot", 10, 100}, {"The Thief", 10, 100}}, "Robot");
    enter("apple");
    EXPECT_EQ(Monstermode::state().cardlist[0]->name, "The Thief") << "the characters' order";
    ASSERT_EQ(ViewParty::state().previewcards.size(), 2u);
    EXPECT_EQ(ViewParty::state().previewcards[1]->name, "The Robot");
    ViewParty::state().targetscrollposition = 1;
    // Two cards stand centred, the Robot's right of the middle, its button under it.
    const double robotx = healx() + states::Carousel::SPACING / 2;
    click(robotx, healy());
    EXPECT_EQ(ViewParty::state().viewtype, "apple") << "no heal while the row moves";
    at(10, 10, 30);
    click(robotx, healy());
    EXPECT_EQ(Monstermode::state().cardlist[1]->hp, 20) << "the Robot, chosen";
    EXPECT_EQ(Monstermode::state().cardlist[0]->hp, 10);
}

// The carousel on Mesa: three cards stand still as a centred row, a pitch apart on one top
// line, the first, chosen, at the left in a gold frame; a step right glides the frame until
// it stands round the second card.
TEST_F(ViewPartyTest, TheCarouselDrawsTheCardsRowAndGlidesToTheNext) {
    party({{"The Warrior", 24, 24}, {"The Thief", 24, 24}, {"The Robot", 24, 24}}, "Warrior");
    enter("viewparty");
    const auto first = frames([] { ViewParty::update(); }, 1, 10, 10);
    save(first, "viewparty_first");
    const auto& cards = ViewParty::state().previewcards;
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_DOUBLE_EQ(cards[1]->x + static_cast<int>(cards[1]->width * 0.5),
                     StageSize::current().widthmid);
    EXPECT_DOUBLE_EQ(cards[1]->x - cards[0]->x, states::Carousel::SPACING);
    // The frame's gold tight on card c's left edge, halfway down.
    const auto framed = [](const kit::gpu::Bitmap& shot, const elements::Equipment& c) {
        const std::uint32_t p = RunSetupShots::at(shot, c.x - 6, c.y + c.height / 2);
        return channel(p, 0) > 200 && channel(p, 1) > 170 && channel(p, 2) < 140;
    };
    EXPECT_TRUE(framed(first, *cards[0]));
    EXPECT_FALSE(framed(first, *cards[1]));
    EXPECT_DOUBLE_EQ(cards[1]->y, cards[0]->y) << "one top line, the centred card's no higher";
    // The red of the member's figure on its card's upper left, summed over the figure's box.
    const auto red = [](const kit::gpu::Bitmap& shot, const elements::Equipment& c) {
        long sum = 0;
        for (double x = c.x + c.width * 0.25; x < c.x + c.width * 0.42; x += 3)
            for (double y = c.y + c.height * 0.25; y < c.y + c.height * 0.5; y += 3) {
                const std::uint32_t p = RunSetupShots::at(shot, x, y);
                sum += channel(p, 0) - channel(p, 1);
            }
        return sum;
    };
    const long warrior = red(first, *cards[0]), thief = red(first, *cards[1]);
    EXPECT_GT(warrior, thief + 500) << "the Warrior's red coat, the Thief's green";
    ViewParty::state().targetscrollposition = 1;
    frames([] { ViewParty::update(); }, 3, 10, 10);
    EXPECT_GT(ViewParty::state().actualscrollposition, 0.4);
    EXPECT_LT(ViewParty::state().actualscrollposition, 0.6) << "10 cards a second";
    const auto rested = frames([] { ViewParty::update(); }, 10, 10, 10);
    save(rested, "viewparty_second");
    EXPECT_DOUBLE_EQ(ViewParty::state().actualscrollposition, 1);
    EXPECT_DOUBLE_EQ(cards[1]->x + static_cast<int>(cards[1]->width * 0.5),
                     StageSize::current().widthmid)
        << "the row stood still, the Thief in the middle";
    EXPECT_DOUBLE_EQ(cards[0]->y, cards[1]->y);
    EXPECT_FALSE(framed(rested, *cards[0]));
    EXPECT_TRUE(framed(rested, *cards[1])) << "the Thief chosen";
    // Both figures stayed with their cards.
    EXPECT_NEAR(red(rested, *cards[0]), warrior, 50);
    EXPECT_NEAR(red(rested, *cards[1]), thief, 50);
}

// A member is its card's picture: drawn from high under the title down to just over its
// health bar, where it stands, and inside the face's sides (a wide monster too); it stood a
// fifth of the card tall, floating above the floor, and then only in the card's upper half.
TEST_F(ViewPartyTest, EachMemberStandsLargeOnItsCardsFloorInsideItsSides) {
    for (const char* name : {"The Warrior", "The Thief", "Frog", "Kraken", "Eclipse Dragon"}) {
        SCOPED_TRACE(name);
        party({{name, 24, 24}}, "Warrior");
        enter("viewparty");
        const auto shot = frames([] { ViewParty::update(); }, 2, 10, 10);
        ASSERT_EQ(ViewParty::state().previewcards.size(), 1u);
        const elements::Equipment& c = *ViewParty::state().previewcards[0];
        // The figure's pixels: its outlines darker and its colours stronger than the face's
        // greys, its shine, and under its title's plate (75 tall).
        double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
        for (double y = c.y + 78; y < c.y + c.height - 190; y += 3)
            for (double x = c.x + 30; x < c.x + c.width - 30; x += 3) {
                const std::uint32_t p = RunSetupShots::at(shot, x, y);
                const int r = channel(p, 0), g = channel(p, 1), b = channel(p, 2);
                const int most = std::max({r, g, b}), least = std::min({r, g, b});
                if (most < 60 || most - least > 40) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
            }
        save(shot, std::string("viewparty_member_") + name);
        // Tall, or a squat one wide (the Frog): both stood about a fifth of the card.
        EXPECT_GT(bottom - top, c.height * 0.3);
        EXPECT_TRUE(bottom - top > c.height * 0.4 || right - left > c.width * 0.45)
            << bottom - top << " by " << right - left;
        EXPECT_NEAR(bottom, c.y + displayobjects::BackupCard::BAREMEMBERFLOOR, 40)
            << "just over the health bar";
        EXPECT_GE(left, c.x + c.width * 0.08);
        EXPECT_LE(right, c.x + c.width * 0.92);
        ViewParty::decompose();
    }
}

// At rest, wherever the row stands, each card drawn is whole on the screen: none halved by
// the edge (at a pitch of 960 the card two places off the middle was).
TEST_F(ViewPartyTest, AtRestNoCardStandsCutByTheScreensEdge) {
    party({{"The Warrior", 24, 24},
           {"The Thief", 24, 24},
           {"The Robot", 24, 24},
           {"The Inventor", 24, 24},
           {"The Witch", 24, 24}},
          "Warrior");
    enter("viewparty");
    const double width = StageSize::current().width;
    for (const double position : {0.0, 2.0, 4.0}) {
        SCOPED_TRACE(position);
        ViewParty::state().targetscrollposition = position;
        at(10, 10, 40);
        ASSERT_DOUBLE_EQ(ViewParty::state().actualscrollposition, position);
        int whole = 0;
        for (const auto& card : ViewParty::state().previewcards) {
            const double left = card->x, right = card->x + card->width;
            bool off = right <= 0 || left >= width;
            // The one past the row's end peeks in at the edge: the row leaves it undrawn.
            const bool drawn = ViewParty::state().place(*card, 48);
            EXPECT_TRUE(off || (left >= 0 && right <= width) || !drawn)
                << card->name << " " << left;
            off = off || !drawn;
            whole += off ? 0 : 1;
        }
        EXPECT_GE(whole, 2) << "the centred card and a neighbour";
    }
}

TEST_F(ViewPartyTest, AnEmptyPartyStillLeavesByBack) {
    enter("viewparty");
    at(10, 10);
    click(2350 + 100, StageSize::current().height - 150);
    at(10, 10, 60);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
}

} // namespace
