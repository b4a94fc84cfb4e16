/*
 * Runs small card scripts on simulated fighters and checks the health, statuses, dice and score
 * they leave behind. run() loads the text into a sandbox of its own and executes it on one board,
 * snapshotted from `self` and `target` when first asked for. Effects therefore add up from one
 * run() to the next within a test. Changes to the real fighters count only if made before the
 * snapshot, so a test that varies them clears `b` to get a new one.
 */
#include "AIFixture.h"

#include "ai/AIScript.h"
#include "elements/templates/StatusTemplate.h"
#include "game/data/Gamedata.h"
#include "states/fight/Combat.h"

namespace {

class AIScriptWords : public AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        self = fighter("Frog", 20, {3});
        target = fighter("Hero", 20, {1, 2}, {card("A", ""), card("B", "")});
    }
    // Made on first use, so a test can still alter the real fighters beforehand; setting `b` to
    // null makes the next call take a new snapshot.
    ai::AIBoard& board() { return b ? *b : *(b = &snapshot(self, target)); }
    dyn::Value run(const std::string& text, std::int32_t total = 0) {
        auto s = Script::loadsimulation(text);
        // Keeps the loaded script alive until the test ends, so it outlasts the value returned to
        // the caller.
        sandboxes.push_back(s);
        // `total` is what a script reads as d, and the null card is what it reads as e.
        return Script::actionsimulate(*s, board().self, board().target, total, nullptr, board());
    }
    std::int32_t status(const ai::AIFighter& f, const char* name) {
        return f.getstatus(arena, std::string_view(name));
    }

    FighterPtr self, target;
    ai::AIBoard* b = nullptr;
    std::vector<std::shared_ptr<ai::AIScript>> sandboxes;
};

TEST_F(AIScriptWords, NegativeAttacksHealUpToTheMaximumWithoutThorns) {
    board().target.hp = 15;
    board().target.addstatus(arena, "thorns", 2);
    run("attack(-3);");
    EXPECT_EQ(board().target.hp, 18);
    // 18 + 30 stops at the maximum of 20. Self is still at 20 below, so neither heal set off the 2
    // thorns.
    run("attack(-30);");
    EXPECT_EQ(board().target.hp, 20);
    EXPECT_EQ(board().self.hp, 20);
    run("attack(0);"); // no damage, but thorns answer
    EXPECT_EQ(board().self.hp, 18);
}

TEST_F(AIScriptWords, KindsMeetInnateTraits) {
    // Each row takes 5 fire damage. From 20 health the strong fighter loses 3, the weak one 10,
    // the immune one none and the plain one 5; the absorbing one starts at 17 and is healed.
    struct Case {
        const char* innate;
        std::int32_t hp;
        std::int32_t thornshit; // self's loss to 1 thorn afterwards
    } cases[] = {{"strongfire", 17, 1},
                 {"weakfire", 10, 1},
                 {"immunefire", 20, 1},
                 {"absorbfire", 20, 1},
                 {"", 15, 1}};
    for (const Case& c : cases) {
        // The traits are read when the snapshot is taken, so each row needs a new board.
        b = nullptr;
        target->innate = {c.innate};
        board().target.addstatus(arena, "thorns", 1);
        // Lowered so that healing can be seen: from a full 20 it would look the same as immunity.
        // 17 + 5 is capped at 20.
        if (std::string(c.innate) == "absorbfire") board().target.hp = 17;
        run("attack(5, FIRE);");
        EXPECT_EQ(board().target.hp, c.hp) << c.innate;
        // Thorns answer even where the fire did no harm or healed, unlike an attack written with a
        // negative number.
        EXPECT_EQ(board().self.hp, 20 - c.thornshit) << c.innate;
    }
}

TEST_F(AIScriptWords, ThornsAndTheAlternateRule) {
    board().target.addstatus(arena, "thorns", 2);
    run("attack(4);");
    EXPECT_EQ(board().self.hp, 18);
    run("drain(5);");
    // the target loses 5, self gains 5 and loses twice 2
    EXPECT_EQ(board().target.hp, 20 - 4 - 5);
    // The order matters here: 18 + 5 is capped at 20, then two answers of 2 leave 16. Had both
    // answers come before the gain, self would end at 14 + 5 = 19.
    EXPECT_EQ(board().self.hp, 20 - 4);

    // Under the alternate rule self's own alternate thorns heal it instead.
    auto alt = elements::templates::StatusTemplate::alloc();
    alt->name = "alternate_thorns";
    Gamedata::state().statustemplates.push_back(alt);
    Rules::setalternate("thorns");
    ai::AIArena fresh;
    ai::AIBoard& again = fresh.board(fresh.newboard(ai::AIBoard{}));
    again.takesnapshot(fresh, *self, *target);
    // Below the maximum of 20, so the heal of 2 has room to show: 10 becomes 12.
    again.self.hp = 10;
    again.self.addstatus(fresh, "thorns", 2); // kept as alternate_thorns
    EXPECT_EQ(again.self.getstatus(fresh, "alternate_thorns"), 2);
    auto s = Script::loadsimulation("attack(4);");
    Script::actionsimulate(*s, again.self, again.target, 0, nullptr, again);
    EXPECT_EQ(again.self.hp, 12);
    Gamedata::state().statustemplates.clear();
}

TEST_F(AIScriptWords, BlocksUseReduceAndShield) {
    // Reduce is taken off first and the shield pays for what is left. In the first row 5 - 3
    // leaves 2, which a shield of 4 absorbs, keeping 2. In the last row reduce stops all 3, so the
    // shield of 2 is untouched.
    struct Case {
        std::int32_t damage, reduce, shield, through, shieldleft;
    } cases[] = {{5, 3, 4, 0, 2}, {5, 0, 5, 0, 0}, {5, 0, 3, 2, 0}, {3, 3, 2, 0, 2}};
    for (const Case& c : cases) {
        // A copy of the fighter, so blocks added for one row do not carry over to the next.
        ai::AIFighter t = board().target;
        if (c.reduce) t.addstatus(arena, ai::AIArena::REDUCE, c.reduce);
        t.addstatus(arena, ai::AIArena::SHIELD, c.shield);
        EXPECT_EQ(states::Combat::applyphysicalblock_simulation(arena, nullptr, t, c.damage),
                  c.through);
        EXPECT_EQ(t.getstatus(arena, ai::AIArena::SHIELD), c.shieldleft);
    }
    ai::AIFighter piercer = board().self;
    piercer.addstatus(arena, ai::AIArena::PIERCE, 1);
    ai::AIFighter t = board().target;
    t.addstatus(arena, ai::AIArena::SHIELD, 9);
    Rules::state().bonusdamage = 3;
    // The full 5 goes through a shield of 9, and the bonus damage of 3 set in the rules is not
    // added to it.
    EXPECT_EQ(states::Combat::applyphysicalblock_simulation(arena, &piercer, t, 5), 5);
}

TEST_F(AIScriptWords, StatusWords) {
    // What ALL amounts to depends on the status: the target has 20 health, two dice and two cards,
    // and ends with 20 poison, 2 fire and 2 shock. The two curse calls leave 1 between them, as an
    // amount of 0 adds nothing and a missing amount means 1.
    run("inflict(POISON, ALL); inflict(FIRE, ALL); inflict(SHOCK, ALL); inflict(CURSE, 0);"
        " inflict(CURSE); inflictself(SHIELD, d);",
        4);
    EXPECT_EQ(status(board().target, "poison"), 20);
    EXPECT_EQ(status(board().target, "fire"), 2);
    EXPECT_EQ(status(board().target, "shock"), 2);
    EXPECT_EQ(status(board().target, "curse"), 1);
    EXPECT_EQ(status(board().self, "shield"), 4);
    EXPECT_EQ(run("return getstatus(POISON) + getstatusself(SHIELD);").toInt(), 24);
    // Removing more than there is stops at 0, as with 5 off 2 fire. With no amount one is removed,
    // so the shield goes from 4 to 3.
    run("removestatus(POISON, 5); removestatus(FIRE, 5); removestatus(SHOCK, ALL); "
        "removestatusself(SHIELD);");
    EXPECT_EQ(status(board().target, "poison"), 15);
    EXPECT_EQ(status(board().target, "fire"), 0);
    EXPECT_EQ(status(board().target, "shock"), 0);
    EXPECT_EQ(status(board().self, "shield"), 3);
}

// A status the target's trait makes harmless scores nothing for the look-ahead, so the search
// does not spend its dice poisoning a fighter immune to poison; one it feels is kept.
TEST_F(AIScriptWords, AStatusATraitMakesHarmlessIsNotKept) {
    struct Case {
        const char* innate;
        std::int32_t poison;
    } cases[] = {
        {"immunepoison", 0}, {"absorbpoison", 0}, {"weakpoison", 3}, {"immunefire", 3}, {"", 3}};
    for (const Case& c : cases) {
        b = nullptr;
        target->innate = {c.innate};
        // This call also takes the new snapshot, after the trait was set, so the score is the one
        // from before the poison.
        const std::int32_t before = board().getscore();
        run("inflict(POISON, 3);");
        EXPECT_EQ(status(board().target, "poison"), c.poison) << c.innate;
        EXPECT_EQ(board().getscore() > before, c.poison > 0) << c.innate;
    }
}

TEST_F(AIScriptWords, GivenDiceSplitLargeTotals) {
    // Self starts with one die, so those from index 1 on are the ones given. Cutting `ndice` back
    // to 1 drops them, and the next call starts from the same pool.
    auto values = [&] {
        std::vector<std::int32_t> out;
        for (std::size_t i = 1; i < board().self.ndice; ++i)
            out.push_back(board().self.dicepool[i].basevalue);
        board().self.ndice = 1;
        return out;
    };
    // A total of 0 still gives a die, of value 1.
    run("givedice(0);");
    EXPECT_EQ(values(), std::vector<std::int32_t>{1});
    // A single number is split into sixes and a remainder, 13 into 6, 6 and 1. Values in a list,
    // as in the next call, are taken as they are, so the 9 stays one die.
    run("givedice(13);");
    EXPECT_EQ(values(), (std::vector<std::int32_t>{6, 6, 1}));
    run("givedice([2, 9]);");
    EXPECT_EQ(values(), (std::vector<std::int32_t>{2, 9}));
    EXPECT_FALSE(board().self.uncertain);
    // With no value the die is rolled at random, which is why the fighter becomes uncertain.
    run("givedice();");
    EXPECT_TRUE(board().self.uncertain);
    const auto v = values();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0] >= 1 && v[0] <= 6);
}

TEST_F(AIScriptWords, ChanceWordsMarkTheFighterUncertainButShuffleAndChanceDoNot) {
    run("shuffle([1, 2, 3]); chance(50);");
    EXPECT_FALSE(board().self.uncertain);
    for (const char* text : {"rand([1, 2]);", "pick([1, 2]);", "split(6);"}) {
        // Cleared before each word, so that a flag raised by one cannot pass for the work of the
        // next.
        board().self.uncertain = false;
        run(text);
        EXPECT_TRUE(board().self.uncertain) << text;
    }
    lumenkit::Random::set_seed(99);
    const auto a = run("return rand([1, 2, 3, 4, 5, 6, 7, 8]);").toInt();
    // Seeded again to show that rand and pick draw alike: the same seed gives the same element
    // from the same list.
    lumenkit::Random::set_seed(99);
    EXPECT_EQ(run("return pick([1, 2, 3, 4, 5, 6, 7, 8]);").toInt(), a);
}

TEST_F(AIScriptWords, UnsimulatedEffectsAreRewardedOrIgnored) {
    // The look-ahead has no simulation of these words and gives a score instead, 3000 for the
    // three together.
    run("jinx(CURSE); giveequipment(\"Sword\"); getjinx();");
    EXPECT_EQ(board().self.bonusscore, 3000);
    // The first four words change neither score nor health; bonus(-5) alone accounts for 3000
    // becoming 2995.
    run("sfx(\"x\"); screenshake(); flee(); monstercard_restart(); bonus(-5);");
    EXPECT_EQ(board().self.bonusscore, 2995);
    EXPECT_EQ(board().self.hp, 20);
    EXPECT_TRUE(run("return simulation;").truth());
}

TEST_F(AIScriptWords, ScriptsReadAndWriteTheSimulatedFightersByName) {
    run("self.hp = self.hp - 4; target.dicepool[1].basevalue = 6; bonus(e == null ? 7 : 0);");
    EXPECT_EQ(board().self.hp, 16);
    EXPECT_EQ(board().target.dicepool[1].basevalue, 6);
    EXPECT_EQ(board().self.bonusscore, 7);
    EXPECT_EQ(run("return target.equipment.length;").toInt(), 2);
    EXPECT_EQ(target->dicepool[1]->basevalue, 2); // the real die is untouched
}

TEST_F(AIScriptWords, AFailingScriptIsReportedOnceAndKeepsWhatItDid) {
    auto s = Script::loadsimulation("attack(2); nosuchword(1);");
    // The same loaded script runs three times. Each run deals its 2 damage before the unknown word
    // stops it, and nothing is rolled back, so the target goes from 20 to 14.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            Script::actionsimulate(*s, board().self, board().target, 0, nullptr, board()).isNull());
    EXPECT_EQ(board().target.hp, 14);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l == "Error executing action \"attack(2); nosuchword(1);\"";
                            }),
              1);
    EXPECT_TRUE(Script::state().error.has_value());
}

TEST_F(AIScriptWords, TheCharacterMechanicsAreOutOfReachOfTheLookAhead) {
    run("Deck.x = 1; Spellbook.y = 2; Gadget.z = Finale;");
    EXPECT_TRUE(run("return Deck.x;").isNull()); // each sandbox has its own
    // Reading a field that was not set gives null, but calling a method on such a name is an
    // error.
    run("Deck.draw(3);");
    EXPECT_TRUE(logged("Error executing action \"Deck.draw(3);\""));
}

} // namespace
