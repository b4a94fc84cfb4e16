/*
 * Covers the rules that shape a single run: their starting values, the calls that change them, and
 * the ways scripts reach them. Rules live in shared state, partly in Rules itself and partly in
 * Game and Dungeon, so each test starts from a reset. Scripts run through the same entry point the
 * game uses, and their effects are then read back from the C++ side. The last test pins down that
 * a list read by name and the C++ list are one object, which mods rely on when they push into it.
 */
#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "game/script/Script.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/DataFixture.h"

namespace {

class RunRules : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Without this a rule changed by one test would carry over into the next.
        Rules::reset();
    }
    static dyn::Value get(const char* name) { return Rules::reflection().getStatic(name); }
    // Returns the script's success out of the silenced call through the captured flag.
    bool quietlyrun(const std::string& script) {
        bool ok = true;
        quietly([&] { ok = Script::rungamescript(script, "rulechange"); });
        return ok;
    }
};

TEST_F(RunRules, ResetGivesTheRunValues) {
    const Rules::State& r = Rules::state();
    EXPECT_EQ(r.playerpoisondelta, -1);
    EXPECT_EQ(r.enemyhpadjust, 1.0);
    EXPECT_EQ(r.hpchangeonlevelup, 4);
    EXPECT_EQ(r.burningdicecost, 2);
    EXPECT_EQ(r.robot_startingcpu, 9);
    EXPECT_TRUE(r.inventor_inspiration);
    EXPECT_EQ(r._inventor_gadgets, 1);
    EXPECT_TRUE(r.includerareenemies);
    EXPECT_TRUE(r.substitutions.isNull());
    EXPECT_TRUE(Game::state().rules_stackplayerdice_loopsequence);
    EXPECT_FALSE(Game::state().rules_stackplayerdice);
    // This flag belongs to Dungeon, so the reset has to reach beyond the Rules state.
    states::Dungeon::state().locationarrow = true;
    std::vector<std::string> held;
    Rules::excludeenemies({"Frog"});
    // Assigning to a plain vector copies the names, so they outlive the reset. An array read by
    // name behaves differently, as the last test shows.
    held = Rules::state().excludedenemies;
    Rules::reset();
    EXPECT_FALSE(states::Dungeon::state().locationarrow);
    EXPECT_EQ(held, std::vector<std::string>{"Frog"});
    EXPECT_TRUE(Rules::state().excludedenemies.empty());
}

TEST_F(RunRules, StackedDiceInnateStatusesAndDiceRanges) {
    // The two flags are reset and loop, in that order. With both left out, as in the script test
    // further down, looping is on.
    Rules::stackplayerdice({{1, 2}, {6}}, true, false);
    EXPECT_TRUE(Game::state().rules_stackplayerdice);
    EXPECT_TRUE(Game::state().rules_stackplayerdice_resetsequence);
    EXPECT_FALSE(Game::state().rules_stackplayerdice_loopsequence);
    // For the player an empty list switches stacking off and clears the loop flag as well.
    Rules::stackplayerdice({});
    EXPECT_FALSE(Game::state().rules_stackplayerdice);
    EXPECT_FALSE(Game::state().rules_stackplayerdice_loopsequence);
    EXPECT_TRUE(Rules::state()._stackplayerdice.empty());
    Rules::stackenemydice({});
    EXPECT_TRUE(Game::state().rules_stackenemydice); // stays on for an empty list
    // Amount defaults to 1 and first-turn-only to false. Both lists run parallel to the status
    // names, so each call must add one entry to each.
    Rules::addplayerinnatestatus("shield");
    Rules::addplayerinnatestatus("fury", 2, true);
    EXPECT_EQ(Rules::state().playerinnatestatamount, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Rules::state().playerinnatestat_firstturnonly, (std::vector<bool>{false, true}));
    Rules::playerdicerange({1, 2, 3});
    EXPECT_TRUE(Rules::state().modifyplayerdicerange);
    EXPECT_EQ(Rules::state().actualplayerdicerange.size(), 3u);
}

TEST_F(RunRules, HooksSuperEnemiesAndSubstitutions) {
    Rules::addextrascript("attack(1);", "startcombat");
    EXPECT_EQ(Rules::state().extrascript_startcombat, std::vector<std::string>{"attack(1);"});
    try {
        // Script points are matched with exact case: "startcombat" is accepted above,
        // "startCombat" is refused with the list of valid names.
        Rules::addextrascript("x();", "startCombat");
        FAIL() << "no error";
    } catch (const dyn::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Error: Cannot appent script \"x();\" to \"startCombat\" - not a valid script "
                  "point.\n (valid: startcombat, aftercombat, beforestartturn, onstartturn, "
                  "endturn, playerequipmentuse, enemyequipmentuse)");
    }
    EXPECT_THROW(Rules::addsuperenemies(3), dyn::Error);
    Rules::substitute("Sword", "Axe");
    // A later substitution for the same name replaces the earlier one. An empty text is a real
    // answer here, distinct from having no substitution, so "Sword" now maps to "".
    Rules::substitute("Sword", "");
    Rules::switchtoitllbefine();
    EXPECT_EQ(Rules::substitution("Sword")->asString(), "");
    EXPECT_EQ(Rules::substitution("upgrade")->asString(), "copyshop");
    EXPECT_TRUE(Rules::state().upgradeplayerequipment);
    Rules::makeallequipmentbig();
    EXPECT_TRUE(Rules::state().bigequipmentmode);
}

TEST_F(RunRules, ScriptsReachRulesByName) {
    // The bare name SHIELD resolves to the text "shield" inside scripts, and the whole number 2 is
    // taken by a floating-point rule.
    EXPECT_TRUE(
        Script::rungamescript("Rules.monstermode = true; Rules.addplayerinnatestatus(SHIELD); "
                              "Rules.stackplayerdice([[6, 6]]); Rules.enemyhpadjust = 2;",
                              "rulechange"));
    EXPECT_TRUE(Rules::state().monstermode);
    EXPECT_EQ(Rules::state().playerinnatestat, std::vector<std::string>{"shield"});
    EXPECT_EQ(Rules::state().playerinnatestatamount, std::vector<std::int32_t>{1});
    EXPECT_TRUE(Game::state().rules_stackplayerdice_loopsequence);
    EXPECT_EQ(get("enemyhpadjust").toFloat(), 2.0);
    // A script error is reported and the game goes on.
    EXPECT_FALSE(quietlyrun("Rules.addextrascript(\"x\", \"nowhere\");"));
    EXPECT_TRUE(logged("Script error in rulechange script"));
    EXPECT_FALSE(quietlyrun("this is not a script"));
    const dyn::Class& r = Rules::reflection();
    std::vector<std::string> methods = r.staticMethods();
    EXPECT_EQ(methods.front(), "reset");
    EXPECT_EQ(methods.size(), 19u);
    // Of 83 static names 19 are methods, which leaves 64 fields. Adding a rule or a method means
    // changing these numbers.
    EXPECT_EQ(r.staticFields().size(), 83u - 19u);
}

// Scripts and mods change the run's lists in place: the list read by name is the list.
TEST_F(RunRules, ListsReadByNameAreTheListsThemselves) {
    ASSERT_TRUE(Script::rungamescript(
        "var held = Rules.alternatestatus; held.push(\"ice\"); Rules.jackpotskills.push(\"Lucky "
        "Shot\"); Rules.igniterange.push(3); Rules.extrascript_endturn.push(\"x = 1;\");",
        "rulechange"));
    EXPECT_EQ(Rules::state().alternatestatus, std::vector<std::string>{"ice"});
    EXPECT_EQ(Rules::state().jackpotskills, std::vector<std::string>{"Lucky Shot"});
    EXPECT_EQ(Rules::state().igniterange, std::vector<std::int32_t>{3});
    EXPECT_EQ(Rules::state().extrascript_endturn.size(), 1u);
    // C++ changes show in the array a script holds, across a reset too.
    const dyn::ArrayPtr held = get("alternatestatus").arrayPtr();
    Rules::setalternate("fire");
    ASSERT_EQ(held->size(), 2u);
    EXPECT_EQ((*held)[1].asString(), "fire");
    Rules::reset();
    EXPECT_TRUE(held->empty());
    // Reset empties the array in place. Putting a new one there would leave scripts holding a list
    // that no longer counts.
    EXPECT_EQ(get("alternatestatus").arrayPtr(), held);
    // A write by name makes the script's array the list; a wrong kind reads as its conversion.
    ASSERT_TRUE(Script::rungamescript("var mine = [\"poison\"]; Rules.alternatestatus = mine; "
                                      "mine.push(7); Rules.igniterange = null;",
                                      "rulechange"));
    // The push after the assignment shows that the script's array was adopted, not copied. Its
    // number 7 reads as the text "7", and the null written to igniterange reads as an empty list.
    EXPECT_EQ(Rules::state().alternatestatus, (std::vector<std::string>{"poison", "7"}));
    EXPECT_TRUE(Rules::state().igniterange.empty());
    // The field must still work as a list after null was written to it: one push from C++ is seen
    // by name.
    Rules::state().igniterange.push_back(2);
    EXPECT_EQ(get("igniterange").arrayPtr()->size(), 1u);
}

} // namespace
