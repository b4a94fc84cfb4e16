#pragma once
#include <span>

namespace bench {

// One benchmark program, the same algorithm in our script language and in Lua 5.4. The
// host gives both sides `fighter` (fields hp, atk and a method hit) and `numbers` (1000
// small Ints), and ours `map()`, a new map (Lua's programs make a table). Programs named alike (fib, fib_ternary, ...) are one task written
// differently: their ratios should stay close.
struct Program {
    const char* name;
    const char* ours;
    const char* lua;
};

std::span<const Program> programs();

} // namespace bench
