/*
 * Holds a table of small game-like programs, each as a name, a script source and a Lua source
 * doing the same task. A program computes its own input, mostly from a fixed seed, and ends in one
 * number that depends on the work done, so the two languages can be compared by result as well as
 * by time. The script gives that number as its last expression, the Lua twin by return. A change
 * to one source needs the matching change in the other. Programs calling map() need the host
 * binding of that name.
 */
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

    // The second held-out set, written before any of its shapes was looked at.
    // An AI's move over a board: every empty cell scored by the runs it extends.
    {"held_board_score",
     R"(function run() {
  var w = 9;
  var board = [];
  for (i in 0...w * w) board.push(0);
  var dxs = [-1, 0, 1, -1, 1, -1, 0, 1];
  var dys = [-1, -1, -1, 0, 0, 1, 1, 1];
  var total = 0;
  var me = 1;
  for (turn in 0...24) {
    var best = -1;
    var bestScore = -1;
    for (y in 0...w) for (x in 0...w) {
      if (board[y * w + x] != 0) continue;
      var s = (x * 7 + y * 3 + turn) % 5;
      for (d in 0...8) {
        var nx = x + dxs[d];
        var ny = y + dys[d];
        var run = 0;
        while (nx >= 0 && nx < w && ny >= 0 && ny < w && board[ny * w + nx] == me) {
          run++;
          nx += dxs[d];
          ny += dys[d];
        }
        s += run * run * 4;
        if (nx >= 0 && nx < w && ny >= 0 && ny < w && board[ny * w + nx] == 3 - me) s += 1;
      }
      if (s > bestScore) {
        bestScore = s;
        best = y * w + x;
      }
    }
    board[best] = me;
    total += bestScore * (turn + 1) + best;
    me = 3 - me;
  }
  return total;
}
run())",
     R"(function run()
  local w = 9
  local board = {}
  for i = 0, w * w - 1 do board[i] = 0 end
  local dxs = {-1, 0, 1, -1, 1, -1, 0, 1}
  local dys = {-1, -1, -1, 0, 0, 1, 1, 1}
  local total = 0
  local me = 1
  for turn = 0, 23 do
    local best = -1
    local bestScore = -1
    for y = 0, w - 1 do for x = 0, w - 1 do
      if board[y * w + x] == 0 then
        local s = (x * 7 + y * 3 + turn) % 5
        for d = 1, 8 do
          local nx = x + dxs[d]
          local ny = y + dys[d]
          local run = 0
          while nx >= 0 and nx < w and ny >= 0 and ny < w and board[ny * w + nx] == me do
            run = run + 1
            nx = nx + dxs[d]
            ny = ny + dys[d]
          end
          s = s + run * run * 4
          if nx >= 0 and nx < w and ny >= 0 and ny < w and board[ny * w + nx] == 3 - me then s = s + 1 end
        end
        if s > bestScore then
          bestScore = s
          best = y * w + x
        end
      end
    end end
    board[best] = me
    total = total + bestScore * (turn + 1) + best
    me = 3 - me
  end
  return total
end
return run())"},

    // Breadth-first distances over a walled grid from a few starts.
    {"held_bfs_path",
     R"(function run() {
  var w = 20;
  var cells = w * w;
  var wall = [];
  var seed = 11;
  for (i in 0...cells) {
    seed = (seed * 109 + 89) % 1024;
    wall.push(seed % 5 == 0 ? 1 : 0);
  }
  var total = 0;
  for (start in 0...4) {
    var from = start * 5;
    wall[from] = 0;
    var dist = [];
    for (i in 0...cells) dist.push(-1);
    var queue = [from];
    var head = 0;
    dist[from] = 0;
    while (head < queue.length) {
      var p = queue[head];
      head++;
      var x = p % w;
      var d = dist[p] + 1;
      if (x > 0 && wall[p - 1] == 0 && dist[p - 1] < 0) { dist[p - 1] = d; queue.push(p - 1); }
      if (x < w - 1 && wall[p + 1] == 0 && dist[p + 1] < 0) { dist[p + 1] = d; queue.push(p + 1); }
      if (p >= w && wall[p - w] == 0 && dist[p - w] < 0) { dist[p - w] = d; queue.push(p - w); }
      if (p < cells - w && wall[p + w] == 0 && dist[p + w] < 0) { dist[p + w] = d; queue.push(p + w); }
    }
    for (i in 0...cells) if (dist[i] > 0) total += dist[i];
    total += queue.length * 1000;
  }
  return total;
}
run())",
     R"(function run()
  local w = 20
  local cells = w * w
  local wall = {}
  local seed = 11
  for i = 0, cells - 1 do
    seed = (seed * 109 + 89) % 1024
    wall[i] = seed % 5 == 0 and 1 or 0
  end
  local total = 0
  for start = 0, 3 do
    local from = start * 5
    wall[from] = 0
    local dist = {}
    for i = 0, cells - 1 do dist[i] = -1 end
    local queue = {from}
    local head = 1
    dist[from] = 0
    while head <= #queue do
      local p = queue[head]
      head = head + 1
      local x = p % w
      local d = dist[p] + 1
      if x > 0 and wall[p - 1] == 0 and dist[p - 1] < 0 then dist[p - 1] = d queue[#queue + 1] = p - 1 end
      if x < w - 1 and wall[p + 1] == 0 and dist[p + 1] < 0 then dist[p + 1] = d queue[#queue + 1] = p + 1 end
      if p >= w and wall[p - w] == 0 and dist[p - w] < 0 then dist[p - w] = d queue[#queue + 1] = p - w end
      if p < cells - w and wall[p + w] == 0 and dist[p + w] < 0 then dist[p + w] = d queue[#queue + 1] = p + w end
    end
    for i = 0, cells - 1 do if dist[i] > 0 then total = total + dist[i] end end
    total = total + #queue * 1000
  end
  return total
end
return run())"},

    // Cheapest paths over a grid of step costs, a binary heap of records.
    {"held_heap_paths",
     R"(function heapPush(h, item) {
  h.push(item);
  var i = h.length - 1;
  while (i > 0) {
    var parent = (i - 1) >> 1;
    if (h[parent].cost <= item.cost) break;
    h[i] = h[parent];
    i = parent;
  }
  h[i] = item;
}
function heapPop(h) {
  var top = h[0];
  var last = h.pop();
  var n = h.length;
  if (n > 0) {
    var i = 0;
    while (true) {
      var l = i * 2 + 1;
      if (l >= n) break;
      var r = l + 1;
      var c = r < n && h[r].cost < h[l].cost ? r : l;
      if (h[c].cost >= last.cost) break;
      h[i] = h[c];
      i = c;
    }
    h[i] = last;
  }
  return top;
}
function run() {
  var w = 12;
  var cost = [];
  var best = [];
  var seed = 3;
  for (i in 0...w * w) {
    seed = (seed * 53 + 29) % 499;
    cost.push(seed % 9 + 1);
    best.push(1000000);
  }
  var heap = [];
  best[0] = 0;
  heapPush(heap, {cost: 0, at: 0});
  var pops = 0;
  while (heap.length > 0) {
    var e = heapPop(heap);
    pops++;
    if (e.cost > best[e.at]) continue;
    var at = e.at;
    var x = at % w;
    for (k in 0...4) {
      var to = -1;
      if (k == 0 && x > 0) to = at - 1;
      else if (k == 1 && x < w - 1) to = at + 1;
      else if (k == 2 && at >= w) to = at - w;
      else if (k == 3 && at < w * w - w) to = at + w;
      if (to < 0) continue;
      var c = e.cost + cost[to];
      if (c < best[to]) {
        best[to] = c;
        heapPush(heap, {cost: c, at: to});
      }
    }
  }
  return best[w * w - 1] * 10000 + pops;
}
run())",
     R"(function heapPush(h, item)
  local i = #h + 1
  h[i] = item
  while i > 1 do
    local parent = i >> 1
    if h[parent].cost <= item.cost then break end
    h[i] = h[parent]
    i = parent
  end
  h[i] = item
end
function heapPop(h)
  local top = h[1]
  local n = #h
  local last = h[n]
  h[n] = nil
  n = n - 1
  if n > 0 then
    local i = 1
    while true do
      local l = i * 2
      if l > n then break end
      local r = l + 1
      local c = (r <= n and h[r].cost < h[l].cost) and r or l
      if h[c].cost >= last.cost then break end
      h[i] = h[c]
      i = c
    end
    h[i] = last
  end
  return top
end
function run()
  local w = 12
  local cost = {}
  local best = {}
  local seed = 3
  for i = 0, w * w - 1 do
    seed = (seed * 53 + 29) % 499
    cost[i] = seed % 9 + 1
    best[i] = 1000000
  end
  local heap = {}
  best[0] = 0
  heapPush(heap, {cost = 0, at = 0})
  local pops = 0
  while #heap > 0 do
    local e = heapPop(heap)
    pops = pops + 1
    if e.cost <= best[e.at] then
      local at = e.at
      local x = at % w
      for k = 0, 3 do
        local to = -1
        if k == 0 and x > 0 then to = at - 1
        elseif k == 1 and x < w - 1 then to = at + 1
        elseif k == 2 and at >= w then to = at - w
        elseif k == 3 and at < w * w - w then to = at + w end
        if to >= 0 then
          local c = e.cost + cost[to]
          if c < best[to] then
            best[to] = c
            heapPush(heap, {cost = c, at = to})
          end
        end
      end
    end
  end
  return best[w * w - 1] * 10000 + pops
end
return run())"},

    // Loot sorted twice by a merge sort, each order given as a function.
    {"held_loot_sort",
     R"(function sortRange(a, tmp, lo, hi, before) {
  if (hi - lo < 2) return;
  var mid = (lo + hi) >> 1;
  sortRange(a, tmp, lo, mid, before);
  sortRange(a, tmp, mid, hi, before);
  var i = lo;
  var j = mid;
  var k = lo;
  while (i < mid && j < hi) {
    if (before(a[j], a[i])) {
      tmp[k] = a[j];
      j++;
    } else {
      tmp[k] = a[i];
      i++;
    }
    k++;
  }
  while (i < mid) { tmp[k] = a[i]; i++; k++; }
  while (j < hi) { tmp[k] = a[j]; j++; k++; }
  for (m in lo...hi) a[m] = tmp[m];
}
function run() {
  var names = ['sword', 'shield', 'potion', 'ring', 'amulet', 'boots', 'helm', 'scroll'];
  var items = [];
  var tmp = [];
  var seed = 17;
  for (i in 0...160) {
    seed = (seed * 37 + 23) % 797;
    items.push({name: names[seed % 8], value: seed % 50, weight: seed % 7 + 1, id: i});
    tmp.push(null);
  }
  var byValue = function(x, y) return x.value > y.value || (x.value == y.value && x.weight < y.weight);
  var byName = function(x, y) return x.name < y.name || (x.name == y.name && x.id < y.id);
  var check = 0;
  sortRange(items, tmp, 0, items.length, byValue);
  for (i in 0...items.length) check = (check * 31 + items[i].id) % 100003;
  sortRange(items, tmp, 0, items.length, byName);
  for (i in 0...items.length) check = (check * 31 + items[i].id) % 100003;
  return check;
}
run())",
     R"(function sortRange(a, tmp, lo, hi, before)
  if hi - lo < 2 then return end
  local mid = (lo + hi) >> 1
  sortRange(a, tmp, lo, mid, before)
  sortRange(a, tmp, mid, hi, before)
  local i = lo
  local j = mid
  local k = lo
  while i < mid and j < hi do
    if before(a[j], a[i]) then
      tmp[k] = a[j]
      j = j + 1
    else
      tmp[k] = a[i]
      i = i + 1
    end
    k = k + 1
  end
  while i < mid do tmp[k] = a[i] i = i + 1 k = k + 1 end
  while j < hi do tmp[k] = a[j] j = j + 1 k = k + 1 end
  for m = lo, hi - 1 do a[m] = tmp[m] end
end
function run()
  local names = {'sword', 'shield', 'potion', 'ring', 'amulet', 'boots', 'helm', 'scroll'}
  local items = {}
  local tmp = {}
  local seed = 17
  for i = 0, 159 do
    seed = (seed * 37 + 23) % 797
    items[i] = {name = names[seed % 8 + 1], value = seed % 50, weight = seed % 7 + 1, id = i}
    tmp[i] = false
  end
  local byValue = function(x, y) return x.value > y.value or (x.value == y.value and x.weight < y.weight) end
  local byName = function(x, y) return x.name < y.name or (x.name == y.name and x.id < y.id) end
  local check = 0
  sortRange(items, tmp, 0, 160, byValue)
  for i = 0, 159 do check = (check * 31 + items[i].id) % 100003 end
  sortRange(items, tmp, 0, 160, byName)
  for i = 0, 159 do check = (check * 31 + items[i].id) % 100003 end
  return check
end
return run())"},

    // A shop's price list: names padded with dots to a width, prices in gold and silver.
    {"held_shop_text",
     R"(function price(n) {
  var silver = n % 100;
  var gold = 0;
  while (n >= 100) {
    n -= 100;
    gold++;
  }
  return gold + 'g ' + (silver < 10 ? '0' + silver : '' + silver) + 's';
}
function line(name, n) {
  var right = ' ' + price(n);
  var s = name + ' ';
  while (s.length + right.length < 28) s += '.';
  return s + right;
}
function run() {
  var names = ['Iron Sword', 'Oak Shield', 'Red Potion', 'Silver Ring', 'Old Map', 'Boots of Haste'];
  var total = 0;
  var sum = 0;
  for (round in 0...12) {
    var text = '';
    for (i in 0...names.length) text += line(names[i], (i * 137 + round * 53) % 1000 + 5) + '|';
    total += text.length;
    for (k in 0...text.length) if (k % 7 == 0) sum = (sum + text.charCodeAt(k)) % 65521;
  }
  return total * 100000 + sum;
}
run())",
     R"(function price(n)
  local silver = n % 100
  local gold = 0
  while n >= 100 do
    n = n - 100
    gold = gold + 1
  end
  return gold .. 'g ' .. (silver < 10 and '0' .. silver or '' .. silver) .. 's'
end
function line(name, n)
  local right = ' ' .. price(n)
  local s = name .. ' '
  while #s + #right < 28 do s = s .. '.' end
  return s .. right
end
function run()
  local names = {'Iron Sword', 'Oak Shield', 'Red Potion', 'Silver Ring', 'Old Map', 'Boots of Haste'}
  local total = 0
  local sum = 0
  for round = 0, 11 do
    local text = ''
    for i = 0, #names - 1 do text = text .. line(names[i + 1], (i * 137 + round * 53) % 1000 + 5) .. '|' end
    total = total + #text
    for k = 0, #text - 1 do if k % 7 == 0 then sum = (sum + string.byte(text, k + 1)) % 65521 end end
  end
  return total * 100000 + sum
end
return run())"},

    // A fight's events kept in time order: attacks schedule the next, knock-outs a revival.
    {"held_event_queue",
     R"(function schedule(q, ev) {
  var i = q.length;
  q.push(ev);
  while (i > 0 && q[i - 1].time > ev.time) {
    q[i] = q[i - 1];
    i--;
  }
  q[i] = ev;
}
function run() {
  var q = [];
  var hp = [40, 40, 40, 40];
  var log = 0;
  for (k in 0...4) schedule(q, {time: k * 3, kind: 'attack', who: k});
  var handled = 0;
  while (q.length > 0 && handled < 600) {
    var ev = q.shift();
    handled++;
    switch (ev.kind) {
      case 'attack':
        var target = (ev.who + 1 + ev.time % 3) % 4;
        hp[target] -= 3 + ev.time % 4;
        schedule(q, {time: ev.time + 4 + ev.who, kind: 'attack', who: ev.who});
        if (hp[target] <= 0) schedule(q, {time: ev.time + 1, kind: 'revive', who: target});
      case 'revive':
        hp[ev.who] = 40;
        log += ev.time;
    }
  }
  return log * 100 + handled + hp[0] + hp[1] * 3;
}
run())",
     R"(function schedule(q, ev)
  local i = #q + 1
  q[i] = ev
  while i > 1 and q[i - 1].time > ev.time do
    q[i] = q[i - 1]
    i = i - 1
  end
  q[i] = ev
end
function run()
  local q = {}
  local hp = {40, 40, 40, 40}
  local log = 0
  for k = 0, 3 do schedule(q, {time = k * 3, kind = 'attack', who = k}) end
  local handled = 0
  while #q > 0 and handled < 600 do
    local ev = table.remove(q, 1)
    handled = handled + 1
    local kind = ev.kind
    if kind == 'attack' then
      local target = (ev.who + 1 + ev.time % 3) % 4
      hp[target + 1] = hp[target + 1] - (3 + ev.time % 4)
      schedule(q, {time = ev.time + 4 + ev.who, kind = 'attack', who = ev.who})
      if hp[target + 1] <= 0 then schedule(q, {time = ev.time + 1, kind = 'revive', who = target}) end
    elseif kind == 'revive' then
      hp[ev.who + 1] = 40
      log = log + ev.time
    end
  end
  return log * 100 + handled + hp[1] + hp[2] * 3
end
return run())"},

    // Enemies' moods by name: idle, chasing, attacking, fleeing, each tick.
    {"held_enemy_ai",
     R"(function run() {
  var enemies = [];
  for (i in 0...10) enemies.push({state: 'idle', hp: 20 + i, x: i * 3, timer: 0});
  var px = 15;
  var damage = 0;
  for (tick in 0...200) {
    px = (px + 7) % 40;
    for (e in enemies) {
      var dist = e.x > px ? e.x - px : px - e.x;
      if (e.state == 'idle') {
        if (dist < 8) e.state = 'chase';
      } else if (e.state == 'chase') {
        if (e.x < px) e.x++; else if (e.x > px) e.x--;
        if (dist <= 1) {
          e.state = 'attack';
          e.timer = 2;
        } else if (dist > 12) e.state = 'idle';
      } else if (e.state == 'attack') {
        e.timer--;
        if (e.timer <= 0) {
          damage += 2 + e.hp % 3;
          e.hp -= 1;
          e.state = e.hp < 12 ? 'flee' : 'chase';
        }
      } else if (e.state == 'flee') {
        if (e.x < px) e.x--; else e.x++;
        if (dist > 15) {
          e.hp += 5;
          e.state = 'idle';
        }
      }
    }
  }
  var sum = 0;
  for (e in enemies) sum += e.x + e.hp;
  return damage * 1000 + sum;
}
run())",
     R"(function run()
  local enemies = {}
  for i = 0, 9 do enemies[#enemies + 1] = {state = 'idle', hp = 20 + i, x = i * 3, timer = 0} end
  local px = 15
  local damage = 0
  for tick = 0, 199 do
    px = (px + 7) % 40
    for _, e in ipairs(enemies) do
      local dist = e.x > px and e.x - px or px - e.x
      if e.state == 'idle' then
        if dist < 8 then e.state = 'chase' end
      elseif e.state == 'chase' then
        if e.x < px then e.x = e.x + 1 elseif e.x > px then e.x = e.x - 1 end
        if dist <= 1 then
          e.state = 'attack'
          e.timer = 2
        elseif dist > 12 then e.state = 'idle' end
      elseif e.state == 'attack' then
        e.timer = e.timer - 1
        if e.timer <= 0 then
          damage = damage + 2 + e.hp % 3
          e.hp = e.hp - 1
          e.state = e.hp < 12 and 'flee' or 'chase'
        end
      elseif e.state == 'flee' then
        if e.x < px then e.x = e.x - 1 else e.x = e.x + 1 end
        if dist > 15 then
          e.hp = e.hp + 5
          e.state = 'idle'
        end
      end
    end
  end
  local sum = 0
  for _, e in ipairs(enemies) do sum = sum + e.x + e.hp end
  return damage * 1000 + sum
end
return run())"},

    // Three dice summed into a table of counts, then a weighted loot table, by masks and shifts.
    {"held_dice_table",
     R"(function run() {
  var seed = 4321;
  var hist = [];
  for (i in 0...19) hist.push(0);
  var loot = [{w: 50, id: 1}, {w: 25, id: 2}, {w: 15, id: 3}, {w: 8, id: 4}, {w: 2, id: 5}];
  var totalW = 0;
  for (l in loot) totalW += l.w;
  var got = 0;
  for (n in 0...400) {
    var sum = 0;
    for (d in 0...3) {
      seed = (seed * 75 + 74) & 65535;
      sum += ((seed >> 4) & 7) % 6 + 1;
    }
    hist[sum]++;
    seed = (seed * 75 + 74) & 65535;
    var pick = (seed ^ (seed >> 7)) % totalW;
    var k = 0;
    while (pick >= loot[k].w) {
      pick -= loot[k].w;
      k++;
    }
    got += loot[k].id;
  }
  var check = 0;
  for (i in 3...19) check = (check * 7 + hist[i]) & 1048575;
  return (check & 65535) * 10000 + got;
}
run())",
     R"(function run()
  local seed = 4321
  local hist = {}
  for i = 0, 18 do hist[i] = 0 end
  local loot = {{w = 50, id = 1}, {w = 25, id = 2}, {w = 15, id = 3}, {w = 8, id = 4}, {w = 2, id = 5}}
  local totalW = 0
  for _, l in ipairs(loot) do totalW = totalW + l.w end
  local got = 0
  for n = 0, 399 do
    local sum = 0
    for d = 0, 2 do
      seed = (seed * 75 + 74) & 65535
      sum = sum + ((seed >> 4) & 7) % 6 + 1
    end
    hist[sum] = hist[sum] + 1
    seed = (seed * 75 + 74) & 65535
    local pick = (seed ~ (seed >> 7)) % totalW
    local k = 1
    while pick >= loot[k].w do
      pick = pick - loot[k].w
      k = k + 1
    end
    got = got + loot[k].id
  end
  local check = 0
  for i = 3, 18 do check = (check * 7 + hist[i]) & 1048575 end
  return (check & 65535) * 10000 + got
end
return run())"},

    // A game tree searched to its end from a board three moves in.
    {"held_minimax",
     R"(function winner(b, lines) {
  var k = 0;
  while (k < 24) {
    var p = b[lines[k]];
    if (p != 0 && p == b[lines[k + 1]] && p == b[lines[k + 2]]) return p;
    k += 3;
  }
  return 0;
}
function search(b, lines, me, depth) {
  var w = winner(b, lines);
  if (w != 0) return w == 1 ? 10 - depth : depth - 10;
  var best = me == 1 ? -100 : 100;
  var moved = false;
  for (i in 0...9) {
    if (b[i] != 0) continue;
    moved = true;
    b[i] = me;
    var s = search(b, lines, 3 - me, depth + 1);
    b[i] = 0;
    if (me == 1 ? s > best : s < best) best = s;
  }
  return moved ? best : 0;
}
function run() {
  var lines = [0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 3, 6, 1, 4, 7, 2, 5, 8, 0, 4, 8, 2, 4, 6];
  var b = [1, 0, 0, 0, 2, 0, 0, 0, 1];
  var t = 0;
  for (i in 0...9) {
    if (b[i] != 0) continue;
    b[i] = 2;
    t = t * 3 + search(b, lines, 1, 4) + 10;
    b[i] = 0;
  }
  return t;
}
run())",
     R"(function winner(b, lines)
  local k = 1
  while k <= 24 do
    local p = b[lines[k]]
    if p ~= 0 and p == b[lines[k + 1]] and p == b[lines[k + 2]] then return p end
    k = k + 3
  end
  return 0
end
function search(b, lines, me, depth)
  local w = winner(b, lines)
  if w ~= 0 then if w == 1 then return 10 - depth else return depth - 10 end end
  local best = me == 1 and -100 or 100
  local moved = false
  for i = 0, 8 do
    if b[i] == 0 then
      moved = true
      b[i] = me
      local s = search(b, lines, 3 - me, depth + 1)
      b[i] = 0
      if (me == 1 and s > best) or (me ~= 1 and s < best) then best = s end
    end
  end
  if moved then return best else return 0 end
end
function run()
  local lines = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 3, 6, 1, 4, 7, 2, 5, 8, 0, 4, 8, 2, 4, 6}
  local start = {1, 0, 0, 0, 2, 0, 0, 0, 1}
  local b = {}
  for i = 0, 8 do b[i] = start[i + 1] end
  local t = 0
  for i = 0, 8 do
    if b[i] == 0 then
      b[i] = 2
      t = t * 3 + search(b, lines, 1, 4) + 10
      b[i] = 0
    end
  end
  return t
end
return run())"},

    // Event handlers as closures over counters of their own, called each turn.
    {"held_handlers",
     R"(function makeCounter(step) {
  var n = 0;
  return function(x) {
    n += step;
    return n + x % 3;
  };
}
function run() {
  var handlers = [];
  for (i in 0...6) handlers.push(makeCounter(i + 1));
  var total = 0;
  var bonus = 0;
  var onHit = function(d) {
    bonus += d > 4 ? 2 : 1;
    return d + bonus % 5;
  };
  for (t in 0...300) {
    var h = handlers[t % 6];
    total += h(t) % 97;
    total += onHit(t % 9);
  }
  return total * 10 + bonus;
}
run())",
     R"(function makeCounter(step)
  local n = 0
  return function(x)
    n = n + step
    return n + x % 3
  end
end
function run()
  local handlers = {}
  for i = 0, 5 do handlers[#handlers + 1] = makeCounter(i + 1) end
  local total = 0
  local bonus = 0
  local onHit = function(d)
    bonus = bonus + (d > 4 and 2 or 1)
    return d + bonus % 5
  end
  for t = 0, 299 do
    local h = handlers[t % 6 + 1]
    total = total + h(t) % 97
    total = total + onHit(t % 9)
  end
  return total * 10 + bonus
end
return run())"},

    // Records linked into a list: built, reversed, every third dropped, folded.
    {"held_linked_list",
     R"(function run() {
  var result = 0;
  for (round in 0...3) {
    var head = null;
    for (i in 0...200) head = {value: (i * 37 + round) % 101, next: head};
    var prev = null;
    while (head != null) {
      var nx = head.next;
      head.next = prev;
      prev = head;
      head = nx;
    }
    head = prev;
    var n = head;
    var k = 0;
    while (n != null && n.next != null) {
      k++;
      if (k % 3 == 0) n.next = n.next.next; else n = n.next;
    }
    var sum = 0;
    var count = 0;
    n = head;
    while (n != null) {
      sum = (sum * 3 + n.value) % 65521;
      count++;
      n = n.next;
    }
    result += sum * 1000 + count;
  }
  return result;
}
run())",
     R"(function run()
  local result = 0
  for round = 0, 2 do
    local head = nil
    for i = 0, 199 do head = {value = (i * 37 + round) % 101, next = head} end
    local prev = nil
    while head ~= nil do
      local nx = head.next
      head.next = prev
      prev = head
      head = nx
    end
    head = prev
    local n = head
    local k = 0
    while n ~= nil and n.next ~= nil do
      k = k + 1
      if k % 3 == 0 then n.next = n.next.next else n = n.next end
    end
    local sum = 0
    local count = 0
    n = head
    while n ~= nil do
      sum = (sum * 3 + n.value) % 65521
      count = count + 1
      n = n.next
    end
    result = result + sum * 1000 + count
  end
  return result
end
return run())"},

    // Status flags as bit sets: toggled by a masked generator, counted bit by bit.
    {"held_status_flags",
     R"(function bits(m) {
  var c = 0;
  while (m != 0) {
    c += m & 1;
    m = m >> 1;
  }
  return c;
}
function run() {
  var masks = [];
  for (i in 0...16) masks.push(0);
  var seed = 99;
  var score = 0;
  for (turn in 0...300) {
    seed = (seed * 69 + 1) & 4095;
    var who = seed & 15;
    var flag = (seed >> 4) & 15;
    if ((masks[who] & (1 << flag)) != 0) masks[who] = masks[who] ^ (1 << flag);
    else masks[who] = masks[who] | (1 << flag);
    if (turn % 10 == 0) for (k in 0...16) score += bits(masks[k]);
  }
  var x = 0;
  for (m in masks) x = x ^ m;
  return score * 65536 + x;
}
run())",
     R"(function bits(m)
  local c = 0
  while m ~= 0 do
    c = c + (m & 1)
    m = m >> 1
  end
  return c
end
function run()
  local masks = {}
  for i = 0, 15 do masks[i] = 0 end
  local seed = 99
  local score = 0
  for turn = 0, 299 do
    seed = (seed * 69 + 1) & 4095
    local who = seed & 15
    local flag = (seed >> 4) & 15
    if (masks[who] & (1 << flag)) ~= 0 then masks[who] = masks[who] ~ (1 << flag)
    else masks[who] = masks[who] | (1 << flag) end
    if turn % 10 == 0 then for k = 0, 15 do score = score + bits(masks[k]) end end
  end
  local x = 0
  for i = 0, 15 do x = x ~ masks[i] end
  return score * 65536 + x
end
return run())"},

    // Every attacker against every defender until one falls, rolls from the turn.
    {"held_damage_grid",
     R"(function run() {
  var atk = [];
  var def = [];
  for (i in 0...24) {
    atk.push(5 + (i * 7) % 11);
    def.push(2 + (i * 5) % 9);
  }
  var total = 0;
  var kills = 0;
  for (a in 0...24) for (d in 0...24) {
    var hp = 30 + (a + d) % 10;
    var turns = 0;
    while (hp > 0 && turns < 20) {
      var roll = (a * 31 + d * 17 + turns * 13) % 20;
      var dmg = atk[a] - def[d];
      if (roll >= 18) dmg = dmg * 2; else if (roll < 2) dmg = 0;
      if (dmg < 1 && roll >= 2) dmg = 1;
      hp -= dmg;
      turns++;
    }
    if (hp <= 0) kills++;
    total += turns;
  }
  return total * 1000 + kills;
}
run())",
     R"(function run()
  local atk = {}
  local def = {}
  for i = 0, 23 do
    atk[i] = 5 + (i * 7) % 11
    def[i] = 2 + (i * 5) % 9
  end
  local total = 0
  local kills = 0
  for a = 0, 23 do for d = 0, 23 do
    local hp = 30 + (a + d) % 10
    local turns = 0
    while hp > 0 and turns < 20 do
      local roll = (a * 31 + d * 17 + turns * 13) % 20
      local dmg = atk[a] - def[d]
      if roll >= 18 then dmg = dmg * 2 elseif roll < 2 then dmg = 0 end
      if dmg < 1 and roll >= 2 then dmg = 1 end
      hp = hp - dmg
      turns = turns + 1
    end
    if hp <= 0 then kills = kills + 1 end
    total = total + turns
  end end
  return total * 1000 + kills
end
return run())"},

    // A paragraph of a dialogue box wrapped at every width from 12 to 39.
    {"held_word_wrap",
     R"(function wrap(text, width) {
  var words = text.split(' ');
  var lines = [];
  var cur = '';
  for (w in words) {
    if (cur.length == 0) cur = w;
    else if (cur.length + 1 + w.length <= width) cur += ' ' + w;
    else {
      lines.push(cur);
      cur = w;
    }
  }
  if (cur.length > 0) lines.push(cur);
  return lines;
}
function run() {
  var text = 'The old gate creaks as the party steps into the crypt where bones rattle and torches gutter in a cold wind that smells of rust and rain';
  var sum = 0;
  for (width in 12...40) {
    var lines = wrap(text, width);
    sum += lines.length * 100;
    for (l in lines) sum += l.length % 7;
  }
  return sum;
}
run())",
     R"(function wrap(text, width)
  local lines = {}
  local cur = ''
  for w in string.gmatch(text, '[^ ]+') do
    if #cur == 0 then cur = w
    elseif #cur + 1 + #w <= width then cur = cur .. ' ' .. w
    else
      lines[#lines + 1] = cur
      cur = w
    end
  end
  if #cur > 0 then lines[#lines + 1] = cur end
  return lines
end
function run()
  local text = 'The old gate creaks as the party steps into the crypt where bones rattle and torches gutter in a cold wind that smells of rust and rain'
  local sum = 0
  for width = 12, 39 do
    local lines = wrap(text, width)
    sum = sum + #lines * 100
    for _, l in ipairs(lines) do sum = sum + #l % 7 end
  end
  return sum
end
return run())"},

    // A wrapping grid of cells living and dying by their neighbours, twelve generations.
    {"held_life",
     R"(function run() {
  var w = 16;
  var cells = [];
  var next = [];
  var seed = 7;
  for (i in 0...w * w) {
    seed = (seed * 57 + 13) % 256;
    cells.push(seed < 90 ? 1 : 0);
    next.push(0);
  }
  for (gen in 0...12) {
    for (y in 0...w) for (x in 0...w) {
      var n = 0;
      for (dy in 0...3) for (dx in 0...3) {
        if (dx == 1 && dy == 1) continue;
        n += cells[((y + dy + w - 1) % w) * w + (x + dx + w - 1) % w];
      }
      var alive = cells[y * w + x];
      next[y * w + x] = (n == 3 || (alive == 1 && n == 2)) ? 1 : 0;
    }
    var t = cells;
    cells = next;
    next = t;
  }
  var count = 0;
  var check = 0;
  for (i in 0...w * w) {
    count += cells[i];
    check = (check * 3 + cells[i]) % 10007;
  }
  return count * 100000 + check;
}
run())",
     R"(function run()
  local w = 16
  local cells = {}
  local next = {}
  local seed = 7
  for i = 0, w * w - 1 do
    seed = (seed * 57 + 13) % 256
    cells[i] = seed < 90 and 1 or 0
    next[i] = 0
  end
  for gen = 0, 11 do
    for y = 0, w - 1 do for x = 0, w - 1 do
      local n = 0
      for dy = 0, 2 do for dx = 0, 2 do
        if not (dx == 1 and dy == 1) then
          n = n + cells[((y + dy + w - 1) % w) * w + (x + dx + w - 1) % w]
        end
      end end
      local alive = cells[y * w + x]
      next[y * w + x] = (n == 3 or (alive == 1 and n == 2)) and 1 or 0
    end end
    cells, next = next, cells
  end
  local count = 0
  local check = 0
  for i = 0, w * w - 1 do
    count = count + cells[i]
    check = (check * 3 + cells[i]) % 10007
  end
  return count * 100000 + check
end
return run())"},
    // Third set: top-level loops, elements and bits updated in place, deep calls, optional
    // arguments, maps with removes and memoised recursion.

    // Turns of a fight written at the top level, as card scripts are: each pass declares its own.
    {"held_top_damage",
     R"(var hp = 500;
var turns = 0;
var dealt = 0;
for (t in 0...300) {
  var roll = (t * 7 + 3) % 6 + 1;
  var bonus = roll > 4 ? 2 : 0;
  var dmg = roll * 3 + bonus - t % 4;
  if (dmg < 0) dmg = 0;
  var shield = t % 5 == 0 ? 3 : 1;
  var taken = dmg - shield;
  if (taken > 0) {
    dealt += taken;
    hp -= taken;
  }
  if (hp <= 0) {
    hp += 400;
    turns++;
  }
}
turns * 100000 + dealt * 10 + hp % 10)",
     R"(local hp = 500
local turns = 0
local dealt = 0
for t = 0, 299 do
  local roll = (t * 7 + 3) % 6 + 1
  local bonus = roll > 4 and 2 or 0
  local dmg = roll * 3 + bonus - t % 4
  if dmg < 0 then dmg = 0 end
  local shield = t % 5 == 0 and 3 or 1
  local taken = dmg - shield
  if taken > 0 then
    dealt = dealt + taken
    hp = hp - taken
  end
  if hp <= 0 then
    hp = hp + 400
    turns = turns + 1
  end
end
return turns * 100000 + dealt * 10 + hp % 10)"},

    // Pairs of cards in a hand scored at the top level, two loops deep.
    {"held_top_card_pairs",
     R"(var hand = [];
var seed = 11;
for (i in 0...40) {
  seed = (seed * 37 + 11) % 1009;
  hand.push({cost: seed % 4, power: seed % 9 + 1, suit: seed % 3});
}
var best = 0;
var total = 0;
for (a in 0...hand.length) {
  var ca = hand[a];
  for (b in (a + 1)...hand.length) {
    var cb = hand[b];
    var cost = ca.cost + cb.cost;
    if (cost > 5) continue;
    var score = ca.power + cb.power;
    if (ca.suit == cb.suit) score = score * 2;
    total += score;
    if (score > best) best = score;
  }
}
best * 100000 + total)",
     R"(local hand = {}
local seed = 11
for i = 0, 39 do
  seed = (seed * 37 + 11) % 1009
  hand[#hand + 1] = {cost = seed % 4, power = seed % 9 + 1, suit = seed % 3}
end
local best = 0
local total = 0
for a = 1, #hand do
  local ca = hand[a]
  for b = a + 1, #hand do
    local cb = hand[b]
    local cost = ca.cost + cb.cost
    if cost <= 5 then
      local score = ca.power + cb.power
      if ca.suit == cb.suit then score = score * 2 end
      total = total + score
      if score > best then best = score end
    end
  end
end
return best * 100000 + total)"},

    // Poison and regeneration ticking in a top-level while loop.
    {"held_top_ticks",
     R"(var poison = 0;
var regen = 0;
var hp = 400;
var log = 0;
var turn = 0;
while (turn < 400) {
  var phase = turn % 7;
  if (phase == 0) poison += 3;
  if (phase == 4) regen += 2;
  var tick = poison > 0 ? 2 : 0;
  var heal = regen > 0 ? 1 : 0;
  hp = hp - tick + heal;
  if (poison > 0) poison--;
  if (regen > 0) regen--;
  var mark = hp % 11;
  log = (log * 3 + mark) % 100003;
  turn++;
}
log * 1000 + hp)",
     R"(local poison = 0
local regen = 0
local hp = 400
local log = 0
local turn = 0
while turn < 400 do
  local phase = turn % 7
  if phase == 0 then poison = poison + 3 end
  if phase == 4 then regen = regen + 2 end
  local tick = poison > 0 and 2 or 0
  local heal = regen > 0 and 1 or 0
  hp = hp - tick + heal
  if poison > 0 then poison = poison - 1 end
  if regen > 0 then regen = regen - 1 end
  local mark = hp % 11
  log = (log * 3 + mark) % 100003
  turn = turn + 1
end
return log * 1000 + hp)"},

    // Hits counted and damage taken per slot, each an element updated in place.
    {"held_slot_counts",
     R"(function run() {
  var counts = [];
  for (i in 0...16) counts.push(0);
  var dmg = [];
  for (i in 0...16) dmg.push(100);
  var seed = 3;
  for (k in 0...600) {
    seed = (seed * 29 + 7) % 997;
    var slot = seed % 16;
    counts[slot] += 1;
    dmg[slot] -= seed % 5;
    if (dmg[slot] < 0) dmg[slot] += 100;
    counts[(slot + 1) % 16] *= 1;
  }
  var sum = 0;
  for (i in 0...16) sum = (sum * 7) % 100003 + counts[i] * 10 + dmg[i];
  return sum;
}
run())",
     R"(function run()
  local counts = {}
  for i = 1, 16 do counts[i] = 0 end
  local dmg = {}
  for i = 1, 16 do dmg[i] = 100 end
  local seed = 3
  for k = 0, 599 do
    seed = (seed * 29 + 7) % 997
    local slot = seed % 16 + 1
    counts[slot] = counts[slot] + 1
    dmg[slot] = dmg[slot] - seed % 5
    if dmg[slot] < 0 then dmg[slot] = dmg[slot] + 100 end
    local next = slot % 16 + 1
    counts[next] = counts[next] * 1
  end
  local sum = 0
  for i = 1, 16 do sum = sum * 7 % 100003 + counts[i] * 10 + dmg[i] end
  return sum
end
return run())"},

    // Heat spreading over a grid, each cell giving its share to its neighbours in place.
    {"held_grid_heat",
     R"(function run() {
  var w = 12;
  var heat = [];
  for (i in 0...w * w) heat.push(0);
  for (step in 0...30) {
    heat[(step * 5) % (w * w)] += 90;
    for (y in 1...(w - 1)) for (x in 1...(w - 1)) {
      var i = y * w + x;
      var share = heat[i] % 8;
      if (share > 0) {
        heat[i] -= share;
        heat[i - 1] += share >> 1;
        heat[i + w] += share - (share >> 1);
      }
    }
  }
  var t = 0;
  for (i in 0...w * w) t = (t * 5 + heat[i]) % 1000003;
  return t;
}
run())",
     R"(function run()
  local w = 12
  local heat = {}
  for i = 1, w * w do heat[i] = 0 end
  for step = 0, 29 do
    local at = (step * 5) % (w * w) + 1
    heat[at] = heat[at] + 90
    for y = 1, w - 2 do for x = 1, w - 2 do
      local i = y * w + x + 1
      local share = heat[i] % 8
      if share > 0 then
        heat[i] = heat[i] - share
        heat[i - 1] = heat[i - 1] + (share >> 1)
        heat[i + w] = heat[i + w] + (share - (share >> 1))
      end
    end end
  end
  local t = 0
  for i = 1, w * w do t = (t * 5 + heat[i]) % 1000003 end
  return t
end
return run())"},

    // Status flags kept as bits per fighter: set, cleared, flipped and counted.
    {"held_flag_bits",
     R"(function run() {
  var flags = [];
  for (i in 0...32) flags.push(0);
  var seed = 1;
  var check = 0;
  for (turn in 0...500) {
    seed = (seed * 73 + 19) % 4093;
    var who = seed % 32;
    var bit = seed % 12;
    var f = flags[who];
    f |= 1 << bit;
    if (seed % 3 == 0) f &= 4095 ^ (1 << ((bit + 5) % 12));
    f ^= seed & 7;
    flags[who] = f;
    var m = f;
    var n = 0;
    while (m != 0) {
      n += m & 1;
      m >>= 1;
    }
    check = (check + n * (who + 1)) % 65521;
  }
  return check;
}
run())",
     R"(function run()
  local flags = {}
  for i = 1, 32 do flags[i] = 0 end
  local seed = 1
  local check = 0
  for turn = 0, 499 do
    seed = (seed * 73 + 19) % 4093
    local who = seed % 32
    local bit = seed % 12
    local f = flags[who + 1]
    f = f | (1 << bit)
    if seed % 3 == 0 then f = f & (4095 ~ (1 << ((bit + 5) % 12))) end
    f = f ~ (seed & 7)
    flags[who + 1] = f
    local m = f
    local n = 0
    while m ~= 0 do
      n = n + (m & 1)
      m = m >> 1
    end
    check = (check + n * (who + 1)) % 65521
  end
  return check
end
return run())"},

    // A shift-and-xor generator of 24 bits and a running hash of its draws.
    {"held_xor_draws",
     R"(function run() {
  var x = 2463534;
  var hist = [0, 0, 0, 0, 0, 0, 0, 0];
  var h = 5381;
  for (i in 0...800) {
    x ^= (x << 7) & 16777215;
    x ^= x >> 9;
    x ^= (x << 8) & 16777215;
    x &= 16777215;
    hist[x & 7] += 1;
    h = ((h << 5) + h + (x >>> 16)) & 1048575;
  }
  var t = h;
  for (k in 0...8) t = (t * 31 + hist[k]) % 1000003;
  return t;
}
run())",
     R"(function run()
  local x = 2463534
  local hist = {0, 0, 0, 0, 0, 0, 0, 0}
  local h = 5381
  for i = 0, 799 do
    x = x ~ ((x << 7) & 16777215)
    x = x ~ (x >> 9)
    x = x ~ ((x << 8) & 16777215)
    x = x & 16777215
    local b = (x & 7) + 1
    hist[b] = hist[b] + 1
    h = ((h << 5) + h + (x >> 16)) & 1048575
  end
  local t = h
  for k = 1, 8 do t = (t * 31 + hist[k]) % 1000003 end
  return t
end
return run())"},

    // A hit resolved through four functions of six or seven numbers each.
    {"held_deep_args",
     R"(function clampAdd(a, b, lo, hi, step, bias) {
  var v = a + b * step + bias;
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
function resolve(atk, def, roll, crit, armor, level, mod) {
  var raw = clampAdd(atk, roll, 0, 999, crit ? 2 : 1, level);
  return mitigate(raw, def, armor, level, mod, crit);
}
function mitigate(raw, def, armor, level, mod, crit) {
  var cut = clampAdd(def, armor, 0, raw, 1, -level);
  return finish(raw - cut, mod, level, crit, raw, def);
}
function finish(dmg, mod, level, crit, raw, def) {
  var d = dmg + mod % 3 - (def > raw ? 1 : 0);
  if (crit) d += level % 4;
  return d < 0 ? 0 : d;
}
function run() {
  var total = 0;
  for (i in 0...400) {
    var crit = i % 9 == 0;
    total += resolve(10 + i % 13, 4 + i % 7, i % 6 + 1, crit, i % 5, 1 + i % 10, i);
  }
  return total;
}
run())",
     R"(function clampAdd(a, b, lo, hi, step, bias)
  local v = a + b * step + bias
  if v < lo then return lo end
  if v > hi then return hi end
  return v
end
function resolve(atk, def, roll, crit, armor, level, mod)
  local raw = clampAdd(atk, roll, 0, 999, crit and 2 or 1, level)
  return mitigate(raw, def, armor, level, mod, crit)
end
function mitigate(raw, def, armor, level, mod, crit)
  local cut = clampAdd(def, armor, 0, raw, 1, -level)
  return finish(raw - cut, mod, level, crit, raw, def)
end
function finish(dmg, mod, level, crit, raw, def)
  local d = dmg + mod % 3 - (def > raw and 1 or 0)
  if crit then d = d + level % 4 end
  return d < 0 and 0 or d
end
function run()
  local total = 0
  for i = 0, 399 do
    local crit = i % 9 == 0
    total = total + resolve(10 + i % 13, 4 + i % 7, i % 6 + 1, crit, i % 5, 1 + i % 10, i)
  end
  return total
end
return run())"},

    // Blows passed down a chain of functions with both fighters and the log as arguments.
    {"held_deep_records",
     R"(function applyHit(att, def, log, turn, roll, weight, mult) {
  var d = att.atk * mult + roll - def.armor;
  if (d < 1) d = 1;
  return chain(att, def, log, turn, d, weight);
}
function chain(att, def, log, turn, d, weight) {
  def.hp -= d;
  if (def.hp <= 0) def.hp += 60;
  return note(log, turn, d, weight, att, def);
}
function note(log, turn, d, weight, att, def) {
  log[turn % log.length] += d * weight;
  return d + (att.hp > def.hp ? 1 : 0);
}
function run() {
  var a = {atk: 5, armor: 2, hp: 60};
  var b = {atk: 4, armor: 3, hp: 60};
  var log = [0, 0, 0, 0, 0];
  var t = 0;
  for (turn in 0...400) {
    if (turn % 2 == 0) t += applyHit(a, b, log, turn, turn % 6, 1 + turn % 3, 1 + turn % 2);
    else t += applyHit(b, a, log, turn, (turn * 5) % 6, 2, 1);
  }
  return t * 10 + log[0] + log[3] % 10;
}
run())",
     R"(function applyHit(att, def, log, turn, roll, weight, mult)
  local d = att.atk * mult + roll - def.armor
  if d < 1 then d = 1 end
  return chain(att, def, log, turn, d, weight)
end
function chain(att, def, log, turn, d, weight)
  def.hp = def.hp - d
  if def.hp <= 0 then def.hp = def.hp + 60 end
  return note(log, turn, d, weight, att, def)
end
function note(log, turn, d, weight, att, def)
  local at = turn % #log + 1
  log[at] = log[at] + d * weight
  return d + (att.hp > def.hp and 1 or 0)
end
function run()
  local a = {atk = 5, armor = 2, hp = 60}
  local b = {atk = 4, armor = 3, hp = 60}
  local log = {0, 0, 0, 0, 0}
  local t = 0
  for turn = 0, 399 do
    if turn % 2 == 0 then t = t + applyHit(a, b, log, turn, turn % 6, 1 + turn % 3, 1 + turn % 2)
    else t = t + applyHit(b, a, log, turn, (turn * 5) % 6, 2, 1) end
  end
  return t * 10 + log[1] + log[4] % 10
end
return run())"},

    // Damage with a bonus, a multiplier and a floor that callers may leave out.
    {"held_optional_damage",
     R"(function damage(base, ?bonus, ?mult, ?floor) {
  if (bonus == null) bonus = 0;
  if (mult == null) mult = 1;
  if (floor == null) floor = 1;
  var d = (base + bonus) * mult;
  return d < floor ? floor : d;
}
function run() {
  var t = 0;
  for (i in 0...500) {
    var k = i % 4;
    if (k == 0) t += damage(i % 7);
    else if (k == 1) t += damage(i % 7, 2);
    else if (k == 2) t += damage(i % 5, 1, 2);
    else t += damage(i % 3 - 1, 0, 3, 2);
  }
  return t;
}
run())",
     R"(function damage(base, bonus, mult, floor)
  if bonus == nil then bonus = 0 end
  if mult == nil then mult = 1 end
  if floor == nil then floor = 1 end
  local d = (base + bonus) * mult
  return d < floor and floor or d
end
function run()
  local t = 0
  for i = 0, 499 do
    local k = i % 4
    if k == 0 then t = t + damage(i % 7)
    elseif k == 1 then t = t + damage(i % 7, 2)
    elseif k == 2 then t = t + damage(i % 5, 1, 2)
    else t = t + damage(i % 3 - 1, 0, 3, 2) end
  end
  return t
end
return run())"},

    // Item labels and weights whose count, suffix and scale are optional.
    {"held_optional_labels",
     R"(function label(name, ?count, ?suffix) {
  var s = name;
  if (count != null && count > 1) s += 'x' + count;
  if (suffix != null) s += suffix;
  return s;
}
function weigh(item, ?scale) {
  if (scale == null) scale = 2;
  return item.w * scale + label(item.n).length;
}
function run() {
  var items = [{n: 'axe', w: 5}, {n: 'rope', w: 1}, {n: 'gem', w: 0}, {n: 'shield', w: 7}];
  var t = 0;
  for (i in 0...300) {
    var it = items[i % 4];
    t += weigh(it);
    if (i % 3 == 0) t += weigh(it, i % 4);
    t += label(it.n, i % 5).length;
    if (i % 7 == 0) t += label(it.n, null, '!').length;
  }
  return t;
}
run())",
     R"(function label(name, count, suffix)
  local s = name
  if count ~= nil and count > 1 then s = s .. 'x' .. count end
  if suffix ~= nil then s = s .. suffix end
  return s
end
function weigh(item, scale)
  if scale == nil then scale = 2 end
  return item.w * scale + #label(item.n)
end
function run()
  local items = {{n = 'axe', w = 5}, {n = 'rope', w = 1}, {n = 'gem', w = 0}, {n = 'shield', w = 7}}
  local t = 0
  for i = 0, 299 do
    local it = items[i % 4 + 1]
    t = t + weigh(it)
    if i % 3 == 0 then t = t + weigh(it, i % 4) end
    t = t + #label(it.n, i % 5)
    if i % 7 == 0 then t = t + #label(it.n, nil, '!') end
  end
  return t
end
return run())"},

    // Tiles toggled open and shut in a map used as a set.
    {"held_open_tiles",
     R"(function run() {
  var names = [];
  for (i in 0...97) names.push('t' + i);
  var open = map();
  var seen = 0;
  var removed = 0;
  var seed = 17;
  for (i in 0...600) {
    seed = (seed * 41 + 3) % 1021;
    var k = names[seed % 97];
    if (open.exists(k)) {
      open.remove(k);
      removed++;
    } else {
      open.set(k, i);
      seen++;
    }
  }
  var left = 0;
  for (i in 0...97) if (open.exists(names[i])) left += i;
  return seen * 1000000 + removed * 1000 + left;
}
run())",
     R"(function run()
  local names = {}
  for i = 0, 96 do names[i + 1] = 't' .. i end
  local open = {}
  local seen = 0
  local removed = 0
  local seed = 17
  for i = 0, 599 do
    seed = (seed * 41 + 3) % 1021
    local k = names[seed % 97 + 1]
    if open[k] ~= nil then
      open[k] = nil
      removed = removed + 1
    else
      open[k] = i
      seen = seen + 1
    end
  end
  local left = 0
  for i = 0, 96 do if open[names[i + 1]] ~= nil then left = left + i end end
  return seen * 1000000 + removed * 1000 + left
end
return run())"},

    // Statuses by name in a map, each ticking down and removed when spent.
    {"held_status_map",
     R"(function run() {
  var kinds = ['burn', 'chill', 'shock', 'poison', 'stun', 'haste', 'guard', 'rage', 'curse',
    'bless', 'mark', 'fear'];
  var active = map();
  var hp = 0;
  for (turn in 0...300) {
    var k = kinds[(turn * 5) % 12];
    if (!active.exists(k)) active.set(k, {turns: 1 + turn % 4, power: turn % 6});
    if (turn % 4 == 0) active.set(kinds[(turn * 7 + 3) % 12], {turns: 6, power: 1});
    for (name in kinds) {
      var s = active.get(name);
      if (s == null) continue;
      hp += s.power;
      s.turns -= 1;
      if (s.turns <= 0) active.remove(name);
    }
  }
  return hp;
}
run())",
     R"(function run()
  local kinds = {'burn', 'chill', 'shock', 'poison', 'stun', 'haste', 'guard', 'rage', 'curse',
    'bless', 'mark', 'fear'}
  local active = {}
  local hp = 0
  for turn = 0, 299 do
    local k = kinds[(turn * 5) % 12 + 1]
    if active[k] == nil then active[k] = {turns = 1 + turn % 4, power = turn % 6} end
    if turn % 4 == 0 then active[kinds[(turn * 7 + 3) % 12 + 1]] = {turns = 6, power = 1} end
    for _, name in ipairs(kinds) do
      local s = active[name]
      if s ~= nil then
        hp = hp + s.power
        s.turns = s.turns - 1
        if s.turns <= 0 then active[name] = nil end
      end
    end
  end
  return hp
end
return run())"},

    // Paths across a grid counted by a recursion that remembers what it found.
    {"held_memo_paths",
     R"(function paths(x, y, memo, w) {
  if (x == 0 || y == 0) return 1;
  var key = y * w + x;
  var m = memo[key];
  if (m != null) return m;
  var v = (paths(x - 1, y, memo, w) + paths(x, y - 1, memo, w)) % 100003;
  memo[key] = v;
  return v;
}
function run() {
  var t = 0;
  for (n in 1...20) {
    var memo = [];
    t = (t + paths(n, n, memo, 32)) % 100003;
  }
  return t;
}
run())",
     R"(function paths(x, y, memo, w)
  if x == 0 or y == 0 then return 1 end
  local key = y * w + x
  local m = memo[key]
  if m ~= nil then return m end
  local v = (paths(x - 1, y, memo, w) + paths(x, y - 1, memo, w)) % 100003
  memo[key] = v
  return v
end
function run()
  local t = 0
  for n = 1, 19 do
    local memo = {}
    t = (t + paths(n, n, memo, 32)) % 100003
  end
  return t
end
return run())"},

    // The ways dice can make each total, by a recursion over dice that remembers its answers.
    {"held_memo_dice",
     R"(function ways(total, dice, faces, memo) {
  if (dice == 0) return total == 0 ? 1 : 0;
  if (total < dice || total > dice * faces) return 0;
  var key = dice * 64 + total;
  var m = memo[key];
  if (m != null) return m;
  var sum = 0;
  for (f in 1...(faces + 1)) sum += ways(total - f, dice - 1, faces, memo);
  sum = sum % 1000003;
  memo[key] = sum;
  return sum;
}
function run() {
  var t = 0;
  for (d in 1...9) {
    var memo = [];
    for (s in d...(d * 6 + 1)) t = (t + ways(s, d, 6, memo) * (s % 7 + 1)) % 1000003;
  }
  return t;
}
run())",
     R"(function ways(total, dice, faces, memo)
  if dice == 0 then return total == 0 and 1 or 0 end
  if total < dice or total > dice * faces then return 0 end
  local key = dice * 64 + total
  local m = memo[key]
  if m ~= nil then return m end
  local sum = 0
  for f = 1, faces do sum = sum + ways(total - f, dice - 1, faces, memo) end
  sum = sum % 1000003
  memo[key] = sum
  return sum
end
function run()
  local t = 0
  for d = 1, 8 do
    local memo = {}
    for s = d, d * 6 do t = (t + ways(s, d, 6, memo) * (s % 7 + 1)) % 1000003 end
  end
  return t
end
return run())"},
};

} // namespace

std::span<const Program> heldOut() { return kHeldOut; }

} // namespace bench
