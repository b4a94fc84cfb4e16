/*
 * Runs short attack and heal scripts between two fixed fighters and checks the health, shake,
 * particles and motions that follow. Tests ready the fighters through fresh(), pass text to run(),
 * which binds the words onto a RollmireScript and executes it, then compare the fighters and the
 * shared state of Particles, Script and Screen with expected values. That state outlives a single
 * run, so it is reset between cases; otherwise one case's shake or error would count for the next.
 * TheDamagePipeline holds the arithmetic as a table, and the later tests cover display, motion,
 * card credit and failure.
 */
#include <map>
#include "lumenkit/Col.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "elements/script/RollmireScript.h"
#include "game/art/Particles.h"
#include "game/ui/Screen.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "support/game/FightFixture.h"

namespace {

using elements::RollmireScript;
using V = dyn::Value;
using Statuses = std::vector<std::pair<const char*, int>>;

// Card scripts that deal damage and heal, run as text on a script object between two
// fighters of our data: self is the Frog (10 hit points), target the Gardener (12).
class RollmireScriptAttacks : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        fresh();
    }
    void TearDown() override {
        reset();
        FightFixture::TearDown();
    }
    // New fighters, rules and records for the next case.
    void fresh() {
        // The rules are reset here and not in reset(), so fresh(int) keeps a test's rules while
        // this overload drops them; a case must set its bonus or alternate rule after calling it.
        reset();
        Rules::reset();
        me = elements::Fighter::make("Frog");
        foe = elements::Fighter::make("Gardener");
        // The cases' numbers, whatever health the table gives either fighter.
        me->maxhp = me->hp = 10;
        foe->maxhp = foe->hp = 12;
    }
    static void reset() {
        Particles::state().reset();
        Script::state().reset();
        Screen::state().shaketime = 0;
    }

    // Runs the text with the attack words, self, target and ALL bound; the words reach the
    // object by a weak link so the object and its interpreter do not hold each other.
    V run(const std::string& text, const std::shared_ptr<elements::Equipment>& card = nullptr) {
        auto s = std::make_shared<RollmireScript>(text);
        s->self = me;
        s->target = foe;
        s->underlyingequipment = card;
        std::weak_ptr<RollmireScript> weak = s;
        // Each word becomes a host function that finds the method of the same name by reflection
        // on the script object. The words are called with differing numbers of arguments, so they
        // are registered with -1 rather than a fixed count. Capturing name as a bare pointer works
        // because it points at a string literal, which lives as long as the program.
        for (const char* name : {"attack", "pierceattack", "attackself", "pierceattackself",
                                 "drain", "internalattack", "internalheal"})
            s->set(name, dyn::HostFunction::make(name, -1, [weak, name](std::span<const V> args) {
                       return dyn::Reflect::callMethod(V::instance(weak.lock()), name, args);
                   }));
        s->set("self", V::instance(me));
        s->set("target", V::instance(foe));
        s->set("ALL", V("all"));
        return s->execute();
    }
    // What the fighters show: who is tinted (and shakes), the hopping texts in order, then
    // the symbols flying off with their count.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& f : {foe, me})
            if (f->tinttime > 0)
                out.push_back(f->name + " tint" + (f->shaketime > 0 ? " shake" : ""));
        auto& p = Particles::state();
        if (!p.enabled) return out;
        for (int i = 0; i < p.texthoppool->totalinuse; ++i)
            out.push_back(p.texthoppool->objlist[static_cast<std::size_t>(i)]->txt);
        // Equal symbols are merged into one count, and the map sorts them by text, so the result
        // does not depend on their order in the pool.
        std::map<std::string, int> symbols;
        for (int i = 0; i < p.pool->totalinuse; ++i)
            ++symbols[p.pool->objlist[static_cast<std::size_t>(i)]->txt];
        for (const auto& [symbol, n] : symbols) out.push_back(symbol + " x" + std::to_string(n));
        return out;
    }
    // Unlike the overload without arguments, this keeps the same two fighters, with the target's
    // health, traits and statuses, and clears the shown effects and the script state. A test that
    // uses it several times must set anything else it relies on.
    void fresh(int myhp) {
        reset();
        me->tinttime = me->shaketime = foe->tinttime = foe->shaketime = 0;
        me->hp = myhp;
    }
    static bool shook() { return Screen::state().shaketime > 0; }

    FighterPtr me, foe;
};

// The trait for the damage type acts before the blocking statuses. For fire 5 against strongfire
// with shield 2, halving gives 3 and the shield leaves 1, so 12 becomes 11; taking the shield
// first would leave 3, halved to 2, and end at 10. Absorbing also waits for the block: 6 less a
// shield of 4 heals 2, so 8 becomes 10. Thorns answer even when nothing got through.
TEST_F(RollmireScriptAttacks, TheDamagePipeline) {
    struct Case {
        const char* what;
        const char* script;
        Statuses mine, theirs;
        std::vector<std::string> traits; // the target's
        int myhp, theirhp;               // before
        // Written to Rules::bonusdamage for the case. A bonus of 2 turns "all", which reads as 0,
        // into a hit of 2, while pierceattack(4) still deals 4.
        int bonus;
        int myafter, theirafter;
        // Expected for a hit that the shield stops or the target absorbs, but not for immunity
        // without thorns, for heals, or for a drain stopped by the shield.
        bool shake;
    };
    // clang-format off
    const Case cases[] = {
        {"a plain hit", "attack(4);", {}, {}, {}, 10, 12, 0, 10, 8, true},
        {"a hit the shield takes", "attack(3);", {}, {{"shield", 5}}, {}, 10, 12, 0, 10, 12, true},
        {"thorns answer a blocked hit", "attack(3);",
         {}, {{"shield", 5}, {"thorns", 2}}, {}, 10, 12, 0, 8, 12, true},
        {"negative damage heals the target", "attack(-4);",
         {}, {{"thorns", 2}}, {}, 10, 6, 0, 10, 10, false},
        {"negative damage to self heals self", "attackself(-4);",
         {}, {}, {}, 5, 12, 0, 9, 12, false},
        {"strong halves rounding up", "attack(5, \"fire\");",
         {}, {}, {"strongfire"}, 10, 12, 0, 10, 9, true},
        {"strong before the shield", "attack(5, \"fire\");",
         {}, {{"shield", 2}}, {"strongfire"}, 10, 12, 0, 10, 11, true},
        {"weak doubles, any case of type", "attack(5, \"Fire\");",
         {}, {}, {"weakfire"}, 10, 12, 0, 10, 2, true},
        {"immune: nothing, no shake", "attack(5, \"fire\");",
         {}, {}, {"immunefire"}, 10, 12, 0, 10, 12, false},
        {"immune still answers with thorns", "attack(5, \"fire\");",
         {}, {{"thorns", 2}}, {"immunefire"}, 10, 12, 0, 8, 12, true},
        {"absorbed up to the maximum", "attack(6, \"fire\");",
         {}, {}, {"absorbfire"}, 10, 8, 0, 10, 12, true},
        {"absorbed after the block", "attack(6, \"fire\");",
         {}, {{"shield", 4}}, {"absorbfire"}, 10, 8, 0, 10, 10, true},
        {"a trait of another type does nothing", "attack(5, \"ice\");",
         {}, {}, {"strongfire"}, 10, 12, 0, 10, 7, true},
        {"pierce skips every block and the bonus", "pierceattack(4);",
         {}, {{"shield", 5}, {"reduce", 2}, {"alternate_weaken", 3}}, {}, 10, 12, 2, 10, 8, true},
        {"thorns strike once, not back again", "attack(4);",
         {{"thorns", 1}}, {{"thorns", 2}}, {}, 10, 12, 0, 8, 8, true},
        {"own thorns after attackself", "attackself(3);",
         {{"thorns", 2}}, {}, {}, 10, 12, 0, 5, 12, true},
        {"drain heals by what passed", "drain(4);", {}, {}, {}, 5, 12, 0, 9, 8, true},
        {"drain heals up to the maximum", "drain(4);", {}, {}, {}, 9, 12, 0, 10, 8, true},
        {"drain stopped by the shield", "drain(4);",
         {}, {{"shield", 5}}, {}, 5, 12, 0, 5, 12, false},
        {"drain's answer sets off the drainer's thorns", "drain(4);",
         {{"thorns", 1}}, {{"thorns", 2}}, {}, 5, 12, 0, 6, 8, true},
        {"\"all\" reads as no damage", "attack(ALL);",
         {}, {{"thorns", 1}}, {}, 10, 12, 0, 9, 12, true},
        {"\"all\" still takes the rule bonus", "attack(\"all\");",
         {}, {}, {}, 10, 12, 2, 10, 10, true},
        {"the whole number a value starts with", "attack(2.7); attack(\"3 sharp\");",
         {}, {}, {}, 10, 12, 0, 10, 7, true},
        {"internalheal lowers with a negative amount", "internalheal(self, -3);",
         {}, {}, {}, 10, 12, 0, 7, 12, false},
        {"internalattack with a real damage", "internalattack(self, target, true, 2.9);",
         {}, {{"shield", 5}}, {}, 10, 12, 0, 10, 10, true},
        {"internalattack from nobody", "internalattack(null, target, false, 4, \"none\", true);",
         {}, {{"thorns", 3}}, {}, 10, 12, 1, 10, 7, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // Bonus, statuses, traits and health come after fresh(), which resets the rules and
        // replaces both fighters, so anything set earlier would be lost.
        Rules::state().bonusdamage = c.bonus;
        for (const auto& [type, value] : c.mine) me->addstatus(type, value);
        for (const auto& [type, value] : c.theirs) foe->addstatus(type, value);
        foe->innate = c.traits;
        me->hp = c.myhp;
        foe->hp = c.theirhp;
        run(c.script);
        EXPECT_FALSE(Script::state().error.has_value()) << Script::state().error.value_or("");
        EXPECT_EQ(me->hp, c.myafter);
        EXPECT_EQ(foe->hp, c.theirafter);
        EXPECT_EQ(shook(), c.shake);
    }
}

TEST_F(RollmireScriptAttacks, WhatAHitShowsAndInWhatOrder) {
    run("attack(4, \"shock\");");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Gardener tint shake", "[150%]-4"}))
        << "a shock plays its battle effect instead of symbols";
    fresh(10);
    foe->innate = {"absorbfire"};
    foe->hp = 8;
    run("attack(6, \"fire\");");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Gardener tint shake", "[150%]6", "[heal] x10"}))
        << "the healed fighter shows the heal, not the fire";
    // From 9 of 10 health a drain of 3 heals 1 and reaches the maximum, which is what brings the
    // heal symbols; the absorbed fire above likewise filled the Gardener from 8 to 12.
    fresh(9);
    run("drain(3);");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Gardener tint shake", "Frog tint shake",
                                                 "[150%]-3", "[heal] x10"}));
    EXPECT_EQ(foe->tintcol, lumenkit::Col::RED);
    fresh(7);
    run("internalheal(self, 2);");
    EXPECT_TRUE(shown().empty()) << "healing below the maximum shows nothing";
    run("internalheal(self, 5);");
    EXPECT_EQ(me->hp, 10);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Frog tint shake", "[heal] x10"}));
}

// The body's motions a blow starts: the striker lunges, a fighter that loses health recoils;
// a blow the shield stops still lunges, a heal moves no one.
TEST_F(RollmireScriptAttacks, TheStrikerLungesAndTheFighterHurtRecoils) {
    struct Case {
        const char* script;
        int foeshield;
        bool melunges, foelunges, merecoils, foerecoils;
    };
    // attackself makes the target the striker: the Gardener lunges and the Frog recoils. A drain
    // moves the fighters as an ordinary attack does, although it can also heal.
    for (const Case& c : {Case{"attack(3);", 0, true, false, false, true},
                          Case{"attack(3, \"fire\");", 0, true, false, false, true},
                          Case{"attack(2);", 5, true, false, false, false},
                          Case{"attackself(2);", 0, false, true, true, false},
                          Case{"drain(2);", 0, true, false, false, true},
                          Case{"internalheal(target, 2);", 0, false, false, false, false}}) {
        SCOPED_TRACE(c.script);
        fresh();
        // Below the maximum of 12, so the heal in the last case has health to restore and its lack
        // of motion is not due to a full fighter.
        foe->hp = 5;
        if (c.foeshield) foe->addstatus("shield", c.foeshield);
        run(c.script);
        EXPECT_EQ(me->attacktime > 0, c.melunges);
        EXPECT_EQ(foe->attacktime > 0, c.foelunges);
        EXPECT_EQ(me->hurttime > 0, c.merecoils);
        EXPECT_EQ(foe->hurttime > 0, c.foerecoils);
    }
    me->lunge();
    me->recoil();
    Game::state().deltatime = 0.5;
    me->update();
    EXPECT_LE(me->attacktime, 0) << "both run out on game time";
    EXPECT_LE(me->hurttime, 0);
}

TEST_F(RollmireScriptAttacks, TheCardIsCreditedWithWhatPassedItsBlocks) {
    auto card = me->equipment.front();
    card->damagethisturn = 1;
    foe->addstatus("shield", 1);
    // The credit is what got through: 4 less the shield's 1 gives 3, plus 2 that pierces, so 5 for
    // the script; the turn's count began at 1 and reaches 6.
    run("attack(4); pierceattack(2, \"fire\");", card);
    EXPECT_EQ(card->damagethisscript, 5);
    EXPECT_EQ(card->damagethisturn, 6);
    // Absorbed, drained and healed amounts are not the card's damage.
    foe->innate = {"absorbfire"};
    // Run with the same card, whose count is not cleared by a new run, so an unchanged 5 means
    // that none of the three words added to it.
    run("attack(4, \"fire\"); drain(2); internalheal(target, 1);", card);
    EXPECT_EQ(card->damagethisscript, 5);
}

TEST_F(RollmireScriptAttacks, TheTraitsOfOurDatasFighters) {
    foe = elements::Fighter::make("Gargoyle");
    const int hp = foe->hp;
    run("attack(7, \"shock\");");
    EXPECT_EQ(foe->hp, hp);
    EXPECT_FALSE(shook());
    // The Gargoyle's traits show in the sums: shock did nothing, fire is halved from 7 to 4 by
    // rounding up, and the untyped 7 lands in full.
    run("attack(7, \"fire\"); attack(7);");
    EXPECT_EQ(foe->hp, hp - 4 - 7);
}

TEST_F(RollmireScriptAttacks, AlternateThornsHealTheAttacker) {
    // The rule has to be set before the status is added, because the renaming to alternate_thorns
    // happens in addstatus.
    Rules::setalternate("thorns");
    me->addstatus("thorns", 2); // becomes alternate_thorns under the rule
    ASSERT_TRUE(me->hasstatus("alternate_thorns"));
    foe->addstatus("alternate_thorns", 5);
    me->hp = 5;
    run("attack(3);");
    EXPECT_EQ(me->hp, 7) << "healed by its own value, the target's is not looked at";
    EXPECT_EQ(foe->hp, 9);
    run("drain(1);");
    EXPECT_EQ(me->hp, 10);
    // A status script strikes its own fighter from nobody: no attacker, no alternate thorns.
    foe = nullptr;
    // With the value 2 still on me, a heal here would leave 10 instead of 8.
    run("attackself(2);");
    EXPECT_EQ(me->hp, 8);
    EXPECT_FALSE(Script::state().error.has_value());
}

TEST_F(RollmireScriptAttacks, AMissingFighterEndsTheRunAsAScriptError) {
    foe = nullptr;
    const std::pair<const char*, const char*> cases[] = {
        {"attack(3); attackself(1);", "internalattack: no fighter to hit"},
        {"drain(2); attackself(1);", "drain: no target"},
        {"internalheal(null, 2); attackself(1);", "internalheal: no fighter to heal"}};
    // attackself(1) works without a target, as the previous test shows, so it would lower me->hp
    // if the run went on past the failing word. The first message names internalattack because
    // attack passes its hit on to that word.
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        Script::state().reset();
        const int hp = me->hp;
        EXPECT_TRUE(run(text).isNull());
        EXPECT_NE(Script::state().error.value_or("").find(error), std::string::npos)
            << Script::state().error.value_or("");
        EXPECT_EQ(me->hp, hp) << "the run stopped at the failing word";
    }
}

} // namespace
