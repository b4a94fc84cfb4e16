#include "rmscript/Interp.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>

#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "rmscript/Parser.h"

namespace rmscript {
namespace {

using dyn::Value;

// One interpreter with a parser and a log() host function that records its argument.
struct Harness {
    Parser parser;
    Interp interp;
    std::vector<std::string> log;

    Harness() {
        parser.allowTypes = true;
        interp.setVar("log", dyn::HostFunction::make("log", 1, [this](std::span<const Value> a) {
                          log.push_back(dyn::Std::string(a[0]));
                          return a[0];
                      }));
    }
    std::string run(const std::string& text) {
        return dyn::Std::string(interp.execute(parser.parseString(text)));
    }
    // Runs step by step; returns the result and counts the steps.
    std::string stepAll(const std::string& text, int* steps = nullptr) {
        interp.loadexpression(parser.parseString(text));
        int n = 1;
        while (!interp.step()) ++n;
        if (steps) *steps = n;
        return dyn::Std::string(interp.stepreturn());
    }
};

struct Case {
    const char* text;
    const char* result;
    const char* log; // the log() calls joined by ","
};

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ",") + x;
    return s;
}

const Case kCases[] = {
    {"1 + 2", "3", ""},
    {"200 + 100", "300", ""},
    {"'a' + 1", "a1", ""},
    {"true + 1", "true1", ""},
    {"null + null", "nullnull", ""},
    {"7 / 2", "3.5", ""},
    {"0x80000000 - 1", "2147483647", ""},
    {"1 << 33", "2", ""},
    {"-8 >>> 1", "2147483644", ""},
    {"'12' | 1", "13", ""},
    {"-7 % 3", "-1", ""},
    {"[-7 % 7, 5 % 0, 0x80000000 % -1, 1000 % 3, 100000 * 100000, -3 * 2]",
     "[0,NaN,0,1,1410065408,-6]", ""},
    {"var x = -7; x %= 3; var y = 5; y %= 0; var z = 0x80000000; z %= -1; var w = 1000; w %= 3; "
     "var v = -7; v %= 7; var u = 7.5; u %= 2; [x, y, z, w, v, u]",
     "[-1,NaN,0,1,0,1.5]", ""},
    {"function f(a) { var x = 1000; x %= a; var s = [300]; s[0] %= a; return [x, s[0], a %= -3]; "
     "} f(7)",
     "[6,6,1]", ""},
    {"'5' == 5", "false", ""},
    {"true == 1", "true", ""},
    {"'5' < 6 || '5' >= 6", "false", ""},
    {"null <= null", "true", ""},
    {"0.5 || false", "false", ""},
    {"var x = 3; -x", "-3", ""},
    {"true = 0; true", "0", ""},
    {"var x; x", "null", ""},
    {"var x = 1; { var x = 2; log(x); } x", "1", "2"},
    {"var a = [1, 2]; a[5] = 1; a.length", "6", ""},
    {"var a = [1]; a[-1] = 1; a.length", "1", ""},
    {"var a = []; a[7] += 1; a[7]", "null1", ""},
    {"var a = [1,2,3]; [a[10], a[-1]]", "[null,null]", ""},
    {"var i = 0; var s = 0; while (i < 5) { i++; if (i == 2) continue; if (i == 4) break; s += i; "
     "} s",
     "4", ""},
    {"var s = ''; for (i in 1...4) s += i; s", "123", ""},
    {"var s = 0; for (x in [1, 2, 3]) s += x; s", "6", ""},
    {"for (i in 5...2) log(i); 1", "1", ""},
    {"function t() { var n = 0; var it = { hasNext: function() return n < 3, next: function() "
     "return n++ }; "
     "var s = ''; for (x in it) s += x; return s; } t()",
     "012", ""},
    {"function t() { var m = [10, 20]; var it = { iterator: function() return m.iterator() }; "
     "var s = 0; for (x in it) s += x; return s; } t()",
     "30", ""},
    {"for (i in []) log(i);", "null", ""},
    {"var n = 0; var a = 1.9; for (i in a...3.9) n += i; n", "3", ""},
    {"switch (2) { case 1, 2: log('a'); case 3: log('b'); default: log('c'); }", "a", "a"},
    {"switch (9) { case 1: 1; }", "null", ""},
    {"switch ('x') { case 1: 1; default: 'd'; }", "d", ""},
    {"function f(a, ?b, ?c) { return [a, b, c]; } f(1, 2)", "[1,2,null]", ""},
    {"function f(a) { return a; } f(1, 2, 3)", "1", ""},
    {"function f(n) return n < 2 ? n : f(n - 1) + f(n - 2); f(10)", "55", ""},
    {"function mk() { var c = 0; var inc = function() { c++; return c; }; inc(); inc(); return [c, "
     "inc()]; } mk()",
     "[2,3]", ""},
    {"function outer() { function fact(n) return n < 1 ? 1 : n * fact(n - 1); return fact(5); } "
     "outer()",
     "120", ""},
    {"function fs() { var r = []; for (i in 0...3) r.push(function() return i); return r; } var l "
     "= fs(); "
     "[l[0](), l[2]()]",
     "[0,2]", ""},
    // A loop variable is a new one each pass for the closures that keep it.
    {"function fs() { var r = []; for (i in 0...4) { var g = function() return i; if (i != 1) "
     "r.push(g); } return [r[0](), r[1](), r[2]()]; } fs()",
     "[0,2,3]", ""},
    // The left operand is read before the right one writes it.
    {"function f() { var t = 1; var u = 2; return [t + (t = 5), u * (u += 3) + u, t - t++]; } f()",
     "[6,15,0]", ""},
    {"var o = { a: 1, b: { c: 2 } }; o.b.c += 5; o.a++; [o.a, o.b.c]", "[2,7]", ""},
    {"var o = { f: function(x) return x * 2 }; o.f(4)", "8", ""},
    {"[for (i in 0...5) if (i % 2 == 0) i]", "[0,2,4]", ""},
    {"log(1) + log(2)", "3", "1,2"},
    {"function f(a, b) return a; f(log('a'), log('b'))", "a", "a,b"},
    {"var t = trysteps { log(1); 2; }; t", "2", "1"},
    {"var x = if (false) 1 else 2; x", "2", ""},
    {"return 5; log('never');", "5", ""},
    {"var i = 0; i++ + ++i", "2", ""},
    {"[1, 2, 3].join('-')", "1-2-3", ""},
    {"'abc'.length", "3", ""},
    {"var x = 1; x + (x = 5)", "6", ""},
    {"var x = 3; x * x - x", "6", ""},
    {"function f(n) { f = null; return n + 1; } f(1)", "2", ""},
    // A named local function that assigns its own name while it runs: the enclosing
    // function, its other closures and the function's next call see the new value.
    {"function f() { function g() { g = 5; return 1; } var a = g(); return [a, g]; } f()", "[1,5]",
     ""},
    {"function f() { var n = 0; function g(k) { n++; if (k == 0) { g = function(x) return 'new' "
     "+ x; return 0; } return g(k - 1); } g(2); return [n, g(7)]; } f()",
     "[3,new7]", ""},
    {"function f() { function g() { g = 2; return 1; } var h = function() return g; var a = g(); "
     "return [a, g, h()]; } f()",
     "[1,2,2]", ""},
    {"function f() { var t = []; for (i in 0...2) { function g() { g = i; return 'c'; } "
     "t.push(g()); "
     "t.push(g); } return t; } f()",
     "[c,0,c,1]", ""},
    {"function g() { g = 3; return 1; } var a = g(); [a, g]", "[1,3]", ""},
    // Calls that leave optional arguments out, again and again from one site; optional
    // parameters before required ones, which take the arguments out of order.
    {"function f(a, ?b, ?c) { var k = a * 2; return [a, b, c, k]; } function g() { var t = []; "
     "for (i in 0...3) { t.push(f(i)); t.push(f(i, 'x')); } return t; } g()",
     "[[0,null,null,0],[0,x,null,0],[1,null,null,2],[1,x,null,2],[2,null,null,4],[2,x,null,4]]",
     ""},
    {"function f(?a, b, ?c) return [a, b, c]; function g() { var t = []; for (i in 0...2) { "
     "t.push(f(i)); t.push(f(i, 5)); t.push(f(i, 5, 6)); } return t; } g()",
     "[[null,0,null],[0,5,null],[0,5,6],[null,1,null],[1,5,null],[1,5,6]]", ""},
    {"function f(a, ?b) { b = b == null ? a : b + a; return b; } function g() { var t = 0; for "
     "(i in 0...4) t = t * 10 + f(i) + f(i, 1); return t; } g()",
     "1357", ""},
    // Elements and names updated by bitwise and arithmetic operators, in place.
    {"function f(a) { for (i in 0...4) { a[i % 2] += i; a[i % 2] ^= 3; a[1] <<= 1; } var x = 9; x "
     "&= 12; x >>= 1; a[2] += 1; a[0] /= 4; return [a, x]; } f([1, 2])",
     "[[1.75,48,null1],4]", ""},
    // A program's blocks that declare, in a loop and around calls.
    {"var x = 'o'; var t = ''; for (i in 0...3) { var x = i; var y = log(x + 1); t += x + y; } "
     "t + x",
     "135o", "1,2,3"},
    {"var t = 0; for (i in 0...4) { var a = i * 2; if (a == 2) continue; { var a = a + 1; t += "
     "a; } if (a > 4) break; t += a; } t",
     "17", ""},
    {"function f() { function g(k) { return k == 0 ? 'old' : g(k - 1); } var h = g; g = "
     "function(k) return 'new'; return h(1); } f()",
     "new", ""},
    // A closure that drops the last reference to itself still reads what it captured.
    {"function g() { var s = 3; var h = null; h = function() { h = null; return s + s; }; return "
     "h(); } g()",
     "6", ""},
    {"function g() { var h = null; h = function(n) { h = null; var k = function() return n; return "
     "k(); }; return h(4); } g()",
     "4", ""},
    // One call site without arguments meets closures of one maker, a host function, a
    // function that needs slots and the closures again; from locals, captured names and
    // globals.
    {"function mk(k) return function() return k; function two() { var x = 1; var y = 2; return x "
     "+ y; } function f() { var fs = [mk(1), log, mk(2), two, mk(3)]; var t = ''; for (i in "
     "0...10) { var g = fs[i % 5]; t = t + g(); } return t; } f()",
     "1null2331null233", "null,null"},
    {"function mk(k) return function() return k * 10; function f() { var t = 0; var g = mk(1); "
     "var h = function() return g() + mk(2)(); for (i in 0...3) { t = t + h(); g = mk(i); } return "
     "t; } f()",
     "80", ""},
    {"var s = 1; s += (s = 10); s", "11", ""},
    {"var s = 'a'; s += 1; s", "a1", ""},
    {"var f = 1.5; f -= 1; f *= 3; f", "1.5", ""},
    // Compound assignments of numbers, across the Int range of the float-result rule.
    {"var s = 250; for (i in 0...4) s += 2; var u = 255; u += 1; var v = 0.5; v += 0.5; var w = "
     "-1; w -= 1; var m = 3; m *= 85; [s, u, v, w, m, 1 / v]",
     "[258,256,1,-2,255,1]", ""},
    {"function f(a, k) { var s = a; s += k; s -= 0.25; s *= 2; var t = 'x'; t += k; var n = null; "
     "n += 1; var b = true; b -= 1; return [s, t, n, b]; } f(3, 1)",
     "[7.5,x1,null1,0]", ""},
    {"true += 1; true", "true1", ""},
    {"x = 1", "", ""},
    // Calls: recursion, argument fitting, captured parameters, shadowing, redefinition.
    {"function f(n, ?m) { if (n == 0) return m; return f(n - 1); } f(3, 7)", "null", ""},
    {"function f(n) { if (n < 1) return 0; return n + f(n - 1, log(n)); } f(3)", "6", "3,2,1"},
    {"function mk(n) { if (n == 0) return []; var r = mk(n - 1); r.push(function() return n); "
     "return r; } "
     "var l = mk(3); [l[0](), l[1](), l[2]()]",
     "[1,2,3]", ""},
    {"function f(x) { { var x = x + 10; log(x); } return x; } f(1)", "1", "11"},
    {"function f(n) { if (n > 0) { f = function(m) return m * 100; return f(n - 1) + 1; } return "
     "5; } var r = [f(2), f(2)]; r",
     "[101,200]", ""},
    {"function outer(k) { function walk(n) return n == 0 ? k : walk(n - 1) + 1; return walk(3); } "
     "outer(10)",
     "13", ""},
    {"function ev(n) return n == 0 ? true : od(n - 1); function od(n) return n == 0 ? false : ev(n "
     "- 1); [ev(10), od(7)]",
     "[true,true]", ""},
    {"function f(n) { n += 1; return n; } var r = [f(1), f(1)]; r", "[2,2]", ""},
    {"function f(n) { var c = function() { n = n * 2; return n; }; c(); return n + c(); } f(3)",
     "18", ""},
    // Function bodies of every shape: scopes, loops, targets, operators and calls inside them.
    {"function f(x) { var y = x; { var y = 5; log(y); } return y; } f(2)", "2", "5"},
    {"function f(x) { for (x in x) log(x); return x; } f([7, 8])", "[7,8]", "7,8"},
    {"function f(a) { var s = 0; for (x in a) { var d = x * 2; s += d; } return s; } f([1, 2, 3])",
     "12", ""},
    {"function f() { var i = 0; var n = 0; while (true) { i++; if (i > 5) break; if (i % 2 == 0) "
     "continue; n += i; } "
     "return n; } f()",
     "9", ""},
    {"function g() 1; function f() { g = 5; g += 1; g++; ++g; g--; return g; } f()", "7", ""},
    {"function f(o, a) { o.x = 1; o.x += 2; o.x++; ++o.x; a[1] = 5; a[1] += 1; a[1]++; ++a[0]; "
     "a[3] = 1; "
     "return [o.x, a[0], a[1], a.length, o.x--, a[0]--]; } f({x: 0}, [0, 0])",
     "[5,1,7,4,5,1]", ""},
    {"function f(a, b) return [a && b, a || b, !a, -b, a ? 1 : 2, (b), 7 - b, b * b, 1 / 4, 'x' + "
     "b]; f(true, 3)",
     "[true,true,false,-3,1,3,4,9,0.25,x3]", ""},
    {"function f(a, b) return [a < b, a <= b, a > b, a >= b, a == b, a != b, a % b, a << 1, a >> "
     "1, a & b, a | b, a ^ b];"
     " f(6, 4)",
     "[false,false,true,true,false,true,2,12,3,4,6,2]", ""},
    {"function f(a) { a.push(4); var n = 0; n += a.length; return n + [10, 20][1]; } f([1])", "22",
     ""},
    {"function f(g) return g(2) + log(1); f(function(x) return x * 3)", "7", "1"},
    {"function f(a, ?b) return [a, b]; function g() return [f(1), f(1, 2), f(1, 2, 3)]; g()",
     "[[1,null],[1,2],[1,2]]", ""},
    {"function f(c) { if (c) var x = 1; return x; } f(true)", "1", ""},
    {"function f(n) { var s = ''; var i = 0; while (i < n) { s += i; i += 1; } return s + f; } "
     "f(3)",
     "012<function>", ""},
    {"function f(n) { var r = 0; var i = n; while (i-- > 0) r += i; return [r, i]; } f(4)",
     "[6,-1]", ""},
    {"function f(x) { x = x + 1; var y; y = x * 2; return y; } var r = [f(1), f(2)]; r", "[4,6]",
     ""},
    {"function f(n) { log(n); return if (n > 1) f(n - 1) else 'end'; } f(2)", "end", "2,1"},
    {"function f(c) { 5; {} } function g(c) { var x = 1; return if (c) { x = 2; x + g(false); } "
     "else x; } var r = [f(1), g(true)]; r",
     "[{},3]", ""},
    {"function f(c) { return (if (c) return 3 else 4); } var r = [f(true), f(false)]; r", "[3,4]",
     ""},
    // Bodies of x = x op y and a return of x: captured, parameter, operands of every kind.
    {"function mk(s) { var c = 0; return function() { c = c + s; return c; }; } var a = mk(100); "
     "var b = mk(0.5); var t = mk('x'); [a(), a(), a(), b(), b(), t(), t()]",
     "[100,200,300,0.5,1,0x,0xx]", ""},
    {"function f(n) { n = n + 2; return n; } function g(n, k) { n = n - k * 2; return n; } "
     "function h(n, k) { n = n % k; return n; } var r = [f(2), f(1.5), f('a'), f(null), g(10, 3), "
     "g(1, 0.25), g(1, 'k'), h(10, 3), h(-7, 2), h(5.5, 2), h(300, 7)]; r",
     "[4,3.5,a2,null2,4,0.5,1,1,-1,1.5,6]", ""},
    // Script objects: literals, fields met in records of different layouts by one node.
    {"function f() { var o = {a: 1, b: {c: 2}}; o.a += 1; o.b.c++; o.d = 5; return [o.a, o.b.c, "
     "o.d, o.e]; } f()",
     "[2,3,5,null]", ""},
    {"function g(o) return o.x; function f() return [g({x: 1}), g({y: 0, x: 2}), g({y: 3}), g({x: "
     "4})]; f()",
     "[1,2,null,4]", ""},
    {"function g(o) { o.x = o.x + 1; return o.x; } function f() return [g({x: 1}), g({y: 0, x: "
     "2}), g({y: 3})]; f()",
     "[2,3,null1]", ""},
    {"function f() { var o = {n: log(1), m: log(2)}; return o.m + o.n; } f()", "3", "1,2"},
    {"function f(o, p) return [o.a + o.b, o.a * p.b, o.z + 1, 1 - o.a, o.a + o.a, o.b - p, p.b + "
     "p.b]; f({a: 2, b: 3}, {b: 4})",
     "[5,8,null1,-1,4,3,8]", ""},
    {"function f() { var o = {a: 1}; var g = function() { o.a = 5; return 1; }; var h = {b: 2}; "
     "return [o.a + g(), o.a + h.b, {a: 3, a: 4}.a]; } f()",
     "[2,7,4]", ""},
    // A field assignment's value is made before its object is read, and is its result,
    // also when a call inside returns an assignment of its own.
    {"function g(q) return q.b = 4; function f() { var o = {a: 1}; var p = {a: 9}; var r = "
     "(o.a = (o = p).a + 1); var s = {}; var t = (s.a = g(s)); return [r, o.a, p.a, t, s.a, "
     "s.b]; } f()",
     "[10,10,10,4,4,4]", ""},
    // Methods of script objects: called in place, replaced, refitted.
    {"function f() { var o = {n: 1}; o.m = function(x) { o.n += x; return o.n; }; var r = []; "
     "for (i in 0...3) r.push(o.m(i)); o.m = function(x, ?y) return [x, y]; r.push(o.m(5)); "
     "r.push(o.m(6, 7, 8)); return r; } f()",
     "[1,2,4,[5,null],[6,7]]", ""},
    {"function f() { var o = {m: function() 1}; var a = o.m(); o.m = function() 2; return [a, "
     "o.m(), {m: log}.m(3)]; } f()",
     "[1,2,3]", "3"},
    // Closures: cells shared both ways, a cell per loop pass and per declaration, names
    // captured through two levels, names not captured read as globals, shadowing inside.
    {"function f(n) { var k = 1; var g = function(x) { k += x; n++; return k * 10 + n; }; var a = "
     "g(1); k = 5; var b = g(2); return [a, b, k, n]; } f(0)",
     "[21,72,7,2]", ""},
    {"function f() { var r = []; for (i in 0...3) { var j = i * 2; r.push(function() return [i, "
     "j]); } return [r[0](), r[2]()]; } f()",
     "[[0,0],[2,4]]", ""},
    {"function f(a) { function g(b) { return function(c) return log(a + b + c); } return "
     "g(10)(100); } f(1)",
     "111", "111"},
    {"function f(a) { var g = function() { a = a * 2; return function() return a += 1; }; var h = "
     "g(); h(); return [a, h(), a]; } f(3)",
     "[7,8,8]", ""},
    {"function f() { var x = 1; var g = function() { var y = x; { var x = 7; y += x; } x = y; "
     "return x; }; g(); return x; } f()",
     "8", ""},
    {"function f() { function fact(n) return n < 2 ? 1 : n * fact(n - 1); var t = fact; fact = "
     "function(n) return 0; return [t(5), fact(5)]; } f()",
     "[0,0]", ""},
    {"function mk(s) { var c = 0; return { add: function(x) { c += x * s; return c; }, get: "
     "function() return c }; } function f() { var o = mk(2); o.add(1); o.add(3); return o.get() "
     "+ mk(1).add(5); } f()",
     "13", ""},
    // Switches in function bodies and at the top level: values in order, scopes, signals
    // and closures inside the cases.
    {"function f(x) { var t = 0; switch (x % 3) { case 0: t = 10; case 1, 2: { var u = x * 2; t "
     "= u + 1; } default: t = -1; } return t; } var r = [f(3), f(4), f(5)]; r",
     "[10,9,11]", ""},
    {"function f(n) { for (i in 0...n) { switch (i) { case 2: return i * 10; case 1: continue; "
     "default: log(i); } } return -1; } var r = [f(5), f(1)]; r",
     "[20,-1]", "0,0"},
    {"function f(x) { var g = null; switch (x) { case 1: g = function() return x * 2; default: g "
     "= function() return -x; } return g(); } var r = [f(1), f(2)]; r",
     "[2,-2]", ""},
    {"function f() { var r = 0; switch (log('s')) { case log('a'): r = 1; case log('s'), log('t'): "
     "r = 2; default: r = 3; } return r; } f()",
     "2", "s,a,s"},
    {"var k = 'b'; switch (k) { case 'a': 1; case 'b', 'c': { var m = k + 2; m; } }", "b2", ""},
    {"function f(n) { var t = trysteps { log(n); n * 2; }; var u = trysteps { var k = 5; k + t; }; "
     "return [t, u]; } f(3)",
     "[6,11]", "3"},
    // Operators on numbers nested in place, with a text, a truth value or a hole partway.
    {"var a = 3; var b = 4.5; var s = 'x'; [a * b + a % 2, a + b * 2 - 1, s + a * 2, a * 2 + s, "
     "(a < b) + 1, a % 0 + 1, 200 * 200 + 1, a / 0 - 1, (a | 4) * b, -a * 2 + 0.5]",
     "[14.5,11,x6,6x,true1,NaN,40001,Infinity,31.5,-5.5]", ""},
    {"function f(a, b) { var t = 0; for (i in 0...20) t = t + i % 7 * a - b; var u = t * 0; u = "
     "u + (t > 50) * 2; return [t, u]; } var r = [f(3, 0.5), f(2, 1), f('a', 0)]; r",
     "[[161,2],[94,2],[0,0]]", ""},
    {"var t = 0; for (i in 0...300) { t = t + i % 7 - 1; if (i % 100 == 0) log(t * 2 + i); } t",
     "597", "-2,492,994"},
    // Loops of one update whose passes fit in place, or not, or change from one to the other.
    {"var t = 'a'; for (i in 0...4) t = t - i; var u = 250; for (i in 0...4) u = u + i; var w = 1; "
     "for (i in 0...3) w = w / 2; var v = 3; for (i in 0...3) v = v - i % 0; var k = 0; for (i in "
     "0...3) k = k + i % 2; [t, u, w, v, k]",
     "[-6,256,0.125,NaN,1]", ""},
    {"var b = true; for (i in 0...5) b = b - i % 2; var c = 1; for (i in 0...4) c = c < i % 3; "
     "var t = 'a'; for (i in 0...3) t = t + i % 2; function f(n) { var u = 250; for (i in 0...n) "
     "u = u + i % 4; var s = 1.5; for (i in 0...n) s = s * i % 3; return [u, s]; } var r = [b, "
     "c, t, f(6)]; r",
     "[-1,false,a010,[257,0]]", ""},
    {"function f() { var fs = []; for (i in 0...2) fs.push(function() return i); var t = 0; for "
     "(i in 0...4) t = t + i % 3; return [t, fs[0](), fs[1]()]; } f()",
     "[3,0,1]", ""},
    {"var c = 0; for (i in 0...3) c = c < i; var d = 256; for (i in 0...3) d = d - i; function "
     "f() { var e = 254; for (i in 0...4) e = e + i; var g = 1; for (i in 0...3) g = g == i; "
     "return [e, g]; } var r = [c, d, f()]; r",
     "[true,253,[260,false]]", ""},
    {"function f(s, k) { for (i in 0...4) s = s + i; var t = 0; for (i in k...k + 3) t = t - i * "
     "2; for (j in 0...3) k = k - j; var n = null; for (i in 0...2) n = n + 1; for (i in 0...3) i "
     "= i + 10; return [s, t, k, n]; } f('x', 2)",
     "[x0123,-18,-1,null11]", ""},
    {"var a = 'q'; for (i in 0...3) { a = a - i % 2; } var b = 1; for (i in 0...4) { b = b * 3; } "
     "function f(n) { var t = 0.5; for (i in 0...n) { t = t + i; } for (i in 0...2) { n = n - i "
     "* 3; } return [t, n]; } var r = [a, b, f(4)]; r",
     "[-1,81,[6.5,1]]", ""},
    {"function f() { var g = null; g = function(k) { if (k == 0) return 'x'; return log(k) + g(k - "
     "1); }; "
     "return g(2); } f()",
     "21x", "2,1"},
    // Bodies ending in a statement, a bare return, a return inside a block or a loop, and
    // a return inside the returned value.
    {"function f(x) { if (x) return 1; x + 2; } function g() { log(0); return; } function h(a) "
     "{ a = a + 1; { return a; } } function k(n) { for (i in 0...n) if (i > 1) return i; 7; } "
     "function m(x) { return x ? 5 : 6; }; [f(0), f(1), g(), h(2), k(1), k(5), m(true), m(0)]",
     "[2,1,null,3,7,2,5,6]", "0"},
    // Calls whose callee is not a script function named by a leaf: a host function kept in
    // a record, a method of a value made by a call, of an array, a function read by index.
    {"function f(a) { var o = {l: log}; var k = function() { return {m: function(x) { return x * "
     "2; }}; }; a.push(o.l(3)); return [k().m(4), a.length, [function(x) { return x + 1; }][0](2), "
     "a]; } f([1])",
     "[8,2,3,[1,3]]", "3"},
    // Operators on fields of script objects, by every kind of name and value a field holds.
    {"function f(o, p) { var r = []; for (i in 0...3) { o.a = o.a - 1; o.b = o.b * 2 + o.a; p.s = "
     "p.s + o.a; r.push(o.a * o.b - p.n); } o.c = o.z + 1; o.d = o.a < o.b; return [r, o.a, o.b, "
     "p.s, o.c, o.d]; } f({a: 1, b: 200}, {s: 'x', n: 0.5})",
     "[[-0.5,-799.5,-3192.5],-2,1596,x0-1-2,null1,true]", ""},
    {"function f() { var o = {n: 1}; var g = function(k) { o.n = o.n * 3 + k; return o.n - 1; }; "
     "return [g(1), g(2), o.n]; } f()",
     "[3,13,14]", ""},
    {"var o = {a: 2}; for (i in 0...3) o.a = o.a * o.a - i; o.a", "223", ""},
    {"function f(o) return o.b - o.a; function g(a, s) return [a.length + 1, s.length * 2]; "
     "[f({a: 1, b: 5}), f({b: 7, a: 2}), f({c: 0, a: 1.5, b: 2}), g([1, 2], 'abc')]",
     "[4,5,0.5,[3,6]]", ""},
    {"function f(o) { o.x = o.y + 1; o.y = (o.x + 2) * 2; return [o.x, o.y]; } f({})", "[null1,0]",
     ""},
    // A field updated from itself, and shapes that look alike but read another field.
    {"function f(o, p, k) { o.a = o.a - k; o.s = o.s + k; o.m = o.m + 1; p.a = o.a * 2; o.b = o.a "
     "- 1; o.a = o.a + o.a; var r = [o.a, o.s, o.m, p.a, o.b]; var g = function() { o.a = o.a * "
     "3; p.a = p.a - k; return o.a; }; r.push([g(), p.a]); k = 'z'; o.a = o.a - k; o.c = o.c + k; "
     "return [r, o.a, o.c]; } f({a: 300, s: 'x'}, {a: 1}, 2)",
     "[[596,x2,null1,596,297,[1788,594]],1788,nullz]", ""},
    {"var o = {n: 1}; var k = 3; for (i in 0...3) o.n = o.n * k; o.n = o.n - 0.5; o.n", "26.5", ""},
    {"function f(o, k) { var t = 10; t = t - o.a * o.b; var u = 1 - o.a * 2; o.c = k * (o.a + "
     "o.b); var v = 'x' + o.a * 2; var w = k + o.s * 1; var z = 0.5 - o.a * o.b; return [t, u, "
     "o.c, v, w, z, o.a * o.b - k]; } f({a: 3, b: 4, s: 'q'}, 2)",
     "[-2,-5,14,x6,2,-11.5,10]", ""},
    // Compound assignments and steps of fields, by every kind of name.
    {"function f(o, k) { o.a += k; o.b -= k; o.s += k; o.m *= 2; var r = [o.a++, ++o.b, o.c--, "
     "--o.s]; var g = function() { o.a -= 0.5; return o.a++; }; r.push(g()); k = 'x'; o.a += k; "
     "return [r, o.a, o.b, o.c, o.s, o.m]; } var p = {n: 254}; p.n++; p.n += 1; [f({a: 1, b: 3, "
     "s: 'q'}, 2), p.n++, p.n]",
     "[[[3,2,null,q2-1,3.5],4.5x,2,null-1,q2-1,0],256,257]", ""},
    // x = x op y on each kind of name, with numbers and with what is not one (a text, a
    // truth value, a comparison's result) on either side.
    {"var t = 1.5; var s = 'a'; var b = true; for (i in 0...5) { t = t + i % 3; t = t - 1; s = s + "
     "i; b = b - i; s = s - 0; }; [t, s, b]",
     "[0.5,10,-9]", ""},
    {"function f(a) { var t = 0; var u = 2; for (i in a...a + 4) { t = t + i; u = u * i; t = t < "
     "20; t = t + 1; } return [t, u]; } f(3)",
     "[false1,720]", ""},
    {"function f() { var t = 0; var g = function(k) { t = t - k; return t; }; for (i in 0...4) { t "
     "= t + i; g(1); } return [t, g(0.5)]; } f()",
     "[2,1.5]", ""},
    // x = y op x: added or multiplied in place on numbers, every other operand and operator
    // in the text's order.
    {"var t = 250; var s = 'a'; var m = 1.5; for (i in 0...4) { t = i + t; s = i + s; m = i * m; } "
     "function f(a) { var u = 0; var w = 'w'; var g = function() { u = a + u; return u; }; for (i "
     "in 0...3) { u = i % 2 + u; w = u - w; g(); } u = 0.5 * u; return [u, w]; } var r = [t, s, m, "
     "f(2), "
     "f('x')]; r",
     "[256,3210a,0,[3.5,2],[0,-1]]", ""},
    // op=, ++ and -- on a program's names and on captured ones, numbers worked out where
    // they stand, texts, truth values and bitwise operators by the general order.
    {"var t = 250; var i = 0; var s = 'a'; var b = true; var k = [0, 0]; while (i < 4) { t += i; "
     "k[0] = i++; k[1] = --t; s += i; b -= 1; t |= 0; } function f() { var u = 1.5; var g = "
     "function(d) { u *= d; u++; return ++u; }; return [g(2), g(0.5), u--, u]; } var r = [t, i, "
     "s, b, k, f()]; r",
     "[252,4,a1234,-3,[3,252],[5,4.5,4.5,3.5]]", ""},
    // The same past the common rules: a text left in the statement's place, a division, a
    // deeper operand, a bitwise operator.
    {"function f(a) { var t = 3; var s = ''; for (i in 0...4) { s = s + i; t = t / 2; t = t + i % "
     "3 * a; t = t | 0; } return [t, s]; } f(2)",
     "[2,0123]", ""},
    // A field of a number on the right: not a name updated in place.
    {"function f(n) { var t = 1; t = t - n.x; return [t, n]; } f(3)", "[1,3]", ""},
    // Operators on calls, assigned to a name: the left operand is read before the call that
    // writes it, values of every kind.
    {"function f() { var k = 1; var g = function() { k = k + 1; return k; }; var t = 0; var s = "
     "''; for (i in 0...3) { t = t + g() - g() * 2; s = s + g() + 'x'; t = g() - t; k = k + g() "
     "- 0.5; s = k + g() + s; } return [t, s, k, t + [g()] + s]; } f()",
     "[51,14864224x14.5x35.5x,74.5,51[75.5]14864224x14.5x35.5x]", ""},
    {"var o = {k: 1}; function g(o) { o.k = o.k * 2; return o.k; } var t = 1; for (i in 0...3) t "
     "= t + g(o) - o.k; var k = 1; k = k + g(o) - g(o); [t, k, o.k]",
     "[1,-15,32]", ""},
    // Chains of operators on calls: the left part's value of every kind (an Int, a Float,
    // a truth value, a text, a division's), chains of three and four, assigned or not.
    {"function f() { var k = 0; var g = function() { k = k + 1; return k % 2 == 0 ? k : k * "
     "100; }; var t = 1; var s = 'q'; var r = []; for (i in 0...3) { t = t + g() - g(); t = g() + "
     "g() - g() + t; s = s + g() + 'x' + g(); r.push([(g() < g()) + g(), g() / 2 + g(), g() - g() "
     "* 2 + g() - 1, g() + g() < g()]); } return [t, s, r, k]; } f()",
     "[5107,q6x70024x250042x4300,[[true10,562,2771,false],[true28,1480,6335,false],[true46,2398,"
     "9899,false]],54]",
     ""},
    // The same assigned, with each pair of + and - and other operators, around 255.
    {"function f() { var k = 0; var g = function() { k = k + 1; return k % 3 == 0 ? 0.5 : k; }; "
     "var u = 250; var v = 's'; var w = 0; for (i in 0...3) { u = u - g() + g(); u = u - g() - "
     "g(); u = u + g() + g(); u = u * g() - g(); u = u / g() + g(); w = u - g() < g(); v = v - g() "
     "+ g(); } return [u, v, w, k]; } f()",
     "[56.8231492361927,-12,false,42]", ""},
    // Counted loops: passes skipped and left, bounds that are not Ints, a range inside.
    {"var t = 0; for (i in 0...6) { if (i == 1) continue; if (i == 4) break; for (j in i...3) t = "
     "t + j; } var h = 0.5; for (k in h...log(2.9)) t = t + k * 10; t",
     "15", "2.9"},
    // What a call inside an assignment, an operator or a loop drops, replaces or grows
    // while the statement still works on it.
    {"function f() { var a = [1, 2]; var g = function() { for (i in 0...40) a.push(i); return 9; "
     "}; a[0] = g(); a[1] += g(); a[g() - 9] = a.length; return [a.length, a[0], a[1]]; } f()",
     "[122,82,11]", ""},
    {"function f() { var o = {x: 1}; var g = function() { o = {y: 2}; return 5; }; o.x = g(); "
     "var p = o; o.y += g(); return [o.x, o.y, p.y]; } f()",
     "[null,2,7]", ""},
    {"function f() { var o = {a: 1}; var g = function() { o.b = 1; o.c = 2; o.d = 3; o.e = 4; o.f "
     "= 5; o.g = 6; o.h = 7; o.i = 8; o.j = 9; return 10; }; o.a = g(); o.j += g() + o.a; o.a = "
     "o.a + g(); return [o.a, o.j]; } f()",
     "[20,9]", ""},
    {"function f() { var a = [1, 2, 3]; var n = 0; var s = 0; for (x in a) { if (n < 5) a.push(x "
     "* 10); n++; s += x; } var b = [1, 2, 3, 4]; var t = 0; for (x in b) { b.pop(); t += x; } "
     "var c = [1, 2]; var u = 0; for (x in c) { c = []; u += x; } return [n, s, t, u, a.length]; "
     "} f()",
     "[8,366,3,3,8]", ""},
    {"var a = [1, 2, 3]; var n = 0; var s = 0; for (x in a) { if (n < 5) a.push(x * 10); n++; "
     "s += x; } var b = [1, 2, 3, 4]; var t = 0; for (x in b) { b.pop(); t += x; } var c = [1, "
     "2]; var u = 0; for (x in c) { c = []; u += x; } var r = [n, s, t, u, a.length]; r",
     "[8,366,3,3,8]", ""},
    {"var t = 0.5; var i = 0; var a = [2, 3]; while (i < a.length) { t += a[i]; i++; } var r = [t, "
     "i]; r",
     "[5.5,2]", ""},
    {"function f() { var a = []; var s = 2; a.push(function(n) { a[0] = null; a = null; var k = "
     "function() return n + s; return k(); }); var o = {}; o.m = function() { o = null; return s; "
     "}; return [a[0](1), o.m()]; } f()",
     "[3,2]", ""},
    {"function f() { var a = [3, 1, 2]; a.sort(function(x, y) { a.push(0); return x - y; }); var b "
     "= [1, 2]; var m = b.map(function(x) { b.push(x); return x * 2; }); var c = [1, 2, 3]; var "
     "l = c.filter(function(x) { c = null; return x > 1; }); return [a, m, b, l]; } f()",
     "[[1,2,3],[2,4],[1,2,1,2],[2,3]]", ""},
    {"function f() { var n = 0; var it = {}; it.hasNext = function() { it.hasNext = function() "
     "return n < 3; return true; }; it.next = function() { n++; it.next = function() { n++; "
     "return n * 10; }; return n; }; var s = []; for (x in it) s.push(x); return s; } f()",
     "[1,20,30]", ""},
    {"function f() { var t = 0; var k = 1; var g = function() { k = [k]; t = 'x'; return 1; }; "
     "var r = [t + g(), k + g(), t - g()]; return [r, t]; } f()",
     "[[1,[1]1,-1],x]", ""},
    // A call site whose arguments run it again with a callee needing more locals.
    {"function f() { var small = function(x) return x; var big = function(x) { var a = 1; var b "
     "= 2; var c = 3; var d = 4; var e = 5; var g = 6; return x + a + b + c + d + e + g; }; var p "
     "= small; var swap = function() { p = big; return 0; }; var k = null; k = function(n) "
     "return p(n > 0 ? k(n - 1) : swap()); return [k(1), k(2)]; } f()",
     "[42,63]", ""},
    {"function f() { var o = {}; o.m = function(x) return x; var big = function(x) { var a = 1; "
     "var b = 2; var c = 3; var d = 4; var e = 5; var g = 6; return x + a + b + c + d + e + g; }; "
     "var swap = function() { o.m = big; return 0; }; var k = null; k = function(n) return o.m(n "
     "> 0 ? k(n - 1) : swap()); return [k(1), k(2), o.m(1)]; } f()",
     "[42,63,22]", ""},
    // A body that cannot be resolved because of an argument stays walked.
    {"function f(x) return x; function g() return [f(new log()), f(1)]; g()", "[null,1]", ""},
    // Methods whose body is one update of a field of the object they captured, called with
    // constants and locals: the call's value is the statement's, past the Int range, on a
    // text, a missing field, after the object was replaced and with the method replaced.
    {"function mk(n) { var o = {n: n}; o.add = function(x) { o.n = o.n + x; }; o.sub = "
     "function(x) { o.n = o.n - x; }; return o; } function f() { var o = mk(250); var p = "
     "mk('t'); var q = mk(null); var k = 3; var r = [o.add(k), o.add(4), o.sub(0.5), p.add(k), "
     "q.sub(1), q.n]; for (i in 0...3) o.add(i); o.n = 'x'; r.push(o.add(1)); return [r, o.n, "
     "p.n]; } f()",
     "[[253,257,256.5,t3,-1,-1,x1],x1,t3]", ""},
    {"function mk(n) { var o = {n: n}; o.inc = function() { o.n = o.n + 1; }; o.put = "
     "function(p, x) { p.n = p.n - x; }; return o; } function f(k) { var o = mk(254); var q = "
     "mk('s'); var r = [o.inc(), o.inc(), o.put(q, k), o.put(o, 0.5), q.inc(), o.put({}, k)]; "
     "for (i in 0...3) o.put(o, i); return [r, o.n, q.n]; } f(2)",
     "[[255,256,-2,255.5,-1,-2],252.5,-1]", ""},
    {"function f() { var o = {n: 1}; var p = {n: 10}; o.m = function(x) { o.n = o.n * x; }; "
     "var a = o.m(2); p.m = o.m; p.m(3); o = p; var b = o.m(5); o.m = function(x) { log(x); }; "
     "return [a, b, o.m(7), o.n, p.n]; } f()",
     "[2,50,7,50,50]", "7"},
    // An if comparing two constants or locals: each branch, a missing one, a return of a
    // local or of anything else, and operands that are not both Ints.
    {"function f(n, m) { if (n < m) return n; if (n == 3) return [m]; else if (n >= 10) log(n); "
     "if (n != 4) 5; else m; } var r = []; for (x in [0, 3, 4, 12, 2.5, 'a', null]) r.push(f(x, "
     "2.5)); r.push(f(1, 2)); r",
     "[0,[2.5],2.5,5,5,5,5,1]", "12"},
    {"function f() { var a = []; var s = {v: 0}; s.put = function(x, y, z, u, w) { s.v = s.v + "
     "w; }; var k = 1; for (i in 0...3) { a.push(k); s.put(k, 2, k, 4, i); k = k + 1; } return "
     "[a, s.v, s.put(1, 2, 3, 4, 'z')]; } f()",
     "[[1,2,3],3,3z]", ""},
    // A counted loop over a block of statements on an object's fields: past the Int range,
    // a closure made in the body, the object replaced and a field removed mid-loop,
    // continue, break and return from inside the block.
    {"function f() { var o = {hp: 3, atk: 2, def: 100}; var t = 0; var fs = []; for (i in "
     "0...6) { o.hp = o.hp - 1; t = t + o.atk * o.def; fs.push(function() return i + t); if (i "
     "== 2) o = {hp: 300, atk: 0.5, def: i}; if (i == 4) continue; t = t - o.hp * i; } var u = "
     "0; for (i in 0...9) { u = u + o.atk * i; if (u > 5) break; o.atk = o.atk + 1; } return [t, "
     "o.hp, fs[1](), fs.length, u, o.atk]; } f()",
     "[-2380,297,-2379,6,6.5,2.5]", ""},
    // Two fields of one object in one operator, the object a local, a captured name and a
    // program's name, its record changed between the reads' passes.
    {"function f(o) { var g = function() return o.a * o.b + 1; var t = 0; for (i in 0...4) { t = "
     "t + o.a * o.b; o.b = o.b + 1; if (i == 1) o = {b: 2.5, a: 3}; if (i == 2) o = {a: 'x'}; } "
     "return [t, g(), o.a * o.a]; } var p = {a: 2, b: 3}; var u = p.a * p.b + 1; var r = [f({a: "
     "2, b: 1}), u]; r",
     "[[13.5,1,0],7]", ""},
    {"function f(o) { var t = 0; for (i in 0...5) { t = t + o.a * o.b; o.b = o.b + 1; if (i == "
     "1) o.a = 'x'; if (i == 3) return [t, o.b]; } return t; } var r = [f({a: 2, b: 1}), f({b: "
     "1, a: null})]; r",
     "[[6,5],[0,5]]", ""},
    // Pairs of Floats compared and combined in conditions and operators, NaN among them,
    // and a condition that is a difference.
    {"function f(a, b) { var r = []; if (a < b) r.push(1); while (a < b) a += 0.5; r.push(a); "
     "if (a == b) r.push('eq'); var n = 0 / 0; if (n != n) r.push('nan'); if (n < a || n == n) "
     "r.push('x'); var k = 3.5; var c = 0; while (k - 0.5) { k -= 0.5; c++; } r.push([a - b, a * "
     "b, a % b, 300 % b, c, n >= a]); return r; } f(1.25, 3.5)",
     "[1,3.75,nan,[0.25,13.125,0.25,2.5,5,false]]", ""},
    {"var a = 1.25; var n = 0; var k = 700; while (a < k) { a += 100; k -= 50; n++; } while ((n "
     "> 2)) n -= 1.5; [a, k, n]",
     "[501.25,450,2]", ""},
    // Field and method sites that meet arrays, texts and script objects in turn.
    {"function f(x) return x.length; function g(x) return x.indexOf('b'); var r = []; for (v in "
     "[[1, 2], 'abc', {length: 5}, [], 'x']) r.push(f(v)); for (v in [['x', 'y', 'b'], 'abc', "
     "{indexOf: function(s) return s + '!'}]) r.push(g(v)); [r, [1].nope, 'ab'.nope]",
     "[[2,3,5,0,1,2,1,b!],null,null]", ""},
    // Constant cases against subjects of every kind, the first match in the text's order.
    {"function f(x) { switch (x) { case 1, 2.0: return 'a'; case 'b', null: return 'c'; case "
     "true, 2: return 'd'; } return '-'; } var r = []; for (x in [1, 2, 1.0, 2.5, 'b', null, "
     "true, '2', [2], 1.5 * 2]) r.push(f(x)); r",
     "[a,a,a,-,c,c,a,-,-,-]", ""},
    {"function f(n) { var s = 0; for (i in 0...n) switch (i % 4) { case 0: s += 1; case 1, 3: s "
     "+= 10; } return s; } f(9)",
     "43", ""},
    // Conditions worked out as numbers; while bodies of blocks.
    {"function f(n) { var c = 0; var i = 0; while (i * 2 + 1 < n) { if (i % 3 == 0) c++; if "
     "((i + 0.5) * 2) c += 10; i++; } return [c, i]; } f(20)",
     "[104,10]", ""},
    {"var i = 0; var r = []; while (i < 6) { var d = i * 2; i++; if (i == 2) continue; if (i > "
     "4) break; r.push(d); }; [r, i]",
     "[[0,4,6],5]", ""},
    {"function f() { var i = 0; var r = []; while (i < 9) { i++; if (i % 2 == 0) continue; if (i "
     "> 6) break; r.push(i); } return [r, i]; } f()",
     "[[1,3,5],7]", ""},
    // Elements read where they stand: past either end, by a Float, of a text or a record.
    {"function f(a, p) { var n = 0; for (i in -1...5) if (a[i] < p) n++; var k = 1; var j = "
     "2; return [n, a[k] + 1, a[1.0] + 1, 'xy'[k] + 1, {a: 1}[k] + 1, a[j] + a[k]]; } f([3, 1, "
     "4], 3)",
     "[1,2,2,null1,null1,5]", ""},
    {"function f(a) { var r = []; for (i in -1...9) if (a[i]) r.push(i); var k = 0; while (a[k]) "
     "k++; var s = 'ab'; if (s[k]) r.push('s'); return [r, k]; } f([true, 1, 0.5, false, 0, '', "
     "null, 'x'])",
     "[[0,1],2]", ""},
    // Elements by a worked-out index: Floats past the byte range, fractions, negatives, and
    // an index or a value that rebinds the array between the reads.
    {"function f(a) { var i = 1; var k = 300; var x = 0.5; a[i + 1] = a[i - 1] * 2; a[k - 1] = "
     "a[2 * i]; a[i - 2] = 9; return [a[i + 1], a[k - 1], a.length, a[x + 1], a[x * 4], a[i - "
     "2], a[k * 2]]; } f([3, 4, 5])",
     "[6,6,300,4,6,null,null]", ""},
    {"function f(a) { var b = a; var g = function() { a = [9]; return 0; }; var r = a[g() + 0]; "
     "a[0] = (a = [7, 8])[1]; return [r, b, a]; } f([1, 2])",
     "[1,[1,2],[8,8]]", ""},
    {"function f(a) { var i = 0; var n = 0; while (a[i + 1]) { n++; i++; } var t = 0; for (j in "
     "0...a.length) if (a[a.length - j - 1] > 0) t += a[j * 1]; return [n, t]; } f([1, 1, 1, 0])",
     "[2,2]", ""},
    // op= with an operand worked out in place: an element, a pair, an operator on numbers;
    // on a text, a program's name and a captured one; ++ on Ints across the byte range.
    {"function f(a) { var t = 0; var s = 'x'; var k = 254; for (i in 0...3) { t += a[i]; t -= i * "
     "2 + 1; s += a[i] * 2; t *= 1 + i; } k++; k++; var m = k; m--; m--; m--; return [t, s, k, "
     "m]; } f([1, 2.5, 300])",
     "[882,x25600,256,253]", ""},
    {"var t = 1; var a = [4, 5]; var i = 1; t += i % 2; t += a[i - 1]; t *= t - 2; t", "24", ""},
    {"function f() { var t = 24; var a = [4, 5]; var i = 1; var g = function() { t -= a[i] * 2; "
     "t += i + 1; return t; }; return [g(), t]; } f()",
     "[16,16]", ""},
};

// An interpreter whose get() answers otherwise is asked for the fields of every kind,
// resolved or walked.
TEST(Interp, AnotherGetAnswersBuiltInFields) {
    struct Odd : Interp {
        Value get(const Value& o, const std::string& f) override {
            return f == "length" ? Value(40) : Interp::get(o, f);
        }
    };
    for (bool resolving : {true, false}) {
        Odd in;
        in.setResolving(resolving);
        Parser p;
        EXPECT_EQ(dyn::Std::string(in.execute(p.parseString(
                      "function f(a) return a.length + 1; [f([1]), f('ab'), [2].length]"))),
                  "[41,41,40]")
            << resolving;
    }
}

// Run to completion with function bodies resolved and walked.
TEST(Interp, ExecuteCases) {
    for (auto& c : kCases) {
        for (bool resolving : {true, false}) {
            if (!*c.result) continue;
            Harness h;
            h.interp.setResolving(resolving);
            try {
                EXPECT_EQ(h.run(c.text), c.result) << c.text;
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.text << ": " << e.what();
            }
            EXPECT_EQ(joined(h.log), c.log) << c.text;
        }
    }
}

// Running to completion and stepping give the same results and the same host calls.
TEST(Interp, SteppingMatchesExecute) {
    for (auto& c : kCases) {
        if (!*c.result) continue;
        Harness h;
        try {
            EXPECT_EQ(h.stepAll(c.text), c.result) << c.text;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.text << ": " << e.what();
        }
        EXPECT_EQ(joined(h.log), c.log) << c.text;
    }
}

struct ErrorCase {
    const char* text;
    const char* what; // tag(operand) of a script error, or the text of a plain failure
    int pmin, pmax;   // -1 for plain failures
};

TEST(Interp, Errors) {
    const ErrorCase cases[] = {
        {"x = 5", "EUnknownVariable(x)", 4, 4},
        {"1 + nope", "EUnknownVariable(nope)", 4, 7},
        {"var s = 1; s += nope", "EUnknownVariable(nope)", 16, 19},
        {"function f() { var s = 1; s += nope; return s; } f()", "EUnknownVariable(nope)", 31, 34},
        {"var a = null; a.b", "EInvalidAccess(b)", 14, 14},
        {"var a = null; a.m()", "EInvalidAccess(m)", 14, 14},
        {"(1 + 2) = 3", "EInvalidOp(=)", 10, 10},
        {"var f = function() 1; f() += 1", "EInvalidOp(+=)", 22, 29},
        {"for (i in 3) 1;", "EInvalidIterator(3)", 10, 10},
        {"break;", "EInvalidBreak", 0, 4},
        {"{ continue; }", "EInvalidContinue", 2, 9},
        {"function f() break; for (i in [1]) f();", "EInvalidBreak", 13, 17},
        {"function f(a, b) 1; f(1)",
         "Invalid number of parameters. Got 1, required 2 for function 'f'", -1, -1},
        {"var f = function(a, b) 1; f()", "Invalid number of parameters. Got 0, required 2", -1,
         -1},
        {"var a = null; a[0]", "Null Object Reference", -1, -1},
        {"for (i in null) 1;", "Null Object Reference", -1, -1},
        {"3++", "EInvalidOp(++)", 0, 0},
        {"function f(n) return f(n + 1); f(0)", "ETooDeep(script nested too deeply)", -2, -2},
        {"var a = []; a[100000000] = 1;", "Array index too large: 100000000", -1, -1},
        {"var s = 'xxxxxxxx'; while (true) s += s;", "String too long", -1, -1},
        {"function f() return nope; f()", "EUnknownVariable(nope)", 20, 23},
        {"function f() { nope = 1; } f()", "EUnknownVariable(nope)", 22, 22},
        // A body's closing return and its value name the same nodes as the walk.
        {"function f(a) { a = a + 1; return a * nope; } f(1)", "EUnknownVariable(nope)", 38, 41},
        {"function f(o) { o.n = o.n + 1; return g(o); } function g(o) { return o.x.y; } f({n: 0})",
         "EInvalidAccess(y)", 69, 69},
        {"function f() { nope += 1; } f()", "EUnknownVariable(nope)", 15, 18},
        {"function f(c) { if (c) var x = 1; return x; } f(false)", "EUnknownVariable(x)", 41, 41},
        {"function f(a) return a.b; f(null)", "EInvalidAccess(b)", 21, 21},
        {"function f(a) return a.m(1); f(null)", "EInvalidAccess(m)", 21, 21},
        {"function mk() { var o = null; var m = function(x) { o.n = o.n + x; }; o = {m: m}; "
         "return o; } var p = mk(); p.m(1); p.m(nope)",
         "EUnknownVariable(nope)", 120, 123},
        {"function mk() { var o = {n: 0}; o.m = function(x) { o.n = o.n + x; }; o.d = function() "
         "{ o = null; }; return o; } var p = mk(); p.m(1); p.d(); p.m(2)",
         "EInvalidAccess(n)", 58, 58},
        {"function mk() { var o = {}; var m = function(x) { o.n = o.n + x; }; o = null; return m; "
         "} mk()(1)",
         "EInvalidAccess(n)", 56, 56},
        {"function f(n) { if (n < 2) return n - nope; return n; } f(1)", "EUnknownVariable(nope)",
         38, 41},
        {"function f() { break; } f()", "EInvalidBreak", 15, 19},
        {"function f(a) { a[0] += 1; } f(null)", "Null Object Reference", -1, -1},
        {"function f(o, n) return o.a * n.b; f({a: 1}, null)", "EInvalidAccess(b)", 30, 30},
        {"function f(o) return o.a + nope.b; f({a: 1})", "EUnknownVariable(nope)", 27, 30},
        {"function f() { switch (nope) { case 1: 1; } } f()", "EUnknownVariable(nope)", 23, 26},
        {"function f(x) { switch (x) { case nope: 1; } } f(1)", "EUnknownVariable(nope)", 34, 37},
        {"function f(x) { switch (x) { case 1: 1; } return x.y.z; } f(2)", "EInvalidAccess(z)", 49,
         49},
        {"function f(a, k) return a[k] < nope; f(null, 0)", "Null Object Reference", -1, -1},
        {"function f(a, k) return a[k] < nope; f([1], 0)", "EUnknownVariable(nope)", 31, 34},
        {"function f(a, k) return a[k + 1]; f(null, 0)", "Null Object Reference", -1, -1},
        {"function f(a, k) { a[k + 1] = 2; } f(null, 0)", "Null Object Reference", -1, -1},
        {"function f(a) return a[nope + 1]; f([1])", "EUnknownVariable(nope)", 23, 26},
        {"function f(a) { a[nope - 1] = 1; } f([1])", "EUnknownVariable(nope)", 18, 21},
        {"function f(a) { var t = 0; t += a[nope]; } f([1])", "EUnknownVariable(nope)", 34, 37},
        {"function f(a) { nope += a[0] * 2; } f([1])", "EUnknownVariable(nope)", 16, 19},
        {"function f(k) { var a = [1]; return nope[k + 1] + a[k * 2]; } f(0)",
         "EUnknownVariable(nope)", 36, 39},
        {"var i = 0; while (i < 2) { var d = i; i++; } d", "EUnknownVariable(d)", 45, 45},
        {"function f(a) { var i = 0; while (i < 3) { i++; a = a.b; } } f({b: null})",
         "EInvalidAccess(b)", 52, 52},
        // Operators on numbers answered in place name the same node as the walk.
        {"var t = 1; t = t * 2 + nope", "EUnknownVariable(nope)", 23, 26},
        {"x = 1 + 2 * 3", "EUnknownVariable(x)", 12, 12},
        {"function f(a) { var t = a * 2; nope = t - a % 2; } f(1)", "EUnknownVariable(nope)", 46,
         46},
        {"function f(o) { o.a = o.a + nope; } f({a: 1})", "EUnknownVariable(nope)", 28, 31},
        {"function f(o) { o.a = o.b * 2; } f(null)", "EInvalidAccess(b)", 22, 22},
        {"function f(o, p) { o.a = p.b - 1; } f(null, {b: 1})", "EInvalidAccess(a)", 19, 19},
        {"function f(o) return o.a * 2 + nope; f({a: 1})", "EUnknownVariable(nope)", 31, 34},
        {"function f(o) { o.a = o.a - 1; } f(null)", "EInvalidAccess(a)", 22, 22},
        {"function f(o) { o.a = o.a - k; } f({a: 1})", "EUnknownVariable(k)", 28, 28},
        {"function f(o) { o.a += 1; } f(null)", "EInvalidAccess(a)", 16, 16},
        {"function f(o) { o.a += k; } f({a: 1})", "EUnknownVariable(k)", 23, 23},
        {"function f(o) { o.a++; } f(null)", "EInvalidAccess(a)", 16, 16},
        {"function f(o) { --o.a; } f(null)", "EInvalidAccess(a)", 18, 18},
        {"t = t + 1", "EUnknownVariable(t)", 4, 4},
        // Statements of a counted loop's block, the object replaced on a pass.
        {"function f(o) { for (i in 0...3) { o.a = o.a - 1; o.b++; if (i == 1) o = null; } } "
         "f({a: 1})",
         "EInvalidAccess(a)", 41, 41},
        {"function f(o) { var t = 0; for (i in 0...3) { t = t + o.a * o.b; o.a--; o.b += 1; [o.a] "
         "= 2; } } f({a: 1, b: 2})",
         "EInvalidOp(=)", 90, 90},
        {"function f(o) { var t = 0; for (i in 0...3) { t = t + o.a * nope; o.a = 1; } } f({a: 1})",
         "EUnknownVariable(nope)", 60, 63},
        {"var t = 1; for (i in 0...2) t = t - nope;", "EUnknownVariable(nope)", 36, 39},
        {"function f() { var t = 1; t = t * nope; } f()", "EUnknownVariable(nope)", 34, 37},
        {"function f(g) { var t = 1; t = t + g() - g().x.y; } f(function() 1)", "EInvalidAccess(y)",
         65, 65},
        {"function f(g) { var t = 1; t = t + g() - nope(); } f(function() 1)",
         "EUnknownVariable(nope)", 41, 44},
        {"function f(g) { var t = 1; t = nope + g() - g(); } f(function() 1)",
         "EUnknownVariable(nope)", 31, 34},
        {"function f(g) return g() + g() - g() + nope; f(function() 1)", "EUnknownVariable(nope)",
         39, 42},
        {"function f(g) return [g() + g().x.y - g()]; f(function() 1)", "EInvalidAccess(y)", 57,
         57},
        {"function f() { nope = nope + 1; return nope; } f()", "EUnknownVariable(nope)", 22, 25},
        {"function f(n) { n = n + nope; return n; } f(1)", "EUnknownVariable(nope)", 24, 27},
        {"function mk() return function() { zz = zz - 1; return zz; }; mk()()",
         "EUnknownVariable(zz)", 39, 40},
        // A program's loop calling methods of maps, arrays and texts: a receiver that turns
        // null or into a number, a method no kind has, a field called.
        {"var s = 'abc'; var t = 0; for (i in 0...3) { t += s.indexOf('c'); if (i == 1) s = null; "
         "} t",
         "EInvalidAccess(indexOf)", 50, 50},
        {"var a = [1]; var t = 0; for (i in 0...3) { t += a.push(i); if (i == 1) a = 5; } t",
         "Cannot call push of 5", -1, -1},
        {"var a = [1]; for (i in 0...3) { a.push(i); a.nothing(i); } a",
         "Cannot call nothing of Array", -1, -1},
        {"var a = [1, 2]; var t = 0; for (i in 0...3) { var n = a.length; t += a.length() + n; } t",
         "Cannot call length of Array", -1, -1},
    };
    for (auto& c : cases) {
        for (int way = 0; way < 3; ++way) {
            bool stepping = way == 2;
            Harness h;
            h.interp.setResolving(way == 0);
            try {
                if (stepping)
                    h.stepAll(c.text);
                else
                    h.run(c.text);
                ADD_FAILURE() << "no error: " << c.text;
            } catch (const Error& e) {
                EXPECT_STREQ(e.what(), c.what) << c.text;
                if (c.pmin >= -1) {
                    EXPECT_EQ(e.pmin(), c.pmin) << c.text;
                    EXPECT_EQ(e.pmax(), c.pmax) << c.text;
                }
            } catch (const dyn::Error& e) {
                EXPECT_STREQ(e.what(), c.what) << c.text;
                EXPECT_EQ(c.pmin, -1) << c.text;
            }
        }
    }
}

// Runs fn on a thread of a large stack: the sanitizers' frames are several times a release
// build's, and what is compared here is the nesting limit, not the room of a small stack.
void onLargeStack(const std::function<void()>& fn) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, size_t{64} << 20);
    pthread_t thread;
    auto run = [](void* f) -> void* {
        (*static_cast<const std::function<void()>*>(f))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&fn)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// Recursion reaches the same depth before the nesting limit whichever way a body runs:
// the second function's declaration outside a block keeps it from the resolved form.
TEST(Interp, ResolvedAndWalkedBodiesNestAlike) {
    size_t depth[2];
    const char* texts[][2] = {
        {"function f(n) { log(n); return [f(n + 1)]; } f(0)",
         "function f(n) { log(n); if (false) var z = 1; return [f(n + 1)]; } f(0)"},
        {"function f(o) { log(o.a); return [o.a * o.b, f(o)]; } f({a: 1, b: 2})",
         "function f(o) { log(o.a); if (false) var z = 1; return [o.a * o.b, f(o)]; } f({a: "
         "1, b: 2})"},
        {"function f(n) { log(n); return [(n * 2 + n % 3 - 1) * 4 - n, f(n + 1)]; } f(0)",
         "function f(n) { log(n); if (false) var z = 1; return [(n * 2 + n % 3 - 1) * 4 - n, "
         "f(n + 1)]; } f(0)"},
        {"function f(n) { log(n); for (i in 0...1) f(n + 1); } f(0)",
         "function f(n) { log(n); if (false) var z = 1; for (i in 0...1) f(n + 1); } f(0)"}};
    for (auto& pair : texts) {
        for (int i = 0; i < 2; ++i)
            onLargeStack([&] {
                Harness h;
                EXPECT_THROW(h.run(pair[i]), Error);
                depth[i] = h.log.size();
            });
        EXPECT_GT(depth[0], 100u);
        EXPECT_EQ(depth[0], depth[1]) << pair[0];
    }
}

// Runs text with a program of n levels in place of "@" (recursion brings the nesting near
// the limit, the levels move it on one at a time across it), resolved and walked: around
// the walk's first level count that fails, both end alike.
void expectNestAlike(const std::string& text, const std::string& open, const std::string& inner,
                     const std::string& close) {
    auto outcome = [&](int n, bool resolving) {
        std::string deep;
        for (int i = 0; i < n; ++i) deep += open;
        deep += inner;
        for (int i = 0; i < n; ++i) deep += close;
        std::string program = text;
        program.replace(program.find('@'), 1, deep);
        Harness h;
        h.interp.setResolving(resolving);
        try {
            return h.run(program) + joined(h.log);
        } catch (const Error& e) {
            return std::string(e.what()) + "@" + std::to_string(e.pmin()) + joined(h.log);
        }
    };
    auto tooDeep = [&](int n) { return outcome(n, false).starts_with("ETooDeep"); };
    int lo = 0, hi = 400; // the walk's first failing count lies in (lo, hi]
    ASSERT_FALSE(tooDeep(lo)) << text;
    ASSERT_TRUE(tooDeep(hi)) << text;
    while (hi - lo > 1) (tooDeep((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
    for (int n = hi - 6; n < hi + 6; ++n)
        EXPECT_EQ(outcome(n, true), outcome(n, false)) << text << " " << inner << " " << n;
}

// Operators on numbers answered in place reach the nesting limit exactly where the walk
// does, on every level of the expression; the same for fields of script objects read and
// written in place, and for the closing returns of the bodies the expression calls.
TEST(Interp, OperatorsInPlaceNestAlike) {
    // The deep expression returned, added to a local in place, in a loop's body.
    const char* shapes[] = {"return @;", "var t = a; t = t + @; return t;",
                            "var t = 0; for (i in 0...2) t = t + @; return t;",
                            "for (i in 0...2) return @;"};
    for (auto* shape : shapes)
        expectNestAlike("function f(a, d) { if (d == 0) { " + std::string(shape) +
                            " } return f(a, d - 1); } f(5, 300)",
                        "(", "a * 3 + (a % 2 - 0.5) * 2", ")");
    // Each: the ending statement, the expression, the first argument.
    const char* others[][3] = {
        {"return @;", "a.x * 3 + (a.y % 2 - 0.5) * a.x", "{x: 5, y: 3}"},
        {"{ a.z = @; return a.z; }", "a.x - a.y * 2", "{x: 5, y: 3}"},
        {"return @;", "a(5)", "function(x) { return x; }"},
        {"return @;", "a(5) - 1", "function(x) { return x * 2; }"},
        {"return @;", "a(5)()", "function(s) { return function() { return s; }; }"},
        {"return @;", "a(1)()",
         "function(s) { var c = 0; return function() { c = c + s; return c; }; }"},
        {"return @;", "a(5) * 2", "function(x) { x = x - 1; return x; }"},
        {"return @;", "a(5)", "function(x) { if (x > 1) return x; return 0; }"},
        {"return @;", "a(5)", "function(x) { if (x < 1) return 0; else return x; }"},
        {"return @;", "a.m(2)",
         "(function() { var o = {n: 1}; o.m = function(x) { o.n = o.n + x; }; return o; })()"},
        {"{ var t = 1; t = t + @ - a(1); return t; }", "a(2)", "function(x) { return x * 2; }"},
        {"{ var t = 1; t = @ - a(1); return t; }", "t + a(2)", "function(x) { return x * 2; }"},
        {"return a(0) + @ - a(1);", "a(2)", "function(x) { return x * 2; }"},
        {"{ var t = 1; t = t * @ < a(1); return t; }", "a(2)", "function(x) { return x * 2; }"},
        {"{ var t = a(0) + a(1) - @ + a(3); return t; }", "a(2)", "function(x) { return x * 2; }"},
        {"return [@ + a(1) - a(2) + a(3)];", "a(0)", "function(x) { return x * 2; }"},
        {"return @;", "a[1] * 3 + a.length - a[a[0]]", "[1, 2, 300]"},
        {"{ var t = a[0]; t = t + @; return t; }", "a[2] % 7 - a[1]", "[4, 5, 600]"},
        {"{ var t = 2; t = @ + t; return t; }", "a[t - 1].x", "[{x: 3}, {x: 4}]"}};
    for (auto& [statement, expr, arg] : others)
        expectNestAlike("function f(a, d) { if (d == 0) " + std::string(statement) +
                            " return f(a, d - 1); } f(" + arg + ", 300)",
                        "(", expr, ")");
}

// A loop's passes count their body's nesting as the walk does, from whatever nesting the
// loop starts: blocks around it move it one level at a time.
TEST(Interp, LoopsNestAlike) {
    const char* bodies[] = {"for (i in 0...2) t = t + i % 3;",
                            "for (i in 0...2) t = t + log(i);",
                            "for (i in 0...2) { t = t + 1; }",
                            "for (i in 0...2) t;",
                            "for (i in 2...0) t = log(i);",
                            "for (i in 0...2) { t = t - 1; t = t * log(i) + i % 3; }",
                            "while (t < 2) { t = t + 1; log(t); }",
                            "while (t % 3 < 2) t++;",
                            "var a = [1, 2, 3]; while (t < a.length && a[t] < 3) t++;",
                            "var a = [{x: 1}, {x: 2}]; while (t < 2 && a[t].x > t) t++;",
                            "var a = [0, 5]; for (i in 0...2) t = t + a[i];",
                            "var a = [300, 7]; while (a[0] % (t + 7) != 0) t++;"};
    for (auto* body : bodies)
        expectNestAlike(
            "function f(d) { var t = 0; if (d == 0) { @ return t; } return f(d - 1); } f(300)", "{",
            body, "}");
}

// Field reads and writes of script objects go through get() and set() where they are
// overridden, however the operators on them are run.
TEST(Interp, OverriddenAccessorsSeeEveryField) {
    struct Logging : Interp {
        std::string log;
        dyn::Value get(const dyn::Value& o, const std::string& f) override {
            log += " get " + f;
            return Interp::get(o, f);
        }
        dyn::Value set(const dyn::Value& o, const std::string& f, const dyn::Value& v) override {
            log += " set " + f;
            return Interp::set(o, f, v);
        }
    };
    Parser parser;
    for (bool resolving : {true, false}) {
        Logging in;
        in.setResolving(resolving);
        Value v = in.execute(
            parser.parseString("function f(o) { var t = 1; o.a = o.a + o.b * 2; o.b = o.b - 1; t "
                               "= t + o.a * o.b; o.a += 1; o.b++; return o.a - t; } f({a: 1, b: "
                               "2})"));
        EXPECT_EQ(dyn::Std::string(v), "0");
        EXPECT_EQ(in.log,
                  " set a set b get a get b set a get b set b get a get b get a set a get b "
                  "set b get a")
            << resolving;
        in.log.clear();
        v = in.execute(parser.parseString(
            "function mk() { var o = {n: 1}; o.m = function(x) { o.n = o.n + x; }; return o; } "
            "function f() { var o = mk(); o.m(2); o.m(3); return o.n; } f()"));
        EXPECT_EQ(dyn::Std::string(v), "6");
        EXPECT_EQ(in.log, " set n set m get n set n get n set n get n") << resolving;
    }
}

// A method that replaces itself while it runs finishes as itself in a direct run,
// called in place or walked.
TEST(Interp, MethodReplacedDuringItsCall) {
    for (bool resolving : {true, false}) {
        Harness h;
        h.interp.setResolving(resolving);
        EXPECT_EQ(h.run("function f() { var o = {}; o.m = function() { o.m = function() 2; return "
                        "1; }; return [o.m(), o.m()]; } f()"),
                  "[1,2]");
    }
}

// A host function kept only in a script object's field, whose call runs script code that
// drops the field, finishes on itself: it still reads what it holds (a method read as a
// value holds its array).
TEST(Interp, HostMethodDroppedDuringItsCall) {
    const Case cases[] = {
        {"function f() { var a = [3, 1, 2]; var o = {s: a.sort}; o.s(function(x, y) { o.s = null; "
         "return x - y; }); return a; } f()",
         "[1,2,3]", ""},
        {"function f() { var o = {each: twice()}; var n = 0; var k = o.each(function() { o.each = "
         "null; n++; }); return [n, k]; } f()",
         "[2,40]", ""},
    };
    for (auto& c : cases)
        for (int way = 0; way < 3; ++way) {
            Harness h;
            h.interp.setResolving(way == 0);
            h.interp.setVar(
                "twice", dyn::HostFunction::make("twice", 0, [](std::span<const Value>) {
                    return dyn::HostFunction::make(
                        "each", 1, [held = std::string(40, 'x')](std::span<const Value> a) {
                            for (int i = 0; i < 2; ++i) a[0].asFunction().call({});
                            return Value(static_cast<int32_t>(held.size()));
                        });
                }));
            EXPECT_EQ(way == 2 ? h.stepAll(c.text) : h.run(c.text), c.result) << c.text << way;
        }
}

// Functions made by an earlier program, whose tree nobody but they keeps, called from a
// later one through what their body then drops: they finish as themselves.
TEST(Interp, FunctionsOfAnEarlierProgramDroppedDuringTheirCall) {
    const std::pair<const char*, const char*> cases[] = {
        {"o = {m: function(n) { o.m = null; var k = function() return n * 2; return k() + 1; }};",
         "o.m(3)"},
        {"o = {m: function(n) { o = null; var k = function() return n * 2; return k() + 1; }};",
         "o.m(3)"},
        {"o = function(n) { o = null; var k = function() return n * 2; return k() + 1; };", "o(3)"},
        {"o = [function(n) { o[0] = null; var k = function() return n * 2; return k() + 1; }];",
         "o[0](3)"},
    };
    for (auto& c : cases)
        for (int way = 0; way < 3; ++way) {
            Harness h;
            h.interp.setResolving(way == 0);
            h.interp.setVar("o", Value());
            h.run(c.first);
            try {
                EXPECT_EQ(way == 2 ? h.stepAll(c.second) : h.run(c.second), "7") << c.second << way;
            } catch (const std::exception& e) {
                ADD_FAILURE() << c.second << way << ": " << e.what();
            }
        }
}

// A script function that fails when host code calls it leaves nothing pointing into it.
TEST(Interp, FailedHostCallsLeaveNothingBehind) {
    for (bool resolving : {true, false}) {
        Harness h;
        h.interp.setResolving(resolving);
        Value g = h.interp.execute(h.parser.parseString("function() 1"));
        {
            Value f = h.interp.execute(h.parser.parseString("function() { var n = null; n.x; }"));
            EXPECT_THROW(f.asFunction().call({}), Error);
        }
        EXPECT_EQ(dyn::Std::string(g.asFunction().call({})), "1");
    }
}

TEST(Interp, PreloadedFunctionsCanBeCalledEarlier) {
    Harness h;
    ExprPtr p = h.parser.parseString("g(); function g() { function inner() 1; log('g'); } return;");
    h.interp.preloadfunctions(p);
    EXPECT_TRUE(h.interp.hasVar("g"));
    EXPECT_FALSE(h.interp.hasVar("inner"));
    h.interp.execute(p);
    EXPECT_EQ(joined(h.log), "g");
}

TEST(Interp, BudgetStopsRunawayScripts) {
    Harness h;
    h.interp.setBudget(1000);
    try {
        h.run("while (true) 1;");
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "ETooDeep(script ran too long)");
    }
    EXPECT_EQ(h.run("var n = 0; for (i in 0...500) n++; n"), "500");
}

TEST(Interp, HostCallsIntoScriptFunctions) {
    Harness h;
    EXPECT_EQ(h.run("var a = [3, 1, 2]; a.sort(function(x, y) { var d = x - y; return d; }); a"),
              "[1,2,3]");
    Value f = h.interp.execute(h.parser.parseString("function(x) { log(x); return x + 1; }"));
    Value arg(41);
    EXPECT_EQ(dyn::Std::string(f.asFunction().call(std::span<const Value>(&arg, 1))), "42");
    EXPECT_EQ(joined(h.log), "41");
}

// Host globals written by x = x op y from the top level, from functions and from closures
// that do not capture them.
TEST(Interp, UpdatesOfHostGlobals) {
    const char* texts[][2] = {
        {"function f() { for (i in 0...3) g = g - i; return g; } for (i in 0...4) g = g + i; [f(), "
         "g]",
         "[8,8]"},
        {"function f() { g = g * 2; return g; } function mk() return function() { g = g + 1; "
         "return g; }; var c = mk(); [f(), c(), c(), g]",
         "[10,11,12,12]"},
        {"function f() { g -= 1; g *= 2; return g; } for (i in 0...3) g += i; [f(), g]",
         "[14,14]"}};
    for (auto& [text, result] : texts) {
        for (int way = 0; way < 3; ++way) {
            Harness h;
            h.interp.setResolving(way == 0);
            h.interp.setVar("g", Value(5));
            EXPECT_EQ(way == 2 ? h.stepAll(text) : h.run(text), result) << text << " " << way;
        }
    }
}

TEST(Interp, TopLevelVarsAreNotSeenByTopLevelFunctions) {
    Harness h;
    EXPECT_THROW(h.run("var x = 1; function f() return x; f()"), Error);
    h.interp.setVar("g", Value());
    EXPECT_EQ(h.run("g = 4; g"), "4");
}

} // namespace
} // namespace rmscript
