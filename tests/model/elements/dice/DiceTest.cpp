/*
 * Checks a die without the mouse: its value and text, rolls, consumption, status animations,
 * overlays and the way they end. A test starts an effect and steps time with frames(). Tweens
 * advance on every such frame, but a die's queued animations and overlay need the die passed in
 * the list. Many effects wait or run for a set time, so the frame counts between checks are part
 * of what is tested. Dice rules, the tutorial and the front-end hooks are shared state outside the
 * die.
 */
#include "support/game/CardFixture.h"

#include <algorithm>

#include "displayobjects/cards/DiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/Reflect.h"
#include "game/app/ScreenHooks.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/FrontEndHooks.h"
#include "game/state/StageSize.h"

namespace {

using elements::Dice;

class DiceTest : public CardFixture {};

TEST_F(DiceTest, ANewDieIsAnAvailableWhiteOne) {
    auto d = std::make_shared<Dice>(10, 20);
    EXPECT_EQ(d->get_value(), 1);
    EXPECT_TRUE(d->available());
    EXPECT_TRUE(d->canbedragged);
    EXPECT_EQ(d->dicealpha, 1.0);
    EXPECT_EQ(d->dicecol, 0xFFFFFF);
    EXPECT_EQ(d->targetx, 10);
    // The value is base plus modifier, 5 + 3 = 8, but the text below shows the base value 5.
    d->basevalue = 5;
    d->modifier = 3;
    EXPECT_EQ(d->get_value(), 8);
    d->burn = d->locked = true;
    EXPECT_EQ(d->toString(), "5!lock");
    // The die holds its card weakly, so this local pointer must live on for the die to count as
    // assigned; the brackets in the text mark that.
    auto card = std::make_shared<elements::Equipment>();
    d->assigned = card;
    EXPECT_EQ(d->toString(), "(5)!lock");
    EXPECT_FALSE(d->available());
}

TEST_F(DiceTest, ByNameTheValueIsAPropertyAndTheFieldsAreReachable) {
    dyn::Value v = dyn::Reflect::create("elements.Dice", {{dyn::Value(3.0), dyn::Value(4.0)}});
    dyn::Reflect::set(v, "basevalue", dyn::Value(4));
    // "value" is computed from the base value, hence the property access; "y" is read as a plain
    // field.
    EXPECT_EQ(dyn::Reflect::get(v, "value", dyn::Access::Property).toInt(), 4);
    EXPECT_EQ(dyn::Reflect::get(v, "y").toFloat(), 4.0);
}

TEST_F(DiceTest, RollsFollowTheRangeRulesEnemyRuleFirst) {
    // Entries outside a die's faces are clamped: 7 becomes 6 and 0 becomes 1, the two results
    // accepted below.
    Rules::enemydicerange({7, 0});
    for (int i = 0; i < 20; ++i) {
        auto d = die(1);
        d->roll(monster);
        EXPECT_TRUE(d->basevalue == 6 || d->basevalue == 1) << d->basevalue;
    }
    Rules::playerdicerange({3});
    // With the range {3} in force each roll would be a 3, so a single other face shows that it was
    // passed over.
    bool other = false;
    for (int i = 0; i < 40; ++i) {
        auto d = die(1);
        d->roll(player);
        other = other || d->basevalue != 3;
    }
    EXPECT_TRUE(other); // the player list is not read while the enemy rule is on
}

TEST_F(DiceTest, ConsumingIsFinalAndFadesOnce) {
    auto d = die(4);
    d->consumedice();
    // The second call must not start another fade, which is why one running tween is expected.
    d->consumedice();
    EXPECT_TRUE(d->consumed);
    EXPECT_TRUE(Dice::intween(dyn::Value::instance(d)));
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 1u);
    // After 8 frames the fade is still under way and after 16 it is over. The very fast form
    // starts at 0.8 and is done within 4.
    frames(8);
    EXPECT_GT(d->dicealpha, 0);
    frames(8);
    EXPECT_EQ(d->dicealpha, 0);
    EXPECT_FALSE(Game::intween(dyn::Value::instance(d)));
    auto fast = die(2);
    fast->veryfastconsumedice();
    EXPECT_EQ(fast->dicealpha, 0.8);
    frames(4);
    EXPECT_EQ(fast->dicealpha, 0);
}

TEST_F(DiceTest, TheOverlayDropTakesTheBurnOnlyWhenShown) {
    auto shown = die(4), hidden = die(4);
    shown->burnnow();
    // Sets the flag without burnnow(), so no overlay is shown, and consumenow() then leaves the
    // burn in place.
    hidden->burn = true;
    shown->consumenow();
    hidden->consumenow();
    EXPECT_FALSE(shown->burn);
    EXPECT_TRUE(hidden->burn);
    auto consumed = die(1);
    consumed->consumenow();
    // Being consumed does not keep a die from being set alight: both the flag and the overlay come
    // on.
    consumed->burnnow();
    EXPECT_TRUE(consumed->burn && consumed->showoverlayimage);
}

TEST_F(DiceTest, RemovingWaitsFliesBelowAndConsumes) {
    auto d = die(3);
    d->y = 500;
    d->removedice(-300000, 1.0);
    // The wait of 1.0 lasts these 60 frames, during which the die stays put. The flight and the
    // fade are over within the next 31.
    frames(60);
    EXPECT_EQ(d->y, 500);
    frames(31);
    EXPECT_EQ(d->y, StageSize::current().height + 240);
    EXPECT_TRUE(d->consumed);
    EXPECT_EQ(d->dicealpha, 0);
}

TEST_F(DiceTest, IceWaitsThenTurnsTheDieToOneAndSpendsTheOwnersIce) {
    player->give("ice", 2);
    auto d = die(5, player);
    d->frozen = true;
    d->animate("ice", 0.5);
    // A wait of 0.5 is 30 frames: after 29 nothing is heard, and by 31 the sound and overlay have
    // started while the face is still 5. The face, the owner's ice and the frozen flag change
    // together a few frames later.
    frames(29, {}, {d});
    EXPECT_TRUE(sounds().empty());
    frames(2, {}, {d});
    EXPECT_EQ(sounds(), (std::vector<std::string>{"_dicefreeze"}));
    EXPECT_EQ(d->basevalue, 5);
    EXPECT_EQ(d->overlayimage, "ice");
    frames(5, {}, {d});
    EXPECT_EQ(d->basevalue, 1);
    EXPECT_EQ(player->status("ice"), 1);
    EXPECT_FALSE(d->frozen);
    frames(2, {}, {d});
    EXPECT_TRUE(d->animation.empty());
}

TEST_F(DiceTest, StatusAnimationsApplyTheirFlags) {
    // "alternate_lock" sets priority, not locked, although it plays the same sound as "lock".
    const std::pair<const char*, bool Dice::*> cases[] = {{"fire", &Dice::burn},
                                                          {"alternate_fire", &Dice::alternateburn},
                                                          {"lock", &Dice::locked},
                                                          {"alternate_lock", &Dice::priority}};
    for (auto [name, flag] : cases) {
        auto d = die(3);
        d->animate(name);
        frames(2, {}, {d});
        EXPECT_TRUE((*d).*flag) << name;
    }
    auto gone = die(3);
    gone->animate("disappear");
    // An unknown name is queued like the others; it adds no sound to the list below.
    gone->animate("unknown");
    EXPECT_EQ(gone->animation.size(), 2u);
    frames(1, {}, {gone});
    EXPECT_TRUE(gone->consumed);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"_diceburn", "_diceburn", "_lock", "_lock",
                                                  "vanish_applied_to_dice"}));
}

// A die that vanishes asks the front end for smoke: installed, a cross of four puffs in the
// tutorial's overlay; unset, nothing.
TEST_F(DiceTest, AVanishingDieSmokesInTheTutorialsOverlayThroughTheFrontEnd) {
    for (const bool installed : {true, false}) {
        // Clears the puffs of the previous pass, which would otherwise be counted again.
        Tutorial::state().reset();
        if (!installed) FrontEndHooks::current().showfastsmoke = nullptr;
        auto gone = die(3);
        gone->animate("disappear");
        frames(1, {}, {gone});
        ASSERT_TRUE(gone->consumed);
        const auto& boxes = Tutorial::state().textboxes;
        const auto puffs = std::count_if(boxes.begin(), boxes.end(), [](const auto& box) {
            return box->contents == std::vector<std::string>{"fastsmoke"};
        });
        EXPECT_EQ(puffs, installed ? 4 : 0) << installed;
    }
    Tutorial::state().reset();
    // The hook was removed for the whole program, so it is installed again for the tests that
    // follow.
    screenhooks::installFrontEnd();
}

TEST_F(DiceTest, OverlayFramesLoopOverTheirKindOrRunOnceAndEnd) {
    auto burning = die(3);
    burning->burnnow();
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        frames(1, {}, {burning});
        seen.push_back(burning->overlayimage_frame);
    }
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 17) << "fire has 18 frames";
    // One overlay frame can last several updates. The search therefore goes to the first 17, skips
    // its repeats and expects the next different value to be 0, the start of the loop.
    const auto last = std::find(seen.begin(), seen.end(), 17);
    ASSERT_NE(last, seen.end());
    EXPECT_EQ(*std::find_if(last, seen.end(), [](int f) { return f != 17; }), 0);
    EXPECT_TRUE(burning->showoverlayimage);
    EXPECT_TRUE(burning->burn);

    // The ice overlay plays its 27 frames once, one a frame, then leaves the screen.
    auto frozen = die(3);
    frozen->animate("robotfrozen");
    // Frames count from 0, so 27 updates end on frame 26, still shown; one more update hides the
    // overlay.
    frames(27, {}, {frozen});
    EXPECT_TRUE(frozen->showoverlayimage);
    EXPECT_EQ(frozen->overlayimage_frame, 26);
    auto& graphic = displayobjects::DiceGraphic::of(*frozen);
    EXPECT_EQ(graphic.overlayframes(), 27);
    frozen->draw();
    EXPECT_EQ(graphic.overlayimage->get_frame(), 26) << "the die draws the overlay's frame";
    frames(1, {}, {frozen});
    EXPECT_FALSE(frozen->showoverlayimage);
}

TEST_F(DiceTest, AnOverlaySwitchedOnByNameWithoutFramesRestsOrEnds) {
    for (bool repeat : {true, false}) {
        auto d = die(2);
        dyn::Value v = dyn::Value::instance(d);
        dyn::Reflect::set(v, "showoverlayimage", dyn::Value(true));
        // 0.01 is shorter than a sixtieth of a second, so a step is due on each update. With no
        // frames to run through, a repeating overlay stays at 0 and visible, while the other moves
        // to 1 and is switched off.
        dyn::Reflect::set(v, "overlayimage_animate", dyn::Value(0.01));
        dyn::Reflect::set(v, "overlayimage_repeat", dyn::Value(repeat));
        frames(5, {}, {d});
        EXPECT_EQ(d->overlayimage_frame, repeat ? 0 : 1);
        EXPECT_EQ(d->showoverlayimage, repeat);
    }
}

TEST_F(DiceTest, ADieWhoseOwnerIsGonePlaysOutWithoutIt) {
    auto owner = fighter("Gone");
    owner->give("ice", 2);
    auto d = die(4, owner);
    d->burnnow();
    d->animate("ice");
    d->removedice(1, 0.2);
    // The die does not keep its owner alive, so the ice and the removal, both already started,
    // must finish with no fighter to charge.
    owner.reset();
    frames(60, {}, {d});
    EXPECT_TRUE(d->owner.expired());
    EXPECT_TRUE(d->consumed);
    EXPECT_EQ(d->basevalue, 1) << "the die's own part of the effect still lands";
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

TEST_F(DiceTest, AShakeOnlyMovesTheAxesItNamesAndOutlivesNoDie) {
    auto d = die(3);
    d->animate("flashshake");
    frames(1, {}, {d});
    EXPECT_EQ(d->shakex, 0);
    EXPECT_LT(d->shakey, 0);
    // Drops the die in the middle of its shake. The frames after that must run without it and
    // leave no tween behind.
    d.reset();
    frames(10);
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

TEST_F(DiceTest, RerollClampsTheNewFace) {
    // Faces are held to 1 to 6: 0 and -3 become 1, 9 becomes 6 and 4 stays. After 61 frames the
    // die is also back at its starting height.
    for (auto [face, want] : {std::pair{0, 1}, {-3, 1}, {9, 6}, {4, 4}}) {
        auto d = die(2);
        d->animatereroll(face, 0, 0);
        frames(61);
        EXPECT_EQ(d->basevalue, want);
        EXPECT_EQ(d->y, 0);
    }
}

} // namespace
