#include <gtest/gtest.h>

#include "dyn/CycleCollector.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"
#include "rmscript/Reflection.h"
#include "rmscript/ScriptRunner.h"

namespace rmscript {
namespace {

using dyn::CycleCollector;

// Scripts that tie containers into cycles through locals and arguments. Each leaked
// its containers for good before cycles were collected (LeakSanitizer, which these tests
// run under, reported them at exit).
const char* const kCycles[] = {
    "var a = []; a.push(a); a.length",
    "var o = {}; o.me = o; o.me.me == o",
    "function tie(x) { x.push(x); return x.length; } tie([1, 2])",
    "function pair() { var a = {}; var b = {other: a}; a.other = b; return 1; } pair()",
    "var o = {}; var l = [o]; o.list = l; l.length",
    "var a = []; for (i in 0...20) { var b = [a]; a.push(b); } a.length",
    // A closure that captures the list holding it, and one kept in the record it captures.
    "function f() { var a = []; a.push(function() { return a; }); return a.length; } f()",
    "function f() { var o = {}; o.get = function() { return o; }; return 2; } f()",
};
const char* const kResults[] = {"1", "true", "3", "1", "1", "20", "1", "2"};

struct Runs : ::testing::Test {
    Parser parser;
    void SetUp() override { CycleCollector::collect(); }
    void TearDown() override { CycleCollector::collect(); }
};

TEST_F(Runs, CyclesMadeByScriptsAreReclaimedAtTheEndOfRuns) {
    for (std::size_t i = 0; i < std::size(kCycles); ++i) {
        ExprPtr tree = parser.parseString(kCycles[i]);
        Interp interp;
        const std::size_t before = CycleCollector::tracked();
        for (int run = 0; run < 8000; ++run) {
            ASSERT_EQ(dyn::Std::string(interp.execute(tree)), kResults[i]) << kCycles[i];
        }
        // Collections ran along the way: what is left is at most one schedule's worth.
        EXPECT_LT(CycleCollector::tracked(), before + 2 * CycleCollector::kMinDue) << kCycles[i];
    }
}

// Cycles that are still reachable from the script's globals or from the host are kept,
// with their sharing intact, across collections.
TEST_F(Runs, ReachableCyclesKeepTheirSharing) {
    Interp interp;
    for (const char* global : {"g", "o", "h"}) interp.setVar(global, dyn::Value());
    interp.execute(parser.parseString("g = []; g.push(g); o = {list: g}; o.self = o;"));
    dyn::Value held = interp.execute(parser.parseString("h = [{}]; h[0].back = h; h"));
    interp.execute(parser.parseString("h = null;"));
    CycleCollector::collect();
    EXPECT_EQ(dyn::Std::string(interp.execute(
                  parser.parseString("g[0] == g && o.self.list == g && o.self == o"))),
              "true");
    ASSERT_EQ(held.asArray().size(), 1u);
    EXPECT_TRUE(held.asArray()[0].asDict().get("back").same(held));
    held.asArray().clear();
    interp.execute(parser.parseString("g = null; o = null;"));
}

// A variable that holds the locals listing its own cell ties a cycle through the cell.
TEST_F(Runs, CyclesThroughAVariablesCellAreReclaimed) {
    Reflection::registerClasses();
    auto in = std::make_shared<Interp>();
    in->setVar("me", dyn::Value::instance(in));
    std::weak_ptr<void> watched;
    {
        dyn::Value locals =
            in->execute(parser.parseString("var keep = null; keep = me.locals; keep"));
        ASSERT_TRUE(locals.isDict());
        watched = locals.dictPtr();
    }
    in->removeVar("me");
    EXPECT_FALSE(watched.expired()) << "counting alone frees nothing";
    CycleCollector::collect();
    EXPECT_TRUE(watched.expired());
}

// A stepped script keeps its locals across frames; a cycle in them stays until it ends.
TEST_F(Runs, SteppedScriptsKeepTheirCyclesWhileTheyRun) {
    Interp interp;
    interp.setVar("pause", dyn::HostFunction::make("pause", 0, [&](std::span<const dyn::Value>) {
                      if (interp.isFirstCall()) interp.throwInterrupt(false);
                      return dyn::Value();
                  }));
    interp.loadexpression(parser.parseString(
        "var a = []; a.push(a); for (i in 0...3) { a.push([a]); pause(); } a[3][0] == a"));
    int steps = 0;
    while (!interp.step()) {
        ++steps;
        CycleCollector::collect();
    }
    EXPECT_GE(steps, 3);
    EXPECT_EQ(dyn::Std::string(interp.stepreturn()), "true");
}

} // namespace
} // namespace rmscript
