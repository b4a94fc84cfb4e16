/*
 * Drives ScriptRunner with short scripts and a fixed frame time, and watches what they do through
 * a host function that appends each argument to a string. A test hands over source with runscript,
 * calls update once per pretended frame, then reads the log, the running state and the return
 * value. The last test leaves the runner aside and compares how Interp and InterpExtended reach
 * the field of a reflected object.
 */
#include "rmscript/ScriptRunner.h"

#include <gtest/gtest.h>

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"

namespace rmscript {
namespace {

using dyn::Value;

// A frame time that tests set; 0.2 s unless changed.
double frameTime = 0.2;

// The time source is set on the class rather than on one runner, so it outlives the fixture. The
// constructor puts frameTime back to 0.2 for tests that follow, and the destructor installs a
// constant 1/60.
struct RunnerTest : ::testing::Test {
    RunnerTest() {
        frameTime = 0.2;
        ScriptRunner::setDeltaTime([] { return frameTime; });
        runner.addvar("log", dyn::HostFunction::make("log", 1, [this](std::span<const Value> a) {
                          log += dyn::Std::string(a[0]) + ";";
                          return a[0];
                      }));
    }
    ~RunnerTest() override {
        ScriptRunner::setDeltaTime([] { return 1.0 / 60.0; });
    }
    ScriptRunner runner;
    std::string log;
};

TEST_F(RunnerTest, CompletesInOneUpdate) {
    runner.runscript("1 + 2");
    runner.update(true);
    EXPECT_FALSE(runner.isrunning());
    EXPECT_EQ(dyn::Std::string(runner.getreturnvalue()), "3");
}

// Two statements take three update(true) calls: one for each log and a last one that finds nothing
// left and ends the run. update(false) must not advance the script.
TEST_F(RunnerTest, OneStepPerUpdate) {
    runner.runscript("{ log(1); log(2); }");
    runner.update(true);
    EXPECT_EQ(log, "1;");
    runner.update(false);
    EXPECT_EQ(log, "1;");
    runner.update(true);
    EXPECT_EQ(log, "1;2;");
    runner.update(true);
    EXPECT_FALSE(runner.isrunning());
}

// A script that has finished under setstoppable(false) counts as completed and stopping but still
// as running. Further updates must not repeat its statements, and it ends on the first update
// after stopping is allowed again.
TEST_F(RunnerTest, NotStoppableKeepsRunning) {
    runner.setstoppable(false);
    runner.runscript("log(1)");
    runner.update(true);
    EXPECT_TRUE(runner.completed());
    EXPECT_TRUE(runner.isstopping());
    EXPECT_TRUE(runner.isrunning());
    runner.update(true);
    EXPECT_EQ(log, "1;");
    runner.setstoppable(true);
    runner.update(true);
    EXPECT_FALSE(runner.isrunning());
}

// Each update takes 0.2 off the delay: 0.5, 0.3, 0.1, -0.1. The update that crosses zero still
// runs nothing, so log(1) comes on the fourth. With true as second argument the delay is replaced,
// giving 0.3 and not a sum with the 1 before it.
TEST_F(RunnerTest, DelaysHoldTheScriptBack) {
    runner.runscript("{ log(1); log(2); }");
    runner.adddelay(0.5);
    for (int i = 0; i < 3; ++i) runner.update(true);
    EXPECT_EQ(log, "");
    EXPECT_NEAR(runner.scriptdelay(), -0.1, 1e-9);
    runner.update(true);
    EXPECT_EQ(log, "1;");
    runner.adddelay(1);
    runner.adddelay(0.3, true);
    EXPECT_NEAR(runner.scriptdelay(), 0.3, 1e-9);
}

// A plain stop takes effect on the next update, before another statement runs; stop(true) ends the
// script without waiting for one.
TEST_F(RunnerTest, Stop) {
    runner.runscript("{ log(1); log(2); }");
    runner.stop();
    runner.update(true);
    EXPECT_FALSE(runner.isrunning());
    EXPECT_EQ(log, "");
    runner.runscript("{ log(1); log(2); }");
    runner.stop(true);
    EXPECT_FALSE(runner.isrunning());
}

TEST_F(RunnerTest, ErrorsReachTheCallbacks) {
    std::vector<std::string> parseErrors, runErrors;
    auto text = [](std::exception_ptr p) {
        try {
            std::rethrow_exception(p);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
    runner.setcallbacks([&](std::exception_ptr p) { parseErrors.push_back(text(p)); },
                        [&](std::exception_ptr p) { runErrors.push_back(text(p)); });
    runner.runscript("{ log(1); nope; }");
    // The second update fails on nope; the third shows that the error is reported once and the
    // script is not retried.
    for (int i = 0; i < 3; ++i) runner.update(true);
    EXPECT_FALSE(runner.isrunning());
    EXPECT_EQ(runErrors, std::vector<std::string>{"EUnknownVariable(nope)"});
    EXPECT_TRUE(runner.getreturnvalue().isNull());
    // A script that does not parse does not run, and the one before is not stepped again.
    log.clear();
    runner.runscript("{ log(1); log(2); }");
    runner.update(true);
    runner.runscript("{ log(");
    EXPECT_EQ(parseErrors, std::vector<std::string>{"EUnexpected(<eof>)"});
    EXPECT_FALSE(runner.isrunning());
    runner.update(true);
    EXPECT_EQ(log, "1;");
}

// With no callbacks set, a parse error leaves runscript and a run error leaves update, both as
// Error.
TEST_F(RunnerTest, ErrorsWithoutCallbacksPropagate) {
    EXPECT_THROW(runner.runscript("{"), Error);
    EXPECT_FALSE(runner.isrunning());
    runner.runscript("nope");
    EXPECT_THROW(runner.update(true), Error);
    EXPECT_FALSE(runner.completed());
}

TEST_F(RunnerTest, RunningLineAndReset) {
    runner.addvar("wait",
                  dyn::HostFunction::make("wait", 0, [this](std::span<const Value>) -> Value {
                      // The lambda must return a Value but has no return statement, so it relies
                      // on throwInterrupt leaving by an exception.
                      runner.throwInterrupt();
                  }));
    runner.runscript("function g() {\n wait();\n}\n{ log(1);\r\n  g(); }");
    for (int i = 0; i < 4; ++i) runner.update(true);
    EXPECT_EQ(runner.getrunningline(), 5);
    EXPECT_TRUE(runner.hasvar("log"));
    runner.reset();
    EXPECT_FALSE(runner.hasvar("log"));
    EXPECT_TRUE(runner.hasvar("trace"));
}

TEST_F(RunnerTest, RestartPreloadAndExecute) {
    EXPECT_TRUE(runner.preloadscript("function later() log('pre');"));
    EXPECT_TRUE(runner.hasvar("later"));
    runner.execute("{ later(); log(2); 7; }");
    EXPECT_FALSE(runner.isrunning());
    EXPECT_EQ(log, "pre;2;");
    EXPECT_EQ(dyn::Std::string(runner.getreturnvalue()), "7");
    runner.restart();
    EXPECT_TRUE(runner.isrunning());
    // execute runs to the end without update, yet a runner that may not stop still reports itself
    // as running afterwards.
    runner.setstoppable(false);
    runner.execute("log(3)");
    EXPECT_TRUE(runner.isrunning());
    EXPECT_EQ(log, "pre;2;3;");
}

// The accessors differ from the bare field on purpose: reading through get_x gives ten times x,
// and set_x caps at 5, so a result tells which way was taken.
struct Thing : dyn::Reflected {
    int x = 1;
    int get_x() { return x * 10; }
    int set_x(int v) {
        x = v > 5 ? 5 : v;
        return x;
    }
    static const dyn::Class& reflection() {
        static const dyn::Class& cls = dyn::ClassBuilder<Thing>("test.rmscript.Thing")
                                           .constructor<>()
                                           .field("x", &Thing::x)
                                           .method("get_x", &Thing::get_x)
                                           .method("set_x", &Thing::set_x)
                                           .property("x", "get_x", "set_x")
                                           .build();
        return cls;
    }
};

TEST(InterpExtended, FieldsGoThroughAccessors) {
    Thing::reflection();
    Parser parser;
    for (bool extended : {false, true}) {
        std::unique_ptr<Interp> in =
            extended ? std::make_unique<InterpExtended>() : std::make_unique<Interp>();
        auto thing = std::make_shared<Thing>();
        in->setVar("t", Value::instance(thing));
        EXPECT_EQ(dyn::Std::string(in->execute(parser.parseString("t.x"))), extended ? "10" : "1");
        // The assignment yields the assigned 9 in both interpreters, even where set_x stored and
        // returned 5.
        EXPECT_EQ(dyn::Std::string(in->execute(parser.parseString("t.x = 9"))), "9");
        EXPECT_EQ(thing->x, extended ? 5 : 9);
    }
    InterpExtended in;
    try {
        in.execute(parser.parseString("var a = null; a.b"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "EInvalidAccess(b)");
        EXPECT_FALSE(e.hasRange());
    }
}

} // namespace
} // namespace rmscript
