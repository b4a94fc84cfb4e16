#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Error.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"
#include "rmscript/Reflection.h"

namespace rmscript {
namespace {

using dyn::Value;

// What a run ends with: its value's text, or its error's.
std::string outcome(Interp& interp, const std::string& text) {
    Parser parser;
    try {
        return dyn::Std::string(interp.execute(parser.parseString(text)));
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Every way a script grows one value ends at the one limit, with an error saying which.
TEST(Limits, EveryGrowingValueStopsAtTheLimit) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"var s = 'xxxxxxxx'; while (true) s += s;", "String too long"},
        {"var s = 'xxxxxxxx'; while (true) s = [s, s].join('');", "String too long"},
        {"var s = 'xxxxxxxx'; while (true) s = [s, s].toString();", "String too long"},
        {"var s = 'xxxxxxxx'; while (true) s = '' + [s, s];", "String too long"},
        {"var a = [1]; while (true) a = a.concat(a);", "Too many elements"},
        {"var a = []; a[1048575] = 1; a.push(2);", "Too many elements"},
        {"var a = []; a[1048575] = 1; a.unshift(2);", "Too many elements"},
        {"var a = []; a[1048575] = 1; a.insert(0, 2);", "Too many elements"},
        {"var s = 'xxxxxxxx'; for (i in 0...18) s += s; s.split('');", "Too many elements"},
        {"var a = []; a[100000000] = 1;", "Array index too large: 100000000"},
    };
    for (bool resolving : {true, false})
        for (const auto& c : cases) {
            Interp interp;
            interp.setResolving(resolving);
            EXPECT_EQ(outcome(interp, std::string("function f() { ") + c.text + " } f()"), c.error)
                << c.text << (resolving ? " (resolved)" : " (walked)");
        }
}

// The budget holds in a function's resolved form as in the walk, and is the run's own: a
// call from the host after a run starts with the whole budget again.
TEST(Limits, TheBudgetHoldsInBothFormsAndPerRun) {
    for (bool resolving : {true, false}) {
        Interp interp;
        interp.setResolving(resolving);
        interp.setBudget(100);
        EXPECT_EQ(outcome(interp, "function f() { while (true) {} } f()"),
                  "ETooDeep(script ran too long)");
        EXPECT_EQ(outcome(interp, "function f(n) return n > 0 ? f(n - 1) : 0; f(150)"),
                  "ETooDeep(script ran too long)");
        Parser parser;
        Value fn = interp.execute(
            parser.parseString("function(n) { var t = 0; for (i in 0...n) t += i; return t; }"));
        for (int k = 0; k < 3; ++k) {
            Value n(90);
            EXPECT_EQ(fn.asFunction().call(std::span<const Value>(&n, 1)).toInt(), 4005);
        }
    }
}

// What `new` may make is the host's list; the rest is refused like a hidden name.
TEST(Limits, NewMakesOnlyWhatTheHostAllows) {
    Reflection::registerClasses();
    Interp interp;
    EXPECT_EQ(outcome(interp, "new rmscript.Parser() != null"), "true");
    interp.setMakeable({"rmscript.Expr"});
    EXPECT_EQ(outcome(interp, "new rmscript.Parser()"), "EInvalidAccess(new rmscript.Parser)");
    EXPECT_EQ(outcome(interp, "new rmscript.Interp()"), "EInvalidAccess(new rmscript.Interp)");
}

// A script that starts itself again in a new interpreter, and so on, ends with an error
// before the stack does.
TEST(Limits, RunsNestedThroughNewInterpretersEndWithAnError) {
    Parser parser;
    const ExprPtr program = parser.parseString("again(); 1");
    int runs = 0;
    std::function<Value()> start = [&]() -> Value {
        Interp interp;
        interp.setVar("again", dyn::HostFunction::make("again", 0, [&](std::span<const Value>) {
                          ++runs;
                          return start();
                      }));
        return interp.execute(program);
    };
    try {
        start();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "ETooDeep(script runs nested too deeply)");
    }
    EXPECT_LE(runs, Interp::kMaxNestedRuns);
    // The count is back at nothing: the next run starts.
    Interp interp;
    EXPECT_EQ(outcome(interp, "1 + 1"), "2");
}

} // namespace
} // namespace rmscript
