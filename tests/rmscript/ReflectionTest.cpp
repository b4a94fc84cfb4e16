/*
 * Drives the interpreter, parser, enumerations, error reports and script runner by name, through
 * reflection, and checks that they answer as they do from C++. Most tests use the ByName fixture:
 * its own parser reads the test's program, and the program reaches the interpreter running it as
 * "me" and a second parser as "q". Many programs run twice, with function bodies resolved and then
 * walked, and both runs must end alike, down to the call markers and the place where a budget runs
 * out. State written by one script stays in the interpreter and in q for the next, so the order of
 * runs within a test matters.
 */
#include "rmscript/Reflection.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "dyn/Class.h"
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
    // The space goes in front of a name once there is text before it, so the result has none at
    // either end and can be compared with one literal.
    for (auto& x : list) s += (s.empty() ? "" : " ") + x;
    return s;
}

// A script run in a shared interpreter that sees itself as "me" and a parser as "p".
struct ByName : ::testing::Test {
    // Makes a new interpreter but leaves both parsers as they are, so a test that calls this again
    // keeps its node numbering. The three names are set as globals, which every later run in the
    // fixture sees.
    void SetUp() override {
        Reflection::registerClasses();
        in = std::make_shared<Interp>();
        in->setVar("me", Value::instance(in));
        in->setVar("p", Value::instance(parser));
        in->setVar("q", Value::instance(fresh));
    }
    // The interpreter sees itself: break the cycle.
    void TearDown() override { in->removeVar("me"); }
    // Parses with the fixture's own parser, so the program itself uses up none of q's ids and
    // leaves q's position alone. Parse and run errors both pass through to the caller.
    Value run(const std::string& text) { return in->execute(parser->parseString(text)); }
    // Each program's result, resolved and walked; ready runs before each.
    using Cases = std::span<const std::pair<const char*, const char*>>;
    void expectBothWays(
        Cases cases, const std::function<void()>& ready = [] {}) {
        // The whole table runs resolved first and then walked, in one interpreter. Globals that a
        // case changes would reach the next one, so ready has to put them back before each run.
        for (bool resolving : {true, false})
            for (auto& [text, result] : cases) {
                in->setResolving(resolving);
                ready();
                EXPECT_EQ(Std::string(run(text)), result) << text;
            }
    }
    std::shared_ptr<Parser> parser = std::make_shared<Parser>();
    // This is the parser that scripts call "q". Its first node gets id 1 whatever the test's own
    // programs have used, which is what lets NodesReadByName expect exact ids.
    std::shared_ptr<Parser> fresh = std::make_shared<Parser>();
    std::shared_ptr<Interp> in;
};

TEST_F(ByName, EnumerationsListKindsInIndexOrder) {
    EXPECT_EQ(names(Enums::type("rmscript.Const")),
              (std::vector<std::string>{"CInt", "CFloat", "CString"}));
    EXPECT_EQ(names(Enums::type("rmscript.CType")).size(), 4u);
    EXPECT_EQ(names(Enums::type("rmscript.Token")).size(), 15u);
    EXPECT_EQ(joined(names(Enums::type("rmscript.Stop"))),
              "SBreak SContinue SReturn SInterrupt SAbort");
    // The position in the list is the kind's index, so the checks on the first, the last and the
    // tenth name catch a kind inserted or moved as well as one left out.
    auto exprDef = names(Enums::type("rmscript.ExprDef"));
    ASSERT_EQ(exprDef.size(), 23u);
    EXPECT_EQ(exprDef.front(), "EConst");
    EXPECT_EQ(exprDef.back(), "ETrySteps");
    EXPECT_EQ(names(Enums::type("rmscript.ErrorDef"))[9], "EInvalidContinue");
}

TEST_F(ByName, EnumerationKindsCreatedByName) {
    EXPECT_EQ(Enums::argumentCount("rmscript.ExprDef", "EVar"), 3);
    // One value fewer than EVar's three. The message has to give the type, the count it takes and
    // the count it got.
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
    // A kind without arguments is one shared object: making EBreak twice gives the same address.
    EXPECT_EQ(&brk.asEnum(), &Enums::create("rmscript.ExprDef", "EBreak", {}).asEnum());
    std::vector<Value> num = {Value(2.9)};
    // An Int argument given as a Float is cut, not rounded: 2.9 becomes 2.
    EXPECT_EQ(Std::string(Enums::create("rmscript.Const", "CInt", num)), "CInt(2)");
}

TEST_F(ByName, NodesReadByName) {
    // Ids are given as nodes are finished, inner ones first: the condition a is 1, the literal 1
    // is 2 and the if around them is 3. That is why the next parse starts at 4. The positions 4
    // and 7 are those of a and 1 in the text.
    EXPECT_EQ(Std::string(run("q.parseString('if (a) 1').e")),
              "EIf({ e => EIdent(a), pmin => 4, pmax => 4, id => 1 },{ e => EConst(CInt(1)), pmin "
              "=> 7, pmax => 7, id => 2 },null)");
    EXPECT_EQ(Std::toInt(run("q.parseString('x').id")), 4); // numbering goes on across parses
    EXPECT_EQ(Std::toInt(run("q.global_id")), 4);
    EXPECT_TRUE(Std::truth(run("q.isBlock(q.parseString('{ 1; }'))")));
    // The parseString just before this put the line back to 1, and the one newline makes it 2. The
    // next parse call has no newline and stays at 2 instead of starting over.
    EXPECT_EQ(Std::toInt(run("q.parse('a;\\nb;'); q.line")), 2);
    EXPECT_EQ(Std::toInt(run("q.parse('c;'); q.line")), 2); // parse goes on counting lines
    EXPECT_EQ(Std::string(run("me.edef(q.parseString('2.5'))")), "EConst(CFloat(2.5))");
    std::vector<Value> token = {Enums::of(Token::constant(Const::ofFloat(1e21)))};
    EXPECT_EQ(Std::string(Reflect::callMethod(Value::instance(fresh), "tokenString", token)),
              "1e+21");
}

// Inside a function body, operators replaced on the way answer at once, and nodes
// evaluated by name see the function's parameters and write to them.
TEST_F(ByName, FunctionBodiesSeeChangesByName) {
    // The inner text is parsed while f runs, so x + 1 was no part of f when f was declared. The
    // node must still find the parameter: 4 + 1 is 5.
    EXPECT_EQ(Std::toInt(run("function f(x) return me.expr(q.parseString('x + 1')); f(4)")), 5);
    EXPECT_EQ(Std::toInt(run("function f(x) { me.expr(q.parseString('x = 9')); return x; } f(4)")),
              9);
    // A replaced operator gets its operands as nodes, not as values, so the handler evaluates them
    // itself through me.expr. The + in the return statement runs after the replacement: 3 + 4
    // gives 12, and twice that is 24.
    EXPECT_EQ(
        Std::toInt(run(
            "function f(a) { var b = a + 1; me.binops.set('+', function(x, y) return me.expr(x) * "
            "me.expr(y)); return 2 * (3 + 4); } f(1)")),
        24);
    EXPECT_EQ(Std::toInt(run("function mk() { var c = 3; return function() { c = c + 2; return c; "
                             "}; } var g = mk(); me.binops.set('+', function(x, y) return 7); "
                             "g()")),
              7);
    // The body of add runs once before this replacement and once after it, so a body that has
    // already run must not keep the operator it found then. The new + answers 7 whatever its
    // operands are.
    EXPECT_EQ(Std::toInt(run("function mk() { var o = {n: 3}; o.add = function(x) { o.n = o.n + "
                             "x; }; return o; } var p = mk(); p.add(1); me.binops.set('+', "
                             "function(x, y) return 7); p.add(2); p.n")),
              7);
}

// The order of the names is part of the check, because both lists are compared as one joined text.
TEST_F(ByName, ParserMembersInDeclarationOrder) {
    Value q = Value::instance(fresh);
    EXPECT_EQ(joined(Reflect::fields(q)),
              "line opChars identChars opPriority opRightAssoc unops allowJSON allowTypes input "
              "char ops idents "
              "uid readPos tokenMin tokenMax oldTokenMin oldTokenMax tokens global_id");
    EXPECT_EQ(
        joined(Parser::reflection().methods()),
        "error invalidChar parseString parse unexpected push ensure expr pmin pmax mk isBlock "
        "parseFullExpr "
        "parseObject parseExpr mapCompr makeUnop makeBinop parseStructure parseExprNext parseType "
        "parseTypeNext parseExprList incPos readChar readString token _token tokenComment "
        "constString "
        "tokenString");
    // Before the first parse these four have nothing to show and read as null, while the plain
    // number char reads as 0.
    for (const char* none : {"input", "ops", "idents", "tokens"})
        EXPECT_TRUE(Reflect::get(q, none).isNull()) << none;
    EXPECT_EQ(Std::toInt(Reflect::get(q, "char")), 0);
}

// The lexer state stays readable after a parse, ended or failed, whose text is gone.
TEST_F(ByName, ParserStateOutlivesTheText) {
    Value q = Value::instance(fresh);
    // The temporary string is gone once this statement ends, so the input read back below must
    // come from a copy that the parser keeps. The text has 14 characters, and the two reads at its
    // end bring readPos to 16.
    fresh->parseString(std::string("x = 'gone' + 1"));
    EXPECT_EQ(Std::string(Reflect::get(q, "input")), "x = 'gone' + 1");
    EXPECT_EQ(Std::toInt(Reflect::get(q, "readPos")), 16); // two reads at the end
    EXPECT_EQ(Reflect::get(q, "tokens").asArray().size(), 0u);
    Value ops = Reflect::get(q, "ops");
    // The list is indexed by character code and ends at the last operator character: "~" is 126,
    // so it has 127 entries.
    ASSERT_EQ(ops.asArray().size(), 127u); // up to "~"
    EXPECT_TRUE(Std::truth(ops.asArray()['+']));
    EXPECT_FALSE(Std::truth(ops.asArray()['a']));
    EXPECT_TRUE(Std::truth(Reflect::get(q, "idents").asArray()['_']));
    // The text stops after the colon, so the parse fails at the end of input. The position stays
    // there, which is why the token asked for next is TEof.
    EXPECT_THROW(fresh->parseString(std::string("{ a : ")), Error);
    EXPECT_EQ(Std::string(Reflect::get(q, "input")), "{ a : ");
    EXPECT_EQ(Std::string(run("q.token()")), "TEof");
}

// The operator tables written by name rule the parses after: priorities (none at all: one
// level, left to right), right association and the unary operators.
TEST_F(ByName, OperatorTablesWrittenByNameRuleTheParse) {
    Value q = Value::instance(fresh);
    // Builds a script map from name and value pairs, the form in which the parser takes its
    // operator tables by name.
    auto table = [](std::initializer_list<std::pair<const char*, Value>> entries) {
        Value m = Value::map();
        for (auto& [k, v] : entries) m.asDict().set(k, v);
        return m;
    };
    // Parses with the parser whose tables are being changed, and turns an error into text so that
    // a refused program is compared like a result.
    auto result = [&](const char* text) {
        try {
            return Std::string(in->execute(fresh->parseString(text)));
        } catch (const Error& e) {
            return std::string("error: ") + e.what();
        }
    };
    EXPECT_EQ(result("2 * 3 + 4"), "10");
    // A lower number binds tighter. With + at 0 and * at 1 the text reads 2 * (3 + 4), which is
    // 14. The - shares level 1 and still goes from left to right, so 10 - 4 - 3 is 3.
    Reflect::set(q, "opPriority", table({{"+", Value(0)}, {"*", Value(1)}, {"-", Value(1)}}));
    EXPECT_EQ(result("2 * 3 + 4"), "14");
    EXPECT_EQ(result("10 - 4 - 3"), "3");
    // Now the right pair goes first: 10 - (4 - 3) is 9.
    Reflect::set(q, "opRightAssoc", table({{"-", Value(true)}}));
    EXPECT_EQ(result("10 - 4 - 3"), "9");
    EXPECT_EQ(result("-2 * 3"), "-6");
    // The table lists every prefix operator there is, so leaving out - makes a leading minus an
    // unexpected token.
    Reflect::set(q, "unops", table({{"!", Value(false)}}));
    EXPECT_EQ(result("-2"), "error: EUnexpected(-)");
    EXPECT_EQ(result("!false"), "true");
    // Without priorities the operators share one level, taken from left to right: (2 + 3) * 4 is
    // 20, where the usual rule would give 14.
    Reflect::set(q, "opPriority", Value());
    EXPECT_EQ(result("2 + 3 * 4"), "20");
    EXPECT_EQ(result("2 + 3 + 4"), "9");
}

struct ScriptCase {
    const char* script;
    const char* result; // the value's text, or "error: " and the error's text
};

// Runs the scripts one after another on the same fixture, so what a script leaves in q, such as
// allowTypes, is still there for those after it. Errors of any standard exception type become text
// and are compared like results.
void expectOutcomes(ByName& t, std::span<const ScriptCase> cases) {
    for (auto& c : cases) {
        std::string got;
        try {
            got = Std::string(t.run(c.script));
        } catch (const std::exception& e) {
            got = std::string("error: ") + e.what();
        }
        EXPECT_EQ(got, c.result) << c.script;
    }
}

// A parse driven step by step from a script: the mid-parse methods go on from the
// current input and position.
TEST_F(ByName, ParserStepsByName) {
    // Writing input starts reading from the front of the new text. In the first case s is a copy:
    // it still has length 1 after ensure took the pushed token. makeBinop and makeUnop put an
    // operator into a tree already built: * over 2 and 3 + 4 becomes 2 * 3 + 4, which is 10, and -
    // over 2 * 3 + 1 reaches down to the 2 and gives -5. In the last case char holds 120, an x
    // read ahead, so the identifier is xab.
    const ScriptCase cases[] = {
        {"q.input = 'a + 1'; var t = q.token(); q.push(t); var s = q.tokens; q.ensure(t);"
         "[t, s.length, s[0].max, q.token(), q.token(), q.token(), q.token()]",
         "[TId(a),1,0,TOp(+),TConst(CInt(1)),TEof,TEof]"},
        {"q.input = 'a b'; q.ensure(q.token()); q.ensure(q.token())", "error: EUnexpected(b)"},
        {"q.input = '1 + 2 * 3'; me.expr(q.parseExpr())", "7"},
        {"q.input = '  x + 10 ;'; var e = q.parseExpr(); [q.pmin(e), q.pmax(e), q.token()]",
         "[2,7,TSemicolon]"},
        {"q.input = 'a; b'; q.parseFullExpr(); q.expr(q.parseFullExpr())", "EIdent(b)"},
        {"var x = q.parseString('x'); q.input = '.y(2)'; q.expr(q.parseExprNext(x)).tag", "ECall"},
        {"q.input = 'k: 6 * 7}'; me.expr(q.parseObject(0)).k", "42"},
        {"q.input = '(c) 1 else 2'; [q.expr(q.parseStructure('if')).tag, q.parseStructure('nope')]",
         "[EIf,null]"},
        {"q.input = ')'; var close = q.token(); q.input = '1, 2)'; q.parseExprList(close).length",
         "2"},
        {"q.allowTypes = true; q.input = 'Int -> Void'; q.parseType()",
         "CTFun([CTPath([Int],null)],CTPath([Void],null))"},
        {"me.expr(q.makeBinop('*', q.parseString('2'), q.parseString('3 + 4')))", "10"},
        {"me.expr(q.makeUnop('-', q.parseString('2 * 3 + 1')))", "-5"},
        {"var e = q.mk(q.expr(q.parseString('6 * 7')), 0, 4); [me.expr(e), q.pmin(e), q.pmax(e), "
         "e.id == q.global_id]",
         "[42,0,4,true]"},
        {"var a = []; me.expr(q.mapCompr('a', q.parseString('for (i in 0...3) i * 2'))); a",
         "[0,2,4]"},
        {"q.input = 'a\"cd\"'; var c = q.readChar(); q.incPos(); [c, q.readPos, q.readString(34)]",
         "[97,2,cd]"},
        {"q.input = ' c */ x'; q.tokenComment('/*', 32)", "TId(x)"},
        {"q.input = 'ab'; q.char = 120; q._token()", "TId(xab)"},
    };
    expectOutcomes(*this, cases);
}

// mk takes back every kind that the parser gives out, operands and all.
TEST_F(ByName, ParserMakesEveryKindByName) {
    // The first two texts carry type annotations, which would stop the parse at the colon
    // otherwise.
    fresh->allowTypes = true;
    const char* texts[] = {
        "var a : {x : Int, y : Array<Int>} = 1",
        "function f(?a, b : Int -> Void) : Bool { return a; }",
        "switch (x) { case 1, 2: a; default: b; }",
        "new a.B(1)",
        "{k: 1, j: [1, 2]}",
        "x.y[2](3)",
        "-a++ ? b : c",
        "while (a) break",
        "for (i in a) continue",
        "trysteps { a; }",
        "if (a) b else c",
        "(a)",
        "'s'",
        "1.5",
        "return;",
        "function() 1",
    };
    for (const char* text : texts) {
        std::vector<Value> source = {Value(text)};
        Value q = Value::instance(fresh);
        std::vector<Value> node = {Reflect::callMethod(q, "parseString", source)};
        std::vector<Value> def = {Reflect::callMethod(q, "expr", node)};
        std::vector<Value> made = {Reflect::callMethod(q, "mk", def)};
        // The definition is taken from the parser, made into a node and read out again. mk gets no
        // positions here, but the root's own positions are not part of the compared text; those of
        // its operands are.
        EXPECT_EQ(Std::string(Reflect::callMethod(q, "expr", made)), Std::string(def[0])) << text;
    }
}

// Fields written to anything: the next step gives the end of input or a parse error.
TEST_F(ByName, ParserFieldsWrittenAnyhow) {
    // Huge numbers are held at 1073741824 and counting goes on from there: one read makes readPos
    // 1073741825, one new node does the same to global_id, and two newlines bring line to
    // 1073741826. An emptied ops table leaves + (43) an invalid character. Nodes built by hand
    // obey the depth limit too: 1101 nested minus signs end with ETooDeep.
    const ScriptCase cases[] = {
        {"q.input = 'ab'; q.readPos = 99; q.token()", "TEof"},
        {"q.input = 'ab'; q.readPos = -5; q.token()", "TEof"},
        {"q.input = 'ab'; q.readPos = 2147483647; [q.token(), q.readPos]", "[TEof,1073741825]"},
        {"q.input = 'ab'; q.char = 300; q.token()", "error: EInvalidChar(300)"},
        {"q.input = 'a+b'; q.ops = []; q.token(); q.token()", "error: EInvalidChar(43)"},
        {"q.input = 'x'; q.tokens = [{t: 'nope', min: 0, max: 0}]",
         "error: Not a value of rmscript.Token: nope"},
        {"q.input = '\"ab'; q.parseExpr()", "error: EUnterminatedString"},
        {"q.input = 'a'; q.global_id = 2147483647; [q.parseExpr().id, q.global_id]",
         "[1073741825,1073741825]"},
        {"q.line = 2147483647; q.input = '\\n\\nx'; q.token(); q.line", "1073741826"},
        {"q.makeBinop('+', 1, 2)", "error: makeBinop takes an expression record, got 1"},
        {"var e = q.parseString('1'); for (i in 0...1100) e = q.makeUnop('-', e); e",
         "error: ETooDeep(script nested too deeply)"},
    };
    expectOutcomes(*this, cases);
    // The argument count is right, so Enums::create accepts the empty operands. It is mk that
    // refuses them, before a node without children can reach the evaluation.
    std::vector<Value> hollow = {Enums::create("rmscript.ExprDef", "EBinop",
                                               std::vector<Value>{Value("+"), Value(), Value()})};
    EXPECT_THROW(Reflect::callMethod(Value::instance(fresh), "mk", hollow), dyn::Error);
}

TEST_F(ByName, OperatorTableReplacedByName) {
    EXPECT_EQ(Std::toInt(run("3 + 4")), 7);
    EXPECT_EQ(Std::toInt(run(
                  "me.binops.set('+', function(a, b) { return me.expr(a) * me.expr(b); }); 3 + 4")),
              12);
    EXPECT_EQ(Std::toInt(run("var x = 5; x -= 2; x")), 3);
    EXPECT_TRUE(run("me.binops.get('-')").isFunction());
    try {
        // Operators are looked up in the table as it stands, so a removed one fails when it is
        // used, with the operator named in the error. initOps further down puts the standard table
        // back: 3 + 4 - 1 is 6 again, although + had become a product.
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
    // x goes from 1 to 2 by increment and to 20 by assign. The += handler, which gets values and
    // not nodes, subtracts, so x += 5 leaves 15. The while loop stops with i at 3, and the for
    // loop adds 1, 2 and 3 to 6.
    const char* script = "function node(t) { return q.parseString(t); }"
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
    const char* once = "var a = [10, 20];"
                       "function k() { n++; return 1; } function obj() { n++; return o; }"
                       "me.assignOp('+=', function(a, b) { return a - b; });"
                       "a[k()] += 5; obj().v += 2;"
                       "[a[1], o.v, n]";
    in->setVar("n", Value(0));
    // n and o are set as globals because the functions in the script read and change them.
    in->setVar("o", run("{v: 1}"));
    EXPECT_EQ(Std::string(run(once)), "[15,-1,2]");
    // Parameters can be given as plain records, where opt allows a call to leave one out: f(4)
    // passes one value and f(1, 2) two, and the body uses p alone.
    const char* declared = "var f = me.functiondecl([{name: 'p'}, {name: 'r', opt: true}], "
                           "q.parseString('p * 2'), 'twice', null);"
                           "[f(4), f(1, 2)]";
    EXPECT_EQ(Std::string(run(declared)), "[8,2]");
}

// Names written or declared by name are seen at once, resolved or walked.
TEST_F(ByName, TopLevelNamesRebindByName) {
    // A declaration by name replaces the variable for the code that follows but does not disturb a
    // loop's counter: with i set to 10 inside the body, the loop still makes three passes and s is
    // 30. In the register case t grows by a + b = 3 a pass and stops at 6, the first value not
    // below 5. In the last case each function empties locals of its own, so a is still 1 in the
    // caller: 2 + 1 + (1 + 3) + 1 is 8.
    const std::pair<const char*, const char*> cases[] = {
        {"var a = 1; me.expr(q.parseString('var a = 2')); a", "2"},
        {"var y = 1; me.locals.get('y').r = 8; y", "8"},
        {"var z = 1; var keep = null; keep = me.locals; me.locals = keep; z = 5; keep.get('z').r * "
         "(keep = 1)",
         "5"},
        {"var s = 0; for (i in 0...3) { me.expr(q.parseString('var i = 10')); s += i; } s", "30"},
        {"var n = 1; { var n = 2; me.expr(q.parseString('n = 7')); } n", "1"},
        // Operators on numbers read and write the same variables as by-name access, and
        // declarations after a rebinding are seen both ways again.
        {"var y = 1; me.locals.get('y').r = 8; y * 2 + y % 3", "18"},
        {"var t = 0; for (i in 0...3) { me.expr(q.parseString('var i = 10')); t = t + i * 2 + 1; } "
         "t",
         "63"},
        {"var a = 1; var b = 2; me.locals = me.locals; a = a * 10 + b; [a, me.locals.get('a').r]",
         "[12,12]"},
        {"var a = 1; me.expr(q.parseString('var a = 2')); var b = a * 3 + 1; me.locals.get('b').r "
         "= "
         "0; b + a * 1",
         "2"},
        // A loop that holds names in registers finds them where by-name access left them, and
        // leaves them there.
        {"var a = 1; me.expr(q.parseString('var b = 2')); var t = 0; while (t < 5) t += a + b; "
         "[t, a]",
         "[6,1]"},
        {"var a = 2; var t = 0; for (i in 0...3) t += a * i; me.locals.get('t').r", "6"},
        // A loop variable kept by name is a new one each pass.
        {"var keep = []; for (i in 0...3) keep.push(me.locals.get('i')); [keep[0].r, keep[2].r]",
         "[0,2]"},
        // Inside closures the captured names are seen and written by name too.
        {"function f(x) { var g = function() return me.expr(q.parseString('x + 1')); return g(); "
         "} f(4)",
         "5"},
        {"function f(x) { var g = function() { me.expr(q.parseString('x = 9')); return x; }; "
         "return [g(), x]; } f(4)",
         "[9,9]"},
        // A function's declarations made by name are its own: its caller's names stay.
        {"var z = 5; function f() { me.expr(q.parseString('var z = 1')); return 2; } var y = 0; { "
         "y = f(); } [y, z]",
         "[2,5]"},
        // A function's locals replaced by name are its own: its caller's are as they were.
        {"var a = 1; function f() { me.locals = {}; return 2; } function h(x) { var g = function() "
         "{ me.locals = {}; return 1; }; return g() + x; } f() + a + h(3) + a",
         "8"},
    };
    expectBothWays(cases);
}

// A program's loop held in registers that reads a field whose reading runs code (here, one
// that looks the names up) goes on by name: its root locals and its own declarations are
// found as the walk has them, and an operator table made there is used from then on.
TEST_F(ByName, HeldLoopsReadingFieldsByNameSeeTheirNames) {
    // In the first case the locals kept on the last pass hold i = 2, x = 4, y = 5 and t = 3. In
    // the second a is 2, 3 and 4, so t is 9. The scripts set keep to null before they end because
    // the kept locals include keep itself, and the list and its contents would hold each other.
    const std::pair<const char*, const char*> cases[] = {
        {"var keep = []; var t = 0; var o = {n: 1}; for (i in 0...3) { var x = i * 2; t += o.n; "
         "{ var y = x + 1; keep[i] = me.locals; } } var l = keep[2]; var r = "
         "[l.get('x').r, l.get('y').r, l.get('i').r, l.get('t').r, t]; keep = l = null; r",
         "[4,5,2,3,3]"},
        {"var t = 0; var k = 0; var o = {n: 2}; while (k < 3) { var a = o.n + k; var b = "
         "me.binops; t += a; k++; } var r = [t, k]; r",
         "[9,3]"},
        {"var keep = []; var rs = [{v: 1}, {v: 3}]; for (r in rs) { var w = r.v; keep[keep.length] "
         "= "
         "me.locals; } var r = [keep.length, keep[1].get('w').r, keep[0].get('w').r]; keep = null; "
         "r",
         "[2,3,1]"},
    };
    expectBothWays(cases);
}

// A global read over and over is found anew once a declaration shadows it, the globals are
// replaced or another interpreter runs the same program. A declaration made by name in a
// block is taken back where the block ends, however it ends.
TEST_F(ByName, GlobalsReadInALoopAreFoundAnewWhenNamesChange) {
    // First case: g is 1 on the first pass, the second declares a g of 100 and adds 0, and the
    // last two add 100 each, so t is 201. In the next one the declaration ends with the loop body,
    // so four passes add 1 each. In the third, the passes with i at 1 and 3 add 100 more, while
    // those left by continue, and the one ended by break, still take their g back: 4 + 200 is 204.
    const std::pair<const char*, const char*> cases[] = {
        {"var t = 0; var i = 0; while (i < 4) t += (i++ == 1 && me.expr(q.parseString('var g = "
         "100')) == null) ? 0 : g; t",
         "201"},
        {"var t = 0; for (i in 0...4) { t += g; if (i == 1) me.expr(q.parseString('var g = "
         "100')); } t",
         "4"},
        {"var t = 0; for (i in 0...4) { t += g; { me.expr(q.parseString('var g = 100')); if (i % 2 "
         "== 0) continue; t += g; if (i > 2) break; } } t",
         "204"},
        {"var t = 0; for (i in 0...3) { t += g; { me.expr(q.parseString('var g = 10')); "
         "t += me.expr(q.parseString('g')); } } t",
         "33"},
        {"var t = 0; for (i in 0...3) { t += g; { var g = 10; t += g; } } t", "33"},
    };
    // g is a global and stays in the interpreter between runs, so it is set again before each one.
    expectBothWays(cases, [this] { in->setVar("g", Value(1)); });
    // Last: this one replaces every global, null and true among them.
    for (bool resolving : {true, false}) {
        in->setResolving(resolving);
        in->setVar("g", Value(1));
        // Each pass reads g and then replaces the table: the reads give 1, 10 and 20, which makes
        // 31. The new table has to carry me, because the next pass looks it up there.
        EXPECT_EQ(Std::string(run("var t = 0; for (i in 0...3) { t += g; me.variables = {g: 10 * "
                                  "(i + 1), me: me, q: q}; } t")),
                  "31");
    }
    // One tree is run by two interpreters in turn. Whatever a run remembers about where it found g
    // must not serve the other one: three passes give 6 with g at 2 and 15 with g at 5, and 6
    // again when the first interpreter returns.
    ExprPtr tree = parser->parseString("var t = 0; for (i in 0...3) t += g; t");
    Interp other;
    other.setVar("g", Value(5));
    in->setVar("g", Value(2));
    EXPECT_EQ(Std::string(in->execute(tree)), "6");
    EXPECT_EQ(Std::string(other.execute(tree)), "15");
    EXPECT_EQ(Std::string(in->execute(tree)), "6");
}

// Inside a function the locals by name are the walk's, resolved or not: what it captured,
// its parameters and the declarations in scope at that point, each read and written.
TEST_F(ByName, FunctionLocalsAsTheWalkSeesThem) {
    // Lists the locals it is handed in their own order, as name=value and a space. It is put in
    // front of each case's program, and its own variables must not show up in the caller's list.
    const char* names = "function names(l) { var s = ''; for (k in l.keys()) s += k + '=' + "
                        "l.get(k).r + ' '; return s; } ";
    // In the first case c is listed inside its block and gone after it, and d is missing because
    // it is declared after its initial value is worked out. The long tail is the text that r holds
    // by then. In the closure case the captured a and k come first, then the parameter b, then c.
    // A parameter declared again is listed once, with its new value.
    const std::pair<const char*, const char*> cases[] = {
        {"function f(a) { var b = a + 1; var r = ''; { var c = 3; r += names(me.locals); } var d "
         "= names(me.locals); return r + '| ' + d; } f(1)",
         "a=1 b=2 r= c=3 | a=1 b=2 r=a=1 b=2 r= c=3  "},
        {"function f() { var s = ''; for (i in 0...2) { s += names(me.locals); var t = i; } return "
         "s + names(me.locals); } f()",
         "s= i=0 s=s= i=0  i=1 s=s= i=0 s=s= i=0  i=1  "},
        {"function f(x) { var x = 5; return names(me.locals); } f(1)", "x=5 "},
        {"function f(a) { var k = 1; var g = function(b) { var c = b + k; return "
         "names(me.locals); }; return g(2); } f(0)",
         "a=0 k=1 b=2 c=3 "},
        {"function f() { var a = 1; me.expr(q.parseString('a = 7')); return a; } f()", "7"},
        {"function f(n) { var a = 3; return me.expr(q.parseString('a * n')); } f(2)", "6"},
        {"function f() { var a = 1; { var a = 2; me.expr(q.parseString('a = 9')); } return a; } "
         "f()",
         "1"},
    };
    for (auto& [text, result] : cases)
        for (bool resolving : {true, false}) {
            in->setResolving(resolving);
            EXPECT_EQ(Std::string(run(std::string(names) + text)), result)
                << text << (resolving ? " resolved" : " walked");
        }
}

// Functions made while nodes handed over by record are evaluated keep those nodes, when
// nothing else does any more.
TEST_F(ByName, FunctionsMadeByNameKeepTheirNodes) {
    // The parsed tree is not stored in any script variable, so once me.expr or its like has
    // returned, the function value is what has to keep its body alive until the call.
    const std::pair<const char*, const char*> cases[] = {
        {"var f = me.expr(q.parseString('function(x) return x + 1')); f(1)", "2"},
        {"function g() { var f = me.expr(q.parseString('function(x) return x + 1')); return f(1); "
         "} g()",
         "2"},
        {"var f = null; me.assign(q.parseString('f'), q.parseString('function(x) return x * 3')); "
         "f(2)",
         "6"},
        {"var fs = []; me.forLoop('i', q.parseString('[1, 2]'), q.parseString('fs.push(function() "
         "return 5)')); fs[0]() + fs[1]()",
         "10"},
        {"var f = me.exprReturn(q.parseString('return function(x) return x - 1;')); f(3)", "2"},
    };
    expectBothWays(cases);
}

// An operator of a chain of operators replaced by a call inside the chain answers from its
// next run on, resolved or walked.
TEST_F(ByName, OperatorReplacedInsideAChain) {
    // The first pass gives 1 + 1 - 2 = 0. In the second, g makes n 2 and replaces -, but the chain
    // already under way still subtracts: 0 + 2 - 2 = 0. In the third the new - evaluates its right
    // operand alone and answers 20. Its left side, with the call of g in it, is not run, so n
    // stays at 2.
    const char* text =
        "function f() { var n = 0; var g = function() { n = n + 1; if (n == 2) me.binops.set('-', "
        "function(x, y) return me.expr(y) * 10); return n; }; var t = 1; var r = []; for (i in "
        "0...3) { t = t + g() - 2; r.push(t); } return [r, n]; } f()";
    for (bool resolving : {true, false}) {
        // The replaced - would stay in the interpreter for the second round, so a new one is made.
        // TearDown comes first because the old interpreter holds itself through "me" and would not
        // be freed.
        TearDown();
        SetUp();
        in->setResolving(resolving);
        EXPECT_EQ(Std::string(run(text)), "[[0,0,20],2]") << resolving;
    }
}

TEST_F(ByName, InterpreterFieldsAndText) {
    Value v = Value::instance(in);
    EXPECT_EQ(joined(Reflect::fields(v)), "variables locals binops depth inTry declared "
                                          "stackframes activestackframe curExpr lastFunc "
                                          "prevlastFunc firstCall stepexpr stepreturn");
    EXPECT_EQ(Std::string(v), "Interp");
    Value ext = Reflect::create("rmscript.InterpExtended");
    EXPECT_EQ(Std::string(ext), "InterpExtended");
    // The extended interpreter shows the same fields in the same order, so code that goes through
    // them by name works on both.
    EXPECT_EQ(Reflect::fields(ext), Reflect::fields(v));
    // A frame index past the stack is not kept: 99 reads back as 0.
    Reflect::set(v, "activestackframe", Value(99));
    EXPECT_EQ(Std::toInt(Reflect::get(v, "activestackframe")), 0);
    EXPECT_TRUE(Std::truth(run("me.variables.exists('trace')")));
    EXPECT_EQ(Std::toInt(run("var y = 1; me.locals.get('y').r = 8; y")), 8); // cells are shared
    EXPECT_TRUE(run("me.nothing").isNull());
    // Reading an unknown field gives null, as the line before shows, but writing one is an error,
    // so a misspelt name in an assignment does not pass unnoticed.
    EXPECT_THROW(Reflect::set(v, "nothing", Value(1)), dyn::Error);
    // A running program's stack is not rebuilt from under it.
    for (const char* call : {"me.initStack()", "me.stack_exitframe()", "me.stackframes = []"})
        EXPECT_THROW(run(call), dyn::Error) << call;
}

TEST_F(ByName, FramesAndMarkersOfAPausedRun) {
    in->setVar("pause",
               dyn::HostFunction::make("pause", 0, [this](std::span<const Value>) -> Value {
                   // The interrupt leaves the call unfinished, and the call is made again when
                   // stepping goes on. isFirstCall tells the two apart; without that test the
                   // function would interrupt on each attempt and the loop below would not end.
                   if (in->isFirstCall()) in->throwInterrupt();
                   return Value();
               }));
    in->loadexpression(parser->parseString("function f() { pause(); } f();"));
    while (!in->step()) {
        Value frames = Reflect::get(Value::instance(in), "stackframes");
        // The function's own frame is the third, so steps that end with a smaller stack have
        // nothing to check yet.
        if (frames.asArray().size() < 3) continue;
        EXPECT_EQ(Std::string(Reflect::get(frames.asArray()[2], "functionname")), "f");
        EXPECT_EQ(Std::string(Reflect::get(Reflect::get(Value::instance(in), "lastFunc"), "e")),
                  "EIdent(pause)");
    }
    // A frame can be made by name outside any run. It then starts with an empty expr_id list and
    // with null for its locals.
    Value fresh = Reflect::create("rmscript._Interp.InterpStackFrame");
    EXPECT_EQ(joined(Reflect::fields(fresh)),
              "expr_id expr_v functionname curExpr declared_at_entry depth locals iterator");
    EXPECT_EQ(Reflect::get(fresh, "expr_id").asArray().size(), 0u);
    EXPECT_TRUE(Reflect::get(fresh, "locals").isNull());
}

// The call markers each call leaves, read by the callee and after the call, are the same
// whether bodies are resolved (calls in place) or walked; so are those an error
// leaves where the budget runs out, at a pass or at a call.
TEST_F(ByName, CallsInPlaceLeaveTheWalksMarkers) {
    // Each entry of seen holds firstCall and lastFunc, and prevlastFunc as well when it was taken
    // inside mark. The script turns them into text: ! or . for the flag, then where each node
    // starts, or - for none. Positions are used because the two modes parse the program separately
    // and their nodes have different ids.
    const char* text =
        "function f(seen) { var mark = function() { seen.push([me.firstCall, me.lastFunc, "
        "me.prevlastFunc]); return 1; }; var counter = function() { var c = 0; return function() { "
        "c = c + mark(); return c; }; }; var a = counter(); var o = {m: function(x) return mark() "
        "+ "
        "x}; var t = 0; for (i in 0...3) { t = t + a() + o.m(i) + mark(); seen.push([me.firstCall, "
        "me.lastFunc]); if (i == 1) { a(); a(); } } return t; } var seen = []; f(seen); var name = "
        "function(m) return m == null ? '-' : '' + m.pmin; var out = ''; for (s in seen) out = out "
        "+ "
        "(s[0] ? '!' : '.') + name(s[1]) + (s.length > 2 ? name(s[2]) : '') + ' '; out";
    auto markers = [&](bool resolving) {
        in->setResolving(resolving);
        return Std::string(run(text));
    };
    EXPECT_EQ(markers(true), markers(false));

    auto stopped = [&](bool resolving, long budget) {
        // Stops a run by its budget and describes the markers it leaves. The loop would make 200
        // calls, far beyond the budgets of 1 to 11 tried below, so the run is expected to fail.
        in->setResolving(resolving);
        in->setBudget(budget);
        try {
            run("function mk() { var c = 0; return function() return c++; } function f() { var a = "
                "mk(); for (i in 0...100) { a(); a(); } } f()");
            // ADD_FAILURE is used here because FAIL returns from the function without a value,
            // which a lambda that returns a string cannot do.
            ADD_FAILURE() << "no error at budget " << budget;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "ETooDeep(script ran too long)");
        }
        Value self = Value::instance(in);
        Value last = Reflect::get(self, "lastFunc");
        return Std::string(Reflect::get(self, "firstCall")) +
               (last.isNull() ? "-" : Std::string(Reflect::get(last, "e")));
    };
    for (long budget = 1; budget < 12; ++budget)
        EXPECT_EQ(stopped(true, budget), stopped(false, budget)) << budget;
}

// A callee made by a call (a handler looked up by name) leaves the walk's markers in the
// handler it calls and after it, at the top level and in a function.
TEST_F(ByName, CalleesMadeByCallsLeaveTheWalksMarkers) {
    // The callee pick(i) is itself a call, made before the handler it returns is called with i.
    // pick(0)(pick(1)(2)) puts a second such pair in the argument, so the markers of the inner
    // calls must give way to the outer one's in the walk's order.
    const char* text =
        "function f(seen) { var mark = function(x) { seen.push([me.firstCall, me.lastFunc, "
        "me.prevlastFunc]); return x; }; var table = {hit: mark}; var pick = function(k) return "
        "table.hit; var t = 0; for (i in 0...3) { t += pick(i)(i); seen.push([me.firstCall, "
        "me.lastFunc]); } pick(0)(pick(1)(2)); seen.push([me.firstCall, me.lastFunc]); return "
        "t; } var seen = []; f(seen); var name = function(m) return m == null ? '-' : '' + "
        "m.pmin; var out = ''; for (s in seen) out = out + (s[0] ? '!' : '.') + name(s[1]) + "
        "(s.length > 2 ? name(s[2]) : '') + ' '; out";
    auto markers = [&](bool resolving) {
        in->setResolving(resolving);
        return Std::string(run(text));
    };
    EXPECT_EQ(markers(true), markers(false));
}

// A counted loop of x = x op y runs out of budget on the pass the walk does, naming the
// same node and leaving the same call markers, whichever passes it works out in place.
TEST_F(ByName, CountedUpdatesStopWhereTheWalkStops) {
    // The loops differ in what they update: a local, a captured object's field, a string, a Float
    // that is halved, and a parameter that is a string or a number. The calls of g before and
    // after the loops leave markers that a loop must not lose. In the last text hp goes from 3 to
    // -1 and t through 5, 8 and 9 back to 8.
    const char* texts[] = {
        "function g() return 1; g(); var t = 250; for (i in 0...4) t = t + i; t",
        "function g() return 1; g(); var t = 254; for (i in 0...5) t = t + i % 3; [t, g()]",
        "function mk() { var o = {n: 250}; o.add = function(x) { o.n = o.n + x; }; return o; } "
        "function f() { var o = mk(); for (i in 0...5) o.add(i); return o.n; } f()",
        "function g() return 1; var t = 'a'; g(); for (i in 0...4) t = t - i % 3; [t, g()]",
        "function g() return 1; function f(s) { g(); for (i in 0...4) s = s + i; var t = 1; for "
        "(i in 0...3) t = t / 2; return [s, t]; } f(0.5)",
        "function f(s) { for (i in 0...3) s = s * i; for (i in 0...3) s = s - i % 0; return s; } "
        "var r = [f('x'), f(2)]; r",
        "function f() { var t = 0; for (i in 0...4) { t = t + i % 3; } return t; } var u = 'a'; "
        "for (i in 0...3) { u = u - i; } var r = [f(), u]; r",
        "function g() return 1; function f(o) { var t = 0; for (i in 0...4) { o.hp = o.hp - 1; t "
        "= t + o.atk * o.hp; g(); t = t + g(); } return [t, o.hp]; } f({hp: 3, atk: 2})"};
    // Describes the end of a run in one text: the value, or the error with @ and the position of
    // its node, then the current expression, the firstCall flag and the last call. Two runs that
    // stop one pass apart differ in at least the error's node or these fields.
    auto stopped = [&](const char* text, bool resolving, long budget) {
        in->setResolving(resolving);
        in->setBudget(budget);
        std::string end;
        try {
            end = Std::string(run(text));
        } catch (const Error& e) {
            end = std::string(e.what()) + "@" + std::to_string(e.pmin());
        }
        Value self = Value::instance(in);
        auto at = [&](const char* name) {
            Value node = Reflect::get(self, name);
            return node.isNull() ? std::string("-") : Std::string(Reflect::get(node, "pmin"));
        };
        return end + " " + at("curExpr") + Std::string(Reflect::get(self, "firstCall")) +
               at("lastFunc");
    };
    for (auto* text : texts) {
        // Without a budget each one runs to its end.
        EXPECT_EQ(stopped(text, true, 0).find('@'), std::string::npos) << text;
        // A budget of 0 means none, as the check above uses it. The budgets from 1 to 15 then stop
        // the run at step after step, before, inside and after the loops.
        for (long budget = 1; budget < 16; ++budget)
            EXPECT_EQ(stopped(text, true, budget), stopped(text, false, budget))
                << text << " " << budget;
    }
}

// An error leaving a script function while stepping: the plain call keeps the
// function's frame, the inTry variant leaves it.
TEST_F(ByName, InTryLeavesTheFrameOnError) {
    auto depthAfterError = [this](bool inTry) {
        in->setInTry(inTry);
        in->loadexpression(parser->parseString("function f() { null.x; } f();"));
        // null.x fails inside f while f's frame is on the stack. If no step threw, the loop would
        // end when step reports the end of the program, and the expectation would fail.
        EXPECT_THROW(while (!in->step()){}, Error);
        return in->getStackDepth();
    };
    // Both runs have the same program and fail at the same place, so the one frame of difference
    // is f's own.
    EXPECT_EQ(depthAfterError(true), depthAfterError(false) - 1);
}

TEST_F(ByName, ErrorsAndReportsByName) {
    // The positions are converted on the way in: the text "3" becomes 3 and 4.7 is cut to 4.
    std::vector<Value> args = {Enums::create("rmscript.ErrorDef", "EUnknownVariable",
                                             std::vector<Value>{Value(std::string("x"))}),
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
    // A first argument that is no error kind does not stop the creation; the field e is left null.
    EXPECT_TRUE(Reflect::get(Reflect::create("rmscript.Error", args), "e").isNull());

    // Err keeps its state in the class and not in objects, so the values set below would reach
    // other tests in the process. It is reset before and after.
    Err::reset();
    Value errClass = Value::ofClass(dyn::Registry::global().find("rmscript.Err"));
    Reflect::set(errClass, "PARSER_NEW", Value(9));
    Reflect::set(errClass, "errorline", Value(7));
    std::vector<Value> logArgs = {Value(9), Value(false),
                                  Value::array({Value(std::string("a")), Value()})};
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
              "runningscript script parser parsedscript interpreter parsererrorcallback "
              "runtimeerrorcallback "
              "scriptdelay allowedtostop stopping completed returnvalue");
    EXPECT_EQ(Std::string(Reflect::get(r, "interpreter")), "InterpExtended");
    // The field takes interpreters alone: a text is refused with an error and not stored.
    EXPECT_THROW(Reflect::set(r, "interpreter", Value(std::string("no"))), dyn::Error);
    std::vector<Value> text = {Value(std::string("return 6 * 7;"))};
    Reflect::callMethod(r, "runscript", text);
    // The runner advances with update calls. The limit of 10 keeps a script that does not finish
    // from hanging the test; the checks on the return value would then fail instead.
    for (int i = 0; i < 10 && Std::truth(Reflect::callMethod(r, "isrunning", {})); ++i)
        Reflect::callMethod(r, "update", std::vector<Value>{Value(true)});
    EXPECT_EQ(Std::toInt(Reflect::get(r, "returnvalue")), 42);
    EXPECT_EQ(Std::toInt(Reflect::callMethod(r, "getreturnvalue", {})), 42);

    Value seen;
    // Stores what it is given, so one function can serve as both callbacks and show the value each
    // kind of failure hands over.
    Value keep = dyn::HostFunction::make("keep", 1, [&](std::span<const Value> a) {
        seen = a[0];
        return Value();
    });
    std::vector<Value> callbacks = {keep, keep};
    Reflect::callMethod(r, "setcallbacks", callbacks);
    std::vector<Value> bad = {Value(std::string("1 +"))};
    Reflect::callMethod(r, "runscript", bad);
    // A text that does not parse is not started: the parser callback has been called by the time
    // runscript returns, and the runner is not running.
    EXPECT_FALSE(Std::truth(Reflect::callMethod(r, "isrunning", {})));
    EXPECT_EQ(Std::string(seen), "Error");
    EXPECT_EQ(Std::string(Reflect::get(Reflect::get(seen, "e"), "tag")), "EUnexpected");
    std::vector<Value> abort = {Value(std::string("stop('no');"))};
    // The runner's own throwAbort is handed to the script under the name stop. The SAbort that
    // arrives below carries the position of that name in the script, 0 to 3, and the message.
    Reflect::callMethod(
        r, "addvar", std::vector<Value>{Value(std::string("stop")), Reflect::get(r, "throwAbort")});
    Reflect::callMethod(r, "runscript", abort);
    Reflect::callMethod(r, "update", std::vector<Value>{Value(true)});
    EXPECT_EQ(Std::string(seen), "SAbort(0,3,no)");
    // The bound method, bound and cached in the failed run's frames, holds the runner.
    Reflect::callMethod(r, "reset", {});
}

// A script that replaces the interpreter running it: that one finishes its pass, and the
// next one, with no program of its own, says so.
TEST_F(ByName, RunnerScriptReplacesItsInterpreter) {
    try {
        // The outer script makes a runner and a spare interpreter and gives both to the runner as
        // variables, so the inner script can reach the runner that is running it. The spare one
        // has had no program loaded, hence the error on the next pass.
        run("var r = new rmscript.ScriptRunner(); var o = new rmscript.Interp(); r.addvar('r', r); "
            "r.addvar('o', o); r.execute('r.interpreter = o; 5');");
        FAIL() << "nothing thrown";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(), "No program loaded");
    }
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
    // A script function can be stored where C++ code would set a callback, and reading the field
    // gives back a function with the same text.
    Reflect::set(r, "parsererrorcallback", count);
    EXPECT_EQ(Std::string(Reflect::get(r, "parsererrorcallback")), Std::string(count));
    std::vector<Value> bad = {Value(std::string("1 +"))};
    Reflect::callMethod(r, "runscript", bad);
    EXPECT_EQ(calls, 1);
    Reflect::set(r, "parsererrorcallback", Value());
    // With the callback set to null the parse error is thrown out of runscript instead of being
    // swallowed, and the count shows that the old callback is no longer called.
    EXPECT_THROW(Reflect::callMethod(r, "runscript", bad), std::exception);
    EXPECT_EQ(calls, 1);

    std::string seen;
    // A callback set from C++ takes an exception_ptr, yet read by name it is an ordinary function
    // value. Called with a plain text, it gets an exception whose what() is that text, so C++ code
    // can rethrow it as usual.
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

} // namespace
} // namespace rmscript
