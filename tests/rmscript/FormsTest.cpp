#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "../bench/script/BenchHost.h"
#include "../bench/script/HeldOut.h"
#include "../bench/script/Programs.h"
#include "../fuzz/ScriptOutcome.h"
#include "rmscript/Parser.h"
#include "rmscript/StackRoom.h"
#include "BuildPaths.h"

namespace {

// Both forms end alike: the same value or the same error at the same place, after the
// same host calls. Small budgets stop runs in the middle of loops and calls.
void expectFormsAgree(const std::string& name, const std::string& text, bool bench) {
    rmscript::Parser parser;
    parser.allowTypes = true;
    rmscript::ExprPtr tree;
    try {
        tree = parser.parseString(text);
    } catch (const std::exception&) {
        return; // the fuzzer feeds unparsable texts too
    }
    auto bind = [bench](rmscript::Interp& in) {
        if (bench) bench::bindHost(in);
    };
    for (long budget : {0L, 7L, 500L}) {
        long shortfalls = rmscript::StackRoom::shortfalls();
        std::string resolved = scriptcheck::outcome(tree, true, budget, bind);
        std::string walked = scriptcheck::outcome(tree, false, budget, bind);
        // A build with large frames (the sanitizer's) may meet the stack's end before the
        // nesting count, at a place that depends on each form's frames.
        if (rmscript::StackRoom::shortfalls() == shortfalls) {
            EXPECT_EQ(resolved, walked) << name << " with budget " << budget;
        }
        if (bench && budget == 0) {
            EXPECT_EQ(resolved.find('@'), std::string::npos) << name << ": " << resolved;
        }
    }
}

// The programs text(depth) of the depths around the first one that reaches the nesting
// limit, from below depths under it to two over it, run alike.
void expectAlikeAroundTheLimit(const std::function<std::string(int)>& text, int below) {
    auto tooDeep = [&](int depth) {
        return scriptcheck::outcome(rmscript::Parser().parseString(text(depth)), false, 0,
                                    [](rmscript::Interp&) {})
                   .find("ETooDeep") != std::string::npos;
    };
    int lo = 1, hi = 1000; // too deep at hi, not at lo
    ASSERT_TRUE(tooDeep(hi) && !tooDeep(lo));
    while (hi - lo > 1) (tooDeep((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    for (int depth = lo - below; depth <= hi + 2; ++depth)
        expectFormsAgree(text(depth), text(depth), false);
}

// Each program parses, and runs alike in both forms.
template <size_t n>
void expectEachAgrees(const char* const (&programs)[n]) {
    for (const char* program : programs) {
        ASSERT_NO_THROW(rmscript::Parser().parseString(program)) << program;
        expectFormsAgree(program, program, false);
    }
}

TEST(Forms, TheFuzzCorpusRunsAlikeInBothForms) {
    std::filesystem::path dir =
        std::filesystem::path(ROLLMIRE_FIXTURES) / "../../fuzz/corpus/rmscript";
    int seen = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        expectFormsAgree(f.path().filename().string(), text.str(), false);
        ++seen;
    }
    EXPECT_GT(seen, 40);
}

TEST(Forms, TheBenchmarkProgramsRunAlikeInBothForms) {
    for (auto list : {bench::programs(), bench::heldOut()})
        for (const auto& p : list) expectFormsAgree(p.name, p.ours, true);
}

// Conditions decided without values, switches found by table and function bodies of any
// length, each inside a function and at the top level; the errors raise at the same place.
TEST(Forms, ConditionsSwitchesAndBodiesRunAlikeInBothForms) {
    const char* bodies[] = {
        "var o = {a: 1, b: false}; var n = 0; for (i in 0...6) { if (!o.b && (i > 2 || o.a)) "
        "n += i; } return n * 10 + (o.c || !o.a ? 1 : 2);",
        "var o = {a: 3}; var k = 0; while (o.a && k < 5 && !(k == 4)) k++; return k;",
        "var x = null; return !x.f;",
        "var o = {a: 1}; var n = 0; while ((o.a > 0 && n < 3) || (n == 7)) n++; if (((n))) n += "
        "10; return ((o.b || n > 2)) ? n : ((o.c)) ? 1 : -n;",
        "var o = {a: 1}; var b = !(o.a && o.b); return [b, !o.a, !(!o), !(o.a > 0)];",
        "var o = {f: 1}; if (o.f && o.g.h) return 1; return 2;",
        // Comparisons with a number constant on either side, of every kind of operand.
        "var o = {a: 2, f: 2.5, s: 'x'}; var a = [1, 2.5]; var t = []; for (i in 0...3) "
        "t.push([0 < o.a, o.f >= 2, 3 == o.s, o.z != 1, 1 <= a[i], (i % 2) == 1.0, 2.5 > a[1], "
        "o.s < 1, 1 > a]); return t;",
        "var a = [0, 1, 2]; return a[1] && !a[0] ? (a[5] || 7) : 8;",
        "var t = 0; for (i in -3...12) { t = t * 3 + switch (i) { case 2, 0: 10; case -2: 20; "
        "case 2, 7: 30; case 9: 40; default: i; } % 251; } return t;",
        "var t = 0; for (i in 0...4) t += switch (i * 100) { case 0: 1; case 300: 2; case 1: 3; "
        "}; return t;",
        "var v = 2.5; return switch (v) { case 1: 1; case 2: 2; default: 3; };",
        "var s = 'b'; return switch (1) { case 0: 'x'; case 1: s + 'y'; };",
        "var n = 0; switch (3) { case 1: n = 1; case 2: n = 2; } return n;",
        "var n = 0; for (i in 0...40) n += switch (i % 5) { case 1: 1; case 3: 2; default: 0; }; "
        "return n;",
        "var t = 0; for (i in 0...3) switch (i) { case 0: t += 1; case 1: t += z; } return t;",
        // Subjects read where they stand through their parentheses: leaves and fields.
        "var o = {k: 'hit', n: 2}; var t = 0; for (i in 0...3) { switch (((o.k))) { case "
        "'move': t += 1; case 'hit': t += 2; } switch ((o.n)) { case 2: t += 10; } } return t;",
        "var a = [1]; var x = 2.0; return [switch ((a.length)) { case 1: 5; }, switch ((a.z)) "
        "{ case null: 1; default: 2; }, switch (((x))) { case 2: 'i'; default: 'f'; }];",
        "var o = null; return switch ((o.k)) { case 1: 1; default: 2; };",
        // Subjects of every kind against text and Int cases; a subject that runs.
        "var t = ''; for (k in ['a', '1', 1, 1.0, true, [1], 'hit']) t += switch (k) { case 1: "
        "'i'; case 'a', 'hit': 'a'; case '1': 's'; case '[1]': 'l'; default: '-'; } + switch "
        "(k) { case 0, 1: 0; default: 9; } + switch ([k][0]) { case 1: 'n'; default: '.'; }; "
        "return t;",
        "var o = 3; return switch ((o.k)) { case 1: 1; default: 2; };",
        // Few Int cases far apart: within a small span by table, beyond it one by one.
        "var t = 0; for (i in -5...262) t = (t * 7 + switch (i) { case 250: 1; case 0, -4: 2; "
        "case 100: 3; case 250, 256: 4; default: i % 2; }) % 100003; return t;",
        "var t = 0; for (i in 0...3) t += switch (i * 999) { case 0: 1; case 1998: 2; case "
        "-999: 3; case 999: t; }; return t;",
        "var a = 1; var b = a + 1; var c = b + a; return a + b + c - 1;",
        "var a = 1; var b = 2; a = a + b + 3; b = a + b - 4; return b;",
        "var a = 300; var b = 7; return [((a * 3 + 1)) % (b + 1), ((a < b)) + 1, "
        "(a % (b * 2 + 1)) - ((b)), ('x' + (b - 1)) + 1];",
        // Elements, fields and lengths read in place, in conditions and operators.
        "var a = [3, 1, 2, 300]; var n = 0; var i = 0; while (i < a.length) { if (a[i] > 1) n = "
        "a[i] % 7 + n; i++; } return n;",
        "var o = {length: 2.5}; var s = 'abc'; var k = 0; while (k < o.length && k < s.length) "
        "k++; return k;",
        "var r = [{x: 2}, {x: 5}, {y: 1}]; var n = 0; for (i in 0...3) if (r[i].x > 1 && r[i].x "
        "!= 5) n++; return n;",
        "var a = [1, 2, 3]; return [a[1.5] < a[2.9], a[-1] == a[7], a[0] < 'b', a.length > a[2]];",
        "var a = [1, 2, 3]; var s = 0; for (i in 0...4) s = s + a[i]; return s;",
        "var a = [1000, 2.5]; var s = 0; for (i in 0...2) s = a[i] * 2 + s; return [s, a[0] % 7, "
        "a[1 - 1] - a[1], (a[0] + 1) % 256];",
        "var a = ['b', 'a']; var n = 0; if (a[0] > a[1]) n = 1; return n + a.x;",
        "var a = [null, 'x', 1, 2.5, 300]; var n = 0; for (k in 0...20) for (i in 0...5) if "
        "(a[i] == 2.5 || a[i] != a[(i + k) % 5]) n = n + i; return n;",
        "var a = [1, 2.5, 'x', null, 300, true]; var s = 'ab'; var t = []; for (i in -1...7) { "
        "var p = 2; var f = i - 0.5; t.push([a[i] < p, p >= a[i], a[f] == a[i], a[0] != a[i], "
        "s[i] == 'a', s[i] < p, a[i] ? 1 : 0, a[4] > 299, (a[5] == true)]); } return t;",
        // Texts compared with text constants: leaves, fields, fields of elements, other kinds.
        "var r = [{k: 'hit'}, {k: 'move'}, {k: 3}, {}, [1]]; var s = 'hit'; var t = []; for (i "
        "in 0...5) t.push([r[i].k == 'hit', 'move' != r[i].k, r[i].k < 'i', s >= 'hit', s == "
        "'hi', 'a' > s, r[i] == 'x', (('x' <= r[i].k)), r[i].k == 'hit' && s != 'a']); return t;",
        "var o = 5; return o.k == 'x';",
        "var o = null; return 'x' == o.k;",
        // Operators on numbers nested: remainders of wholes and fractions, by zero and past
        // 2^53, bitwise operators and truth values as operands.
        "var a = 300; var b = 0; var c = -7.5; var g = 65536 * 65536 * 65536 * 256; return [(a "
        "* 2 + 1) % b, (a - 601) % 7 + 0, (c * 2) % 4 - 1, (a | 5) + (a & 7) * 2, (a << 2) % "
        "1000 + 1, (a > 2) * 3 + 1, (g + 1) % 300 + 0, (g * -1) % 7 + 0, (a + 0.5) % -7 - 1, "
        "(0 - a) % -a + 0, ((a % 7) < (b + 1)) + 1];",
        // Each operand shape (local, constant, other) on each side, of every kind.
        "var x = 300; var y = 2.5; var z = 0; var s = 'k'; var n = null; var a = [7]; return "
        "[x % 7 + 1, 7 % x - 1, x % 0.5 * 1, 3 / z + 1, z % z - 1, s * 2 + 1, 2 - s + 1, a[0] % "
        "x - 2, x * a[0] + 1, (x * x * x * x) % 1000 - 1, y % 1 + 1, 2147483647 * 2 % 7 + 0, n "
        "+ 1 - 1, 1 + s + 2, y - x * y, 5 % -3 * 2, z - 1 - 1, x % (z + 1) * (y - 1), (s + 1) "
        "+ 1, (x | 5) % (z - 1), ((x < y)) + 1, (n - 1) * 2];",
        // Rows of a grid read and written in place; rows missing, or not arrays.
        "var g = [[1, 2.5], [300, 4]]; var s = 0; for (i in 0...2) for (j in 0...3) { g[i][j] = "
        "g[j % 2][i] * 2 + 1; s = s + g[i][j] * (g[i][j] > 9 ? 1 : 2); } g[1][5] = 1; "
        "g[3 % 2][-1] = 2; g[0][5 - 5.5] = 7; return [s, g, g[0.5][1.9], g[1][g[0][0] % 2]];",
        "var g = [[1], 5, 'ab', null]; return [g[1][0], g[2][1], g[0][0][0], g[9][0]];",
        "var g = [[1]]; g[4][0] = 1; return g;",
        "var g = [[1, 2]]; var z = 0 / 0; var big = 100000 * 100000; return [g[0][z], "
        "g[0][-0.5], g[0][0.99], g[0][big], g[0][-big], g[0][big - big + 1]];",
        "var a = 7; var b = 0; var c = 2.5; var t = 0; for (i in 1...4) t = t / i + a / i; "
        "return [a / 2, a / b, -a / b, b / b, a / c, 600 / 2, 3 / 3, (a / 7 + 1) / 2, t];",
        // Updates across the Int range's ends and of other kinds, under while conditions
        // that compare numbers, texts and nothing.
        "var a = 250; var b = 1; var c = 0.5; var s = 'x'; var n = 0; while (n < 8) { a += 1; "
        "b -= 1; c += c; s += n; n += 1; } var k = 2; k -= 4; a -= 2; return [a, b, c, s, k];",
        "var s = 'a'; var n = 0.5; while (s < 'aaaa') { s += 'a'; n -= -2; } return [s, n];",
        "var q = null; var m = 0; while (q < 3) m += 1; return m;",
        "var t = 0; var i = 1000000000; while (i > 999999990) { t += i; i -= 1; } return t;",
        // op= of right sides of every depth, its Int differences and products past the
        // Int's width, next to the same update written out.
        "var t = 0; var u = 0; var a = [3, 1.5, 300]; for (i in 0...9) { t += i % 7; u = u + i "
        "% 7; t -= a[i % 3] * (i + 1); t *= (i - 4) % 3; t %= 7 + u; u /= (t + 1) % 5; } return "
        "[t, u];",
        "var m = 1 << 31; var n = 65536 << 14; var k = m; k -= 1; n *= n; m *= (n >> 20) + 3; "
        "var s = 'x'; s += 1 + 2; s -= 1; return [k, n, m, s, m - 1 - k];",
    };
    for (const char* body : bodies) {
        std::string text = body;
        ASSERT_NO_THROW(rmscript::Parser().parseString("function f() { " + text + " }")) << text;
        expectFormsAgree(text, "function f() { " + text + " } f()", false);
        std::string top = text;
        for (auto at = top.find("return "); at != std::string::npos; at = top.find("return "))
            top.replace(at, 7, "");
        expectFormsAgree("top: " + top, top, false);
    }
}

// Switches and conditions read in place deep in a recursion: one depth of the range reaches
// the nesting limit at a subject's or a condition's parentheses or field, and both forms
// raise there.
TEST(Forms, SwitchesAndConditionsAtTheNestingLimitRunAlike) {
    // Each body with the argument its o takes.
    const std::pair<const char*, const char*> bodies[] = {
        {"switch (((o.k))) { case 2: 'two'; } + switch ((k)) { case 0: 'zero'; }", "{k: 2}"},
        {"(((o.k > 1 && 0 < o.k)) ? 'yes' : 'no') + ((((k)) == 0 || (o.k)) ? 1 : 2)", "{k: 2}"},
        {"(((o[1] < k)) ? 1 : 0) + ((o[0] >= o[1]) && o[k] ? 2 : 3) + (((o[1]))) ? 4 : 5",
         "[1, 2.5]"},
        {"(((o.s == 'a')) ? 1 : 0) + ('b' > o.s && o.s != 'c' ? 2 : 3)", "{s: 'a'}"},
    };
    for (auto [body, arg] : bodies) {
        std::string ends;
        for (int depth = 200; depth < 420; ++depth) {
            std::string text = std::string("function g(k, o) { return k == 0 ? ") + body +
                               " : g(k - 1, o); } g(" + std::to_string(depth) + ", " + arg + ")";
            expectFormsAgree(text, text, false);
            if (depth == 200 || depth == 419)
                ends += scriptcheck::outcome(rmscript::Parser().parseString(text), true, 0,
                                             [](rmscript::Interp&) {}) +
                        "|";
        }
        // The range holds both sides of the limit.
        EXPECT_EQ(ends.find("ETooDeep"), ends.find('|') + 1) << body << ": " << ends;
    }
}

// Loop bodies deep in a recursion, their statements leaves, pairs and nodes, inside blocks
// of each depth: one of them reaches the nesting limit at each statement, and both forms
// raise alike.
TEST(Forms, LoopBodiesAtTheNestingLimitRunAlike) {
    const char* bodies[] = {
        "var n = 0; var t = 0; for (i in 0...2) { n; t < n; t += i; } while (n < 2) { t; n < t; "
        "n += 1; } return t + n;",
        "var n = 0; while (n < 1) { n++; unknown; } return n;",
        "var t = 0; for (i in 0...2) { t += i; unknown; } return t;",
        "var t = 0; var a = [1, 2]; for (i in 0...2) { t += i % 7; t -= a[i] * (i + (t % 3)); "
        "t *= ((i + 1) * (2 - i)); } return t;",
        "var t = 0; var n = 0; while (n < 2) { t += (n + 1) * ((n - 3) % 5); n += 1; } return t;",
    };
    for (const char* body : bodies) {
        std::set<std::string> ends;
        for (int blocks = 0; blocks < 8; ++blocks) {
            std::string text = "function g(k) { if (k > 0) return g(k - 1); " +
                               std::string(blocks, '{') + body + std::string(blocks, '}') +
                               " } g(298)";
            expectFormsAgree(text, text, false);
            ends.insert(scriptcheck::outcome(rmscript::Parser().parseString(text), true, 0,
                                             [](rmscript::Interp&) {}));
        }
        // The limit is met at several places, and not met at all.
        EXPECT_GE(ends.size(), 3u) << body;
    }
}

// Float indices truncate toward zero; NaN and what an Int cannot hold stand before the start,
// where a write writes nothing. Both forms, in a function and at the top level.
TEST(Forms, FloatIndicesReadAndWriteAsTheirInts) {
    const std::string body =
        "var a = [1, 2]; var z = 0 / 0; var big = 100000.5 * 100000; var m = -0.5; a[m] = 5; "
        "a[big] = 7; a[z] = 8; a[-big] = 9; a[3.7] = 4; return [a[z], a[big], a[-big], a[m], "
        "a[1.99], a[2.5], a];";
    std::string top = body;
    top.replace(top.find("return "), 7, "");
    // Arrays in short: their size first.
    for (const std::string& text : {"function f() { " + body + " } f()", top}) {
        auto tree = rmscript::Parser().parseString(text);
        for (bool resolved : {true, false})
            EXPECT_EQ(scriptcheck::outcome(tree, resolved, 0, [](rmscript::Interp&) {}),
                      "[7,null,null,null,5,2,null,[4,5,2,null,4]]")
                << text << (resolved ? " resolved" : " walked");
    }
}

// Elements of rows read and written in place deep in a recursion, at the depths around the
// first one that reaches the nesting limit; the parentheses move the reads over each level.
TEST(Forms, RowsAtTheNestingLimitRunAlike) {
    for (int pad = 0; pad < 6; ++pad) {
        std::string open(pad, '('), close(pad, ')');
        auto text = [&](int depth) {
            return "function g(k, m) { return k > 0 ? g(k - 1, m) : " + open + "m[1][0]" + close +
                   " ? [m[1][0] + m[0][m[0][0]] < 9, " + open + "m[2][0].x" + close +
                   ", m[1][1] = m[0][1] * 2, m] : 0; } g(" + std::to_string(depth) +
                   ", [[1, 2], [3], [{x: 5}]])";
        };
        expectAlikeAroundTheLimit(text, 2);
    }
}

// Fields of fields and of elements read, written, updated and stepped where they stand, in
// a function and at the top level; records missing or of other kinds take the general order
// and raise alike; host records nested in script ones.
TEST(Forms, FieldsOfFieldsAndElementsRunAlikeInBothForms) {
    const char* bodies[] = {
        "var o = {s: {hp: 30, atk: 4, d: {x: 2}}}; var t = 0; for (i in 0...5) { o.s.hp = o.s.hp "
        "- 1; t = o.s.atk * o.s.d.x + t; o.s.d.x += i; o.s.hp++; --o.s.d.x; t = 300 * t % 1009 "
        "+ o.s.hp / 8; } return [t, o];",
        "var r = [{x: 2, v: 1.5}, {x: 300, v: 0}]; var t = 0; for (i in 0...4) { r[i % 2].x = "
        "r[i % 2].x * 2 + r[1 - i % 2].x; r[i % 2].v -= 1; r[i % 2].x++; if (r[0].x > r[1].x && "
        "r[1].v < 0) t = r[0].v + t; } return [t, r, r[0].x > r[1].x];",
        "var o = {s: {a: 7, b: -7.5, c: 300, d: 0, e: 255}}; var z = 0; var k = 2; o.s.a %= k; "
        "o.s.b %= k; o.s.c *= k; o.s.d /= z; o.s.a -= k; o.s.c += 1.5; o.s.b |= k; o.s.e += 1; "
        "o.s.c %= z; return o;",
        "var o = {s: {n: 1}}; var p = o.s; o.s.n = o.s.n + 5; p.n += 1; o.s = {n: 0}; o.s.n++; "
        "o.s.n = o.s.n + p.n; return [o, p];",
        "var o = {s: {w: 'a', l: [1, 2]}}; o.s.w = o.s.w + 1; o.s.w += 2; o.s.u = o.s.u + 1; "
        "return [o.s.w, o.s.l.length * 2 + 1, o.s.l.length, o.s.z, o.s.u];",
        "var o = {s: {}}; return o.s.t.u + 1;",
        "var o = {s: {}}; o.s.t.u = 1; return o;",
        "var o = {s: {}}; o.s.t.u += 1; return o;",
        "var o = {s: 3}; o.s.t++; return o;",
        "var r = [1, {x: 1}]; r[1].x = r[1].x + 1; r[0].x -= 1; return r;",
        "var r = [{x: 1}]; r[3].x = r[0].x * 2 + 1; return r;",
        "var r = [{x: 1}]; var k = r[5].x * 2 + 1; return k;",
        "var t = 'abcd'.length * 2 + 'ab'.length; return [t, 'x'.y];",
        "var o = {x: 1}; 'abc'.x = o.x + 1; return o;",
        "var k = null.x + 1; return k;",
    };
    for (const char* body : bodies) {
        std::string text = body;
        ASSERT_NO_THROW(rmscript::Parser().parseString("function f() { " + text + " }")) << text;
        expectFormsAgree(text, "function f() { " + text + " } f()", false);
        std::string top = text;
        top.replace(top.find("return "), 7, "");
        expectFormsAgree("top: " + top, top, false);
    }
    const char* host = "function f() { var o = {f: fighter}; var r = [fighter]; o.f.hp = o.f.hp "
                       "- 1; o.f.hp += 2; o.f.hp++; r[0].hp -= 1; r[0].hp = r[0].atk * 2 + "
                       "o.f.hp; return o.f.hp + o.f.atk; } f()";
    expectFormsAgree(host, host, true);
}

// Fields written on what a captured or global name holds: a script object, other kinds, a
// host object's setter, nothing, a name that is not there.
TEST(Forms, FieldsOfNamesThatAreNotLocalsWriteAlike) {
    const char* programs[] = {
        "function make(v) { var o = v; return function(x) { o.n = x + 1; o.m = (o.n = x) * 2; "
        "return [o, o.n = 3]; }; } var r = [make({})(1), make({n: 'a'})(2)]; r",
        "function make(v) { var o = v; return function() { o.n = 1; return o; }; } make([1])()",
        "function make(v) { var o = v; return function() { o.n = 1; return o; }; } make(7)()",
        "function make() { var o = null; return function() { o.n = 1; }; } make()()",
        "function f() { nowhere.k = 1; } f()",
        "var g = {k: 1}; function f() { g.k = 2; } f()",
    };
    expectEachAgrees(programs);
    const char* host = "function f() { fighter.hp = fighter.hp - 3; fighter.atk = fighter.hp + "
                       "fighter.atk; return [fighter.hp, fighter.atk]; } f()";
    expectFormsAgree(host, host, true);
}

// Fields of fields and of elements deep in a recursion, at the depths around the first one
// that reaches the nesting limit; the parentheses move the reads over each level.
TEST(Forms, FieldsOfFieldsAtTheNestingLimitRunAlike) {
    for (int pad = 0; pad < 4; ++pad) {
        std::string open(pad, '('), close(pad, ')');
        auto text = [&](int depth) {
            return "function g(k, o) { return k > 0 ? g(k - 1, o) : [" + open + "o.s.n" + close +
                   " * 2 + o.r[0].n, o.s.n = o.s.n + " + open + "o.r[0].n" + close +
                   ", o.s.n += 1, o.r[0].n++, o.s.n > o.r[0].n, o]; } g(" + std::to_string(depth) +
                   ", {s: {n: 1}, r: [{n: 2}]})";
        };
        expectAlikeAroundTheLimit(text, 3);
    }
}

// A call site whose arguments run the same site: meanwhile it may meet a function with more
// locals than the argument list was made for, first or remembered, for names and methods.
TEST(Forms, CallsWhoseArgumentsRunTheirOwnSiteRunAlike) {
    const char* many = "function many(x, y) { var a = 1; var b = 2; var c = 3; var d = 4; "
                       "return (x + y + a + b + c + d) % 100; } ";
    const char* programs[] = {
        "function h(k) { return k == 0 ? 0 : many(h(k - 1), 1); } h(3)",
        "function h(k) { return k < 1 ? 1 : many(h(k - 1), h(k - 2)); } h(6)",
        "function one(x, y) { return x + y; } function h(k) { var p = k % 3 == 0 ? one : many; "
        "return k < 1 ? 1 : p(h(k - 1), h(k - 2)); } h(7)",
        "var o = {m: many}; function h(k) { return k < 1 ? 1 : o.m(h(k - 1), h(k - 2)); } h(6)",
        "function h(k) { var o = {m: many}; return k < 1 ? 1 : o.m(h(k - 1), h(k - 2)); } h(6)",
    };
    for (const char* program : programs) {
        std::string text = std::string(many) + program;
        ASSERT_NO_THROW(rmscript::Parser().parseString(text)) << text;
        expectFormsAgree(text, text, false);
    }
}

// A local passed where it stands is read when the call is made, after the later arguments:
// those that assign it, or run code, see it copied first; frames of more than eight locals
// hold records and arrays.
TEST(Forms, ArgumentsThatChangeAnEarlierOneRunAlike) {
    const char* programs[] = {
        "function g(x, y, z) { return [x, y, z]; } function f() { var a = 1; return g(a, a = 5, "
        "a); } f()",
        "function g(x, y) { return [x, y]; } function f(p) { return g(p, p += 2); } f(3)",
        "function g(x, y) { return [x, y]; } function f() { var o = {n: 1}; return g(o, o = {n: "
        "2}); } f()",
        "function g(x, y) { return x + y; } function f(p) { var a = 2; return g(a, a + p) + g(p, "
        "p * a); } f(4)",
        "function g(x, y) { return x.length + y; } function h(a) { a.push(1); return 0; } "
        "function f() { var a = []; return g(a, h(a)); } f()",
        "function w(a, b, c, d, e, f, g, h, i, j) { var k = [a, j, b.n]; var m = {k: k}; return "
        "m; } function f() { var o = {n: 3}; var t = []; for (i in 0...3) t.push(w([i], o, 1, 2, "
        "3, 4, 5, 6, 7, 'x' + i)); return t; } f()",
    };
    expectEachAgrees(programs);
}

// A site that takes its function from a table meets each again: handlers of other arities
// and frame sizes, more of them than the site remembers, one replaced while the loop runs,
// closures made anew per pass, and methods and bare calls that rotate so.
TEST(Forms, SitesCallingManyFunctionsInTurnRunAlike) {
    const char* programs[] = {
        "function a(s, v) { s.n += v; return 1; } function b(s, v) { var x = v * 2; var y = x + "
        "1; var z = [x, y]; s.n -= z[1]; return 2; } function c(s) { return s.n; } function f() "
        "{ var hs = [a, b, c, a]; var s = {n: 0}; var t = 0; for (i in 0...12) t += hs[i % 4](s, "
        "i); return [t, s.n]; } f()",
        "function f() { var hs = []; for (k in 0...6) hs.push(function(x) { return x * k; }); var "
        "t = 0; for (i in 0...30) { t += hs[i % 6](i); if (i == 14) hs[2] = function(x) { return "
        "-x; }; } return t; } f()",
        "function f() { var t = 0; for (i in 0...9) { var g = i % 2 == 0 ? function(x) { return x "
        "+ i; } : function(x, y) { return x - y; }; t += g(i, 2); } return t; } f()",
        "function p() { return 1; } function q() { var a = 2; var b = 3; return a * b; } function "
        "f() { var hs = [p, q, p]; var t = 0; for (i in 0...7) t += hs[i % 3](); return t; } f()",
        "function f() { var os = [{m: function(x) { return x + 1; }}, {m: function(x, y) { return "
        "x * 2; }}, {m: function() { return 7; }}]; var t = 0; for (i in 0...10) t += os[i % "
        "3].m(i); return t; } f()",
        "function one(x) { return x; } function two(x) { return x + x; } function h(k) { var hs = "
        "[one, two, h]; return k < 1 ? 1 : hs[k % 2](k) + hs[2](k - 1); } h(9)",
        "function one(x) { return x; } function two(x, ?y) { var z = [x]; return z[0] + 1; } "
        "function pick(k) { return k % 3 == 0 ? one : k % 3 == 1 ? two : null; } function f() { "
        "var t = 0; for (i in 0...8) t += pick(i)(i); return t; } f()",
        "function f() { var hs = null; return hs[0](1); } f()",
        "function f() { var hs = [1, null]; var t = 0; for (i in 0...2) t += hs[i](t); return t; "
        "} f()",
    };
    expectEachAgrees(programs);
}

// A method whose object is not a name: the object is made after the arguments, which may
// replace it; a call that makes it marks its own call; a null one raises where it stands.
TEST(Forms, MethodsOfObjectsThatAreNotNamesRunAlike) {
    const char* programs[] = {
        "function f() { var log = []; var o = {m: function(x) { log.push('m' + x); return x; }}; "
        "var g = function(k) { log.push('g' + k); return o; }; g(1).m(g(2).m(3)); return log; } "
        "f()",
        "function f() { var a = [{m: function(x) { return 1; }}]; return a[0].m(a[0] = {m: "
        "function(x) { return 2; }}); } f()",
        "function f() { var a = [[], []]; for (i in 0...5) a[i % 2].push(i); return a[0].length * "
        "10 + a[1].length; } f()",
        "function f() { var o = {in: {m: function(x, y) { return x - y; }}}; var t = 0; for (i in "
        "0...4) t += o.in.m(i, 1); return t; } f()",
        "function f() { var a = [null]; return a[0].m(1); } f()",
        "function f() { var a = [3]; return a[0].m(1); } f()",
    };
    expectEachAgrees(programs);
}

// A callee that is not a name runs after the arguments, once the call is marked: a handler
// taken from a map by name, one that is missing, a callee whose making changes a local
// passed before it or fails, at the top level and in a function, with budgets ending
// between the callee and the call.
TEST(Forms, CalleesMadeAfterTheArgumentsRunAlike) {
    const char* programs[] = {
        "function pick(x) { return function(y) return [x, y]; } function f() { var a = 1; return "
        "pick(a = 5)(a); } f()",
        "function pick(x) { return function(y, z) return [x, y, z]; } function f(p) { return "
        "pick(p += 2)(p, p * 10); } f(3)",
        "var log = []; function g(k) { log.push('g' + k); return function(x) { log.push('f' + "
        "x); return x; }; } function arg(k) { log.push('a' + k); return k; } g(1)(arg(2)); "
        "g(g(3)(4))(arg(5)); log",
        "function f() { var fs = [function(x) return x * 2, function(x) return x + 7]; var t = 0; "
        "for (i in 0...4) t += (i < 2 ? fs[0] : fs[1])(i) + fs[i % 2](1); return t; } f()",
        "function f() { var fs = [null]; return fs[0](1, 2); } f()",
        "var fs = [function(x) return x]; fs[0](1) + fs[1](2)",
    };
    expectEachAgrees(programs);
    const char* handlers[] = {
        "var h = map(); h.set('hit', function(a, b) return a + b); h.set('heal', function(a, b) "
        "return a * b); var names = ['hit', 'heal', 'hit']; var t = 0; for (i in 0...6) t += "
        "h.get(names[i % 3])(i, 2); t",
        "function f() { var h = map(); h.set('hit', function(a) return a + 1); h.set('miss', "
        "function(a) return -a); var t = 0; for (i in 0...4) t += h.get(i % 2 == 0 ? 'hit' : "
        "'miss')(i); return t; } f()",
    };
    for (const char* program : handlers) expectFormsAgree(program, program, true);
}

// A field of a local record updated by a leaf or by arithmetic: numbers in place, anything
// else (a text, a missing field, another kind, a division by zero, a bit operator) as the
// resolved form runs it, the statement's value kept or dropped; the field is read before
// the arithmetic, whose error comes second.
TEST(Forms, FieldsOfLocalRecordsUpdatedRunAlike) {
    const char* programs[] = {
        "function f(o, k) { for (i in 0...4) { o.n += k; o.m -= 1; o.n *= 2; } var t = (o.m += "
        "k); return [o.n, o.m, t]; } f({n: 1, m: 2.5}, 3)",
        "function f(o, k) { o.s += k; o.s += 1; return o.s; } f({s: 'a'}, 'b')",
        "function f(o, k) { o.none += k; return o.none; } f({n: 1}, 2)",
        "function f(o, k) { o.n /= k; o.m %= k; return [o.n, o.m]; } f({n: 3, m: 5}, 0)",
        "function f(o, k) { o.n |= k; o.n <<= 2; o.n ^= 1; return o.n; } f({n: 1}, 6)",
        "function f(o, k) { o.n += k; return o.n; } f({n: 2147483647}, 1)",
        "function f(o, k) { o.n += k; return o.n; } f([1], 1)",
        "function f(o, k) { o.n += k; return o.n; } f(null, 1)",
        "function f(o, k) { for (i in 0...3) { o.n += k * 2 + i; o.m -= (k % 3) * 1.5; } return "
        "[o.n, o.m, o.n += -k]; } f({n: 1, m: 2}, 7)",
        "function f(o, k) { o.n += k[0] + 1; return o.n; } f(null, null)",
        "function f(o, k) { o.n += k[0] + 1; return o.n; } f({n: 1}, null)",
        "function f(o, k) { o.n += k[0] + 1; return o.n; } f({n: 1}, [2])",
        "function f(o, k) { o.n += k - 1; return o.n; } f({n: 'a'}, 1)",
        "function f(o, k) { o.n /= k - 1; return o.n; } f({n: 4}, 1)",
    };
    expectEachAgrees(programs);
}

// Methods of arrays and texts: called with the arguments they take, with fewer or more,
// on a receiver a callback replaces, on values that have no such method.
TEST(Forms, MethodsOfBuiltInKindsRunAlikeInBothForms) {
    const char* programs[] = {
        "function f() { var a = []; for (i in 0...5) a.push(i * 2); return a.pop() + a.length; } "
        "f()",
        "function f() { var a = [3]; a.push(); a.push(1, 2); return a; } f()",
        "function f() { var a = [3, 1, 2]; a.sort(function(x, y) { a = null; return x - y; }); "
        "return a; } f()",
        "function f() { var s = \"abc\"; return s.toUpperCase() + s.charAt(1) + s.substr(1, 1); } "
        "f()",
        "function f() { var a = [1]; return a.nothing(2); } f()",
        "function f() { var n = 4; return n.push(1); } f()",
        "function f() { var a = null; return a.push(1); } f()",
        "function g() { return [5]; } function f() { var t = 0; for (i in 0...3) t += g().pop(); "
        "return t; } f()",
        "function f(a) { a.push(a.length); return a.length; } var b = [];"
        " for (i in 0...4) f(b); b",
        // On a program's root locals, a captured local and a boxed one.
        "var a = []; for (i in 0...5) a.push(i * 2); var s = 'ab'; [a.pop() + a.length, "
        "s.charAt(1), a.nothing(1)]",
        "var a = [3, 1, 2]; a.sort(function(x, y) { a = null; return x - y; }); a",
        "function f() { var a = [1]; var g = function() { a.push(2); return a.length; }; "
        "return g() + g(); } f()",
        "function f() { var a = [1]; var g = function() { return a.length; }; a.push(3); "
        "return g() + a.indexOf(3, 0); } f()",
        "var n = null; n.push(1)",
    };
    expectEachAgrees(programs);
}

// Function bodies compiled to operations: values of bodies without a return, loop exits
// met inside nodes run the resolved way (switch, trysteps), elements and fields written
// out of range or on other kinds, steps past the Int range, operands of each place, and
// errors raised by the operations themselves.
TEST(Forms, CompiledBodiesRunAlikeInBothForms) {
    const char* programs[] = {
        "function f(x) { if (x > 1) { x = x * 2; } else x - 1; } var r = [f(3), f(0), f(1.5)]; r",
        "function f(n) { while (n > 0) n--; } function g(n) { for (i in 0...n) n; } var r = [f(3), "
        "g(2)]; r",
        "function f(n) { var t = 0; for (i in 0...n) { switch (i % 3) { case 0: continue; case 1: "
        "t += i; } if (t > 20) break; } return t; } f(30)",
        "function f(n) { var t = 0; while (true) { t++; trysteps { if (t > n) break; } } return "
        "t; } f(4)",
        "function f(a) { a[5] = 1; a[-1] = 2; a[2.9] = 3; return [a.length, a[5], a[1.9], "
        "a['x'], a[-0.5]]; } f([1, 2])",
        "function f(a) { var s = 'ab'; return [s[0], s.length, a[0], a.length]; } f(null)",
        "function f(o) { o.k = o.k + 1; o.n = o.k * 300; return [o.k, o.n, o.missing]; } "
        "f({k: 1})",
        "function f(o) { o.k = 1; return o.k; } var r = [f([1]), f(7)]; r",
        "function f(x) { return x++ + ++x + x-- - --x; } var r = [f(254), f(-1), f(1.5), f('a')]; "
        "r",
        "function f(x) { x += 200; x -= 0.5; x *= 3; x %= 7; x /= 0; return x; } f(100)",
        "function f(x) { var y = x * 2; return y - null; } f(3)",
        "function f(x, y) { return [x < y, y <= x, x == y, 'a' + x, x % y, 2 / x, 300 - x, "
        "x - 300, -x, !x, x & 6]; } var r = [f(3, 4), f(0, 0.5), f('p', 'q')]; r",
        "function f(n) { var k = 0; while (n != 1 && k < 500) { n = n % 2 == 0 ? n / 2 : 3 * n + "
        "1; k++; } return k; } var r = [f(27), f(97)]; r",
        "function f(a, i) { var t = 0; for (j in i...a.length) t = t + a[j] * (j - i); return "
        "t; } f([4, 5, 6, 7], 1)",
        "function f(n) { var t = 0; for (i in n...(n - 3)) t++; var h = 0.7; for (i in h...'3') t "
        "+= i; "
        "return t; } f(2)",
        "function f(n) { var x = n; var y = (x = x + 1) + x; return [x, y, n + (n = 5) + n]; } "
        "f(1)",
        "function f(s) { switch (s) { case 1, 2: 'low'; case 2: 'again'; case 300: 'big'; "
        "default: 'none'; } } var r = [f(1), f(2), f(2.0), f(300), f(7), f('1'), f(null)]; r",
        "function f(s) { var t = switch (s) { case 'a': 1; case 'b': 2; }; return [t, switch (s) "
        "{ case s = 'b': 3; case 'b': 4; }, s]; } var r = [f('a'), f('b'), f('c')]; r",
        "function f(n) { var t = 0; for (i in 0...n) switch (i % 4) { case 0: t += 1; case 1: "
        "{ if (t > 3) break; t *= 2; } case 3: continue; } return t; } f(12)",
        "function g() { return 2; } function f() { var t = 0; for (i in 0...3) { t = t + g() * "
        "i; if (i == 1) g = null; } return t; } f()",
        "function f(a) { var t = 0; for (x in a) { if (x == 3) continue; if (x > 5) break; t = t "
        "* 10 + x; } return t; } var r = [f([1, 2, 3, 4, 6, 7]), f([])]; r",
        "function f(a) { var n = 0; for (x in a) { if (n < 3) a.push(x); n++; } return [n, "
        "a.length]; } f([1, 2])",
        "function f(m) { var t = []; for (row in m) for (x in row) t.push(x * 2); return t; } "
        "f([[1, 2], [3]])",
        "function f(a) { for (x in a) x; } var r = [f(null)]; r",
        "function f() { var t = 0; for (x in 5) t++; return t; } f()",
        "function f() { var k = 0; var it = {hasNext: function() { return k < 3; }, next: "
        "function() { k++; return k * 2; }}; var t = []; for (x in it) t.push(x); return t; } f()",
        "function f() { var o = {iterator: function() { return [4, 5]; }}; var t = 0; for (x in "
        "o) t += x; return t; } f()",
        "function f() { var k = 0; var it = {hasNext: function() { return true; }, next: "
        "function() { k++; return k > 2 ? k.nope() : k; }}; for (x in it) x; } f()",
        "function f(a, i) { return a[i].k; } var r = [f([{k: 1}, {k: 2}], 1), f([{j: 1}], 0)]; r",
        "function f(a) { return [a[0].length, a[1].length]; } f([[1, 2, 3], 'ab'])",
        "function f(a) { return a[5].k; } f([{k: 1}])",
        "function f(a) { return a[0].k; } f(null)",
        "function f(a) { return a['x'].k; } f([{k: 1}])",
        "function f(a) { var t = 0; var i = 0; while (i < a.length && a[i].k > 0) { t += a[i].k; "
        "i++; } return t; } f([{k: 2}, {k: 3}, {k: 0}, {k: 4}])",
        "function f(a) { a.push(1, 2); return a; } f([])",
        "function f(s) { return [s.charAt(1), s.indexOf('c', 0), s.toUpperCase(), s.substr(1, 2)]; "
        "} f('abcd')",
        "function f(a) { var b = a.map(function(x) { a.push(x); return x * 2; }); return "
        "[a.length, b]; } f([1, 2])",
        "function f(a) { return [a.sort(function(x, y) { return x - y; }), a.pop(), a.pop(), "
        "a.pop(), a.pop(), a.length]; } f([3, 1, 2])",
        "function f() { var o = {n: 1}; var a = [1, 2]; var k = 5; var g = function() { return "
        "[o.n, o.m, a.length, k.n]; }; return g(); } f()",
        "var p = {n: 3}; function f() { return p.n * 2; } var r = [f(), f()]; r",
        "function f() { return nowhere.n; } f()",
        // A callee written as break or continue leaves or goes on with the loop around it.
        "function f() { var t = 0; for (i in 0...5) { t += i; if (i == 2) break(i); } for (i in "
        "0...4) { if (i % 2 == 0) continue(i); t += 10; } var k = 0; while (k < 3) { k++; "
        "o.m(continue()); t++; } return t; } f()",
        "var t = 0; for (i in 0...5) { t += i; if (i == 2) break(i); } var k = 0; while (k < 3) "
        "{ k++; continue(k); t++; } t",
        "function f() { var o = null; var g = function() { return o.n; }; return g(); } f()",
        // Locals that closures share, declared, looped over and updated in their cells;
        // captured names updated from a closure, by numbers and by anything else.
        "function f(n) { var fs = []; for (i in 0...n) fs.push(function() return i * 10); var k = "
        "0; for (x in [5, 6]) { fs.push(function() return x + k); k++; } var t = []; for (g in "
        "fs) t.push(g()); return t; } f(3)",
        "function f() { var late = 4; var g = function() return late; var s = 'a'; var h = "
        "function(v) { late += v; late -= 1; late *= 2; s += v; s++; late++; return --late; }; "
        "return [h(3), h(0.5), h('x'), late, s, g()]; } f()",
        "function f() { var g = function() return late; var a = g(); var late = 4; return a; } f()",
        "function f() { var n = 1; var bump = function() { n += 10; return 2; }; var g = "
        "function() { n += bump(); n -= n > 12 ? 1 : 0; return n; }; return [g(), g(), n]; } f()",
        "function f() { var o = null; var g = function() { o += 1; o++; return o; }; return "
        "g(); } f()",
        "function f() { var g = function() { nowhere += 1; return nowhere; }; return g(); } f()",
        "function f() { var g = function() { nowhere++; return 1; }; return g(); } f()",
        // Elements updated in place: numbers, texts, holes, indices out of range, of Float and
        // text, an array that is none, an index or a value that fails to read.
        "function f(a, i, v) { a[i] += v; a[i] -= 1; a[i] *= 3; a[i] %= 7; a[i] /= 2; a[i] |= v; "
        "a[i] <<= 1; a[i] >>= 1; a[i] ^= 5; a[i] &= 6; a[i] >>>= 1; return a; } var r = [f([1, "
        "2], 1, 4), f([1.5], 0, 2.5), f(['x'], 0, 1), f([null], 0, 1), f([1], 3, 2), f([1], -1, "
        "1), f([1, 2], 1.7, 1), f([1, 2], '1', 1), f([300], 0, 10000000000.0)]; r",
        "function f(a, k) { var t = 0; for (i in 0...6) { a[i % 3] += i * k; a[(i + 1) % 3] |= "
        "i; t += a[i % 3]; } return [a, t]; } f([0, 0, 0], 2)",
        "function f(a) { a[0] += 1; return a; } f(null)",
        "function f(a) { a[0] += nope; return a; } f(null)",
        "function f(a) { a[nope] += 1; return a; } f([1])",
        "function f(a) { var o = {n: 1}; a[o.n] += 1; a[0] += o.n; return a; } f([5, 6])",
        "function f(a, s) { a[0] += s; a[1] &= s; return a; } f([1, 12], '6')",
        "function g() { var n = 0; var a = ['x', 1]; var f = function() { n++; return a; }; "
        "f()[0] += 1; f()[1] += 1; a[n - 2] += 'y'; return [n, a]; } g()",
        "function f(s, k) { s[k + 0] += 1; return s; } f('ab', 0)",
        "function f(o, k) { o[k * 1] -= 1; return o; } f({n: 1}, 0)",
        // Bitwise operators on Ints, on numbers that are not, and on anything else.
        "function f(x, y) { var k = 3; return [x & y, x | y, x ^ y, x << y, x >> y, x >>> y, "
        "x & 7 | 1, 1 << x, k ^ x, 255 >> k, (x << 30) << 2, (x & y) + 300]; } var r = [f(5, 3), "
        "f(-8, 33), f(2.5, 1), f('6', 1), f(null, true), f(300, -1), f(10000000000.0, 2)]; r",
        // Bitwise updates of locals, of root locals and of captured names: their values kept or
        // not, their operands registers, a right side that writes the name, every kind.
        "function f(x, y) { var a = x; a ^= y; var b = a; b <<= y; var c = (b |= x) & 7; var d = "
        "x; d >>>= y; var e = y; e &= (e = 6) | x; var t = 0; for (i in 0...40) { t ^= t << 3; "
        "t ^= i; t >>= 1; t &= 0xFFFF; } return [a, b, c, d, e, t]; } var r = [f(5, 3), f(-8, "
        "33), f(2.5, 1.5), f('6', 1), f(null, true), f(10000000000.0, 2), f([1], {n: 1})]; r",
        "var x = 5; var k = 2; x ^= k << 1; var y = 'a'; y |= k; var z = (x <<= k) >>> 1; var w = "
        "null; w >>>= x; var t = 7; for (i in 0...30) { t ^= t << 5; t ^= t >> 3; k |= i & t; } "
        "var r = [x, y, z, w, t, k]; r",
        "function f() { var x = 3; var g = function() { x ^= x << 2; return x; }; var v = g(); x "
        "|= v + 1; return [v, x]; } f()",
    };
    expectEachAgrees(programs);
}

// An operand against an Int constant, at the edges of the Int rule and across kinds: the
// largest and least Ints, remainders by negatives, shifts past the word; a local whose kind
// changes in the middle of a loop.
TEST(Forms, OperandsAgainstIntConstantsRunAlikeInBothForms) {
    const char* programs[] = {
        "function f(x) { return [x + 1, x - 1, x * -1, x / -1, x % -1, x % 7, x % -7, x < 0, x >= "
        "-1, x == 255, x != 256, x << 64, x >> 65, x >>> 33, x & -1]; } var r = [f(2147483647), "
        "f(-2147483648), f(255), f(-1), f(-300), f(2.5), f(-7.0), f(0.0 / 0), f('12'), f(null), "
        "f(true), f([1])]; r",
        "function f(n) { var x = 250; var t = []; for (i in 0...n) { t.push([x + 3, x % 4 == 2, x "
        "< 253, x * 2]); x = i % 3 == 0 ? x + 1 : i % 3 == 1 ? x / 2 : 'k' + i; } return t; } "
        "f(9)",
        "function f() { var k = 0; var t = 0; while (k < 300) { t = (t + k * 7) % 1000; k = k + "
        "(k > 250 ? 0.5 : 1); } return [k, t]; } f()",
        "function f(a) { var t = 0; for (i in 0...a.length) { var v = a[i]; while (v > 1) { v = v "
        "% 2 == 0 ? v / 2 : 3 * v + 1; t++; } } return t; } f([7, 27, 255, 256, 1000.5, -3])",
        "function f(x) { var y = x; y -= 1; y++; return [y % 0, y + 0, y - -2147483648, y * "
        "65536]; } var r = [f(-2147483648), f(2147483647), f(0)]; r",
    };
    expectEachAgrees(programs);
}

// Locals declared before and after the functions made in their scope; closures of one node
// called from one site in turn; records whose literal names a field twice.
TEST(Forms, ClosuresAndTheLocalsAroundThemRunAlikeInBothForms) {
    const char* programs[] = {
        "function f() { var a = 1; var g = function() { a += 1; return a; }; var b = 10; for (i "
        "in 0...3) { var c = i * b; b += g() + c; } return [a, b, g()]; } f()",
        "function f() { var t = 0; for (i in 0...3) { var k = i + 1; t += k; } var h = function() "
        "{ return t; }; var late = 5; return [h(), t, late]; } f()",
        "function f() { var hs = []; for (i in 0...4) { var n = i; hs.push(function(x) { n += x; "
        "return n; }); } var t = 0; for (k in 0...12) t = t * 3 + hs[k % 4](k) % 101; return t; } "
        "f()",
        "function mk(s) { return function(x) { return x * s; }; } function f() { var fs = [mk(2), "
        "mk(3), function(x) { return x - 1; }, mk(4)]; var t = 0; for (k in 0...9) t += "
        "fs[k % 4](k); return t; } f()",
        "function f() { for (i in 0...2) { var g = function() { return i; }; } var j = 3; return "
        "[j, g()]; } f()",
        "function f(x) { var o = {a: x, b: 2, a: x + 1}; var p = {a: 1, b: o.a, c: o}; return "
        "[o.a, "
        "o.b, p.b, p.c.a]; } f(5)",
    };
    expectEachAgrees(programs);
}

// Programs compiled: root locals read, updated and stepped in their cells, blocks that declare
// taken back where they end, names unknown or declared only on some paths, updates of
// anything but numbers, elements and fields of names read where they stand.
TEST(Forms, CompiledProgramsRunAlikeInBothForms) {
    const char* programs[] = {
        "var t = 0; var i = 0; while (i < 50) { t += i; i++; } var r = [t, i]; r",
        "var t = 0.5; var i = 300; while (i > 290) { t *= 2; t -= i; i -= 3; --i; } var r = [t, "
        "i]; r",
        "var s = 'a'; var n = null; var k = 0; while (k < 3) { s += k; n++; k++; } var r = [s, n]; "
        "r",
        "var k = 0; while (k < 3) { var x = k * 2; k++; } var r = [k, x]; r",
        "var k = 0; while (k < 3) var x = k++; var r = [k, x]; r",
        "var k = 0; { k++; { var y = 5; k += y; } } var r = [k, y]; r",
        "var k = 0; while (true) { k++; if (k > 4) break; if (k % 2 == 0) continue; k += 10; } k",
        "if (false) var q = 1; var k = 0; while (k < 2) { q += 1; k++; } q",
        "if (false) var q = 1; var k = 0; while (k < 2) { q++; k++; } q",
        "var k = 0; while (k < 2) { nope += 1; k++; } k",
        "var k = 0; while (k < 2) { k++; nope++; } k",
        "var a = [3, 4, 5]; var i = 0; var t = 0; while (i < a.length) { t = a[i] + t; i++; } t",
        "var a = [3, 4]; var t = 0; var i = 0; while (i < 3) { t += a[i] * a[0]; i++; } var r = "
        "[t, "
        "a[i], a[-1], a['x']]; r",
        "var k = 0; var t = []; while (k < 2) { t.push(nope[k]); k++; } t",
        "var a = null; var k = 0; while (k < 1) { k = a[k]; } k",
        "var o = {n: 2}; var s = 'abc'; var t = 0; var i = 0; while (i < s.length) { t += o.n + "
        "s.length; i++; } t",
        "function f() { return g; } var g = 1; var k = 0; while (k < 3) { g += f(); k++; } g",
        "var k = 0; for (i in 0...3) { k += i; } while (k < 10) k += 3; k",
        "var k = 0; function f() { k = 'x'; return 1; } while (k != 'x1') { k += f(); } k",
        "var a = [1, 2]; var k = 0; while (k < 2) { a[k] += 5; a[k]++; k++; } a",
        "var a = [1, 2, 'x']; var t = 0; for (i in 0...3) { a[i] += i; a[i] <<= 2; var b = i; b "
        "^= 3; b |= 8; b >>= 1; t += b; } var r = [a, t]; r",
        "var a = null; var k = 0; a[k] += 1; a",
        // Elements updated in a loop of a program: in place, or the statement by name again.
        "var a = [0, 'x', null, 1.5, [2]]; var b = [4, 0, 1]; var o = {n: 2}; var t = 0; for (i in "
        "0...12) { var k = i % 7; a[k] += i; a[k % 5] ^= k << 1; a[b.pop() % 5] |= 1; a[k * 0.5] "
        "-= o.n; t += a[k % 5] == null ? 1 : 2; } var r = [a, b, t]; r",
        "var s = 'ab'; var m = {x: 1}; var q = null; var n = 0; for (i in 0...3) { s[i] += 1; m[i] "
        "+= 2; n++; q[i] += 1; } var r = [s, m, n]; r",
        "var a = [1]; a[0] += q; a",
        "var x = 5; x &= 3.9; var y = 'a'; y |= 1; var z = null; z ^= 2; var r = [x, y, z]; r",
        "var i = 7; i %= 5 == 0; i",
        "var i = 7; i += 1 < 2; i",
        "function f() { var i = 7; i %= 5 == 0; var j = 2; j -= 1 < 2; return [i, j]; } f()",
        "var i = 7; var k = 0; while (k < 1) { i *= k == 0; k++; } i",
        "var i = 7; i = i + (1 < 2); var j = 3; j = j * (j == 3); var r = [i, j]; r",
        "function f() { var i = 7; i = i * (i == 7); i += 2 > 1; return i; } f()",
        "var t = 0; for (i in 0...10) { t = i + t; if (t > 20) break; } var r = [t, i]; r",
        "var i = 5; var t = 0; for (i in 0...3) t += i; var r = [t, i]; r",
        "var t = 0; for (i in 0...4) for (j in i...4) switch (j % 3) { case 0: t += j; case 1: t "
        "-= 1; default: t *= 2; } t",
        "var t = 1.5; var n = null; var k = 0; while (k < 3) { t = t * 255 + k; n++; k++; } var r "
        "= [t, n]; r",
        "var t = 0; var h = 0.5; var x = '3'; for (i in h...x) t++; var r = [t, x]; r",
        "var a = [1, 2, 3]; var t = 0; for (i in 0...3) { a[i] = a[i] * 2; t += a[i]; } var r = "
        "[a, t, a[7], a[-1]]; r",
        "var a = null; var t = 0; for (i in 0...3) t += a[i]; t",
        "var s = 'x'; var k = 0; while (k < 4) { s += k % 2 == 0 ? k : 'y'; k++; } s",
        "var t = 1; function f() { t = 100; return 2; } t += f(); var r = [t, t -= f() * 2]; r",
        "var log = []; function f(x) { log.push(x); return x; } nope += f(1); log",
        "var s = 'a'; for (x in [1, 'b', null]) s += [x][0]; s",
        "var t = 0; var a = [1, 2, 3]; for (x in a) { t += x * 10; a[0] = t; } var r = [t, a]; r",
        "var t = 0; var k = 0; for (x in 'ab') t += 1; for (x in k) t++; for (x in null) t++; t",
        "var t = ''; var m = {a: 1, b: 2}; for (x in m) t += x; for (x in [[1], [2, 3]]) for (y "
        "in x) t += y; t",
        "var a = [1, 2]; var o = {x: 1}; o.x2 += a.length; o.x2 -= 1; a[0] += a.length; var r = "
        "[o, a]; r",
        "var t = 0; for (i in 0...20) { t = t + i % 7 - i * 3; if (i %= 5 == 0) t += wait(i); } "
        "var "
        "o = {x: t}; o.x++; o.y = o.x % 0; [t, o.o % 7]",
        // Blocks that declare, in loops held in registers and not: names shadowed and shown
        // again, read by name before and after their block, left by break and continue, kept
        // by a call or a pause in the middle.
        "var x = 'out'; var t = []; for (i in 0...3) { var x = i * 2; var y = x + 1; t.push(x + "
        "y); } var r = [t, x]; r",
        "var x = 1; var t = 0; for (i in 0...4) { t += x; var x = i * 10; t += x; { var x = 5; t "
        "+= x; } t += x; } var r = [t, x]; r",
        "var t = 0; var k = 0; while (k < 6) { k++; var a = k * 3; if (a == 6) continue; var b = "
        "a - 1; if (b > 12) break; t += a * b; } var r = [t, k]; r",
        "var t = 0; for (i in 0...3) { t += q; var q = i + 1; t += q; } t",
        "var t = 0; for (i in 0...3) { var q = i + 1; t += q; } var r = [t, q]; r",
        "var t = []; for (i in 0...3) { var a = [i]; var s = a.length + i; t.push(s); var w = "
        "wait(s); t.push(w); } t",
        "var t = 0; for (i in 0...5) { var f = function(n) return n * 2; var v = f(i); t += v; } "
        "t",
        "var o = {n: 0}; for (i in 0...4) { var p = o; var d = i % 2 == 0 ? 1 : -3; p.n += d; } "
        "o.n",
        "var t = 0; var i = 0; while (i < 3) { var a = i; { var a = a * 10; t += a; } t += a; "
        "i++; } t",
        "var n = 0; { var n = 5; n++; } { var m = n; n = m + 1; } n",
        // Texts grow where they stand only where nothing else holds them.
        "var s = ''; var keep = s; for (i in 0...3) s += i; var r = [s, keep]; r",
        "var s = 'a'; var t = ''; var k = 0; while (k < 3) { t = s + k; s += t; k++; } var r = [s, "
        "t]; r",
        "var s = ''; var t = 'ab'; while (true) { s += t; t = t + t; } s",
        "function f() { var s = 'a'; var t = s; s += 'b'; var u = (t + 'c') + 'd'; var v = u; u "
        "+= 1; return [s, t, u, v, u + u]; } f()",
        "function f(a) { var s = a[0] + 'y'; s += 'z'; var t = a[0]; t += 'w'; return [a, s, t]; "
        "} f(['x'])",
        "function f() { var s = ''; var t = 'ab'; while (true) { s = s + 'c' + t; t += t; } } f()",
        // x = x + ... takes the local's text only where nothing else holds or reads it.
        "function f(s) { s = s + 'x'; var k = s; s = s + 'y' + 1; var n = 2; n = n + 1 + 'z'; "
        "var u = 'a'; u = u + u + 'b'; var w = 'c'; w = (w + 'd') + [w][0]; return [s, k, n, u, "
        "w]; } var a = 'q'; [f(a), a]",
        "function f() { var s = 'a'; s = s + 'b' + nope; return s; } f()",
        "var t = 'a'; for (i in break) t = t - i; t",
        "var t = 0; for (i in 0...3) { for (j in break) t++; } t",
        "function f() { return 1; } var t = 0; for (i in 0...2) { f(); while (t < 3 ? true : "
        "break) t++; } t",
        "function f() { return 1; } var t = 0; for (i in 0...2) { f(); for (j in 0...(t < 3 ? 2 : "
        "continue)) t++; t += 10; } t",
        // Blocks that call, left by their end, a break, a continue or a callee written as one.
        "function f(x) { return x * 2; } var t = 0; for (i in 0...6) { t += f(i); if (i == 4) "
        "break; { t += f(1); if (i % 2 == 1) continue; { t -= f(i); } } t++; } t",
        "var k = 0; for (i in 0...3) { k += i; { k++; break(i); } } k",
        "function f() { return 1; } var k = 0; while (k < 12) { { k += f(); if (k > 3) { "
        "continue(k); } } k += 2; } k",
        "function f(x) { return [x]; } var t = []; for (x in [1, 2, 3]) { { t.push(f(x)); while "
        "(true) { { f(0); break; } } } if (x > 1) break; } t",
    };
    expectEachAgrees(programs);
}

// Programs' loops that read fields, held in registers: records read where they stand; a
// host object, a map, a text or null met in the middle of a pass, inside blocks that
// declare, inner loops, conditions and ranges, goes on by name from its statement's start.
TEST(Forms, HeldLoopsThatReadFieldsRunAlikeInBothForms) {
    const char* programs[] = {
        "var rs = [{a: 1, b: 2}, {a: 3}, 'xyz', [1, 2], {a: 5}]; var t = 0; for (r in rs) { var "
        "x = r.a; var n = r.length; t += x == null ? n : x; } t",
        "var x = 'out'; var rs = [{hp: 1}, {hp: 2}, fighter, {hp: 4}]; var t = []; for (i in "
        "0...4) { var x = i; { var x = x * 10; var y = rs[i].hp; t[i] = x + y; } t[i] += x; } var "
        "z = [t, x]; z",
        "var rs = [{hp: 1}, fighter, {hp: 2}]; var k = 0; var t = 0; while (k < rs.length && "
        "rs[k].hp != 7) { var c = rs[k]; t += c.hp * 10 + c.atk; k++; } var z = [t, k]; z",
        "var t = 0; var rs = [{n: 2, atk: 1}, fighter, {n: 3, atk: 2}]; for (r in rs) { var m = "
        "r.n; if (m == null) m = r.atk; for (j in 0...m) { var q = j + r.atk; t += q; } } t",
        "var rs = [{hp: 1}, {hp: 2}, fighter]; var t = 0; for (i in 0...3) { var a = i * 2; for "
        "(j in 0...3) { var b = rs[j].hp + a; t += b; } } t",
        "var t = 0; var rs = [{hp: 9, atk: 1}, fighter, {hp: 1, atk: 2}]; for (r in rs) { if (r.hp "
        "> 5) t += "
        "1; else { var z = r.atk; t += z; } if (r.atk > 3) continue; t *= 2; if (t > 40) break; } "
        "t",
        "var x = 5; var t = 0; var rs = [{x: 1}, fighter, {x: 2}]; for (r in rs) { var x = r.hp; t "
        "+= x == "
        "null ? 100 : x; } var z = [t, x]; z",
        "var m = map(); var t = 0; for (r in [{v: 1}, {v: 2}, m]) { var w = r.length; t += w == "
        "null ? 1 : w; } t",
        "var t = 0; var os = [{n: 1}, {n: 2}]; var i = 0; while (i < os.length) { var o = os[i]; "
        "t += o.n; os[i] = fighter; i++; } var r = [t, os[0].hp]; r",
        "var t = 0; var o = {n: 3}; for (i in 0...o.n) { var s = 'ab'; t += s.length + o.n; if (i "
        "== 1) o = {n: fighter.atk}; } t",
        "var t = 0; for (i in 0...3) { var p = numbers.length; var a = {v: i}; t += a.v + p + "
        "fighter.atk; } t",
        "var n = 0; var rs = [{v: 1}, fighter]; for (r in rs) { n++; var s = n + r.hp; n = s; } "
        "n",
        "var m = map(); m.set('v', 5); var t = 0; var x = 'o'; var rs = [{v: 1}, m, {v: 2}]; for "
        "(r in rs) { var x = t + 1; { var y = x * 2; var w = r.v; t += y + (w == null ? 100 : w); "
        "} t += x; } var z = [t, x]; z",
        "var m = map(); var t = 0; var rs = [{v: 1}, m, {v: 4}]; for (r in rs) { var a = 3; for "
        "(j in 0...2) { var b = a + j; var w = r.length; t += b; } t += a; } t",
        "var t = 0; var rs = [{v: 1}, 'abc', {v: 2}]; var k = 0; while (k < 3) { var a = k; if "
        "(rs[k].v == null) { var c = a * 5; t += c; } else t += a; k++; } t",
    };
    for (const char* program : programs) {
        ASSERT_NO_THROW(rmscript::Parser().parseString(program)) << program;
        expectFormsAgree(program, program, true);
    }
    // Without the host: what a field read meets may end the run where the walk ends it.
    const char* failing[] = {
        "var t = 0; var rs = [{v: 1}, {v: 2}, null, {v: 3}]; for (r in rs) { var w = r.v; t += w; "
        "} t",
        "var t = 0; var rs = [{v: 1}, {v: 'x'}, {}]; for (r in rs) { var v = r.v; t += v; } t",
        "var t = 0; var rs = [{v: 1}, 7, {v: 2}]; for (r in rs) { t += r.v; } t",
        "var t = 0; var k = 0; while (k < 3) { var o = k == 1 ? 'ab' : {v: k}; t += o.v; k++; } "
        "var z = [t, k]; z",
    };
    expectEachAgrees(failing);
}

// Programs' loops that call methods of maps, arrays and texts: a receiver that turns into
// another kind, a record with a method of the same name, or null in the middle of a pass, and
// methods that fail, end alike in both forms.
TEST(Forms, LoopsCallingMethodsOfBuiltInKindsRunAlikeInBothForms) {
    const char* programs[] = {
        "var open = map(); for (i in 0...6) open.set(i + ',' + i * 2, i); var t = 0; var k = 0; "
        "while (k < 8) { var key = k + ',' + k * 2; if (open.exists(key)) { t += open.get(key); "
        "open.remove(key); } k++; } var z = [t, open.exists('1,2'), open.get('9,9')]; z",
        "var a = []; var t = 0; for (i in 0...10) { a.push(i); if (a.length > 3) t += a.pop(); } "
        "var z = [t, a]; z",
        "var s = 'tile'; var t = ''; for (i in 0...4) { t += s.charAt(i) + "
        "s.toUpperCase().substr(i, 1); } t",
        "var m = map(); var t = 0; for (i in 0...6) { if (i == 3) m = [7, 8]; t += m.length == "
        "null ? 1 : 0; if (i == 4) m = 'abc'; } t",
        "var m = map(); var t = []; for (i in 0...5) { m.set('k', i); if (i == 2) m = {set: "
        "function(k, v) { return v; }, get: function(k) { return -1; }}; "
        "t.push(m.get('k')); } t",
        "var a = [1, 2]; var t = 0; for (i in 0...4) { a.push(i); t += a.length; if (i == 1) a = "
        "map(); } t",
        "var m = map(); var k = 0; while (k < 5) { m.set('x' + k, k); m.remove('x' + (k - 1)); "
        "k++; } m",
        // The other kind made before the loop, which keeps it held until it meets it.
        "var rec = {push: function(x) return x * 100, pop: function() return -1}; var a = [1, 2]; "
        "var t = []; for (i in 0...5) { a.push(i); t.push(a.pop() + a.pop()); if (i == 2) a = "
        "rec; } var z = [t, a == rec]; z",
        "var rec = {push: function(x) return x, length: 10}; var a = [1, 2, 3, 4, 5, 6]; var b = "
        "[]; var t = 0; for (i in 0...4) { b.push(a.pop()); t += b.length; if (i == 1) b = rec; "
        "} var z = [t, a, b == rec]; z",
        "var rec = {toString: function() return 'rec'}; var t = ''; for (r in [[1, 2], 'ab', "
        "map(), rec, 'cd']) { t += r.toString().length + ';'; } t",
        // A method that changes its receiver before a read that starts the statement again.
        "var a = [1, 2, 3, 4, 5, 6]; var rs = [{v: 1}, {v: 2}, map(), {v: 3}]; var t = 0; for (i "
        "in 0...4) { t += a.pop() * 10 + rs[i].v; } var z = [t, a]; z",
        // Fewer or more arguments than the method takes.
        "var m = map(); m.set('a', 1); var t = []; for (i in 0...3) { t.push(m.get()); "
        "t.push('abcabc'.indexOf('c')); t.push([7, 8].indexOf(8, 0, 1)); m.set('b' + i); } var "
        "z = [t, m.get('b1')]; z",
        // A queue and a set, the source of a walk, functions as arguments, a switch.
        "var q = [0]; var seen = map(); var n = 0; while (q.length > 0) { var p = q.shift(); if "
        "(seen.exists('' + p)) continue; seen.set('' + p, true); n++; if (p < 20) { q.push(p * 2 "
        "+ 1); q.push(p + 3); } } n",
        "var m = map(); for (i in 0...4) m.set('k' + i, i * i); var t = 0; for (k in m.keys()) { "
        "t += m.get(k); m.remove(k); } var z = [t, m.exists('k1')]; z",
        "var f = function(x) return x * 2; var a = [1, 2, 3]; var t = 0; for (i in 0...3) { var "
        "b = a.map(f); t += b[i] + a.filter(f).length; } t",
        "var a = [3, 1, 2]; var t = []; for (i in 0...3) { switch (i) { case 1: a.push(i); "
        "default: t.push(a.length); } } var z = [t, a]; z",
    };
    for (const char* program : programs) {
        ASSERT_NO_THROW(rmscript::Parser().parseString(program)) << program;
        expectFormsAgree(program, program, true);
    }
    // Without the host: a receiver that turns null or into a number, a method no kind has.
    const char* failing[] = {
        "var a = [1, 2]; var t = 0; for (i in 0...4) { t += a.pop(); if (i == 1) a = null; } t",
        "var s = 'ab'; var t = 0; for (i in 0...4) { t += s.length; if (i == 2) s = 5; "
        "s.charAt(0); } t",
        "var a = []; for (i in 0...4) { a.push(i); if (i == 2) a.nothing(i); } a",
        // Host functions that pause or stop, called back by a method.
        "var w = wait; var a = [1, 2]; var t = 0; for (i in 0...3) { t += a.map(w).length; } t",
        "var s = stop; var a = [1, 2]; var t = []; for (i in 0...3) { t.push(i); a.filter(s); } t",
    };
    expectEachAgrees(failing);
}

} // namespace
