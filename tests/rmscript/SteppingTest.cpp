/*
 * Checks how Interp divides a program into steps and that execute and step agree about it. Stepper
 * supplies host functions that write down each call and can interrupt or abort the script; trace
 * turns the calls of successive steps into one string to compare. An interrupted call is repeated
 * on the next step unless the interrupt leaves a trysteps block. The later tests look at aborts
 * and at the stack of a paused program.
 */
#include <gtest/gtest.h>

#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

namespace rmscript {
namespace {

using dyn::Value;

// An interpreter whose host functions record each call as "name(arg)" or "name(arg)!"
// when isFirstCall() was true. wait(n) interrupts until it has been called n times at
// its site; cut() raises an interrupt that leaves trysteps; stop(m) aborts.
struct Stepper {
    Parser parser;
    Interp interp;
    std::vector<std::string> calls;
    // One counter serves all wait sites, and the first call at a site sets it to zero. For wait(3)
    // the count goes 1, 2, 3: two interrupts, then a return, hence three recorded calls.
    int waits = 0;

    Stepper() {
        host("f", [](std::span<const Value> a) { return a[0]; });
        host("wait", [this](std::span<const Value> a) {
            if (interp.isFirstCall()) waits = 0;
            if (++waits < dyn::Std::toInt(a[0])) interp.throwInterrupt();
            return Value();
        });
        host("cut", [this](std::span<const Value>) -> Value { interp.throwInterrupt(true); });
        host("stop", [this](std::span<const Value> a) -> Value {
            interp.throwAbort(dyn::Std::string(a[0]));
        });
    }
    template <class F>
    void host(const char* name, F body) {
        // Each host function takes exactly one argument. The call is recorded before body runs,
        // because body may leave by an exception and the call must still show up in calls.
        interp.setVar(
            name, dyn::HostFunction::make(name, 1, [this, name, body](std::span<const Value> a) {
                calls.push_back(std::string(name) + "(" + dyn::Std::string(a[0]) + ")" +
                                (interp.isFirstCall() ? "!" : ""));
                return body(a);
            }));
    }
    void load(const std::string& text) { interp.loadexpression(parser.parseString(text)); }
    // The calls each step made, one "|"-separated group per step, and "done" at the end.
    std::string trace(int maxSteps = 50) {
        std::string out;
        // The bound keeps a script that does not finish from hanging the test; its trace then ends
        // in "..." and matches no expected text.
        for (int i = 0; i < maxSteps; ++i) {
            calls.clear();
            bool done = interp.step();
            for (auto& c : calls) out += c + " ";
            out += done ? "done" : "|";
            if (done) return out;
        }
        return out + "...";
    }
};

struct StepCase {
    const char* text;
    const char* steps;
};

// An empty group is a step that called no host function. In the if case the groups are the
// condition, f(1), leaving the inner block, f(2), and the end. A repeated wait loses its "!", but
// gets it back in the next loop pass, which is a new first call. After cut or stop the rest of the
// trysteps block is skipped, and a second block, where there is one, runs instead.
TEST(Stepping, StepsPerStatement) {
    const StepCase cases[] = {
        {"{ f(1); f(2); }", "f(1)! |f(2)! |done"},
        {"", "done"},
        {"{ if (true) { f(1); } f(2); }", "|f(1)! ||f(2)! |done"},
        {"{ while (false) { f(1); } }", "||done"},
        {"{ var i = 0; while (i < 2) i++; }", "|||||||done"},
        {"{ for (i in [1, 2]) f(i); }", "|f(1)! |f(2)! |done"},
        {"{ f(1); wait(3); f(2); }", "f(1)! |wait(3)! |wait(3) |wait(3) |f(2)! |done"},
        {"{ for (i in [1, 2]) wait(2); }", "|wait(2)! |wait(2) |wait(2)! |wait(2) |done"},
        {"return 5;", "done"},
        {"{ trysteps { f(1); cut(0); f(2); } f(3); }", "f(1)! |cut(0)! |f(3)! |done"},
        {"{ trysteps { stop('x'); f(2); } f(3); }", "stop(x)! |f(3)! |done"},
        {"{ trysteps { f(1); cut(0); f(2); } { f(3); f(4); } }",
         "f(1)! |cut(0)! |f(3)! |f(4)! ||done"},
        {"function g(x) { f(x); wait(2); return x; } { g(1); g(2); }",
         "|f(1)! |wait(2)! |wait(2) ||f(2)! |wait(2)! |wait(2) |||done"},
    };
    for (auto& c : cases) {
        Stepper s;
        s.load(c.text);
        EXPECT_EQ(s.trace(), c.steps) << c.text;
    }
}

// Stepping a finished program must return true again without calling anything, and keep its value.
// A return ends the program within its own step, so no extra step follows it.
TEST(Stepping, FinishedProgramAnswersAtOnce) {
    Stepper s;
    s.load("{ f(1); f(2); }");
    while (!s.interp.step()) {}
    EXPECT_EQ(dyn::Std::string(s.interp.stepreturn()), "2");
    s.calls.clear();
    EXPECT_TRUE(s.interp.step());
    EXPECT_TRUE(s.calls.empty());
    s.load("{ f(1); return 7; }");
    EXPECT_EQ(s.trace(), "f(1)! |done");
    EXPECT_EQ(dyn::Std::string(s.interp.stepreturn()), "7");
    EXPECT_EQ(s.trace(), "done");
}

TEST(Stepping, ExecuteAnswersInterruptsLikeSteps) {
    const StepCase cases[] = {
        {"{ f(1); wait(3); f(2); }", "f(1)! wait(3)! wait(3) wait(3) f(2)! "},
        {"{ for (i in [1, 2]) wait(2); }", "wait(2)! wait(2) wait(2)! wait(2) "},
        {"{ trysteps { f(1); cut(0); f(2); } f(3); }", "f(1)! cut(0)! f(3)! "},
        {"{ trysteps { stop('x'); f(2); } f(3); }", "stop(x)! f(3)! "},
        {"function g(x) { trysteps { cut(x); f(2); } return 4; } g(1)", "cut(1)! "},
    };
    for (auto& c : cases) {
        Stepper s;
        // execute repeats interrupted calls by itself, so the expected lists match the step traces
        // without the step marks.
        s.interp.execute(s.parser.parseString(c.text));
        std::string out;
        for (auto& x : s.calls) out += x + " ";
        EXPECT_EQ(out, c.steps) << c.text;
    }
}

// Host calls, repeats and first-call flags of recursive and nested calls are the same
// whether the program runs to its end or step by step.
TEST(Stepping, ExecuteCallsMatchStepsInCalls) {
    // The texts stress call sites that are entered again while an earlier use is unfinished. In
    // the first, the one wait(2) site is reached for n = 3, 2 and 1, each needing its own first
    // call. Others rebuild a closure at each level, or change the callee at one site: hs[i % 4]
    // goes through a, b, a, f twice.
    const char* texts[] = {
        "function r(n) { if (n == 0) return 0; wait(2); return r(n - 1) + f(n); } r(3)",
        "function r(n, ?m) { wait(2); if (n == 0) return m; return r(n - 1); } r(2, 5)",
        "function r(n) { trysteps { cut(n); f(n); } if (n > 0) r(n - 1); return n; } r(2)",
        "function r(n) { var g = function() { wait(2); return n; }; if (n == 0) return g(); return "
        "r(n - 1) + g(); } r(2)",
        "function r(n) { var s = 0; for (i in 0...n) { wait(2); s += f(i); } while (s > 1) { s--; "
        "wait(1); } return s; } r(3)",
        "function a(n) { wait(1); return n; } function b(n) { var x = n * 2; wait(2); return x; } "
        "function r() { var hs = [a, b, a, f]; var s = 0; for (i in 0...8) s += hs[i % 4](i); "
        "return s; } r()",
        "function a(n) { wait(1); return n; } function pick(k) { f(k); return k % 2 == 0 ? a : f; "
        "} "
        "function r() { var s = 0; for (i in 0...5) s += pick(i)(i); return s; } r()",
    };
    for (auto* text : texts) {
        Stepper run, step;
        Value result = run.interp.execute(run.parser.parseString(text));
        step.load(text);
        while (!step.interp.step()) {}
        // Two empty recordings would compare equal, so this makes sure the script really called
        // the host.
        EXPECT_FALSE(run.calls.empty()) << text;
        EXPECT_EQ(run.calls, step.calls) << text;
        EXPECT_EQ(dyn::Std::string(result), dyn::Std::string(step.interp.stepreturn())) << text;
    }
}

TEST(Stepping, AbortOutsideTrystepsLeavesTheRun) {
    for (bool stepping : {true, false}) {
        Stepper s;
        const char* text = "{ f(1);\n  stop('bye'); }";
        try {
            if (stepping) {
                s.load(text);
                while (!s.interp.step()) {}
            } else {
                s.interp.execute(s.parser.parseString(text));
            }
            ADD_FAILURE();
        } catch (const Abort& a) {
            EXPECT_EQ(a.message(), "bye");
            // Positions count characters from 0 and the end is inclusive: 10 to 13 covers just the
            // name stop, not its argument.
            EXPECT_EQ(a.pmin(), 10);
            EXPECT_EQ(a.pmax(), 13);
        }
    }
}

TEST(Stepping, StackShowsThePausedPath) {
    Stepper s;
    s.load("function g() {\n  wait(2);\n}\n{ f(0);\n  g(); }");
    // The three steps are the declaration of g, f(0), and the call of g up to the first interrupt
    // of wait.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.interp.step());
    ASSERT_EQ(s.interp.getStackDepth(), 5);
    EXPECT_FALSE(s.interp.frame(2).isFunction);
    EXPECT_TRUE(s.interp.frame(3).isFunction);
    EXPECT_EQ(s.interp.frame(3).functionname, "g");
    // Offset 38 is the call g() in the block, and 17 is wait(2) in the body of g, so each frame
    // reports its own place in the text.
    EXPECT_EQ(s.interp.getStackPMin(2), 38);
    EXPECT_EQ(s.interp.getStackPMin(4), 17);
}

// A method of an earlier program, whose tree nobody but it keeps, paused after its call
// dropped it: the stack still shows where it paused.
TEST(Stepping, StackShowsAPausedMethodItsCallDropped) {
    Stepper s;
    s.interp.setVar("o", Value());
    // The tree is a temporary, so after o.m = null nothing but the paused call holds the function.
    // Offset 21 cannot come from the loaded program either, as "o.m()" is five characters long.
    s.interp.execute(s.parser.parseString("o = {m: function() { o.m = null; wait(2); }};"));
    s.load("o.m()");
    EXPECT_FALSE(s.interp.step());
    int top = s.interp.getStackDepth() - 1;
    ASSERT_GT(top, 0);
    EXPECT_TRUE(s.interp.frame(top - 1).isFunction);
    EXPECT_EQ(s.interp.getStackPMin(top), 21); // o.m = null
}

} // namespace
} // namespace rmscript
