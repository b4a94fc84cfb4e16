/*
 * Follows a jinx from a status on its bearer to a card that plays out and runs its script.
 * countdownjinxes lowers each jinx status by one and moves those that reach zero into the shared
 * JinxApply state. executejinxes is then called once a frame to step that queue through its named
 * states until it returns true, while drawjinxes shows the card and the passing frames move its
 * slides. Most tests drive these calls by hand; one lets a real fight make them.
 */
#include <memory>
#include <tuple>

#include "displayobjects/cards/JinxPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/Reflect.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/JinxApply.h"
#include "game/ui/Screen.h"
#include "support/game/FightFixture.h"
#include "game/state/StageSize.h"

namespace {

using elements::Fighter;
using elements::JinxApply;

class Jinxes : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Frog");
    }
    // Steps the play-out a frame at a time, as the turn sequence does; the frames it took.
    int playout(int limit = 600) {
        // Asks whether the play-out is over before drawing or advancing, so an empty queue answers
        // 1 without a frame passing.
        for (int i = 1; i <= limit; ++i) {
            if (JinxApply::executejinxes()) return i;
            JinxApply::drawjinxes();
            frames(1);
        }
        // Marks a play-out that didn't finish within the limit; it also fails the callers' "more
        // than 60" checks.
        return -1;
    }
    static std::string state() { return JinxApply::state().jinxstate; }
    FighterPtr player, monster;
};

// The first countdown takes 2 to 1 and rewrites the description to match; the second reaches zero,
// which removes the status and queues the jinx.
TEST_F(Jinxes, ACountdownOfTwoFiresAtTheSecondTurnStart) {
    player->addjinx("Doom", "lose 5 health", "Lose 5", "target.hp = target.hp - 5;",
                    dyn::Value::instance(monster), 2);
    JinxApply::countdownjinxes(*player);
    auto s = player->getstatus("jinx_1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->value, 1);
    EXPECT_EQ(s->get_displayvalue(), 1);
    EXPECT_EQ(s->description, std::vector<std::string>{"In 1 turn[;] lose 5 health."});
    EXPECT_TRUE(JinxApply::state().jinxes.empty());
    EXPECT_EQ(state(), "start");
    EXPECT_EQ(playout(), 1); // nothing fired: over at once
    EXPECT_EQ(state(), "end");

    JinxApply::countdownjinxes(*player);
    EXPECT_FALSE(player->isjinxed());
    ASSERT_EQ(JinxApply::state().jinxes.size(), 1u);
    auto j = JinxApply::state().jinxes.front();
    EXPECT_EQ(j->toString(), "[Doom: Lose 5]");
    EXPECT_EQ(j->target.lock(), player);
    EXPECT_EQ(j->caster.lock(), monster);
    // Read after the countdown, so the loss of 5 is shown to come from the play-out and not from
    // the queueing.
    const std::int32_t hp = player->hp;
    // One card takes about 75 frames: 0.5 s in, a pause of 0.25 s and 0.5 s out.
    EXPECT_GT(playout(), 60);
    EXPECT_EQ(player->hp, hp - 5);
    ASSERT_TRUE(j->jinxpanel) << "its card was shown";
    EXPECT_EQ(j->jinxpanel->titletext->get_text(), "Doom");
    EXPECT_FALSE(j->jinxpanel->created) << "and taken away";
    EXPECT_TRUE(JinxApply::state().jinxes.empty());
}

TEST_F(Jinxes, ThePlayersCardRisesFromBelowAndTheMonstersDropsFromAbove) {
    struct Case {
        const char* name;
        bool onplayer;
        // home is the height off the screen where the card starts and ends; shown is the height
        // where it pauses.
        double x, home, shown;
    };
    for (Case c : {Case{"player", true, 408, StageSize::current().height + 20.0,
                        StageSize::current().heightmid * 1.5 - 360},
                   Case{"monster", false, StageSize::current().width - 1200.0, -480,
                        StageSize::current().heightmid * 0.5}}) {
        SCOPED_TRACE(c.name);
        FighterPtr f = c.onplayer ? player : monster;
        // Empty text and script leave just the card's movement to test. Each pass empties the
        // queue at its end, so front() is the current fighter's jinx.
        f->addjinx("Doom", "", "", "", {}, 1);
        JinxApply::countdownjinxes(*f);
        auto j = JinxApply::state().jinxes.front();
        EXPECT_FALSE(JinxApply::executejinxes());
        EXPECT_EQ(state(), "draw");
        EXPECT_EQ(j->x, c.x);
        EXPECT_EQ(j->y, c.home);
        frames(30); // the first slide, 0.5 s
        EXPECT_NEAR(j->y, c.shown, 1e-6);
        JinxApply::drawjinxes();
        ASSERT_TRUE(j->jinxpanel);
        EXPECT_EQ(j->jinxpanel->panelimage->x, c.x);
        frames(45); // a pause of 0.25 s and the slide back
        EXPECT_NEAR(j->y, c.home, 1e-6);
        EXPECT_EQ(state(), "checknext");
        EXPECT_TRUE(JinxApply::executejinxes());
    }
}

TEST_F(Jinxes, JinxesFiringTogetherShowOneAfterTheOther) {
    player->addjinx("One", "", "", "target.hp = target.hp - 1;", {}, 1);
    player->addjinx("Two", "", "", "target.hp = target.hp - 2;", {}, 1);
    player->addjinx("Later", "", "", "", {}, 2);
    JinxApply::countdownjinxes(*player);
    ASSERT_EQ(JinxApply::state().jinxes.size(), 2u);
    EXPECT_EQ(player->status.size(), 1u);
    // Held from the start, because its place in the queue shifts once the first jinx is dropped.
    auto second = JinxApply::state().jinxes[1];
    const std::int32_t hp = player->hp;
    EXPECT_FALSE(JinxApply::executejinxes());
    // The 75 frames of the first card and one to spare; the second jinx's script must not have run
    // yet.
    frames(76);
    EXPECT_EQ(player->hp, hp - 1);
    EXPECT_FALSE(JinxApply::executejinxes()); // the first goes, the second is next
    EXPECT_EQ(state(), "start_withdelay");
    EXPECT_FALSE(JinxApply::executejinxes());
    // 14 frames are about 0.233 s, just short of the delay, so the second card must still be at
    // its starting height.
    frames(14); // still within its delay of 0.25 s
    EXPECT_EQ(second->y, StageSize::current().height + 20);
    EXPECT_GT(playout(), 60);
    EXPECT_EQ(player->hp, hp - 3);
}

// Had the second script run, the health would read 50. The play-out stops at the first card
// instead, and the queue keeps the other until reset.
TEST_F(Jinxes, AJinxThatFellsItsTargetEndsThePlayOut) {
    player->addjinx("End", "", "", "target.hp = 0;", {}, 1);
    player->addjinx("Unseen", "", "", "target.hp = 50;", {}, 1);
    JinxApply::countdownjinxes(*player);
    EXPECT_GT(playout(), 60);
    EXPECT_EQ(player->hp, 0);
    EXPECT_EQ(JinxApply::state().jinxes.size(), 1u); // left unseen until the next reset
    JinxApply::drawjinxes();
    EXPECT_FALSE(JinxApply::state().jinxes.front()->jinxpanel) << "and never drawn";
    JinxApply::reset();
    EXPECT_TRUE(JinxApply::state().jinxes.empty());
    EXPECT_EQ(state(), "end");
}

// Firing needs a count of exactly zero after the step down. A jinx laid with 0 goes to -1, -2 and
// -3 and stays on its bearer as a status.
TEST_F(Jinxes, ACountdownThatMissesZeroNeverFires) {
    player->addjinx("Never", "", "", "", {}, 0);
    for (int turn = 0; turn < 3; ++turn) JinxApply::countdownjinxes(*player);
    EXPECT_TRUE(JinxApply::state().jinxes.empty());
    EXPECT_EQ(player->status.front()->value, -3);
}

TEST_F(Jinxes, AJinxLaidOnThePlayerFiresInItsTurnBeforeTheRoll) {
    begin(player, monster);
    player->addjinx("Doom", "", "", "target.hp = 3;", {}, 1);
    // Allows up to 3600 frames for the fight to reach the player's turn, and stops as soon as the
    // script has set the health to 3.
    for (int i = 0; i < 60 * 60 && player->hp != 3; ++i) frames(1);
    EXPECT_EQ(player->hp, 3);
    const std::string trace = tracetext();
    EXPECT_NE(trace.find("playerturn: activatejinx"), std::string::npos) << trace;
    EXPECT_NE(trace.find("playerturn: animatejinx"), std::string::npos) << trace;
}

// Each fighter laying a jinx on the other, its undo snapshots and the fired jinx all name the
// caster; none of them may keep it alive, or the two fighters hold each other for ever.
TEST_F(Jinxes, FightersJinxingEachOtherAreFreedOnceDropped) {
    player->addjinx("Doom", "", "", "", dyn::Value::instance(monster), 1);
    monster->addjinx("Hex", "", "", "", dyn::Value::instance(player), 2);
    player->saveturnhistory("start");
    monster->saveturnhistory("start");
    // The player's count of 1 fires and the monster's 2 doesn't, so a queued jinx and a waiting
    // status both name a caster when the fighters are dropped.
    JinxApply::countdownjinxes(*player);
    ASSERT_EQ(JinxApply::state().jinxes.size(), 1u);
    EXPECT_EQ(JinxApply::state().jinxes.front()->caster.lock(), monster);
    // Keeps the status itself alive after its bearer is gone, so its caster can still be read at
    // the end.
    const dyn::Value hex = dyn::Value::instance(monster->status.front());
    EXPECT_EQ(dyn::Reflect::get(hex, "jinxcastby").instancePtr(), player);
    // A value that isn't a fighter clears the caster. The player is put back afterwards, so the
    // final null can come only from the player having been freed.
    dyn::Reflect::set(hex, "jinxcastby", dyn::Value("not a fighter"));
    EXPECT_TRUE(dyn::Reflect::get(hex, "jinxcastby").isNull());
    dyn::Reflect::set(hex, "jinxcastby", dyn::Value::instance(player));

    const std::weak_ptr<Fighter> p = player, m = monster;
    // The game holds both fighters as well; they can't expire until these references and the
    // fixture's own are let go.
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    player.reset();
    monster.reset();
    EXPECT_TRUE(p.expired());
    EXPECT_TRUE(m.expired());
    EXPECT_TRUE(JinxApply::state().jinxes.front()->caster.expired());
    EXPECT_TRUE(dyn::Reflect::get(hex, "jinxcastby").isNull());
}

} // namespace
