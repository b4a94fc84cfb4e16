/*
 * Covers a reward card on its own and inside the equipped panel: its name, its size and panel
 * frame, picking and dragging, selection at the blacksmith, the way home and the cached text.
 * Input is handled inside draw(), so a test sets the mouse in the shared Screen and Mouse state
 * and then draws. What the card did shows in its own fields, in the grid that held it and in
 * Game::ui().
 */
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/rewards/Collectible.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "support/game/RewardsFixture.h"

namespace {

using elements::Collectible;

class CollectibleTest : public RewardsFixture {
protected:
    void TearDown() override {
        // pointat writes to the shared mouse, so a held button would otherwise carry over into the
        // next test.
        lumenkit::Mouse::state().reset();
        RewardsFixture::TearDown();
    }
    void tweenframes(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tweens are updated, one frame at a time, so they pass
            // through intermediate values instead of jumping to the end.
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    static void pointat(double x, double y, bool held) {
        Screen::state().mousex = x;
        Screen::state().mousey = y;
        lumenkit::Mouse::state().left.current = held ? 1 : 0;
    }
};

TEST_F(CollectibleTest, TheShownNameHidesWhatFollowsTheAtSign) {
    struct Case {
        const char* creation;
        const char* name;
    };
    // The part from "@" on is hidden, except for a closing "+" or "-": "sword@blue+" shows as
    // "Sword+". The first letter is raised, while type keeps the whole creation string in lower
    // case.
    for (Case k :
         {Case{"sword@blue+", "Sword+"}, Case{"sword@blue", "Sword"}, Case{"sword@blue-", "Sword-"},
          Case{"pie-", "Pie-"}, Case{"dagger+", "Dagger+"}, Case{"iron Shield", "Iron Shield"}}) {
        SCOPED_TRACE(k.creation);
        const Collectible c(k.creation);
        EXPECT_EQ(c.name, k.name);
        EXPECT_EQ(c.type, lumenkit::S::lowercase(k.creation));
        EXPECT_EQ(c.basecol, lumenkit::Col::DARKBLUE);
    }
}

TEST_F(CollectibleTest, TheSizeSetsTheCardsSpanAndPanelFrame) {
    struct Case {
        std::int32_t size;
        double width, height, offsetx;
        int frame;
    };
    // One cell is 402 by 294. Sizes 2 and 4 are two cells high and use frame 1; sizes 3 and 4 are
    // two cells wide and have no background offset.
    for (Case k : {Case{1, 402, 294, 8, 0}, Case{2, 402, 588, 8, 1}, Case{3, 804, 294, 0, 0},
                   Case{4, 804, 588, 0, 1}}) {
        SCOPED_TRACE(k.size);
        auto c = card("Dagger", k.size);
        c->size = k.size;
        c->fixwidthheight();
        EXPECT_EQ(c->width, k.width);
        EXPECT_EQ(c->height, k.height);
        EXPECT_EQ(c->bgoffsetx, k.offsetx);
        EXPECT_EQ(c->panelframe, k.frame);
        // The panel is made on the first draw, in that frame.
        c->redraw();
        ASSERT_NE(c->background, nullptr);
        EXPECT_EQ(c->background->get_frame(), k.frame);
        EXPECT_LT(c->background->get_frame(), c->background->get_totalframes());
        // A later size change turns the panel made.
        c->size = k.size % 2 + 1;
        c->fixwidthheight();
        EXPECT_EQ(c->background->get_frame(), c->size % 2 == 0 ? 1 : 0);
    }
}

TEST_F(CollectibleTest, HoldingTheButtonOverACardPicksItUpAndDragsIt) {
    auto& panel = *Inventory::state().equipmentslots;
    auto tall = card("Broadsword", 2);
    ASSERT_TRUE(panel.add(tall));
    // The card is 588 high, two cells of 294, so 400 below its top lies in the lower half, and 200
    // further down the test lies in the upper.
    pointat(tall->x + 10, tall->y + 400, true);
    tall->draw(false, false);
    EXPECT_EQ(Game::ui().active_collectible, tall);
    EXPECT_EQ(panel.getitem(0, 0), nullptr); // out of its cell while dragged
    // The place it left is remembered, as the position to return to.
    EXPECT_EQ(tall->initialx, panel.x);
    EXPECT_EQ(tall->slotselected, 2); // held by its lower half
    // A dragged card follows the mouse's movement since the last frame, not its absolute position.
    Screen::state().deltax = 30;
    const double before = tall->x;
    tall->draw(false, false);
    EXPECT_EQ(tall->x, before + 30);
    // Without this reset the next draw would move the card by 30 again.
    Screen::state().deltax = 0;
    pointat(tall->x + 10, tall->y + 200, true);
    tall->draw(false, false);
    EXPECT_EQ(tall->slotselected, 1);

    // Emptied first, so that a value found after the draw must come from that draw. With input
    // suppressed, a card under a pressed mouse does not even become hot.
    Game::ui().hot_collectible = nullptr;
    lumenkit::Input::suppress() = true;
    auto other = card("Dagger");
    ASSERT_TRUE(panel.add(other));
    pointat(other->x + 10, other->y + 10, true);
    other->draw(false, false);
    lumenkit::Input::suppress() = false;
    EXPECT_EQ(Game::ui().hot_collectible, nullptr);
}

TEST_F(CollectibleTest, SelectionGreysCardsWithoutUpgradeAndDropsThePreview) {
    auto& panel = *Inventory::state().equipmentslots;
    auto plain = card("Dagger");
    // Without an upgrade type the card has nothing to offer the blacksmith, which is what turns it
    // grey.
    plain->get_equipment()->upgradetype.clear();
    ASSERT_TRUE(panel.add(plain));
    // An old preview is put in place, so the test can see that selecting a card without an upgrade
    // removes it.
    states::Blacksmith::state().upgradedversion = elements::Equipment::make("Dagger", true);
    pointat(plain->x + 10, plain->y + 10, true);
    plain->draw(true, true);
    EXPECT_EQ(plain->basecol, lumenkit::Col::GRAY);
    EXPECT_EQ(panel.get_selected(), plain);
    EXPECT_EQ(states::Blacksmith::state().upgradedversion, nullptr);
    EXPECT_EQ(Game::ui().active_collectible, nullptr); // selected, not dragged
    EXPECT_EQ(plain->drawcol, lumenkit::Col::multiplylightness(lumenkit::Col::GRAY, 1.25));
}

TEST_F(CollectibleTest, SnapbackTweensHomeInAFifthOfASecond) {
    auto c = card("Dagger");
    c->initialx = 100;
    c->initialy = 200;
    c->x = 500;
    c->y = 600;
    c->snapback();
    // A fifth of a second is 12 frames at 60 a second: after 6 the card is on its way, and after
    // 13 it has arrived exactly.
    tweenframes(6);
    EXPECT_GT(c->x, 100);
    EXPECT_LT(c->x, 500);
    tweenframes(7);
    EXPECT_EQ(c->x, 100);
    EXPECT_EQ(c->y, 200);
}

TEST_F(CollectibleTest, ANameIsFittedOnceUntilItChanges) {
    struct Case {
        const char* name;
        double width;
        const char* text;
    };
    // The header face well over its full size where the name fits (at 115% a tile's name read
    // as small print); in a cell too narrow for any size it stops at 85% (12 pixels of type at
    // 1280 x 720), never the 55% it once shrank to.
    for (Case k : {Case{"Pie", 402, "[135%]Pie"}, Case{"Pie+", 402, "[135%]Pie+"},
                   Case{"Pie", 40, "[85%]Pie"}}) {
        SCOPED_TRACE(k.name);
        Collectible c(k.name);
        c.width = k.width;
        EXPECT_EQ(c.cachename().text, k.text);
        // The number of measurements taken so far; asking again must not raise it.
        const auto measured = c.measurements;
        c.width = 4000; // a width change alone keeps the cached fit
        EXPECT_EQ(c.cachename().text, k.text);
        EXPECT_EQ(c.measurements, measured);
    }
}

TEST_F(CollectibleTest, ADisposedCardDrawsAgainWithANewText) {
    auto c = card("Dagger");
    c->fixwidthheight();
    // Disposing drops the text field but keeps the equipment, so a later redraw can build the card
    // anew.
    c->dispose();
    EXPECT_EQ(c->textfield, nullptr);
    c->redraw();
    EXPECT_NE(c->textfield, nullptr);
    EXPECT_EQ(c->get_equipment()->name, "Dagger");
}

} // namespace
