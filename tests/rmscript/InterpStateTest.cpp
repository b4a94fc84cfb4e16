#include "rmscript/Interp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dyn/Reflect.h"
#include "kit/log/Log.h"
#include "rmscript/ExprRecord.h"
#include "rmscript/Parser.h"
#include "rmscript/Reflection.h"
#include "rmscript/ScriptFunction.h"
#include "rmscript/Symbols.h"

namespace rmscript {
namespace {

using dyn::Value;

struct InterpState : ::testing::Test {
    void SetUp() override { Reflection::registerClasses(); }
    void TearDown() override {
        Interp::resetTraceHandler();
        kit::log::Log::reset();
    }
    Parser parser;
};

// Nodes written by name into an interpreter live as long as it does, not longer: a new
// interpreter at the same address must not inherit them.
TEST_F(InterpState, NodesKeptByNameGoWithTheirInterpreter) {
    std::weak_ptr<const Expr> node;
    {
        auto in = std::make_shared<Interp>();
        ExprPtr tree = parser.parseString("1 + 2");
        node = tree;
        Value self = Value::instance(in);
        for (const char* field : {"curExpr", "lastFunc", "prevlastFunc"})
            dyn::Reflect::set(self, field, ExprRecord::of(tree));
        tree.reset();
        EXPECT_FALSE(node.expired());
        EXPECT_EQ(dyn::Reflect::get(self, "curExpr").isNull(), false);
    }
    EXPECT_TRUE(node.expired());
}

// trace() goes to the log sink unless a handler takes it; resetting restores the sink.
TEST_F(InterpState, TraceGoesToTheLogSink) {
    std::vector<std::string> lines, handled;
    kit::log::Log::setCallback([&](std::string_view l) { lines.emplace_back(l); });
    Interp in;
    in.execute(parser.parseString("trace('a');"));
    Interp::setTraceHandler([&](const std::string& t, const char*, int) { handled.push_back(t); });
    in.execute(parser.parseString("trace('b');"));
    Interp::resetTraceHandler();
    in.execute(parser.parseString("trace(3);"));
    EXPECT_EQ(lines, (std::vector<std::string>{"rmscript:0: a", "rmscript:0: 3"}));
    EXPECT_EQ(handled, std::vector<std::string>{"b"});
}

// Fresh starts: the interned names and the function serials count from the beginning.
TEST_F(InterpState, ResetsStartTheCountersAgain) {
    {
        Interp in;
        in.execute(parser.parseString("function f() 1; f()"));
    }
    Symbols::reset();
    EXPECT_EQ(Symbols::count(), 0);
    EXPECT_EQ(Symbols::intern("first"), 0);
    EXPECT_EQ(Symbols::name(0), "first");
    ScriptFunction::resetSerials();
    Interp in;
    Value f = in.execute(Parser().parseString("function() 1"));
    EXPECT_EQ(static_cast<const ScriptFunction&>(f.asFunction()).serial(), 1u);
    EXPECT_EQ(in.execute(Parser().parseString("var first = 2; first + 1")).asInt(), 3);
}

} // namespace
} // namespace rmscript
