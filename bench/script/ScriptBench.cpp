// The same small programs in our script language and in Lua 5.4, run to completion.
// Prints "ratio <program> <our time / Lua's time>" after the benchmark table; the ratios
// mean something only in an optimised build (the test build has sanitizers on). Each ratio
// is measured apart from the table: both sides run in alternating batches of a few
// milliseconds, so a slow spell of a shared machine falls on both alike, and the ratio is
// the median of the batches' ratios.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "dyn/Std.h"
#include "kit/log/Log.h"
#include "rmscript/Interp.h"
#include "rmscript/Parser.h"

#include "BenchHost.h"
#include "HeldOut.h"
#include "Programs.h"

namespace {

using bench::Program;

// The suite's programs, then the held-out ones.
const std::vector<Program>& allPrograms() {
    static const std::vector<Program> all = [] {
        std::vector<Program> v(bench::programs().begin(), bench::programs().end());
        v.insert(v.end(), bench::heldOut().begin(), bench::heldOut().end());
        return v;
    }();
    return all;
}

using bench::Fighter;

// Our side: one interpreter with the host values bound, one parsed tree per program.
struct Ours {
    rmscript::Parser parser;
    rmscript::Interp interp;
    Ours() { bench::bindHost(interp); }
};

int fighterHit(lua_State* L) {
    auto* f = static_cast<Fighter*>(lua_touserdata(L, 1));
    lua_pushinteger(L, f->hit(static_cast<int>(luaL_checkinteger(L, 2))));
    return 1;
}

int fighterIndex(lua_State* L) {
    const char* key = luaL_checkstring(L, 2);
    auto* f = static_cast<Fighter*>(lua_touserdata(L, 1));
    if (std::strcmp(key, "hit") == 0)
        lua_pushcfunction(L, fighterHit);
    else if (std::strcmp(key, "hp") == 0)
        lua_pushinteger(L, f->hp);
    else if (std::strcmp(key, "atk") == 0)
        lua_pushinteger(L, f->atk);
    else
        lua_pushnil(L);
    return 1;
}

// Lua's side: the same host values, the field access through a C __index.
struct Lua {
    lua_State* L = luaL_newstate();
    Lua() {
        luaL_openlibs(L);
        lua_createtable(L, 1000, 0);
        for (int i = 0; i < 1000; ++i) {
            lua_pushinteger(L, i % 7);
            lua_rawseti(L, -2, i + 1);
        }
        lua_setglobal(L, "numbers");
        new (lua_newuserdatauv(L, sizeof(Fighter), 0)) Fighter();
        lua_createtable(L, 0, 1);
        lua_pushcfunction(L, fighterIndex);
        lua_setfield(L, -2, "__index");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "fighter");
    }
    ~Lua() { lua_close(L); }
};

// Runs one program as often as the loop asks; each side checks its setup first.
template <class Loop>
bool runOurs(const Program& p, const Loop& loop) {
    Ours ours;
    rmscript::ExprPtr tree = ours.parser.parseString(p.ours);
    loop([&] { benchmark::DoNotOptimize(ours.interp.execute(tree)); });
    return true;
}

template <class Loop>
bool runLua(const Program& p, const Loop& loop) {
    Lua lua;
    if (luaL_loadstring(lua.L, p.lua) != LUA_OK) return false;
    int chunk = luaL_ref(lua.L, LUA_REGISTRYINDEX);
    loop([&] {
        lua_rawgeti(lua.L, LUA_REGISTRYINDEX, chunk);
        lua_call(lua.L, 0, 1);
        lua_pop(lua.L, 1);
    });
    return true;
}

void BM_script(benchmark::State& state, const Program* p) {
    runOurs(*p, [&](const auto& once) {
        for (auto _ : state) once();
    });
}

void BM_lua(benchmark::State& state, const Program* p) {
    if (!runLua(*p, [&](const auto& once) {
            for (auto _ : state) once();
        }))
        state.SkipWithError("Lua program does not load");
}

// "--once ours|lua PROGRAM N": N runs and nothing else, for instruction counts under
// callgrind; PROGRAM may be a file holding that side's text. False when the arguments name
// no program.
bool runOnce(int argc, char** argv) {
    if (argc != 5 || std::strcmp(argv[1], "--once") != 0) return false;
    int n = std::atoi(argv[4]);
    auto loop = [n](const auto& once) {
        for (int i = 0; i < n; ++i) once();
    };
    bool lua = std::strcmp(argv[2], "lua") == 0;
    for (auto& p : allPrograms())
        if (std::strcmp(p.name, argv[3]) == 0) return lua ? runLua(p, loop) : runOurs(p, loop);
    // A file of either side's text: a program of one's own, tried before it joins a set.
    std::ifstream file(argv[3]);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    std::string body = text.str();
    Program p{argv[3], body.c_str(), body.c_str()};
    return lua ? runLua(p, loop) : runOurs(p, loop);
}

// One long script of each side: every program after the other (Lua's each in a block of its
// own), repeated to at least 2,000 lines.
std::string longScript(bool lua) {
    std::string text;
    while (std::count(text.begin(), text.end(), '\n') < 2000)
        for (auto& p : allPrograms())
            text += lua ? std::string("do ") + p.lua + " end\n" : std::string(p.ours) + ";\n";
    return text;
}

// "--parse ours|lua N": N compiles of the long script, for instruction counts of the parser
// against Lua's whole compile.
bool parseOnly(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], "--parse") != 0) return false;
    bool lua = std::strcmp(argv[2], "lua") == 0;
    std::string text = longScript(lua);
    Lua side;
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i) {
        if (lua) {
            if (luaL_loadstring(side.L, text.c_str()) != LUA_OK) std::abort();
            lua_pop(side.L, 1);
        } else {
            rmscript::Parser parser;
            benchmark::DoNotOptimize(parser.parseString(text));
        }
    }
    return true;
}

// "--list": the programs' names, one a line. "--check": each program's result on both
// sides, to see that the twins compute the same.
bool listOrCheck(int argc, char** argv) {
    if (argc != 2) return false;
    bool check = std::strcmp(argv[1], "--check") == 0;
    if (!check && std::strcmp(argv[1], "--list") != 0) return false;
    for (auto& p : allPrograms()) {
        if (!check) {
            std::printf("%s\n", p.name);
            continue;
        }
        Ours ours;
        std::string mine = dyn::Std::string(ours.interp.execute(ours.parser.parseString(p.ours)));
        Lua lua;
        luaL_dostring(lua.L, p.lua);
        const char* theirs = lua_tostring(lua.L, -1);
        std::printf("%-26s %12s %12s\n", p.name, mine.c_str(), theirs ? theirs : "?");
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// Seconds per run of once over n runs.
template <class Once>
double perRun(const Once& once, int n) {
    auto start = Clock::now();
    for (int i = 0; i < n; ++i) once();
    return std::chrono::duration<double>(Clock::now() - start).count() / n;
}

// How many runs of once fill about two milliseconds.
template <class Once>
int batchOf(const Once& once) {
    once(); // warm
    return std::max(1, static_cast<int>(0.002 / perRun(once, 1)));
}

// Our time over Lua's for one program, the median of alternating batches over about
// seconds; the side that starts a round alternates too. 0 when either side does not run.
double pairedRatio(const Program& p, double seconds) {
    double ratio = 0;
    runOurs(p, [&](const auto& ours) {
        runLua(p, [&](const auto& lua) {
            int no = batchOf(ours), nl = batchOf(lua);
            std::vector<double> ratios;
            auto end = Clock::now() + std::chrono::duration<double>(seconds);
            for (int round = 0; ratios.size() < 7 || Clock::now() < end; ++round) {
                double o, l;
                if (round % 2 == 0) {
                    o = perRun(ours, no);
                    l = perRun(lua, nl);
                } else {
                    l = perRun(lua, nl);
                    o = perRun(ours, no);
                }
                ratios.push_back(o / l);
            }
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
            ratio = ratios[ratios.size() / 2];
        });
    });
    return ratio;
}

// The value of a flag "--NAME=VALUE", or null.
const char* flagValue(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return argv[i] + std::strlen(flag);
    return nullptr;
}

// The --benchmark_min_time given (seconds, "0.05" or "0.05s"), else the library's 0.5: the
// ratios take about twice that per program.
double minTime(int argc, char** argv) {
    const char* given = flagValue(argc, argv, "--benchmark_min_time=");
    return given ? std::atof(given) : 0.5;
}

// Whether --benchmark_filter (a regular expression, as the library reads it) takes either
// side of the program.
bool chosen(const Program& p, const char* filter) {
    if (!filter) return true;
    std::regex re(filter);
    return std::regex_search(std::string("BM_script/") + p.name, re) ||
           std::regex_search(std::string("BM_lua/") + p.name, re);
}

// Google Benchmark's table of both sides' times. Its repetitions, unless some are asked
// for, run in random order, so that a slow spell of the machine falls on both alike.
void runTable(int argc, char** argv) {
    for (auto& p : allPrograms()) {
        benchmark::RegisterBenchmark((std::string("BM_script/") + p.name).c_str(), BM_script, &p);
        benchmark::RegisterBenchmark((std::string("BM_lua/") + p.name).c_str(), BM_lua, &p);
    }
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7",
                aggregates = "--benchmark_report_aggregates_only=true",
                interleaving = "--benchmark_enable_random_interleaving=true";
    if (!flagValue(argc, argv, "--benchmark_repetitions=")) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
        args.push_back(interleaving.data());
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

void printRatio(const char* name, double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    kit::log::Log::write(std::string("ratio ") + name + " " + text);
}

// Each chosen program's ratio, then their geometric mean and the worst.
void printRatios(double seconds, const char* filter) {
    double logs = 0, worst = 0;
    const char* worstName = "";
    int n = 0;
    for (auto& p : allPrograms()) {
        if (!chosen(p, filter)) continue;
        double ratio = pairedRatio(p, seconds);
        if (ratio <= 0) continue;
        printRatio(p.name, ratio);
        logs += std::log(ratio);
        ++n;
        if (ratio > worst) {
            worst = ratio;
            worstName = p.name;
        }
    }
    if (n == 0) return;
    printRatio("geometric_mean", std::exp(logs / n));
    printRatio((std::string("worst ") + worstName).c_str(), worst);
}

} // namespace

// "--ratios [--benchmark_filter=RE] [--benchmark_min_time=S]": the ratios without the table.
// "--parse ours|lua N": see parseOnly.
int main(int argc, char** argv) {
    if (runOnce(argc, argv) || parseOnly(argc, argv) || listOrCheck(argc, argv)) return 0;
    double seconds = 2 * minTime(argc, argv);
    const char* filter = flagValue(argc, argv, "--benchmark_filter=");
    if (argc < 2 || std::strcmp(argv[1], "--ratios") != 0) runTable(argc, argv);
    printRatios(seconds, filter);
    return 0;
}
