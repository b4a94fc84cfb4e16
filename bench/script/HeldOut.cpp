#include "HeldOut.h"

namespace bench {

namespace {

// Programs written the way game scripts are, after the fact and without looking at which
// shapes the interpreter answers quickly: they measure what an unseen script gets.
const Program kHeldOut[] = {
    // Items under a weight limit, best value first found by a scan.
    {"held_inventory",
     R"(function pack() {
  var items = [];
  var seed = 5;
  for (i in 0...120) {
    seed = (seed * 21 + 17) % 251;
    items.push({weight: seed % 13 + 1, value: seed % 29, used: false});
  }
  var room = 200;
  var total = 0;
  var picks = 0;
  while (room > 0) {
    var best = -1;
    var k = 0;
    while (k < items.length) {
      var it = items[k];
      if (!it.used && it.weight <= room && (best < 0 || it.value > items[best].value)) best = k;
      k++;
    }
    if (best < 0) break;
    items[best].used = true;
    room -= items[best].weight;
    total += items[best].value;
    picks++;
  }
  return total * 1000 + picks;
}
pack())",
     R"(function pack()
  local items = {}
  local seed = 5
  for i = 0, 119 do
    seed = (seed * 21 + 17) % 251
    items[#items + 1] = {weight = seed % 13 + 1, value = seed % 29, used = false}
  end
  local room = 200
  local total = 0
  local picks = 0
  while room > 0 do
    local best = -1
    local k = 1
    while k <= #items do
      local it = items[k]
      if not it.used and it.weight <= room and (best < 0 or it.value > items[best].value) then best = k end
      k = k + 1
    end
    if best < 0 then break end
    items[best].used = true
    room = room - items[best].weight
    total = total + items[best].value
    picks = picks + 1
  end
  return total * 1000 + picks
end
return pack())"},

    // Statuses ticking down each turn, the expired ones dropped.
    {"held_status_ticks",
     R"(function tick(list, fighter) {
  var kept = [];
  for (s in list) {
    if (s.kind == 'poison') fighter.hp -= s.power;
    else if (s.kind == 'regen') fighter.hp += s.power;
    s.turns -= 1;
    if (s.turns > 0) kept.push(s);
  }
  return kept;
}
function run() {
  var f = {hp: 250};
  var total = 0;
  for (round in 0...30) {
    var list = [];
    for (i in 0...12)
      list.push({kind: i % 3 == 0 ? 'poison' : (i % 3 == 1 ? 'regen' : 'shield'), power: i % 4 + 1, turns: i % 5 + 1});
    while (list.length > 0) list = tick(list, f);
    total += f.hp;
  }
  return total;
}
run())",
     R"(function tick(list, fighter)
  local kept = {}
  for _, s in ipairs(list) do
    if s.kind == 'poison' then fighter.hp = fighter.hp - s.power
    elseif s.kind == 'regen' then fighter.hp = fighter.hp + s.power end
    s.turns = s.turns - 1
    if s.turns > 0 then kept[#kept + 1] = s end
  end
  return kept
end
function run()
  local f = {hp = 250}
  local total = 0
  for round = 0, 29 do
    local list = {}
    for i = 0, 11 do
      local kind
      if i % 3 == 0 then kind = 'poison' elseif i % 3 == 1 then kind = 'regen' else kind = 'shield' end
      list[#list + 1] = {kind = kind, power = i % 4 + 1, turns = i % 5 + 1}
    end
    while #list > 0 do list = tick(list, f) end
    total = total + f.hp
  end
  return total
end
return run())"},

    // A bubble sort with a flag, then a checksum of the order.
    {"held_bubble_sort",
     R"(function run() {
  var a = [];
  var seed = 9;
  for (i in 0...90) { seed = (seed * 37 + 3) % 211; a.push(seed); }
  var swapped = true;
  var n = a.length;
  while (swapped) {
    swapped = false;
    for (i in 1...n) {
      if (a[i - 1] > a[i]) {
        var t = a[i - 1];
        a[i - 1] = a[i];
        a[i] = t;
        swapped = true;
      }
    }
    n--;
  }
  var check = 0;
  for (i in 0...a.length) check = (check * 7 + a[i]) % 10007;
  return check;
}
run())",
     R"(function run()
  local a = {}
  local seed = 9
  for i = 0, 89 do seed = (seed * 37 + 3) % 211 a[i] = seed end
  local swapped = true
  local n = 90
  while swapped do
    swapped = false
    for i = 1, n - 1 do
      if a[i - 1] > a[i] then
        local t = a[i - 1]
        a[i - 1] = a[i]
        a[i] = t
        swapped = true
      end
    end
    n = n - 1
  end
  local check = 0
  for i = 0, 89 do check = (check * 7 + a[i]) % 10007 end
  return check
end
return run())"},

    // Letters of a text counted by kind through a switch on their codes.
    {"held_letter_kinds",
     R"(function run() {
  var s = 'Ziza strikes twice, then the bear roars and the witch casts a spell. ';
  var vowels = 0;
  var spaces = 0;
  var marks = 0;
  var other = 0;
  for (r in 0...8) {
    var i = 0;
    while (i < s.length) {
      switch (s.charCodeAt(i)) {
        case 97, 101, 105, 111, 117: vowels++;
        case 32: spaces++;
        case 44, 46: marks++;
        default: other++;
      }
      i++;
    }
  }
  return vowels * 1000000 + spaces * 10000 + marks * 1000 + other;
}
run())",
     R"(function run()
  local s = 'Ziza strikes twice, then the bear roars and the witch casts a spell. '
  local vowels = 0
  local spaces = 0
  local marks = 0
  local other = 0
  for r = 0, 7 do
    local i = 1
    while i <= #s do
      local c = string.byte(s, i)
      if c == 97 or c == 101 or c == 105 or c == 111 or c == 117 then vowels = vowels + 1
      elseif c == 32 then spaces = spaces + 1
      elseif c == 44 or c == 46 then marks = marks + 1
      else other = other + 1 end
      i = i + 1
    end
  end
  return vowels * 1000000 + spaces * 10000 + marks * 1000 + other
end
return run())"},

    // Paths across a grid with walls, counted row by row.
    {"held_grid_paths",
     R"(function run() {
  var w = 24;
  var h = 18;
  var ways = [];
  for (k in 0...w * h) ways.push(0);
  ways[0] = 1;
  for (y in 0...h) {
    for (x in 0...w) {
      var at = y * w + x;
      if ((x * 7 + y * 3) % 11 == 5) { ways[at] = 0; continue; }
      var n = ways[at];
      if (x > 0) n += ways[at - 1];
      if (y > 0) n += ways[at - w];
      ways[at] = n % 100003;
    }
  }
  return ways[w * h - 1];
}
run())",
     R"(function run()
  local w = 24
  local h = 18
  local ways = {}
  for k = 0, w * h - 1 do ways[k] = 0 end
  ways[0] = 1
  for y = 0, h - 1 do
    for x = 0, w - 1 do
      local at = y * w + x
      if (x * 7 + y * 3) % 11 == 5 then ways[at] = 0
      else
        local n = ways[at]
        if x > 0 then n = n + ways[at - 1] end
        if y > 0 then n = n + ways[at - w] end
        ways[at] = n % 100003
      end
    end
  end
  return ways[w * h - 1]
end
return run())"},

    // Duels of two records until one falls, critical hits on a turn count.
    {"held_duel",
     R"(function hit(from, to, turn) {
  var dmg = from.atk - to.def;
  if (dmg < 1) dmg = 1;
  if (turn % 5 == 4) dmg = dmg * 2;
  to.hp = to.hp - dmg;
  return dmg;
}
function duel(seed) {
  var a = {hp: 120 + seed % 40, atk: 9 + seed % 5, def: 3};
  var b = {hp: 150 - seed % 30, atk: 8 + seed % 7, def: 2 + seed % 3};
  var turn = 0;
  var dealt = 0;
  while (a.hp > 0 && b.hp > 0) {
    if (turn % 2 == 0) dealt += hit(a, b, turn); else dealt += hit(b, a, turn);
    turn++;
  }
  return a.hp > 0 ? dealt + turn : dealt - turn;
}
function run() {
  var t = 0;
  for (s in 0...40) t += duel(s * 11);
  return t;
}
run())",
     R"(function hit(from, to, turn)
  local dmg = from.atk - to.def
  if dmg < 1 then dmg = 1 end
  if turn % 5 == 4 then dmg = dmg * 2 end
  to.hp = to.hp - dmg
  return dmg
end
function duel(seed)
  local a = {hp = 120 + seed % 40, atk = 9 + seed % 5, def = 3}
  local b = {hp = 150 - seed % 30, atk = 8 + seed % 7, def = 2 + seed % 3}
  local turn = 0
  local dealt = 0
  while a.hp > 0 and b.hp > 0 do
    if turn % 2 == 0 then dealt = dealt + hit(a, b, turn) else dealt = dealt + hit(b, a, turn) end
    turn = turn + 1
  end
  if a.hp > 0 then return dealt + turn else return dealt - turn end
end
function run()
  local t = 0
  for s = 0, 39 do t = t + duel(s * 11) end
  return t
end
return run())"},

    // Steps of the 3n + 1 walk, numbers well past the byte range.
    {"held_collatz",
     R"(function steps(n) {
  var k = 0;
  while (n != 1) {
    n = n % 2 == 0 ? n / 2 : 3 * n + 1;
    k++;
  }
  return k;
}
function run() {
  var best = 0;
  var at = 0;
  for (i in 1...300) {
    var s = steps(i);
    if (s > best) { best = s; at = i; }
  }
  return best * 1000 + at;
}
run())",
     R"(function steps(n)
  local k = 0
  while n ~= 1 do
    if n % 2 == 0 then n = n // 2 else n = 3 * n + 1 end
    k = k + 1
  end
  return k
end
function run()
  local best = 0
  local at = 0
  for i = 1, 299 do
    local s = steps(i)
    if s > best then best = s at = i end
  end
  return best * 1000 + at
end
return run())"},

    // A breadth-first walk over rooms linked by computed doors.
    {"held_room_walk",
     R"(function run() {
  var n = 150;
  var doors = [];
  for (i in 0...n) doors.push([(i * 7 + 1) % n, (i * 11 + 3) % n, (i + 1) % n]);
  var dist = [];
  for (i in 0...n) dist.push(-1);
  var queue = [0];
  dist[0] = 0;
  var head = 0;
  var far = 0;
  while (head < queue.length) {
    var room = queue[head];
    head++;
    for (next in doors[room]) {
      if (dist[next] < 0) {
        dist[next] = dist[room] + 1;
        if (dist[next] > far) far = dist[next];
        queue.push(next);
      }
    }
  }
  var sum = 0;
  for (d in dist) sum += d;
  return sum * 100 + far;
}
run())",
     R"(function run()
  local n = 150
  local doors = {}
  for i = 0, n - 1 do doors[i] = {(i * 7 + 1) % n, (i * 11 + 3) % n, (i + 1) % n} end
  local dist = {}
  for i = 0, n - 1 do dist[i] = -1 end
  local queue = {0}
  dist[0] = 0
  local head = 1
  local far = 0
  while head <= #queue do
    local room = queue[head]
    head = head + 1
    for _, nxt in ipairs(doors[room]) do
      if dist[nxt] < 0 then
        dist[nxt] = dist[room] + 1
        if dist[nxt] > far then far = dist[nxt] end
        queue[#queue + 1] = nxt
      end
    end
  end
  local sum = 0
  for i = 0, n - 1 do sum = sum + dist[i] end
  return sum * 100 + far
end
return run())"},

    // A log line built from parts, its length summed.
    {"held_log_lines",
     R"(function line(who, what, amount) {
  var s = who + ' ' + what;
  if (amount > 0) s = s + ' for ' + amount;
  else s = s + ' and misses';
  return s + '!';
}
function run() {
  var names = ['Warrior', 'Witch', 'Jester', 'Robot'];
  var acts = ['hits', 'burns', 'freezes'];
  var total = 0;
  for (i in 0...300) total += line(names[i % 4], acts[i % 3], i % 7 - 1).length;
  return total;
}
run())",
     R"(function line(who, what, amount)
  local s = who .. ' ' .. what
  if amount > 0 then s = s .. ' for ' .. amount
  else s = s .. ' and misses' end
  return s .. '!'
end
function run()
  local names = {'Warrior', 'Witch', 'Jester', 'Robot'}
  local acts = {'hits', 'burns', 'freezes'}
  local total = 0
  for i = 0, 299 do total = total + #line(names[i % 4 + 1], acts[i % 3 + 1], i % 7 - 1) end
  return total
end
return run())"},

    // Filtering, mapping and folding records through callbacks.
    {"held_pipeline",
     R"(function filter(a, keep) {
  var out = [];
  for (x in a) if (keep(x)) out.push(x);
  return out;
}
function fold(a, start, f) {
  var acc = start;
  for (x in a) acc = f(acc, x);
  return acc;
}
function run() {
  var cards = [];
  for (i in 0...200) cards.push({cost: i % 6, dmg: i % 9 + 1});
  var t = 0;
  for (r in 0...5) {
    var cheap = filter(cards, function(c) return c.cost <= r);
    t += fold(cheap, 0, function(acc, c) return acc + c.dmg * 2 - c.cost);
  }
  return t;
}
run())",
     R"(function filter(a, keep)
  local out = {}
  for _, x in ipairs(a) do if keep(x) then out[#out + 1] = x end end
  return out
end
function fold(a, start, f)
  local acc = start
  for _, x in ipairs(a) do acc = f(acc, x) end
  return acc
end
function run()
  local cards = {}
  for i = 0, 199 do cards[#cards + 1] = {cost = i % 6, dmg = i % 9 + 1} end
  local t = 0
  for r = 0, 4 do
    local cheap = filter(cards, function(c) return c.cost <= r end)
    t = t + fold(cheap, 0, function(acc, c) return acc + c.dmg * 2 - c.cost end)
  end
  return t
end
return run())"},

    // A deck shuffled by swaps drawn from an LCG, then dealt into hands.
    {"held_shuffle",
     R"(function run() {
  var deck = [];
  for (i in 0...52) deck.push(i);
  var seed = 42;
  var score = 0;
  for (round in 0...20) {
    var i = deck.length - 1;
    while (i > 0) {
      seed = (seed * 75 + 74) % 65537;
      var j = seed % (i + 1);
      var t = deck[i];
      deck[i] = deck[j];
      deck[j] = t;
      i--;
    }
    for (h in 0...4) score += deck[h * 13] % 13;
  }
  return score;
}
run())",
     R"(function run()
  local deck = {}
  for i = 0, 51 do deck[i] = i end
  local seed = 42
  local score = 0
  for round = 0, 19 do
    local i = 51
    while i > 0 do
      seed = (seed * 75 + 74) % 65537
      local j = seed % (i + 1)
      local t = deck[i]
      deck[i] = deck[j]
      deck[j] = t
      i = i - 1
    end
    for h = 0, 3 do score = score + deck[h * 13] % 13 end
  end
  return score
end
return run())"},
};

} // namespace

std::span<const Program> heldOut() { return kHeldOut; }

} // namespace bench
