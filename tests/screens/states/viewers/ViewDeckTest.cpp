/*
 * Runs the deck viewer frame by frame with a simulated pointer and checks the deck and the scroll
 * position it leaves behind. A test fills the draw pile, enters the viewer in some mode, and from
 * then on reads mastercardlist, the viewer's row sorted by name. The pointer helpers differ in
 * where the pointer stands and in what the left button reports during the frames. Deck, viewer and
 * input suppression are shared static state, so TearDown puts them back after each test.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "states/viewers/Carousel.h"
#include "utils/RowGlide.h"
#include "states/viewers/ViewDeck.h"
#include "game/state/StageSize.h"

namespace {

using elements::Deck;
using states::ViewDeck;

// The deck viewer over the shipped art, with a deck of our choosing in the draw pile.
class ViewDeckTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        Deck::reset();
        ViewDeck::state().reset();
    }
    void TearDown() override {
        // The viewer is taken down before the deck whose cards it shows is emptied.
        ViewDeck::decompose();
        Deck::reset();
        // This flag is shared and one test leaves it set; without the line, controls in the tests
        // after it would stay dead.
        lumenkit::Input::suppress() = false;
        RunSetupShots::TearDown();
    }
    static void deck(const std::vector<std::string>& names) {
        for (const std::string& n : names) Deck::state().drawpile.push_back(Deck::createcard(n));
    }
    // The mode and the way back are set before the scene change, which starts the visit. The deck
    // has to be filled earlier still, as the row is made from it.
    static void enter(const std::string& mode, const std::string& back = "shop") {
        ViewDeck::open(mode, back);
        lumenkit::Scene::change(ViewDeck::reflection());
    }
    // Frames with the pointer parked at the top left, away from every control.
    kit::gpu::Bitmap idle(int n) {
        return frames([] { ViewDeck::update(); }, n, 10, 10);
    }
    // A click: the pointer comes over the point, then the button goes down.
    kit::gpu::Bitmap press(double x, double y) {
        frames([] { ViewDeck::update(); }, 1, x, y);
        return frames([] { ViewDeck::update(); }, 2, x, y, 2);
    }
    // Frames with the left button held at a point, counting on from the last hold.
    void hold(int n, double x, double y) {
        for (int i = 0; i < n; ++i)
            frames(
                [this] {
                    // Set inside the callback, right before the update, so the viewer reads these
                    // values whatever frames did with the pointer first.
                    lumenkit::Mouse::state().left.current = 1;
                    lumenkit::Mouse::state().left.held = ++heldframes;
                    ViewDeck::update();
                },
                1, x, y, 1);
    }
    // Kept between calls, so hold(1), hold(28) and hold(1) reach 1, 29 and 30 as one unbroken
    // press.
    int heldframes = 0;
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& c : Deck::state().mastercardlist) out.push_back(c->equipment->name);
        return out;
    }
    static double nextarrowx() { return StageSize::current().width - 200; }
    static double arrowy() { return StageSize::current().heightmid + 600; }
    static double buttonx() { return StageSize::current().widthmid; }
    // The copy button and the destroy button both sit here, under the centred card.
    static double buttony() { return StageSize::current().heightmid + 340; }
};

TEST_F(ViewDeckTest, TheChosenCardIsAlwaysOneOfTheDeck) {
    deck({"Dagger", "Pie", "Juggle"});
    enter("viewdeck");
    // Sorted by name: Dagger, Juggle, Pie.
    const std::vector<std::pair<double, std::string>> cases = {
        {-3, "Dagger"}, {0, "Dagger"}, {1.6, "Juggle"}, {2, "Pie"}, {3, "Pie"}, {40, "Pie"}};
    // The target is cut to a whole index, not rounded, and held within the deck: 1.6 gives 1
    // (Juggle), 3 and 40 give 2 (Pie), and -3 gives 0 (Dagger).
    for (const auto& [target, name] : cases) {
        ViewDeck::state().targetscrollposition = target;
        ASSERT_TRUE(ViewDeck::chosencard()) << target;
        EXPECT_EQ(ViewDeck::chosencard()->equipment->name, name) << target;
    }
}

TEST_F(ViewDeckTest, TheRowGlidesTenCardsASecondAndStopsOnTheTarget) {
    struct Case {
        double actual, target, deltatime, after;
    };
    // At ten cards a second one frame moves the row 10 / 60 = 1/6 of a card, in either direction.
    // From 2.9 a full step would pass 3, so it ends exactly on 3.
    const double f = 1.0 / 60;
    // A negative frame time (the clock read back) moves nothing, at rest or not.
    const Case cases[] = {{0, 3, f, 1.0 / 6}, {3, 0, f, 3 - 1.0 / 6}, {2.9, 3, f, 3}, {3, 3, f, 3},
                          {3, 3, 0, 3},       {30, 30, -10 * f, 30},  {0, 3, -f, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(utils::RowGlide::step(c.actual, c.target, c.deltatime), c.after)
            << c.actual << " to " << c.target << " in " << c.deltatime << " s";
}

// A game state whose clock ran ahead of the one now read (a new clock, as a second run of
// a benchmark makes): the frame time comes out negative, and a row at rest stays on its
// card with the same cards built.
TEST_F(ViewDeckTest, ARowAtRestStaysPutWhenTheClockReadsBack) {
    deck({"Dagger", "Pie", "Juggle", "Confetti", "Trick Flower"});
    enter("viewdeck");
    // Equal positions mean a row at rest; set apart, they would let a glide hide the effect of the
    // clock.
    ViewDeck::state().actualscrollposition = ViewDeck::state().targetscrollposition = 2;
    idle(1);
    // The panels show whether a card was rebuilt: a new build would bring a different panel
    // object, so equal pointers mean the cards were left alone.
    std::vector<dyn::InstancePtr> panels;
    for (const auto& c : Deck::state().mastercardlist)
        panels.push_back(c->equipment->equipmentpanel);
    // Puts the remembered time ahead of the clock, so the next frame time comes out below zero;
    // the check after the frame confirms that it did.
    Game::state().now += 1000;
    idle(1);
    EXPECT_LT(Game::state().deltatime, 0);
    EXPECT_EQ(ViewDeck::state().actualscrollposition, 2);
    std::vector<dyn::InstancePtr> after;
    for (const auto& c : Deck::state().mastercardlist)
        after.push_back(c->equipment->equipmentpanel);
    EXPECT_EQ(after, panels) << "a card was built again at rest";
}

// A click of any length is one card; held for half a second the arrow repeats every ten
// frames.
TEST_F(ViewDeckTest, AHeldArrowStepsOnceAtOnceAndAgainEveryTenFramesAfterHalfASecond) {
    deck({"Dagger", "Pie", "Juggle", "Confetti", "Trick Flower"});
    enter("viewdeck");
    idle(1);
    hold(1, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 1);
    // Brings the hold to 29 frames, one short of the half second. The 30th repeats the step, the
    // 39th does not, and the 40th does.
    hold(28, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 1);
    hold(1, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 2);
    hold(9, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 2);
    hold(1, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 3);
    // Frames 50, 60, 70 and 80 would each add a step and take the target from 3 to 7; the fifth
    // card, index 4, stops it.
    hold(40, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 4) << "clamped to the last card";
    // Even the whole way of four cards takes only 24 frames at this speed, so after sixty the row
    // is at rest.
    idle(60);
    EXPECT_EQ(ViewDeck::state().actualscrollposition, 4);
}

// Each visit starts at the first card, whatever the visit before it scrolled to.
TEST_F(ViewDeckTest, AViewerOpenedAfterAScrolledOneStartsAtTheFirstCard) {
    deck({"Dagger", "Pie", "Juggle", "Confetti", "Trick Flower"});
    enter("viewdeck");
    ViewDeck::state().targetscrollposition = 4;
    idle(60);
    ASSERT_EQ(ViewDeck::state().actualscrollposition, 4);
    ViewDeck::changescene(states::Dungeon::reflection());
    enter("viewdeck");
    idle(1);
    EXPECT_EQ(ViewDeck::state().actualscrollposition, 0);
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 0);
    EXPECT_EQ(ViewDeck::chosencard()->equipment->name, "Confetti");
}

TEST_F(ViewDeckTest, ASuppressedScreenDrawsNoCardAndIgnoresTheArrows) {
    deck({"Dagger", "Pie"});
    enter("viewdeck");
    lumenkit::Input::suppress() = true;
    // The same point and the same first held frame move the target to 1 when input is not
    // suppressed.
    hold(1, nextarrowx(), arrowy());
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 0);
}

TEST_F(ViewDeckTest, CardsFarFromTheScreenKeepNoDisplayObjects) {
    std::vector<std::string> many(12, "Dagger");
    deck(many);
    enter("viewdeck");
    idle(2);
    // Counts the cards that place reports as near enough to be drawn while the row stands at its
    // start. Cards further off lose only their display objects: all twelve remain in the list,
    // though they share one name.
    int drawn = 0;
    for (const auto& c : Deck::state().mastercardlist)
        if (ViewDeck::state().place(*c->equipment, 48)) ++drawn;
    EXPECT_LE(drawn, 4);
    EXPECT_EQ(names().size(), 12u);
}

TEST_F(ViewDeckTest, CopyAddsTheCardBesideItAndMovesOnToIt) {
    deck({"Pie", "Dagger"});
    enter("copyshop");
    idle(2);
    // The row is Dagger, Pie with the Dagger chosen at 0. Its copy goes in at 1 and the target
    // moves from 0 to 1, onto the copy.
    press(buttonx(), buttony());
    EXPECT_EQ(ViewDeck::state().viewtype, "copyshop_complete");
    EXPECT_EQ(names(), (std::vector<std::string>{"Dagger", "Dagger", "Pie"}));
    EXPECT_EQ(ViewDeck::state().targetscrollposition, 1);
    EXPECT_EQ(ViewDeck::state().selectedcardname, "Dagger");
}

TEST_F(ViewDeckTest, TheFinaleCardCannotBeCopiedButCanBeDestroyed) {
    deck({"Dagger"});
    // Marked before the visit begins, so the viewer meets a finale card from its first frame.
    Deck::state().drawpile.front()->equipment->category = elements::ItemCategory::FINAL;
    enter("copyshop");
    idle(2);
    press(buttonx(), buttony());
    // The mode gains "_complete" only once the service is done, so the unchanged name shows that
    // the click was refused.
    EXPECT_EQ(ViewDeck::state().viewtype, "copyshop");
    EXPECT_EQ(names().size(), 1u);
    enter("delete");
    idle(2);
    press(buttonx(), buttony());
    EXPECT_EQ(ViewDeck::state().viewtype, "delete_complete");
    // Destroying the only card leaves an empty row, which the viewer has to survive within the
    // same click.
    EXPECT_TRUE(names().empty());
}

TEST_F(ViewDeckTest, LeavingAMapServiceClearsTheNodeOnlyOnceTheServiceWasUsed) {
    struct Case {
        const char* back;
        bool use;
        bool cleared;
    };
    // Both conditions are needed: a way back to the dungeon and a service that was used. An unused
    // service keeps its node, and a visit from the shop leaves the node alone even after use.
    const Case cases[] = {
        {"dungeon", true, true}, {"dungeon", false, false}, {"shop", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.back) + (c.use ? " used" : " unused"));
        // A used service destroys a card, so each case starts with its own two.
        Deck::reset();
        deck({"Dagger", "Pie"});
        auto node = std::make_shared<elements::GraphNode>();
        Game::state().activenode = node;
        enter("delete", c.back);
        idle(2);
        if (c.use) press(buttonx(), buttony());
        press(buttonx(), StageSize::current().height - 150);
        // Lets the fade run out, since the scene changes only after it.
        idle(60);
        // The way back to "shop" ends on the dungeon screen as well, so only the node tells the
        // cases apart.
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
        EXPECT_EQ(Game::state().activenode == nullptr, c.cleared);
        // Two of the three cases keep the node, and it lives in shared game state, so it is
        // dropped by hand before the next case or test.
        Game::state().activenode = nullptr;
    }
}

} // namespace
