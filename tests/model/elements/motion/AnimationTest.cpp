/*
 * Queues commands and delays on an Animation, lets time pass and checks the die or card it was
 * applied to. Timing tests step the animation themselves through Game's deltatime; the effect
 * tests push it onto the target's own animation list, and frames() then drives it through the
 * target's update. Some effects go beyond the target: to the player's statuses, the sound log, the
 * screen or the active fighter's dice pool. Fades and falls run on as tweens after their command,
 * so those checks wait longer.
 */
#include "support/game/CardFixture.h"

#include <functional>

#include "elements/motion/Animation.h"
#include "elements/statuses/StatusEffect.h"
#include "game/config/BuildConfig.h"
#include "game/ui/Screen.h"
#include "states/fight/Combat.h"
#include "game/state/StageSize.h"

namespace {

using elements::Animation;
using elements::DiceSlotType;

// Animations on a die or a card of the shipped data, stepped by hand or through the
// target's own update on the fake clock.
class AnimationQueueTest : public CardFixture {
protected:
    // Ties the animation to the die but does not queue it there. A test either steps it by hand or
    // pushes it onto d->animation.
    std::shared_ptr<Animation> ondie(const Die& d) {
        auto a = std::make_shared<Animation>();
        a->applytodice(d);
        return a;
    }
    std::shared_ptr<Animation> oncard(const Card& c) {
        auto a = std::make_shared<Animation>();
        a->applytoequipment(c);
        return a;
    }
    // Steps of dt seconds until finished (at most 20): the step that saw the die's face
    // change and the step that reported finished.
    static std::pair<int, int> runsteps(Animation& a, const Die& d, double dt) {
        Game::state().deltatime = dt;
        a.start();
        const std::int32_t before = d->basevalue;
        int ran = 0, done = 0;
        for (int step = 1; step <= 20 && !done; ++step) {
            a.update();
            // Read after update() and before the finished check, so a command and the end falling
            // in the same step would both be reported with that step.
            if (!ran && d->basevalue != before) ran = step;
            if (a.finished) done = step;
        }
        return {ran, done};
    }
};

TEST_F(AnimationQueueTest, ACommandRunsOnceItsTimeIsReachedAndTheEndComesAStepLater) {
    struct Case {
        const char* what;
        double before, after; // delays around the command; -1: no command
        int ran, finished;
    } cases[] = {
        {"nothing at all", 0, -1, 0, 1},
        {"a command at once", 0, 0, 1, 2},
        {"a command after 0.25 s", 0.25, 0, 3, 4},
        {"a trailing delay of 0.25 s", 0, 0.25, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = die(4);
        auto a = ondie(d);
        if (c.after >= 0) {
            a->adddelay(c.before);
            a->addcommand("changetovalue", "", 2);
            a->adddelay(c.after);
        }
        EXPECT_EQ(runsteps(*a, d, 0.1), std::make_pair(c.ran, c.finished));
        EXPECT_FALSE(a->active);
    }
}

TEST_F(AnimationQueueTest, CommandsDueInOneStepRunInTheOrderTheyWereAdded) {
    // Both gaps fall inside the single step of 0.1 s, so both commands are due together. In order,
    // 1 becomes 5 and the nudge makes it 4; the other way round the nudge would leave 1 at 1 and
    // the die would end on 5.
    for (double gap : {0.0, 0.05}) {
        auto d = die(1);
        auto a = ondie(d);
        a->addcommand("changetovalue", "", 5);
        a->adddelay(gap);
        a->addcommand("nudge");
        Game::state().deltatime = 0.1;
        a->start();
        a->update();
        EXPECT_EQ(d->basevalue, 4) << gap << " s apart";
    }
}

TEST_F(AnimationQueueTest, ADelayKeepsTheSpeedOfTheMomentItWasAdded) {
    auto d = die(4);
    auto a = ondie(d);
    BuildConfig::state().speed = 5;
    // The delay is divided by the speed when it is added: 0.5 / 5 is 0.1 s, which steps of 0.05 s
    // reach at step 2. Setting the speed back to 1 afterwards must not stretch it to 0.5 s.
    a->adddelay(0.5);
    BuildConfig::state().speed = 1;
    a->addcommand("changetovalue", "", 2);
    EXPECT_EQ(runsteps(*a, d, 0.05).first, 2) << "0.1 s, not 0.5 s";
}

// The numbers a, b and c are handed to addcommand in that order, and their meaning depends on the
// command. A shake reads them as x and y, while alphaimage takes an x offset first and a duration
// third.
TEST_F(AnimationQueueTest, DieCommandsChangeTheDie) {
    struct Case {
        const char* command;
        const char* text;
        double a, b, c;
        double seconds; // time after the command before the check
        std::function<bool(const elements::Dice&)> holds;
    } cases[] = {
        {"flash", "", 0.3, 0, 0, 0, [](const auto& d) { return d.flash == 0.3; }},
        {"nudge", "", 0, 0, 0, 0, [](const auto& d) { return d.basevalue == 1; }},
        {"unlock", "", 0, 0, 0, 0, [](const auto& d) { return !d.frozen; }},
        {"applyvariable", "fire", 0, 0, 0, 0, [](const auto& d) { return d.burn; }},
        {"applyvariable", "alternate_fire", 0, 0, 0, 0,
         [](const auto& d) { return d.alternateburn; }},
        {"applyvariable", "lock", 0, 0, 0, 0, [](const auto& d) { return d.locked; }},
        {"applyvariable", "alternate_lock", 0, 0, 0, 0, [](const auto& d) { return d.priority; }},
        {"shake", "", 0, -4, 0, 0, [](const auto& d) { return d.shakex == 0 && d.shakey == -4; }},
        {"alphafadeout", "", 0, 0, 0, 0.3, [](const auto& d) { return d.dicealpha < 0.001; }},
        {"alphaimage", "glow", 10, 20, 0.2, 0,
         [](const auto& d) {
             return d.showoverlayimage && d.overlayimage == "glow" && d.overlayimage_alpha == 0.7 &&
                    d.overlayimage_xoff == 10;
         }},
        {"alphaimage", "glow", 10, 20, 0.2, 0.3, [](const auto& d) { return !d.showoverlayimage; }},
        {"destroy", "", 0, 0, 0, 0.35,
         [](const auto& d) { return d.consumed && d.y == StageSize::current().height + 100; }},
        {"blackout", "", 0, 0, 0, 0, [](const auto& d) { return d.basevalue == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.text + " " + std::to_string(c.seconds));
        auto d = die(1);
        // Starts frozen so that the unlock row has something to undo.
        d->frozen = true;
        auto a = ondie(d);
        a->addcommand(c.command, c.text, c.a, c.b, c.c);
        d->animation.push_back(a);
        // The first frame runs the command; the following ones give its tween time. For 0.3
        // seconds that is 18 more frames, and for 0 it is none.
        frames(1, {}, {d});
        frames(static_cast<int>(c.seconds * 60), {}, {d});
        EXPECT_TRUE(c.holds(*d));
    }
}

// Some commands share their names with those for dice but act differently here: blackout marks a
// card, while a nudge leaves it as it was. The fade is checked twice, right after the command and
// 0.3 s later, to show that it is gradual.
TEST_F(AnimationQueueTest, CardCommandsChangeTheCard) {
    struct Case {
        const char* command;
        const char* text;
        double a;
        double seconds;
        std::function<bool(const elements::Equipment&)> holds;
    } cases[] = {
        {"flash", "", 0.4, 0, [](const auto& c) { return c.flashtime > 0.3; }},
        {"blackout", "", 0, 0, [](const auto& c) { return c.blackedout; }},
        {"cursedimage", "on", 1, 0,
         [](const auto& c) { return c.cursedimage == 1 && c.useglitch; }},
        {"alphafadeout", "", 0, 0,
         [](const auto& c) { return c.equipalpha > 0.5; }}, // a fade, not a cut
        {"alphafadeout", "", 0, 0.3, [](const auto& c) { return c.equipalpha < 0.001; }},
        {"applyvariable", "shock", 0, 0,
         [](const auto& c) {
             return c.shockedsetting == 1 && c.shockedtype == DiceSlotType::NORMAL;
         }},
        {"nudge", "", 0, 0, [](const auto& c) { return !c.blackedout; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.command) + " " + k.text + " " + std::to_string(k.seconds));
        auto c = card("Rusty Sword");
        auto a = oncard(c);
        a->addcommand(k.command, k.text, k.a);
        c->animation.push_back(a);
        frames(1, {c});
        frames(static_cast<int>(k.seconds * 60), {c});
        EXPECT_TRUE(k.holds(*c));
    }
}

TEST_F(AnimationQueueTest, AnOpenedCardTakesOneOrTwoPlainSlotsByItsFirstSlot) {
    // Unlocking replaces the locked slot by plain ones, two for LOCKED5 and one for LOCKED3. The
    // list of assigned dice must get the same length, since it holds one place per slot.
    for (auto [kind, count] : {std::pair{DiceSlotType::LOCKED5, 2u}, {DiceSlotType::LOCKED3, 1u}}) {
        auto c = card("Rusty Sword");
        c->slots = {kind};
        auto a = oncard(c);
        a->addcommand("applyvariable", "unlock");
        c->animation.push_back(a);
        frames(1, {c});
        EXPECT_EQ(c->slots, std::vector<DiceSlotType>(count, DiceSlotType::NORMAL));
        EXPECT_EQ(c->assigneddice.size(), count);
    }
}

TEST_F(AnimationQueueTest, SoundsShakesAndStatusRemovalActWhateverTheTarget) {
    player->addstatus("poison", 2);
    auto d = die(3, monster);
    auto a = ondie(d);
    // Without delays between them, all three commands are due in the one frame run below.
    a->addcommand("removestatus", "poison");
    a->addcommand("soundevent", "_dicefreeze");
    a->addcommand("screenshake");
    d->animation.push_back(a);
    frames(1, {}, {d});
    EXPECT_FALSE(player->hasstatus("poison")) << "the player's, though the die is the enemy's";
    EXPECT_TRUE(soundlog.has("_dicefreeze"));
    EXPECT_GT(Screen::state().shaketime, 0);
}

TEST_F(AnimationQueueTest, ASplitDieBecomesTwoDiceOfTheActiveFighterSharingItsFace) {
    // The new dice go to the fighter whose turn it is, so the turn has to be set before the split.
    states::Combat::state().turn = "player";
    auto d = die(5, player);
    auto a = ondie(d);
    a->addcommand("splitdice");
    d->animation.push_back(a);
    const std::size_t before = player->dicepool.size();
    frames(1, {}, {d});
    EXPECT_EQ(player->dicepool.size(), before) << "the new dice come half a second later";
    frames(40, {}, {d});
    ASSERT_EQ(player->dicepool.size(), before + 2);
    // Only the sum is fixed: the two faces together make the old 5, however it was divided.
    EXPECT_EQ(player->dicepool[before]->basevalue + player->dicepool[before + 1]->basevalue, 5);
    EXPECT_TRUE(d->consumed);
}

TEST_F(AnimationQueueTest, ATargetGoneBeforeItsCommandsIsLeftAlone) {
    auto d = die(3);
    auto a = ondie(d);
    a->addcommand("destroy");
    a->adddelay(0.1);
    a->addcommand("changetovalue", "", 6);
    Game::state().deltatime = 1.0 / 60;
    a->start();
    a->update();
    // Lets the die go after destroy has run at the first update and before changetovalue is due at
    // 0.1 s. The animation must cope with a target that is no longer there.
    d.reset();
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // No die is left to step the animation, so the test goes on calling update itself. Thirty
        // steps of 1/60 s are half a second, well past the last command.
        a->update();
    }
    EXPECT_TRUE(a->finished);
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u) << "the fall ended with its die";
}

} // namespace
