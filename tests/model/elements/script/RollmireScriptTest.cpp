/*
 * Drives the script object directly: building one from source text parses it at once, and execute
 * then evaluates the parsed program against the globals given through set. Script failures show up
 * as a null result, as an entry in the shared Script::state() and as log lines, so the cases look
 * in those places instead of catching exceptions. Because that state is shared by all script
 * objects, the fixture resets it before and after each case. The closing cases reach the class
 * through reflection, comparing its declared operations with a table and writing its fields by
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Member.h"
#include "dyn/Reflect.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/templates/FighterTemplate.h"
#include "dyn/Std.h"
#include "game/script/Script.h"
#include "kit/log/Log.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace {

using elements::RollmireScript;

class RollmireScriptObject : public ::testing::Test {
protected:
    std::vector<std::string> logged;
    void SetUp() override {
        Script::state().reset();
        // Lines are copied into strings because a view need not outlive the call. The lambda holds
        // this fixture's address, so the callback must not stay installed after the test.
        kit::log::Log::setCallback([this](std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        kit::log::Log::reset();
        Script::state().reset();
    }
    // Matches a whole line exactly; a prefix or a fragment does not count.
    bool loggedline(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
};

TEST_F(RollmireScriptObject, EachConstructionClearsTheLastError) {
    // Nothing follows the equals sign, so parsing fails inside the constructor, which still
    // returns an object, with both program and interp null.
    RollmireScript broken("a = ;");
    EXPECT_TRUE(Script::state().error.has_value());
    EXPECT_EQ(broken.program, nullptr);
    EXPECT_EQ(broken.interp, nullptr);
    EXPECT_TRUE(loggedline("Error loading script \"a = ;\" in RollmireScript.new."));
    EXPECT_TRUE(loggedline("Parser failed to break down the script: syntax error?"));

    RollmireScript fine("1 + 2");
    EXPECT_FALSE(Script::state().error.has_value());
    EXPECT_EQ(fine.execute().toInt(), 3);
}

TEST_F(RollmireScriptObject, BrokenObjectsFailEveryRun) {
    RollmireScript broken("(");
    broken.set("x", dyn::Value(1)); // ignored, nowhere to put it
    // The constructor has already recorded an error and logged lines. Both are emptied here so
    // that what is checked below can come from execute alone.
    Script::state().error.reset();
    logged.clear();
    EXPECT_TRUE(broken.execute().isNull());
    EXPECT_TRUE(Script::state().error.has_value());
    EXPECT_TRUE(loggedline("Error executing action \"(\""));
}

TEST_F(RollmireScriptObject, RunFailuresStayInsideAndKeepWhatChanged) {
    // The first statement succeeds before the second meets an unknown name. Nothing is rolled
    // back, so x goes from the 0 set below to 5 and stays there.
    RollmireScript s("x = 5; nosuchname + 1;");
    s.set("x", dyn::Value(0));
    EXPECT_TRUE(s.execute().isNull());
    EXPECT_TRUE(Script::state().error.has_value());
    EXPECT_EQ(Script::state().errordescription.at(0), "Unknown variable \"nosuchname\"");
    EXPECT_EQ(s.interp->getVar("x").toInt(), 5);
}

TEST_F(RollmireScriptObject, SetReplacesAGlobal) {
    RollmireScript s("x * 2");
    s.set("x", dyn::Value(4));
    // The later value wins: 21 * 2 gives 42, where the first would have given 8.
    s.set("x", dyn::Value(21));
    EXPECT_EQ(s.execute().toInt(), 42);
}

// Every operation and the number of arguments its function value takes, in declared order.
TEST_F(RollmireScriptObject, EveryOperationIsDeclaredWithItsArgumentCount) {
    const std::vector<std::pair<std::string, int>> table = {
        {"set", 2},
        {"execute", 0},
        {"bonus", 1},
        {"drain", 1},
        {"attack", 2},
        {"pierceattack", 2},
        {"attackself", 2},
        {"pierceattackself", 3},
        {"internalheal", 2},
        {"internalattack", 6},
        {"givedice", 3},
        {"boostjinxcountdowns", 2},
        {"jinx", 8},
        {"donothing", 1},
        {"rand", 1},
        {"shuffle", 1},
        {"getjinx", 1},
        {"getstatus", 1},
        {"getstatusself", 1},
        {"internalgetstatus", 2},
        {"internalstatusinflict", 3},
        {"inflict", 2},
        {"inflictself", 2},
        {"internalremovestatus", 3},
        {"removestatus", 2},
        {"removestatusself", 2},
        {"removeequipment", 2},
        {"giveenemyequipment", 4},
        {"giveequipment", 4},
        {"replacemewith", 5},
        {"internaltransformequipment", 4},
        {"getparticularequipment", 1},
        {"getequipment", 1},
        {"boostcountdowns", 1},
        {"boomerang", 2},
        {"split", 3},
        {"match3", 0},
        {"addjestercard", 1},
        {"jestersnapstyle", 1},
        {"robotjackpot", 0},
        {"robotroll", 1},
        {"adjustrobotcounter", 1},
        {"flee", 0},
        {"beartransform", 0},
        {"undoturn", 0},
    };
    const dyn::Class& cls = RollmireScript::reflection();
    std::vector<std::pair<std::string, int>> declared;
    // The vectors are compared element by element, so order counts as well as names and arguments:
    // an operation declared in another place fails even with the right count.
    for (const std::string& name : cls.methods())
        declared.emplace_back(name, cls.findMember(name)->arity);
    EXPECT_EQ(declared, table);
}

TEST_F(RollmireScriptObject, FieldsByName) {
    auto s = std::make_shared<RollmireScript>("1");
    const dyn::Value v = dyn::Value::instance(s);
    auto fighter = elements::Fighter::make(
        "tester", false, std::make_shared<elements::templates::FighterTemplate>());
    // Values are converted to the field's type on the way in: the number 12 becomes the text "12",
    // 1 becomes true and 7.9 is cut to 7.
    dyn::Reflect::set(v, "script", dyn::Value(12));
    dyn::Reflect::set(v, "hasfury", dyn::Value(1));
    dyn::Reflect::set(v, "totaldicevalue", dyn::Value(7.9));
    dyn::Reflect::set(v, "self", dyn::Value::instance(fighter));
    // A value of the wrong kind leaves this field empty without throwing, unlike the unknown field
    // name further down, which raises dyn::Error.
    dyn::Reflect::set(v, "target", dyn::Value("not a fighter"));
    EXPECT_EQ(s->script, "12");
    EXPECT_TRUE(s->hasfury);
    EXPECT_EQ(s->totaldicevalue, 7);
    // The field holds its fighter weakly, so the local shared pointer is what keeps it alive for
    // this check.
    EXPECT_EQ(s->self.lock(), fighter);
    EXPECT_EQ(s->target.lock(), nullptr);
    EXPECT_TRUE(dyn::Reflect::get(v, "program").isInstance());
    EXPECT_TRUE(dyn::Reflect::get(v, "interp").isInstance());
    EXPECT_TRUE(dyn::Reflect::get(v, "attack").isFunction());
    EXPECT_THROW(dyn::Reflect::set(v, "nosuchfield", dyn::Value(1)), dyn::Error);
    EXPECT_EQ(dyn::Std::string(v), "RollmireScript");
    const dyn::Value cls = dyn::Value::ofClass(&RollmireScript::reflection());
    // The parser belongs to the class and not to an object, so it is read through a class value
    // and must be the same instance the static accessor returns.
    EXPECT_EQ(dyn::Reflect::get(cls, "parser").instancePtr(), RollmireScript::parser());
    EXPECT_TRUE(RollmireScript::parser()->allowTypes);
}

} // namespace
