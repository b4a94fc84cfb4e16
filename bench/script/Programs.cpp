/*
 * Holds a constant table of small benchmark scripts and hands it out as a read-only view. An entry
 * is a name followed by the same computation written twice, first in a brace-style script language
 * and then in Lua, so the two texts of an entry have to change together. The script text ends in a
 * bare expression that is its result, while the Lua text needs an explicit return. Several entries
 * read the globals numbers and fighter without defining them, so the host has to provide both in
 * either language before running those. Nothing is run or checked here.
 */
#include "Programs.h"

namespace bench {

namespace {

// The first programs of each family were the suite's first programs; the variants say the
// same with another operand order, loop, operator or body shape.
const Program kPrograms[] = {
    // Recursion.
    {"fib", "function fib(n) { if (n < 2) return n; return fib(n - 1) + fib(n - 2); } fib(20)",
     "function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end return "
     "fib(20)"},
    {"fib_ternary", "function fib(n) return n < 2 ? n : fib(n - 2) + fib(n - 1); fib(20)",
     "function fib(n) if n < 2 then return n else return fib(n - 2) + fib(n - 1) end end "
     "return fib(20)"},
    {"fib_reversed",
     "function fib(n) { if (2 <= n) { var a = fib(n - 1); return a + fib(n - 2); } return n; } "
     "fib(20)",
     "function fib(n) if 2 <= n then local a = fib(n - 1) return a + fib(n - 2) end return n "
     "end return fib(20)"},

    // Arrays.
    {"array_sum", "var s = 0; for (x in numbers) s += x; s",
     "local s = 0 for _, x in ipairs(numbers) do s = s + x end return s"},
    {"array_sum_index",
     "var s = 0; var i = 0; while (i < numbers.length) { s = numbers[i] + s; i++; } s",
     "local s = 0 local i = 1 while i <= #numbers do s = numbers[i] + s i = i + 1 end return s"},
    {"array_sum_in_function",
     "function f(a) { var s = 0; for (i in 0...a.length) s = s + a[i]; return s; } f(numbers)",
     "function f(a) local s = 0 for i = 1, #a do s = s + a[i] end return s end return "
     "f(numbers)"},

    // Texts.
    {"string_build", "var s = ''; for (i in 0...200) s += 'x' + i; s.length",
     "local s = '' for i = 0, 199 do s = s .. 'x' .. i end return #s"},
    {"string_build_two", "var s = ''; for (i in 0...200) { s += 'x'; s += i; } s.length",
     "local s = '' for i = 0, 199 do s = s .. 'x' s = s .. i end return #s"},
    {"string_build_while",
     "function f() { var s = ''; var i = 0; while (i < 200) { s = s + 'x' + i; i += 1; } "
     "return s.length; } f()",
     "function f() local s = '' local i = 0 while i < 200 do s = s .. 'x' .. i i = i + 1 end "
     "return #s end return f()"},

    // Host fields.
    {"field_access", "var t = 0; for (i in 0...1000) t += fighter.hp + fighter.atk; t",
     "local t = 0 for i = 0, 999 do t = t + fighter.hp + fighter.atk end return t"},
    {"field_access_while",
     "var t = 0; var i = 0; while (i < 1000) { t = fighter.atk + fighter.hp + t; i += 1; } t",
     "local t = 0 local i = 0 while i < 1000 do t = fighter.atk + fighter.hp + t i = i + 1 end "
     "return t"},
    {"field_access_in_function",
     "function f(o) { var t = 0; for (i in 0...1000) { var h = o.hp; t = t + h * o.atk; } "
     "return t; } f(fighter)",
     "function f(o) local t = 0 for i = 0, 999 do local h = o.hp t = t + h * o.atk end return t "
     "end return f(fighter)"},

    // Script-object fields.
    {"object_fields",
     "function f() { var o = {hp: 30, atk: 4, def: 2}; var t = 0; for (i in 0...1000) { o.hp = "
     "o.hp - 1; t = t + o.atk * o.def; } return t + o.hp; } f()",
     "function f() local o = {hp = 30, atk = 4, def = 2} local t = 0 for i = 0, 999 do o.hp = "
     "o.hp - 1 t = t + o.atk * o.def end return t + o.hp end return f()"},
    {"object_fields_compound",
     "function f() { var o = {hp: 30, atk: 4, def: 2}; var t = 0; for (i in 0...1000) { o.hp -= "
     "1; t += o.def * o.atk; } return o.hp + t; } f()",
     "function f() local o = {hp = 30, atk = 4, def = 2} local t = 0 for i = 0, 999 do o.hp = "
     "o.hp - 1 t = t + o.def * o.atk end return o.hp + t end return f()"},
    {"object_fields_nested",
     "function f() { var o = {stats: {hp: 30, atk: 4, def: 2}}; var t = 0; var i = 0; while (i "
     "< 1000) { o.stats.hp = o.stats.hp - 1; t = o.stats.atk * o.stats.def + t; i++; } return "
     "t + o.stats.hp; } f()",
     "function f() local o = {stats = {hp = 30, atk = 4, def = 2}} local t = 0 local i = 0 "
     "while i < 1000 do o.stats.hp = o.stats.hp - 1 t = o.stats.atk * o.stats.def + t i = i + 1 "
     "end return t + o.stats.hp end return f()"},

    // Script-object methods.
    {"object_methods",
     "function make() { var o = {n: 0}; o.add = function(x) { o.n = o.n + x; }; return o; } "
     "function f() { var o = make(); for (i in 0...1000) o.add(2); return o.n; } f()",
     "function make() local o = {n = 0} o.add = function(x) o.n = o.n + x end return o end "
     "function f() local o = make() for i = 0, 999 do o.add(2) end return o.n end return f()"},
    {"object_methods_two_fields",
     "function make() { var o = {n: 0, calls: 0}; o.add = function(x) { o.n += x; o.calls++; }; "
     "return o; } function f() { var o = make(); for (i in 0...1000) o.add(2); return o.n + "
     "o.calls; } f()",
     "function make() local o = {n = 0, calls = 0} o.add = function(x) o.n = o.n + x o.calls = "
     "o.calls + 1 end return o end function f() local o = make() for i = 0, 999 do o.add(2) end "
     "return o.n + o.calls end return f()"},
    {"object_methods_return",
     "function make() { var o = {n: 0}; o.add = function(x) { o.n = x + o.n; return o.n; }; "
     "return o; } function f() { var o = make(); var t = 0; for (i in 0...1000) t = o.add(2); "
     "return t; } f()",
     "function make() local o = {n = 0} o.add = function(x) o.n = x + o.n return o.n end return "
     "o end function f() local o = make() local t = 0 for i = 0, 999 do t = o.add(2) end return "
     "t end return f()"},

    // Closures.
    {"closures",
     "function counter(step) { var c = 0; return function() { c = c + step; return c; }; } "
     "function f() { var a = counter(1); var b = counter(2); var t = 0; for (i in 0...1000) t = "
     "t + a() - b(); return t; } f()",
     "function counter(step) local c = 0 return function() c = c + step return c end end "
     "function f() local a = counter(1) local b = counter(2) local t = 0 for i = 0, 999 do t = t "
     "+ a() - b() end return t end return f()"},
    {"closures_while",
     "function counter(step) { var c = 0; return function() { c += step; return c; }; } "
     "function f() { var a = counter(1); var b = counter(2); var t = 0; var i = 0; while (i < "
     "1000) { t += a(); t -= b(); i++; } return t; } f()",
     "function counter(step) local c = 0 return function() c = c + step return c end end "
     "function f() local a = counter(1) local b = counter(2) local t = 0 local i = 0 while i < "
     "1000 do t = t + a() t = t - b() i = i + 1 end return t end return f()"},
    {"closures_object",
     "function counter(step) { var o = {c: 0}; return function() { o.c = step + o.c; return "
     "o.c; }; } function f() { var a = counter(1); var b = counter(2); var t = 0; for (i in "
     "0...1000) t = a() - b() + t; return t; } f()",
     "function counter(step) local o = {c = 0} return function() o.c = step + o.c return o.c "
     "end end function f() local a = counter(1) local b = counter(2) local t = 0 for i = 0, 999 "
     "do t = a() - b() + t end return t end return f()"},

    // Sums at the top level and in a function.
    {"top_sum", "var t = 0; for (i in 0...1000) t = t + i; t",
     "local t = 0 for i = 0, 999 do t = t + i end return t"},
    {"top_sum_reversed", "var t = 0; for (i in 0...1000) t = i + t; t",
     "local t = 0 for i = 0, 999 do t = i + t end return t"},
    {"top_sum_while", "var t = 0; var i = 0; while (i < 1000) { t += i; i++; } t",
     "local t = 0 local i = 0 while i < 1000 do t = t + i i = i + 1 end return t"},
    {"sum_in_function", "function f() { var t = 0; for (i in 0...1000) t = t + i; return t; } f()",
     "function f() local t = 0 for i = 0, 999 do t = t + i end return t end return f()"},
    {"sum_in_function_reversed",
     "function f() { var t = 0; for (i in 0...1000) { t = i + t; } return t; } f()",
     "function f() local t = 0 for i = 0, 999 do t = i + t end return t end return f()"},
    {"sum_in_function_while",
     "function f() { var t = 0; var i = 0; while (i < 1000) { t += i; i += 1; } return t; } f()",
     "function f() local t = 0 local i = 0 while i < 1000 do t = t + i i = i + 1 end return t "
     "end return f()"},

    // Remainders.
    {"top_level", "var t = 0; for (i in 0...1000) t = t + i % 7; t",
     "local t = 0 for i = 0, 999 do t = t + i % 7 end return t"},
    {"top_level_compound", "var t = 0; for (i in 0...1000) t += i % 7; t",
     "local t = 0 for i = 0, 999 do t = t + i % 7 end return t"},
    {"in_function", "function f() { var t = 0; for (i in 0...1000) t = t + i % 7; return t; } f()",
     "function f() local t = 0 for i = 0, 999 do t = t + i % 7 end return t end return f()"},
    {"in_function_reversed",
     "function f() { var t = 0; for (i in 0...1000) { var r = i % 7; t = r + t; } return t; } "
     "f()",
     "function f() local t = 0 for i = 0, 999 do local r = i % 7 t = r + t end return t end "
     "return f()"},

    // Host methods.
    {"host_methods", "var t = 0; for (i in 0...1000) t = t + fighter.hit(i); t",
     "local t = 0 for i = 0, 999 do t = t + fighter:hit(i) end return t"},
    {"host_methods_compound", "var t = 0; for (i in 0...1000) t += fighter.hit(i); t",
     "local t = 0 for i = 0, 999 do t = t + fighter:hit(i) end return t"},
    {"host_methods_in_function",
     "function f() { var t = 0; for (i in 0...1000) t = t + fighter.hit(i); return t; } f()",
     "function f() local t = 0 for i = 0, 999 do t = t + fighter:hit(i) end return t end return "
     "f()"},
    {"host_methods_local",
     "function f(o) { var t = 0; var i = 0; while (i < 1000) { t = o.hit(i) + t; i++; } return "
     "t; } f(fighter)",
     "function f(o) local t = 0 local i = 0 while i < 1000 do t = o:hit(i) + t i = i + 1 end "
     "return t end return f(fighter)"},

    // Game scripts: damage rules over records.
    {"damage_rules",
     R"(function damage(a, d) {
  var dmg = a.atk * 2 - d.def;
  if (a.crit > 0 && a.turn % 4 == 0) dmg = dmg * 2;
  if (dmg < 1) dmg = 1;
  if (d.shield > 0) { var s = d.shield < dmg ? d.shield : dmg; d.shield -= s; dmg -= s; }
  return dmg;
}
function fight() {
  var a = {atk: 6, crit: 1, turn: 0};
  var d = {def: 3, shield: 0, hp: 0};
  var total = 0;
  for (i in 0...500) {
    a.turn = i;
    if (i % 50 == 0) d.shield = 20;
    d.hp = 100;
    var h = damage(a, d);
    d.hp -= h;
    total += h;
  }
  return total;
}
fight())",
     R"(function damage(a, d)
  local dmg = a.atk * 2 - d.def
  if a.crit > 0 and a.turn % 4 == 0 then dmg = dmg * 2 end
  if dmg < 1 then dmg = 1 end
  if d.shield > 0 then local s = d.shield < dmg and d.shield or dmg d.shield = d.shield - s dmg = dmg - s end
  return dmg
end
function fight()
  local a = {atk = 6, crit = 1, turn = 0}
  local d = {def = 3, shield = 0, hp = 0}
  local total = 0
  for i = 0, 499 do
    a.turn = i
    if i % 50 == 0 then d.shield = 20 end
    d.hp = 100
    local h = damage(a, d)
    d.hp = d.hp - h
    total = total + h
  end
  return total
end
return fight())"},

    // A status list filtered each turn.
    {"status_filter",
     R"(function turns() {
  var list = [];
  var ticks = 0;
  for (turn in 0...100) {
    list.push({name: 'burn', left: 3 + turn % 5, power: 2});
    var kept = [];
    for (s in list) {
      s.left -= 1;
      ticks += s.power;
      if (s.left > 0) kept.push(s);
    }
    list = kept;
  }
  return ticks + list.length;
}
turns())",
     R"(function turns()
  local list = {}
  local ticks = 0
  for turn = 0, 99 do
    list[#list + 1] = {name = 'burn', left = 3 + turn % 5, power = 2}
    local kept = {}
    for _, s in ipairs(list) do
      s.left = s.left - 1
      ticks = ticks + s.power
      if s.left > 0 then kept[#kept + 1] = s end
    end
    list = kept
  end
  return ticks + #list
end
return turns())"},

    // Sorting records by a field (insertion sort).
    {"sort_records",
     R"(function sorted() {
  var seed = 7;
  var a = [];
  for (i in 0...150) {
    seed = (seed * 31 + 11) % 1009;
    a.push({score: seed, id: i});
  }
  for (i in 1...a.length) {
    var x = a[i];
    var j = i - 1;
    while (j >= 0 && a[j].score > x.score) {
      a[j + 1] = a[j];
      j--;
    }
    a[j + 1] = x;
  }
  return a[0].score + a[a.length - 1].score;
}
sorted())",
     R"(function sorted()
  local seed = 7
  local a = {}
  for i = 0, 149 do
    seed = (seed * 31 + 11) % 1009
    a[#a + 1] = {score = seed, id = i}
  end
  for i = 2, #a do
    local x = a[i]
    local j = i - 1
    while j >= 1 and a[j].score > x.score do
      a[j + 1] = a[j]
      j = j - 1
    end
    a[j + 1] = x
  end
  return a[1].score + a[#a].score
end
return sorted())"},

    // A numeric quicksort (recursion over an array).
    {"quicksort",
     R"(function qs(a, lo, hi) {
  if (lo >= hi) return;
  var p = a[(lo + hi) >> 1];
  var i = lo;
  var j = hi;
  while (i <= j) {
    while (a[i] < p) i++;
    while (a[j] > p) j--;
    if (i <= j) { var t = a[i]; a[i] = a[j]; a[j] = t; i++; j--; }
  }
  qs(a, lo, j);
  qs(a, i, hi);
}
function run() {
  var a = [];
  var seed = 3;
  for (i in 0...300) { seed = (seed * 17 + 5) % 997; a.push(seed); }
  qs(a, 0, a.length - 1);
  return a[0] + a[150] + a[299];
}
run())",
     R"(function qs(a, lo, hi)
  if lo >= hi then return end
  local p = a[(lo + hi) >> 1]
  local i = lo
  local j = hi
  while i <= j do
    while a[i] < p do i = i + 1 end
    while a[j] > p do j = j - 1 end
    if i <= j then local t = a[i] a[i] = a[j] a[j] = t i = i + 1 j = j - 1 end
  end
  qs(a, lo, j)
  qs(a, i, hi)
end
function run()
  local a = {}
  local seed = 3
  for i = 0, 299 do seed = (seed * 17 + 5) % 997 a[i] = seed end
  qs(a, 0, 299)
  return a[0] + a[150] + a[299]
end
return run())"},

    // A description text built from a record's fields.
    {"describe_text",
     R"(function describe(c) {
  var s = c.name + ': deal ' + c.dmg + ' damage';
  if (c.hits > 1) s += ' ' + c.hits + ' times';
  if (c.status != null) s += ', inflict ' + c.status;
  return s + '.';
}
function run() {
  var cards = [{name: 'Slash', dmg: 4, hits: 1, status: null},
               {name: 'Flurry', dmg: 1, hits: 3, status: null},
               {name: 'Ember', dmg: 2, hits: 1, status: 'burn'}];
  var n = 0;
  for (i in 0...100) n += describe(cards[i % 3]).length;
  return n;
}
run())",
     R"(function describe(c)
  local s = c.name .. ': deal ' .. c.dmg .. ' damage'
  if c.hits > 1 then s = s .. ' ' .. c.hits .. ' times' end
  if c.status ~= nil then s = s .. ', inflict ' .. c.status end
  return s .. '.'
end
function run()
  local cards = {{name = 'Slash', dmg = 4, hits = 1, status = nil},
                 {name = 'Flurry', dmg = 1, hits = 3, status = nil},
                 {name = 'Ember', dmg = 2, hits = 1, status = 'burn'}}
  local n = 0
  for i = 0, 99 do n = n + #describe(cards[i % 3 + 1]) end
  return n
end
return run())"},

    // A binary search tree of records.
    {"tree",
     R"(function insert(t, k) {
  if (t == null) return {key: k, left: null, right: null};
  if (k < t.key) t.left = insert(t.left, k); else t.right = insert(t.right, k);
  return t;
}
function total(t) {
  if (t == null) return 0;
  return t.key % 10 + total(t.left) + total(t.right);
}
function run() {
  var root = null;
  var seed = 1;
  for (i in 0...200) { seed = (seed * 13 + 7) % 1021; root = insert(root, seed); }
  return total(root);
}
run())",
     R"(function insert(t, k)
  if t == nil then return {key = k, left = nil, right = nil} end
  if k < t.key then t.left = insert(t.left, k) else t.right = insert(t.right, k) end
  return t
end
function total(t)
  if t == nil then return 0 end
  return t.key % 10 + total(t.left) + total(t.right)
end
function run()
  local root = nil
  local seed = 1
  for i = 0, 199 do seed = (seed * 13 + 7) % 1021 root = insert(root, seed) end
  return total(root)
end
return run())"},

    // Callbacks over an array.
    {"callbacks",
     R"(function each(a, f) { for (x in a) f(x); }
function run() {
  var sum = 0;
  var count = 0;
  var onValue = function(x) { sum += x * 3; if (x > 3) count++; };
  each(numbers, onValue);
  each(numbers, function(x) sum -= x);
  return sum + count;
}
run())",
     R"(function each(a, f) for _, x in ipairs(a) do f(x) end end
function run()
  local sum = 0
  local count = 0
  local onValue = function(x) sum = sum + x * 3 if x > 3 then count = count + 1 end end
  each(numbers, onValue)
  each(numbers, function(x) sum = sum - x end)
  return sum + count
end
return run())"},

    // Dice rolls with an LCG and remainders above the byte range.
    {"dice_lcg",
     R"(function rolls() {
  var seed = 12345;
  var sum = 0;
  var sixes = 0;
  for (i in 0...1000) {
    seed = (seed * 1103 + 12345) % 65536;
    var die = seed % 6 + 1;
    sum += die;
    if (die == 6) sixes++;
  }
  return sum * 10 + sixes;
}
rolls())",
     R"(function rolls()
  local seed = 12345
  local sum = 0
  local sixes = 0
  for i = 0, 999 do
    seed = (seed * 1103 + 12345) % 65536
    local die = seed % 6 + 1
    sum = sum + die
    if die == 6 then sixes = sixes + 1 end
  end
  return sum * 10 + sixes
end
return rolls())"},

    // A state machine with switch.
    {"state_machine",
     R"(function run() {
  var state = 0;
  var hp = 50;
  var log = 0;
  for (i in 0...1000) {
    switch (state) {
      case 0: hp -= 3; if (hp < 20) state = 1;
      case 1: hp += 5; state = hp > 40 ? 2 : 1;
      case 2: log += hp; state = i % 3 == 0 ? 0 : 3;
      default: state = 0;
    }
  }
  return log + hp;
}
run())",
     R"(function run()
  local state = 0
  local hp = 50
  local log = 0
  for i = 0, 999 do
    if state == 0 then hp = hp - 3 if hp < 20 then state = 1 end
    elseif state == 1 then hp = hp + 5 state = hp > 40 and 2 or 1
    elseif state == 2 then log = log + hp state = i % 3 == 0 and 0 or 3
    else state = 0 end
  end
  return log + hp
end
return run())"},

    // A command queue of records by kind name.
    {"command_queue",
     R"(function run() {
  var queue = [];
  var kinds = ['move', 'hit', 'heal', 'wait'];
  for (i in 0...400) queue.push({kind: kinds[i % 4], amount: i % 9});
  var x = 0;
  var hp = 100;
  var head = 0;
  while (head < queue.length) {
    var c = queue[head];
    head++;
    switch (c.kind) {
      case 'move': x += c.amount;
      case 'hit': hp -= c.amount;
      case 'heal': hp += c.amount >> 1;
    }
  }
  return x + hp;
}
run())",
     R"(function run()
  local queue = {}
  local kinds = {'move', 'hit', 'heal', 'wait'}
  for i = 0, 399 do queue[#queue + 1] = {kind = kinds[i % 4 + 1], amount = i % 9} end
  local x = 0
  local hp = 100
  local head = 1
  while head <= #queue do
    local c = queue[head]
    head = head + 1
    local k = c.kind
    if k == 'move' then x = x + c.amount
    elseif k == 'hit' then hp = hp - c.amount
    elseif k == 'heal' then hp = hp + (c.amount >> 1) end
  end
  return x + hp
end
return run())"},

    // A flood fill over a grid with an explicit stack.
    {"flood_fill",
     R"(function run() {
  var w = 24;
  var grid = [];
  for (i in 0...w * w) grid.push(i % 7 == 0 || i % 11 == 0 ? 1 : 0);
  var stack = [1];
  var filled = 0;
  while (stack.length > 0) {
    var p = stack.pop();
    if (grid[p] != 0) continue;
    grid[p] = 2;
    filled++;
    var x = p % w;
    if (x > 0) stack.push(p - 1);
    if (x < w - 1) stack.push(p + 1);
    if (p >= w) stack.push(p - w);
    if (p < w * w - w) stack.push(p + w);
  }
  return filled;
}
run())",
     R"(function run()
  local w = 24
  local grid = {}
  for i = 0, w * w - 1 do grid[i] = (i % 7 == 0 or i % 11 == 0) and 1 or 0 end
  local stack = {1}
  local filled = 0
  while #stack > 0 do
    local p = stack[#stack]
    stack[#stack] = nil
    if grid[p] == 0 then
      grid[p] = 2
      filled = filled + 1
      local x = p % w
      if x > 0 then stack[#stack + 1] = p - 1 end
      if x < w - 1 then stack[#stack + 1] = p + 1 end
      if p >= w then stack[#stack + 1] = p - w end
      if p < w * w - w then stack[#stack + 1] = p + w end
    end
  end
  return filled
end
return run())"},

    // A checksum over a text's character codes.
    {"text_checksum",
     R"(function run() {
  var s = 'The quick brown fox jumps over the lazy dog; ';
  var a = 1;
  var b = 0;
  for (r in 0...10)
    for (i in 0...s.length) { a = (a + s.charCodeAt(i)) % 65521; b = (b + a) % 65521; }
  return b * 65536 + a;
}
run())",
     R"(function run()
  local s = 'The quick brown fox jumps over the lazy dog; '
  local a = 1
  local b = 0
  for r = 0, 9 do
    for i = 1, #s do a = (a + string.byte(s, i)) % 65521 b = (b + a) % 65521 end
  end
  return b * 65536 + a
end
return run())"},

    // Primes by a sieve.
    {"sieve",
     R"(function run() {
  var n = 2000;
  var composite = [];
  for (i in 0...n) composite.push(false);
  var count = 0;
  for (i in 2...n) {
    if (composite[i]) continue;
    count++;
    var j = i * i;
    while (j < n) { composite[j] = true; j += i; }
  }
  return count;
}
run())",
     R"(function run()
  local n = 2000
  local composite = {}
  for i = 0, n - 1 do composite[i] = false end
  local count = 0
  for i = 2, n - 1 do
    if not composite[i] then
      count = count + 1
      local j = i * i
      while j < n do composite[j] = true j = j + i end
    end
  end
  return count
end
return run())"},

    // Greatest common divisors by recursion with remainders.
    {"gcd",
     R"(function gcd(a, b) return b == 0 ? a : gcd(b, a % b);
function run() {
  var t = 0;
  for (i in 1...40) for (j in 1...40) t += gcd(i * 7, j * 5);
  return t;
}
run())",
     R"(function gcd(a, b) if b == 0 then return a else return gcd(b, a % b) end end
function run()
  local t = 0
  for i = 1, 39 do for j = 1, 39 do t = t + gcd(i * 7, j * 5) end end
  return t
end
return run())"},

    // A small grid of arrays multiplied.
    {"matrix",
     R"(function make(n, k) {
  var m = [];
  for (i in 0...n) { var row = []; for (j in 0...n) row.push((i + j * k) % 5); m.push(row); }
  return m;
}
function run() {
  var n = 12;
  var a = make(n, 1);
  var b = make(n, 2);
  var t = 0;
  for (i in 0...n) for (j in 0...n) {
    var s = 0;
    for (k in 0...n) s += a[i][k] * b[k][j];
    t += s;
  }
  return t;
}
run())",
     R"(function make(n, k)
  local m = {}
  for i = 0, n - 1 do local row = {} for j = 0, n - 1 do row[j] = (i + j * k) % 5 end m[i] = row end
  return m
end
function run()
  local n = 12
  local a = make(n, 1)
  local b = make(n, 2)
  local t = 0
  for i = 0, n - 1 do for j = 0, n - 1 do
    local s = 0
    for k = 0, n - 1 do s = s + a[i][k] * b[k][j] end
    t = t + s
  end end
  return t
end
return run())"},

    // Host calls inside game rules.
    {"host_rules",
     R"(function run(f) {
  var total = 0;
  for (i in 0...300) {
    var h = f.hit(i);
    if (h > f.atk + 1 || i % 10 == 0) total += h * 2; else total += f.hp - h;
  }
  return total;
}
run(fighter))",
     R"(function run(f)
  local total = 0
  for i = 0, 299 do
    local h = f:hit(i)
    if h > f.atk + 1 or i % 10 == 0 then total = total + h * 2 else total = total + f.hp - h end
  end
  return total
end
return run(fighter))"},
};

} // namespace

// The array converts to a span that takes its length from the initialiser, so a new entry needs no
// count updated, and callers see entries in table order. The array has static storage, so the view
// stays valid after the call and owns nothing; the unnamed namespace makes this function the way
// in from other files. When editing a pair, mind the loop bounds: the script range 0...1000 stops
// before 1000 and Lua's 0, 999 includes 999, so both forms of top_sum add 0 to 999 and give
// 499500.
std::span<const Program> programs() { return kPrograms; }

} // namespace bench
