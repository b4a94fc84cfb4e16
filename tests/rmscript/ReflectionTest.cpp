#include "rmscript/Reflection.h"

#include <gtest/gtest.h>

#include "dyn/EnumType.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "rmscript/Enums.h"
#include "rmscript/Err.h"
#include "rmscript/Error.h"
#include "rmscript/InterpExtended.h"
#include "rmscript/Parser.h"
#include "rmscript/ScriptRunner.h"

namespace rmscript {
namespace {

using dyn::Reflect;
using dyn::Std;
using dyn::Value;

std::vector<std::string> names(const dyn::EnumType& t) {
  std::vector<std::string> out;
  for (auto& c : t.constructors()) out.push_back(c.name);
  return out;
}

std::string joined(const std::vector<std::string>& list) {
  std::string s;
  for (auto& x : list) s += (s.empty() ? "" : " ") + x;
  return s;
}

// A script run in a shared interpreter that sees itself as "me" and a parser as "p".
struct ByName : ::testing::Test {
  void SetUp() override {
    Reflection::registerClasses();
    in = std::make_shared<Interp>();
    in->setVar("me", Value::instance(in));
    in->setVar("p", Value::instance(parser));
    in->setVar("q", Value::instance(fresh));
  }
  // The interpreter sees itself: break the cycle.
  void TearDown() override { in->removeVar("me"); }
  Value run(const std::string& text) { return in->execute(parser->parseString(text)); }
  std::shared_ptr<Parser> parser = std::make_shared<Parser>();
  std::shared_ptr<Parser> fresh = std::make_shared<Parser>();
  std::shared_ptr<Interp> in;
};

TEST_F(ByName, EnumerationsListKindsInIndexOrder) {
  EXPECT_EQ(names(Enums::type("rmscript.Const")), (std::vector<std::string>{"CInt", "CFloat", "CString"}));
  EXPECT_EQ(names(Enums::type("rmscript.CType")).size(), 4u);
  EXPECT_EQ(names(Enums::type("rmscript.Token")).size(), 15u);
  EXPECT_EQ(joined(names(Enums::type("rmscript.Stop"))), "SBreak SContinue SReturn SInterrupt SAbort");
  auto exprDef = names(Enums::type("rmscript.ExprDef"));
  ASSERT_EQ(exprDef.size(), 23u);
  EXPECT_EQ(exprDef.front(), "EConst");
  EXPECT_EQ(exprDef.back(), "ETrySteps");
  EXPECT_EQ(names(Enums::type("rmscript.ErrorDef"))[9], "EInvalidContinue");
}

TEST_F(ByName, EnumerationKindsCreatedByName) {
  EXPECT_EQ(Enums::argumentCount("rmscript.ExprDef", "EVar"), 3);
  std::vector<Value> two = {Value(std::string("x")), Value()};
  try {
    Enums::create("rmscript.ExprDef", "EVar", two);
    FAIL();
  } catch (const dyn::Error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("rmscript.ExprDef"), std::string::npos) << m;
    EXPECT_NE(m.find("3"), std::string::npos) << m;
    EXPECT_NE(m.find("2"), std::string::npos) << m;
  }
  EXPECT_THROW(Enums::create("rmscript.ExprDef", "ENope", {}), dyn::Error);
  Value brk = Enums::create("rmscript.ExprDef", "EBreak", {});
  EXPECT_EQ(&brk.asEnum(), &Enums::create("rmscript.ExprDef", "EBreak", {}).asEnum());
  std::vector<Value> num = {Value(2.9)};
  EXPECT_EQ(Std::string(Enums::create("rmscript.Const", "CInt", num)), "CInt(2)");
}

TEST_F(ByName, NodesReadByName) {
  EXPECT_EQ(Std::string(run("q.parseString('if (a) 1').e")),
            "EIf({ e => EIdent(a), pmin => 4, pmax => 4, id => 1 },{ e => EConst(CInt(1)), pmin => 7, pmax => 7, id => 2 },null)");
  EXPECT_EQ(Std::toInt(run("q.parseString('x').id")), 4);  // numbering goes on across parses
  EXPECT_EQ(Std::toInt(run("q.global_id")), 4);
  EXPECT_TRUE(Std::truth(run("q.isBlock(q.parseString('{ 1; }'))")));
  EXPECT_EQ(Std::toInt(run("q.parse('a;\\nb;'); q.line")), 2);
  EXPECT_EQ(Std::toInt(run("q.parse('c;'); q.line")), 2);  // parse goes on counting lines
  EXPECT_EQ(Std::string(run("me.edef(q.parseString('2.5'))")), "EConst(CFloat(2.5))");
  std::vector<Value> token = {Enums::of(Token::constant(Const::ofFloat(1e21)))};
  EXPECT_EQ(Std::string(Reflect::callMethod(Value::instance(fresh), "tokenString", token)), "1e+21");
}

// Inside a function body, operators replaced on the way answer at once, and nodes
// evaluated by name see the function's parameters and write to them.
TEST_F(ByName, FunctionBodiesSeeChangesByName) {
  EXPECT_EQ(Std::toInt(run("function f(x) return me.expr(q.parseString('x + 1')); f(4)")), 5);
  EXPECT_EQ(Std::toInt(run("function f(x) { me.expr(q.parseString('x = 9')); return x; } f(4)")), 9);
  EXPECT_EQ(Std::toInt(run("function f(a) { var b = a + 1; me.binops.set('+', function(x, y) return me.expr(x) * "
                           "me.expr(y)); return 2 * (3 + 4); } f(1)")),
            24);
}

TEST_F(ByName, OperatorTableReplacedByName) {
  EXPECT_EQ(Std::toInt(run("3 + 4")), 7);
  EXPECT_EQ(Std::toInt(run("me.binops.set('+', function(a, b) { return me.expr(a) * me.expr(b); }); 3 + 4")), 12);
  EXPECT_EQ(Std::toInt(run("var x = 5; x -= 2; x")), 3);
  EXPECT_TRUE(run("me.binops.get('-')").isFunction());
  try {
    run("me.binops.remove('-'); 1 - 2");
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "EInvalidOp(-)");
  }
  EXPECT_EQ(Std::toInt(run("me.initOps(); 3 + 4 - 1")), 6);
}

// The operations on nodes that the evaluation itself uses, called by name on nodes of
// another parse.
TEST_F(ByName, NodeOperationsByName) {
  const char* script =
      "function node(t) { return q.parseString(t); }"
      "var x = 1; var id = node('x');"
      "me.increment(id, false, 1);"
      "me.assign(id, node('x * 10'));"
      "var i = 0; me.whileLoop(node('i < 3'), node('i++'));"
      "var s = 0; me.forLoop('k', node('[1, 2, 3]'), node('s = s + k'));"
      "me.assignOp('+=', function(a, b) { return a - b; });"
      "x += 5;"
      "[x, i, s]";
  Value r = run(script);
  ASSERT_TRUE(r.isArray());
  EXPECT_EQ(Std::string(r), "[15,3,6]");
  // The target's index and object run once, reading and writing back alike.
  const char* once =
      "var a = [10, 20];"
      "function k() { n++; return 1; } function obj() { n++; return o; }"
      "me.assignOp('+=', function(a, b) { return a - b; });"
      "a[k()] += 5; obj().v += 2;"
      "[a[1], o.v, n]";
  in->setVar("n", Value(0));
  in->setVar("o", run("{v: 1}"));
  EXPECT_EQ(Std::string(run(once)), "[15,-1,2]");
  const char* declared =
      "var f = me.functiondecl([{name: 'p'}, {name: 'r', opt: true}], q.parseString('p * 2'), 'twice', null);"
      "[f(4), f(1, 2)]";
  EXPECT_EQ(Std::string(run(declared)), "[8,2]");
}

TEST_F(ByName, InterpreterFieldsAndText) {
  Value v = Value::instance(in);
  EXPECT_EQ(joined(Reflect::fields(v)),
            "variables locals binops depth inTry declared stackframes activestackframe curExpr lastFunc "
            "prevlastFunc firstCall stepexpr stepreturn");
  EXPECT_EQ(Std::string(v), "Interp");
  Value ext = Reflect::create("rmscript.InterpExtended");
  EXPECT_EQ(Std::string(ext), "InterpExtended");
  EXPECT_EQ(Reflect::fields(ext), Reflect::fields(v));
  Reflect::set(v, "activestackframe", Value(99));
  EXPECT_EQ(Std::toInt(Reflect::get(v, "activestackframe")), 0);
  EXPECT_TRUE(Std::truth(run("me.variables.exists('trace')")));
  EXPECT_EQ(Std::toInt(run("var y = 1; me.locals.get('y').r = 8; y")), 8);  // cells are shared
  EXPECT_TRUE(run("me.nothing").isNull());
  EXPECT_THROW(Reflect::set(v, "nothing", Value(1)), dyn::Error);
  // A running program's stack is not rebuilt from under it.
  for (const char* call : {"me.initStack()", "me.stack_exitframe()", "me.stackframes = []"})
    EXPECT_THROW(run(call), dyn::Error) << call;
}

TEST_F(ByName, FramesAndMarkersOfAPausedRun) {
  in->setVar("pause", dyn::HostFunction::make("pause", 0, [this](std::span<const Value>) -> Value {
               if (in->isFirstCall()) in->throwInterrupt();
               return Value();
             }));
  in->loadexpression(parser->parseString("function f() { pause(); } f();"));
  while (!in->step()) {
    Value frames = Reflect::get(Value::instance(in), "stackframes");
    if (frames.asArray().size() < 3) continue;
    EXPECT_EQ(Std::string(Reflect::get(frames.asArray()[2], "functionname")), "f");
    EXPECT_EQ(Std::string(Reflect::get(Reflect::get(Value::instance(in), "lastFunc"), "e")), "EIdent(pause)");
  }
  Value fresh = Reflect::create("rmscript._Interp.InterpStackFrame");
  EXPECT_EQ(joined(Reflect::fields(fresh)), "expr_id expr_v functionname curExpr declared_at_entry depth locals iterator");
  EXPECT_EQ(Reflect::get(fresh, "expr_id").asArray().size(), 0u);
  EXPECT_TRUE(Reflect::get(fresh, "locals").isNull());
}

// An error leaving a script function while stepping: the plain call keeps the
// function's frame, the inTry variant leaves it.
TEST_F(ByName, InTryLeavesTheFrameOnError) {
  auto depthAfterError = [this](bool inTry) {
    in->setInTry(inTry);
    in->loadexpression(parser->parseString("function f() { null.x; } f();"));
    EXPECT_THROW(while (!in->step()) {}, Error);
    return in->getStackDepth();
  };
  EXPECT_EQ(depthAfterError(true), depthAfterError(false) - 1);
}

TEST_F(ByName, ErrorsAndReportsByName) {
  std::vector<Value> args = {Enums::create("rmscript.ErrorDef", "EUnknownVariable", std::vector<Value>{Value(std::string("x"))}),
                             Value(std::string("3")), Value(4.7)};
  Value err = Reflect::create("rmscript.Error", args);
  EXPECT_EQ(Std::string(err), "Error");
  EXPECT_EQ(Std::string(Reflect::get(err, "e")), "EUnknownVariable(x)");
  EXPECT_EQ(Std::string(run("me.edef(q.parseString('x')).tag")), "EIdent");
  Value kind = Reflect::get(err, "e");
  EXPECT_EQ(Std::string(Reflect::get(kind, "tag")), "EUnknownVariable");
  EXPECT_EQ(Std::string(Reflect::get(kind, "params").asArray().at(0)), "x");
  EXPECT_EQ(Std::toInt(Reflect::get(err, "pmin")), 3);
  EXPECT_EQ(Std::toInt(Reflect::get(err, "pmax")), 4);
  args[0] = Value(std::string("nope"));
  EXPECT_TRUE(Reflect::get(Reflect::create("rmscript.Error", args), "e").isNull());

  Err::reset();
  Value errClass = Value::ofClass(dyn::Registry::global().find("rmscript.Err"));
  Reflect::set(errClass, "PARSER_NEW", Value(9));
  Reflect::set(errClass, "errorline", Value(7));
  std::vector<Value> logArgs = {Value(9), Value(false), Value::array({Value(std::string("a")), Value()})};
  Value lines = Reflect::callMethod(errClass, "log", logArgs);
  ASSERT_EQ(lines.asArray().size(), 3u);
  EXPECT_EQ(Std::string(lines.asArray()[1]), "Line 7");
  std::vector<Value> text = {Value(std::string("x"))};
  EXPECT_EQ(Reflect::callMethod(errClass, "process", text).asArray().size(), 0u);
  EXPECT_FALSE(Std::truth(Reflect::get(errClass, "dumpstack")));
  EXPECT_TRUE(Reflect::get(errClass, "errorstr").isNull());
  EXPECT_TRUE(Reflect::get(errClass, "myscript").isNull());
  Reflect::set(errClass, "myscript", Value(std::string("")));
  EXPECT_EQ(Std::string(Reflect::get(errClass, "myscript")), "");
  Reflect::set(errClass, "myscript", Value());
  EXPECT_TRUE(Reflect::get(errClass, "myscript").isNull());
  Err::reset();
}

TEST_F(ByName, ScriptRunnerByName) {
  Value r = Reflect::create("rmscript.ScriptRunner");
  EXPECT_EQ(Std::string(r), "ScriptRunner");
  EXPECT_EQ(joined(Reflect::fields(r)),
            "runningscript script parser parsedscript interpreter parsererrorcallback runtimeerrorcallback "
            "scriptdelay allowedtostop stopping completed returnvalue");
  EXPECT_EQ(Std::string(Reflect::get(r, "interpreter")), "InterpExtended");
  EXPECT_THROW(Reflect::set(r, "interpreter", Value(std::string("no"))), dyn::Error);
  std::vector<Value> text = {Value(std::string("return 6 * 7;"))};
  Reflect::callMethod(r, "runscript", text);
  for (int i = 0; i < 10 && Std::truth(Reflect::callMethod(r, "isrunning", {})); ++i)
    Reflect::callMethod(r, "update", std::vector<Value>{Value(true)});
  EXPECT_EQ(Std::toInt(Reflect::get(r, "returnvalue")), 42);

  Value seen;
  Value keep = dyn::HostFunction::make("keep", 1, [&](std::span<const Value> a) {
    seen = a[0];
    return Value();
  });
  std::vector<Value> callbacks = {keep, keep};
  Reflect::callMethod(r, "setcallbacks", callbacks);
  std::vector<Value> bad = {Value(std::string("1 +"))};
  Reflect::callMethod(r, "runscript", bad);
  EXPECT_FALSE(Std::truth(Reflect::callMethod(r, "isrunning", {})));
  EXPECT_EQ(Std::string(seen), "Error");
  EXPECT_EQ(Std::string(Reflect::get(Reflect::get(seen, "e"), "tag")), "EUnexpected");
  std::vector<Value> abort = {Value(std::string("stop('no');"))};
  Reflect::callMethod(r, "addvar", std::vector<Value>{Value(std::string("stop")), Reflect::get(r, "throwAbort")});
  Reflect::callMethod(r, "runscript", abort);
  Reflect::callMethod(r, "update", std::vector<Value>{Value(true)});
  EXPECT_EQ(Std::string(seen), "SAbort(0,3,no)");
  // The bound method, bound and cached in the failed run's frames, holds the runner.
  Reflect::callMethod(r, "reset", {});
}

TEST_F(ByName, RunnerCallbackFieldsByName) {
  auto runner = std::make_shared<ScriptRunner>();
  Value r = Value::instance(runner);
  EXPECT_TRUE(Reflect::get(r, "parsererrorcallback").isNull());
  int calls = 0;
  Value count = dyn::HostFunction::make("count", 1, [&](std::span<const Value>) {
    ++calls;
    return Value();
  });
  Reflect::set(r, "parsererrorcallback", count);
  EXPECT_EQ(Std::string(Reflect::get(r, "parsererrorcallback")), Std::string(count));
  std::vector<Value> bad = {Value(std::string("1 +"))};
  Reflect::callMethod(r, "runscript", bad);
  EXPECT_EQ(calls, 1);
  Reflect::set(r, "parsererrorcallback", Value());
  EXPECT_THROW(Reflect::callMethod(r, "runscript", bad), std::exception);
  EXPECT_EQ(calls, 1);

  std::string seen;
  runner->setcallbacks(nullptr, [&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& err) {
      seen = err.what();
    }
  });
  Value fromCpp = Reflect::get(r, "runtimeerrorcallback");
  ASSERT_FALSE(fromCpp.isNull());
  Value msg(std::string("late"));
  dyn::Reflect::call(fromCpp, std::span<const Value>(&msg, 1));
  EXPECT_EQ(seen, "late");
}

}  // namespace
}  // namespace rmscript
