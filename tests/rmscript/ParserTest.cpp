/*
 * Turns source text into a tree, flattens the tree to one line of prefix text and compares it with
 * tables of expected texts. The helpers make a new Parser for each text, so node ids and generated
 * names start over, while the tests of ids, positions and depth keep one Parser to see what
 * carries on from parse to parse. Failures are compared by the token the parser stopped at. The
 * last two tests run several threads over what parsers share, the node store and the symbol table,
 * and judge the results after the threads have joined.
 */
#include "rmscript/Parser.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "rmscript/Symbols.h"
#include "support/rmscript/TreeText.h"

namespace rmscript {
namespace {

std::string tree(const std::string& text, bool types = false, bool json = false) {
    Parser p;
    p.allowTypes = types;
    p.allowJSON = json;
    // The temporary ExprPtr lives until the end of the full expression, so treeText still reads a
    // live tree; taking the raw pointer out into a variable first would leave it dangling.
    return test::treeText(p.parseString(text).get());
}

// The text of the unexpected token, or "" when the text parses.
std::string failsAt(const std::string& text, bool types = false) {
    Parser p;
    p.allowTypes = types;
    try {
        p.parseString(text);
        return "";
    } catch (const Error& e) {
        // An error that carries no token text answers with its tag instead, which is how JsonKeys
        // gets EInvalidChar. Exceptions of other types are not caught and fail the test.
        return e.def().text.empty() ? e.def().tag() : e.def().text;
    }
}

struct TreeCase {
    const char* text;
    const char* tree;
};

TEST(Parser, Expressions) {
    // The tighter operator ends up deeper: in a * b % c the % binds first, giving (* a (% b c)).
    // Empty braces, or a key followed by a colon, make an object; { a; } is a block. A
    // comprehension becomes a block that fills a numbered temporary array, so two in one text use
    // __a_0 and __a_1, but one in parentheses stays a plain element.
    const TreeCase cases[] = {
        {"a - b - c", "(- (- a b) c)"},
        {"a / b + c", "(+ (/ a b) c)"},
        {"a + b / c", "(+ a (/ b c))"},
        {"a = b = c", "(= a (= b c))"},
        {"a / b + c + d", "(+ (+ (/ a b) c) d)"},
        {"a * b % c", "(* a (% b c))"},
        {"x + c ? y : z", "(? (+ x c) y z)"},
        {"v = c ? y : z", "(= v (? c y z))"},
        {"a ? b : c ? d : e", "(? a b (? c d e))"},
        {"-a / b + c", "(+ (/ (pre- a) b) c)"},
        {"!a == b", "(== (pre! a) b)"},
        {"++i < n", "(< (pre++ i) n)"},
        {"-a.b", "(pre- (. a b))"},
        {"!a ? x : y", "(? (pre! a) x y)"},
        {"a++", "(post++ a)"},
        {"{}", "(object)"},
        {"{ a: 1 }", "(object a:1)"},
        {"{ if: 1, }", "(object if:1)"},
        {"{ a; }", "(block a)"},
        {"[1 2 3]", "(array 1 2 3)"},
        {"[1, 2,]", "(array 1 2)"},
        {"[]", "(array)"},
        {"[(for (i in l) i)]", "(array (paren (for i l i)))"},
        {"[for (i in l) if (i > 0) i / 2]", "(block (var __a_0 (array)) (for i l (if (> i 0) (call "
                                            "(. __a_0 push) (/ i 2)) null)) __a_0)"},
        {"[for (i in l) i]; [while (c) x]",
         "(block (block (var __a_0 (array)) (for i l (call (. __a_0 push) i)) __a_0) "
         "(block (var __a_1 (array)) (while (paren c) (call (. __a_1 push) x)) __a_1))"},
        {"f()", "(call f)"},
        {"a.if", "(. a if)"},
        {"a.m(b)[0]", "([] (call (. a m) b) 0)"},
        {"", "(block)"},
        {"/* only */ // comments", "(block)"},
        {"a + 1", "(+ a 1)"},
        {"a; b", "(block a b)"},
        {"a = 1", "(= a 1)"},
        {"x = if (a) 1 else 2", "(= x (if a 1 2))"},
    };
    for (auto& c : cases) EXPECT_EQ(tree(c.text), c.tree) << c.text;
}

TEST(Parser, Statements) {
    // The semicolon in "if (a) b; else c;" does not end the if, because an else follows. After a
    // braced if, "(c)" is taken as a call on the if's result, whereas after a bare block it starts
    // a new statement. A var whose function body ends in a brace needs no semicolon before f(1).
    const TreeCase cases[] = {
        {"if (a) b; else c;", "(if a b c)"},
        {"if (a) b; c;", "(block (if a b null) c)"},
        {"if (a) if (b) x; else y;", "(if a (if b x y) null)"},
        {"if (a) { b; } (c)", "(call (if a (block b) null) c)"},
        {"{ b; } (c)", "(block (block b) (paren c))"},
        {"var x;", "(var x null)"},
        {"var f = function(x) { x; } f(1);",
         "(block (var f (function _ (x) (block x))) (call f 1))"},
        {"while c { x; }", "(while c (block x))"},
        {"for (i in 0...3) x;", "(for i (... 0 3) x)"},
        {"return;", "(return null)"},
        {"new a.b.C(1, 2)", "(new a.b.C 1 2)"},
        {"switch (x) { case 1, 2: a; b; case 3: default: c; }",
         "(switch (paren x) (case 1 2)=(block a b) (case 3)=(block) default=c)"},
        {"trysteps { a; b; } c;", "(block (trysteps (block a b)) c)"},
        {"trysteps f();", "(trysteps (call f))"},
        {"function f(?a, b) return a;", "(function f (?a b) (return a))"},
        {"while (i < 3) i++;", "(while (paren (< i 3)) (post++ i))"},
    };
    for (auto& c : cases) EXPECT_EQ(tree(c.text), c.tree) << c.text;
}

struct FailCase {
    const char* text;
    const char* at;
    bool types;
};

TEST(Parser, Errors) {
    // The token is given as it was lexed: "a.1" stops at the number 0.1, not at a dot, and ">>" is
    // one operator, so nested type parameters need "> >". With types off, "var a : Int = 1;" stops
    // at the colon; with types on it parses.
    const FailCase cases[] = {
        {"{ a }", "}", false},
        {"a = 1 b = 2", "b", false},
        {"a;;", ";", false},
        {"[1,,2]", ",", false},
        {"f(a,)", ")", false},
        {"var a, b;", ",", false},
        {"var a : Int = 1;", ":", false},
        {"var a : Int = 1;", "", true},
        {"{ return }", "}", false},
        {"new C", "<eof>", false},
        {"switch (x) { default: a; default: b; }", "default", false},
        {"throw x", "x", false},
        {"else", "else", false},
        {"a.1", "0.1", false},
        {"+a", "+", false},
        {"function(a,) 1", ")", false},
        {"f(function() { x; }) y", "y", false},
        {"{ 'k': 1 }", ":", false},
        {"var m : Map<String,Array<Int>>;", ">>", true},
        {"var m : Map<String,Array<Int> >;", "", true},
        {"var t : {a Int};", "Int", true},
        {"function (?a, b : Int) : Bool { a; }", "", true},
        {"var f : Int -> Int -> Void;", "", true},
        {"var t : {} = 1; var u : {a:Int,};", "", true},
    };
    for (auto& c : cases) EXPECT_EQ(failsAt(c.text, c.types), c.at) << c.text;
}

TEST(Parser, JsonKeys) {
    EXPECT_EQ(tree("{ 'k': 1 }", false, true), "(object k:1)");
    // The script text holds the six characters of a unicode escape. failsAt leaves allowJSON off,
    // and the escape is then refused as an invalid character.
    EXPECT_EQ(failsAt("'\\u0041'"), "EInvalidChar");
}

TEST(Parser, TypeAnnotations) {
    Parser p;
    p.allowTypes = true;
    ExprPtr f = p.parseString("function (?a, b : Int) : Bool { a; }");
    ASSERT_EQ(f->args.size(), 2u);
    EXPECT_TRUE(f->args[0].opt);
    EXPECT_FALSE(f->args[0].t);
    ASSERT_TRUE(f->args[1].t);
    EXPECT_EQ(f->args[1].t->path, std::vector<std::string>{"Int"});
    EXPECT_FALSE(f->args[1].t->hasParams);
    ASSERT_TRUE(f->type);
    ExprPtr v = p.parseString("var f : Int -> Int -> Void;");
    // A chain of arrows is one function type, not nested ones: Int -> Int -> Void has two
    // parameters and returns Void. Parentheses stop that flattening, so (A -> B) -> C below has a
    // single parameter, kept as a CTParent.
    ASSERT_EQ(v->type->kind, CType::CTFun);
    EXPECT_EQ(v->type->params.size(), 2u);
    EXPECT_EQ(v->type->ret->path[0], "Void");
    ExprPtr g = p.parseString("var g : (A -> B) -> C;");
    ASSERT_EQ(g->type->params.size(), 1u);
    EXPECT_EQ(g->type->params[0]->kind, CType::CTParent);
    ExprPtr a = p.parseString("var a : Array<Int>;");
    EXPECT_TRUE(a->type->hasParams);
    EXPECT_EQ(a->type->params.size(), 1u);
}

TEST(Parser, IdsContinueAcrossParses) {
    Parser p;
    ExprPtr first = p.parseString("a + b");
    EXPECT_EQ(first->a->id, 1);
    // Taken before the second parse, so that the new ids can be shown to start above it. Ids go on
    // across parses of one Parser, while the line count starts at 1 again with each parseString.
    int last = p.globalId();
    ExprPtr again = p.parseString("a\n+ b");
    EXPECT_EQ(p.line(), 2);
    EXPECT_EQ(test::treeText(first.get()), test::treeText(again.get()));
    EXPECT_GT(again->a->id, last);
    ExprPtr third = p.parseString("c");
    EXPECT_EQ(p.line(), 1);
    EXPECT_GT(third->id, again->id);
}

TEST(Parser, Positions) {
    Parser p;
    ExprPtr e = p.parseString("f(a.b, 'x')");
    EXPECT_EQ(e->pmin, 0);
    // pmax is the position of the last character, not one past it: the text is 11 characters long
    // and ends at 10, and a.b covers 2 to 4.
    EXPECT_EQ(e->pmax, 10);
    EXPECT_EQ(e->list[0]->pmin, 2);
    EXPECT_EQ(e->list[0]->pmax, 4);
    // Positions count bytes: the accented letter takes two, so the string literal covers 0 to 3, x
    // stands at 6 and the last y at 11.
    ExprPtr u = p.parseString("'\xc3\xa9'; x + yy");
    ExprPtr sum = u->list[1];
    EXPECT_EQ(sum->pmin, 6);
    EXPECT_EQ(sum->pmax, 11);
}

TEST(Parser, DeepNestingIsAnError) {
    Parser p;
    std::string deep(5000, '(');
    try {
        p.parseString("x = 1;\n" + deep);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.def().kind, ErrorKind::TooDeep);
        // The text before the parentheses is 7 bytes long, so an error inside them cannot start
        // earlier than 7.
        EXPECT_GE(e.pmin(), 7);
    }
    // A chain without parentheses is parsed flat but builds a tree 5000 levels deep on its left
    // side, so depth has to be limited for operators too. The short parse after it shows that the
    // parser is still usable.
    std::string chain = "x";
    for (int i = 0; i < 5000; ++i) chain += "+x";
    EXPECT_THROW(p.parseString(chain), Error);
    EXPECT_EQ(test::treeText(p.parseString("a + b").get()), "(+ a b)");
}

// Nodes of every parser come from one store of blocks: trees made on several threads at once
// and dropped in any order stay whole, and a tree kept meanwhile is untouched.
TEST(Parser, TreesMadeOnSeveralThreadsAtOnceStayWhole) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "var s" + std::to_string(i) + " = { hp: a[i] * 2 + b.f(c, 'w'), n: -x };\n";
    Parser p;
    ExprPtr kept = p.parseString(text);
    const std::string expected = test::treeText(kept.get());
    // Each thread's last tree that differs from the kept one's, else the kept one's.
    std::vector<std::string> seen(4, expected);
    // The threads hold references to the elements of seen, which is not resized after this point,
    // and each thread writes its own element alone, so no lock is needed.
    std::vector<std::thread> threads;
    for (auto& out : seen)
        threads.emplace_back([&text, &expected, &out] {
            Parser own;
            for (int round = 0; round < 25; ++round) {
                std::string made = test::treeText(own.parseString(text).get());
                if (made != expected) out = made;
            }
        });
    for (auto& t : threads) t.join();
    for (auto& s : seen) EXPECT_EQ(s, expected);
    EXPECT_EQ(test::treeText(kept.get()), expected);
}

// Names met first on several threads at once, some by every thread and some by one, past
// the table's first size: each name gets one number, which gives the name back.
TEST(Parser, NamesInternedOnSeveralThreadsAtOnceGetOneNumberEach) {
    constexpr int kThreads = 4, kNames = 3000;
    const std::string stamp = std::to_string(Symbols::count());
    auto shared = [&](int i) { return "both" + stamp + "_" + std::to_string(i); };
    // Sized before the threads start, so each one appends to its own inner vector and the outer
    // one stays put. The symbol count inside the names keeps them new when the test is repeated in
    // one process.
    std::vector<std::vector<int>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            Parser own;
            for (int i = 0; i < kNames; ++i) {
                got[t].push_back(Symbols::intern(shared(i)));
                std::string mine =
                    "own" + stamp + "_" + std::to_string(t) + "_" + std::to_string(i);
                ExprPtr e = own.parseString(mine);
                // Each pass adds two numbers: the shared name's at index 2 * i and the thread's
                // own at 2 * i + 1. The checks below rely on that order.
                got[t].push_back(e->sym);
            }
        });
    for (auto& t : threads) t.join();
    std::set<int> numbers;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kNames; ++i) {
            EXPECT_EQ(got[t][2 * i], got[0][2 * i]);
            EXPECT_EQ(Symbols::name(got[t][2 * i]), shared(i));
            EXPECT_EQ(Symbols::name(got[t][2 * i + 1]),
                      "own" + stamp + "_" + std::to_string(t) + "_" + std::to_string(i));
            numbers.insert(got[t][2 * i + 1]);
        }
    for (int i = 0; i < kNames; ++i) numbers.insert(got[0][2 * i]);
    // 4 * 3000 names of single threads and 3000 shared ones make 15000 different numbers; two
    // names given the same number would make the set smaller.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(kThreads * kNames + kNames));
    // Numbers run from 0 up to one below the count, so the count itself is already out of range.
    EXPECT_THROW(Symbols::name(Symbols::count()), std::out_of_range);
    EXPECT_THROW(Symbols::name(-1), std::out_of_range);
}

} // namespace
} // namespace rmscript
