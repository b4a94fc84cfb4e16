/*
 * Drives dice with a simulated mouse, frame by frame, and checks which dice can be picked up, how
 * a held die moves and what a pickup does to fire, flights and card slots. A test sets the button
 * with press() or release() and then calls at(), which advances the button, moves the pointer and
 * updates the dice. The die in hand is read back from Game::ui(). Mouse, input, screen and combat
 * are shared state, so they are reset around each test.
 */
#include "support/game/CardFixture.h"

#include "displayobjects/cards/DiceGraphic.h"
#include "displayobjects/widgets/Print.h"
#include "game/ui/Screen.h"
#include "kit/app/EventPump.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"

namespace {

using elements::Dice;
using elements::DiceSlotType;

// The player's hand on the mouse: the pointer goes through the event pump and the logical
// screen (one window point per logical unit), the button through the framework's mouse.
class DiceDragTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        resetinput();
        // Must come after resetinput(), which resets the combat state and the turn with it.
        states::Combat::state().turn = "player";
    }
    void TearDown() override {
        resetinput();
        CardFixture::TearDown();
    }
    static void resetinput() {
        Screen::state().reset();
        states::Combat::state().reset();
        lumenkit::Mouse::state().reset();
        lumenkit::Input::state().reset();
        // Parks the pointer far outside the screen so that it rests on no die; updatemouse() then
        // makes the screen take that position at once.
        pointer(-1000, -1000);
        Screen::updatemouse();
    }
    static void pointer(double x, double y) {
        kit::app::EventPump::shared().dispatch(
            {.type = kit::app::EventType::MouseMove, .x = x, .y = y});
    }
    // The button stays down through later at() calls until release(), so one press is enough for a
    // whole drag.
    static void press() { lumenkit::Mouse::state().left.current = 2; }
    static void release() { lumenkit::Mouse::state().left.current = 0; }
    // One frame with the pointer at (x, y), as the frame loop runs it: the button steps from
    // "went down" to "held", the screen reads the pointer, the dice update in the same order.
    void at(double x, double y, const std::vector<Die>& dice) {
        // The zeros are not the pointer's place: that arrives through the event pump on the next
        // line.
        lumenkit::Mouse::update(0, 0, false);
        pointer(x, y);
        Screen::updatemouse();
        // Dice take their numbers from this counter as they update. Starting from 0 each frame
        // keeps a lone die at number 1, the value expected in hot_dice and active_dice.
        Game::ui().id_dice = 0;
        frames(1, {}, dice);
    }
    static bool dragging(const Die& d) {
        // Compares object identity, so another die with the same face does not count.
        return Game::ui().active_diceobj == std::static_pointer_cast<dyn::Reflected>(d);
    }
};

TEST_F(DiceDragTest, OnlyThePlayersFreeDiceAnswerTheMouseAndAHeldButtonPicksUp) {
    auto d = die(3, player);
    d->x = d->y = 500;
    states::Combat::state().turn = "monster";
    press();
    at(600, 600, {d});
    EXPECT_EQ(Game::ui().hot_dice, 0) << "no die reacts on the monster's turn";
    EXPECT_FALSE(dragging(d));
    EXPECT_EQ(d->dicecol, 0xDDDDDD);

    states::Combat::state().turn = "player";
    // Each flag is set alone and cleared again. The button is still down and the pointer still
    // over the die, so the flag by itself must stop the pickup.
    for (bool Dice::*flag : {&Dice::frozen, &Dice::consumed}) {
        d.get()->*flag = true;
        at(600, 600, {d});
        EXPECT_FALSE(dragging(d));
        d.get()->*flag = false;
    }
    states::Combat::state().selectspellslotmode = true;
    at(600, 600, {d});
    EXPECT_FALSE(dragging(d));
    states::Combat::state().selectspellslotmode = false;

    // With the button up, the pointer alone makes the die hot and tints it, but does not pick it
    // up.
    release();
    at(600, 600, {d});
    EXPECT_EQ(Game::ui().hot_dice, 1);
    EXPECT_EQ(d->dicecol, 0xEEEEEE);
    EXPECT_FALSE(dragging(d));
    // Reading the sounds also empties the list, so the check below sees the pickup's sound alone.
    sounds();
    lumenkit::Mouse::state().left.current = 1; // held since before: no new click needed
    at(600, 600, {d});
    EXPECT_TRUE(dragging(d));
    EXPECT_EQ(Game::ui().active_dice, 1);
    EXPECT_EQ(Game::ui().selected_dice, std::static_pointer_cast<dyn::Reflected>(d));
    // This holds where the pointer was at the pickup, 600, not the die's own x of 500.
    EXPECT_EQ(d->startdraggingposition->x, 600);
    EXPECT_EQ(sounds(), std::vector<std::string>{"pickupdice"});
}

TEST_F(DiceDragTest, ADraggedDieFollowsThePointerInsideTheScreenAndLeavesItsCardDiagonally) {
    auto card = this->card("Rusty Sword");
    card->x = 100;
    card->y = 100;
    auto d = die(4, player);
    card->assigndice(d, 0);
    // Lets the die settle in its slot, so that sx and sy are its resting place.
    frames(60, {}, {d});
    ASSERT_EQ(d->assigned.lock(), card);
    const double sx = d->x, sy = d->y;
    at(sx + 10, sy + 10, {d}); // the pointer arrives first
    press();
    at(sx + 10, sy + 10, {d});
    ASSERT_TRUE(dragging(d));
    at(sx + 60, sy + 10, {d}); // sideways only: stays on the card and snaps back
    EXPECT_EQ(d->assigned.lock(), card);
    EXPECT_EQ(d->x, sx);
    // The die moves by the pointer's change since the previous frame, not since the grab: from
    // (60, 10) to (90, 40) is 30 on both axes. The 50 pixels undone by the snap back are not made
    // up.
    at(sx + 90, sy + 40, {d});
    EXPECT_TRUE(d->assigned.expired());
    EXPECT_EQ(d->x, sx + 30);
    EXPECT_EQ(d->y, sy + 30);
    // The position is clamped to 120 beyond the left and top edges and 120 short of the right and
    // bottom ones: x runs from -120 to 3720 and y from -120 to 2040.
    at(-2000, 9000, {d});
    EXPECT_EQ(d->x, -120);
    EXPECT_EQ(d->y, 2160 - 120);
    at(9000, -3000, {d});
    EXPECT_EQ(d->x, 3840 - 120);
    EXPECT_EQ(d->y, -120);
}

TEST_F(DiceDragTest, ABurningDieCostsItsOwnerOnceAndStopsBurning) {
    auto d = die(2, player);
    d->burnnow();
    at(100, 100, {d});
    d->draw();
    auto& graphic = displayobjects::DiceGraphic::of(*d);
    ASSERT_TRUE(graphic.burntext);
    EXPECT_EQ(graphic.burntext->textfield->get_text(), "Cost [heart]2");
    EXPECT_EQ(graphic.burntext->get_x(), 120);
    EXPECT_EQ(graphic.burntext->get_y(), 228);
    ASSERT_TRUE(graphic.overlayimage);
    press();
    at(100, 100, {d});
    ASSERT_TRUE(dragging(d));
    EXPECT_FALSE(graphic.burntext->textfield->attached) << "the label leaves with the fire";
    EXPECT_FALSE(d->burn);
    EXPECT_FALSE(d->showoverlayimage);
    EXPECT_EQ(sounds(), std::vector<std::string>{"pickupburningdice"});
    // The 2 announced on the label is what is taken, leaving 18.
    EXPECT_EQ(player->hp, 18) << "the fire burns its owner";
    // Puts the die down by clearing both its number and its object. The button is still held, so
    // the next frame picks it up again, now with the fire gone.
    Game::ui().active_dice = 0;
    Game::ui().active_diceobj.reset();
    d->blind = true;
    at(100, 100, {d});
    EXPECT_EQ(sounds(), std::vector<std::string>{"pickupblinddice"});
    EXPECT_EQ(player->hp, 18) << "picked up again, it costs nothing";
}

TEST_F(DiceDragTest, ALockedDieShakesOnAClickOnAnyTurnAndIsNeverPickedUp) {
    auto d = die(5, player);
    d->locked = true;
    states::Combat::state().turn = "monster";
    int shakes = 0;
    for (int i = 0; i < 20 && shakes == 0; ++i) { // a draw of 0 on both axes does not shake
        press();
        at(100, 100, {d});
        // Holds 0 or 1, so the ASSERT below asks whether a shake was seen, not how many there
        // were. The ten frames that follow let a shake die down before another press.
        shakes = d->shakex != 0 || d->shakey != 0;
        for (int f = 0; f < 10; ++f) at(100, 100, {d});
    }
    ASSERT_EQ(shakes, 1);
    EXPECT_EQ(sounds().back(), "_lock");
    press();
    at(100, 100, {d});
    sounds();
    // This click may also have drawn 0 on both axes, so the check that a second click is ignored
    // runs only while a shake is under way.
    if (d->shakex != 0 || d->shakey != 0) {
        press();
        at(100, 100, {d});
        EXPECT_TRUE(sounds().empty()) << "a shaking die takes no click";
    }
    for (int f = 0; f < 6; ++f) at(100, 100, {d});
    EXPECT_EQ(d->shakex, 0);
    EXPECT_EQ(d->shakey, 0);
    // On the player's own turn the lock is the one thing left that prevents the pickup.
    states::Combat::state().turn = "player";
    press();
    at(100, 100, {d});
    EXPECT_FALSE(dragging(d));
}

TEST_F(DiceDragTest, AKickOfTenAtZeroDegreesCarriesTheDieEightyTwoPixelsInEighteenFrames) {
    auto d = die(1, player);
    d->kick(0, 10);
    int moving = 0;
    double last = d->x;
    // One frame more than the 18 that move, to show that the die has come to rest.
    for (int i = 0; i < 19; ++i) {
        at(-1000, -1000, {d});
        if (d->x != last) ++moving;
        last = d->x;
    }
    EXPECT_EQ(moving, 18);
    EXPECT_NEAR(d->x, 82, 1);
    EXPECT_EQ(d->y, 0);
    EXPECT_FALSE(d->hasmotion);
    d->kick(90, 10);
    at(-1000, -1000, {d});
    EXPECT_GT(d->y, 0) << "90 degrees pushes down";
}

TEST_F(DiceDragTest, PickingUpLandsRunningFlightsAndEmptiesASpareSlot) {
    auto sword = card("Rusty Sword");
    auto d = die(6, player);
    sword->assigndice(d, 0, 0.5);
    ASSERT_TRUE(Dice::intween(dyn::Value::instance(d)));
    at(200, 200, {d});
    press();
    at(200, 200, {d});
    ASSERT_TRUE(dragging(d));
    EXPECT_FALSE(Dice::intween(dyn::Value::instance(d)));
    EXPECT_FALSE(d->inlerp) << "the flight's end ran";
    EXPECT_EQ(d->assigned.lock(), sword);
    // The pickup finishes the flight at once: the die sits at its slot's x plus the dice offset
    // and still belongs to the sword. An ordinary slot is not emptied by the pickup alone.
    EXPECT_EQ(d->x, sword->slotpositions[0]->x + Game::ui().dicexoffset);

    addtemplate("Spare Pocket", {DiceSlotType::SPARE1});
    auto pocket = card("Spare Pocket");
    auto spare = die(1, player);
    pocket->x = pocket->y = 1000;
    pocket->arrangeslots();
    // Both ends of the link are set by hand, which puts the die in the slot without a flight.
    pocket->assigneddice[0] = spare;
    spare->assigned = pocket;
    spare->assignedposition = 0;
    Game::ui().active_dice = 0;
    Game::ui().active_diceobj.reset();
    release();
    // Card position, way to the slot and 40 more to land on the die: x is 1304 and y is 1175.
    at(1000 + 264 + 40, 1000 + 135 + 40, {spare});
    press();
    at(1000 + 264 + 40, 1000 + 135 + 40, {spare});
    ASSERT_TRUE(dragging(spare));
    // Unlike the sword's slot, a spare slot lets go at the pickup: the die forgets the card, the
    // slot is empty and the card is ready.
    EXPECT_TRUE(spare->assigned.expired());
    EXPECT_FALSE(pocket->assigneddice[0]);
    EXPECT_TRUE(pocket->ready);
}

} // namespace
