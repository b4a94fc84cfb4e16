/*
 * Times access to a C++ object through the reflection layer, by field, method and class name, with
 * a plain record read as a comparison. A small class is registered once under a string name, and
 * the benchmarks on it then create their instance through that name. Set-up stays outside the
 * timed loops, so registration and argument building are not counted.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Reflect.h"

namespace {

struct Unit : dyn::Reflected {
    std::string name;
    int hp = 0;
    double speed = 1.5;
    bool alive = true;
    int x = 0, y = 0;

    Unit() = default;
    Unit(std::string n, int h) : name(std::move(n)), hp(h) {}

    // Each scaled step is truncated toward zero before it is added. With the benchmarks' arguments
    // 1, -1 and 2.0, x gains 2 and y loses 2, so every call returns 0.
    int move(int dx, int dy, double scale) {
        x += static_cast<int>(dx * scale);
        y += static_cast<int>(dy * scale);
        return x + y;
    }
};

// The static local makes the registration happen on the first call only; later calls return the
// same class.
const dyn::Class& unitClass() {
    static const dyn::Class& cls = dyn::ClassBuilder<Unit>("bench.Unit")
                                       .constructor<std::string, int>()
                                       .field("name", &Unit::name)
                                       .field("hp", &Unit::hp)
                                       .field("speed", &Unit::speed)
                                       .field("alive", &Unit::alive)
                                       .field("x", &Unit::x)
                                       .field("y", &Unit::y)
                                       .method("move", &Unit::move)
                                       .build();
    return cls;
}

dyn::Value makeUnit() {
    // Called for its effect: the name has to be registered before create looks it up.
    unitClass();
    dyn::Value args[] = {dyn::Value("orc"), dyn::Value(10)};
    return dyn::Reflect::create("bench.Unit", args);
}

void BM_FieldReadByName(benchmark::State& state) {
    dyn::Value u = makeUnit();
    for (auto _ : state) benchmark::DoNotOptimize(dyn::Reflect::get(u, "speed"));
}
BENCHMARK(BM_FieldReadByName);

void BM_FieldWriteByName(benchmark::State& state) {
    dyn::Value u = makeUnit();
    dyn::Value v(2.5);
    // The value is a double while hp is an int, so the write is given a type other than the
    // field's own.
    for (auto _ : state) dyn::Reflect::set(u, "hp", v);
    benchmark::DoNotOptimize(u);
}
BENCHMARK(BM_FieldWriteByName);

void BM_MethodCallByName3Args(benchmark::State& state) {
    dyn::Value u = makeUnit();
    dyn::Value args[] = {dyn::Value(1), dyn::Value(-1), dyn::Value(2.0)};
    for (auto _ : state) benchmark::DoNotOptimize(dyn::Reflect::callMethod(u, "move", args));
}
BENCHMARK(BM_MethodCallByName3Args);

void BM_MethodValueCall3Args(benchmark::State& state) {
    dyn::Value u = makeUnit();
    dyn::Value args[] = {dyn::Value(1), dyn::Value(-1), dyn::Value(2.0)};
    // The method is fetched as a value on each pass and then called, so the lookup is part of the
    // time, to set against the single callMethod above.
    for (auto _ : state)
        benchmark::DoNotOptimize(dyn::Reflect::call(dyn::Reflect::get(u, "move"), args));
}
BENCHMARK(BM_MethodValueCall3Args);

void BM_CreateInstanceByName(benchmark::State& state) {
    unitClass();
    dyn::Value args[] = {dyn::Value("orc"), dyn::Value(10)};
    for (auto _ : state) benchmark::DoNotOptimize(dyn::Reflect::create("bench.Unit", args));
}
BENCHMARK(BM_CreateInstanceByName);

void BM_RecordReadByName(benchmark::State& state) {
    dyn::Value r = dyn::Value::object();
    // The key read below is the fourth of five.
    for (const char* k : {"a", "b", "c", "speed", "e"}) r.asDict().set(k, dyn::Value(1));
    for (auto _ : state) benchmark::DoNotOptimize(dyn::Reflect::get(r, "speed"));
}
BENCHMARK(BM_RecordReadByName);

} // namespace

BENCHMARK_MAIN();
