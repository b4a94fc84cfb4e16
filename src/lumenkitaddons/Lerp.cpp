/*
 * Interpolates between two numbers, either directly or by named timers kept in one shared State.
 * Starting a timer gives its name a slot in two parallel vectors, update advances the slots, and
 * the named readings look up the slot and pass its count to to_value, which applies the curve. A
 * timer that completes moves from timerindex to completelist, so readings give the end value until
 * the record is acknowledged, and the start value after that.
 */
#include "lumenkitaddons/Lerp.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"

#include "lumenkit/Convert.h"
#include "lumenkitaddons/Easing.h"

#include <algorithm>

namespace lumenkitaddons {

// Created on first use, so timers can be started without calling init, which only discards what is
// there.
Lerp::State& Lerp::state() {
    static State s;
    return s;
}

void Lerp::init() { state().reset(); }

void Lerp::start(std::string_view name, std::int32_t duration) {
    State& s = state();
    auto running = s.timerindex.find(name);
    if (running != s.timerindex.end()) {
        // A running name restarts in the slot it already has, so the index needs no change.
        auto i = static_cast<std::size_t>(running->second);
        s.lerptimer[i] = 0;
        s.lerptimermax[i] = duration;
        return;
    }
    std::int32_t slot;
    if (!s.freeslots.empty()) {
        // A reused slot still holds its last owner's numbers, so both must be overwritten.
        slot = s.freeslots.back();
        s.freeslots.pop_back();
        s.lerptimer[static_cast<std::size_t>(slot)] = 0;
        s.lerptimermax[static_cast<std::size_t>(slot)] = duration;
    } else {
        // The size before the push is the new index. Both vectors grow together, so one slot
        // number serves both.
        slot = static_cast<std::int32_t>(s.lerptimer.size());
        s.lerptimer.push_back(0);
        s.lerptimermax.push_back(duration);
    }
    s.timerindex.emplace(std::string(name), slot);
}

void Lerp::update() {
    State& s = state();
    // Completion erases from the map, so the loop walks a copy of the names instead of live
    // iterators.
    std::vector<std::string> names;
    names.reserve(s.timerindex.size());
    for (const auto& entry : s.timerindex) names.push_back(entry.first);
    for (const std::string& name : names) {
        auto running = s.timerindex.find(name);
        if (running == s.timerindex.end()) continue;
        auto i = static_cast<std::size_t>(running->second);
        // With duration 2, two updates raise the count to 1 and 2; the third finds 2 < 2 false and
        // completes the timer.
        if (s.lerptimer[i] < s.lerptimermax[i]) {
            ++s.lerptimer[i];
        } else {
            addtocomplete(name);
            release(name);
        }
    }
}

// Only the index entry goes; the vectors keep their length, so other slot numbers stay valid. An
// unknown name returns early, which keeps a slot from entering freeslots twice and being shared by
// two names.
void Lerp::release(std::string_view name) {
    State& s = state();
    auto running = s.timerindex.find(name);
    if (running == s.timerindex.end()) return;
    // The slot is read before the erase, which invalidates the iterator.
    s.freeslots.push_back(running->second);
    s.timerindex.erase(running);
}

double Lerp::to_value(double start, double end, double t, double duration,
                      std::string_view easing) {
    // Written as negations so that a NaN time or duration also yields start; t < 0 || t > duration
    // would let it through.
    if (!(t >= 0) || !(duration >= t)) return start;
    // Measured back from the end: 0 to 10 at 3 of 4 gives 10 + (0 - 10) * 1 / 4 = 7.5. At 4 of 4
    // the second term is 0, so end comes out exactly.
    if (easing == "linear") return end + (start - end) * (duration - t) / duration;
    auto curve = Easing::curve(easing);
    if (!curve) return start;
    return (*curve)(t, start, end - start, duration);
}

double Lerp::from_value(double start, double end, double t, double duration,
                        std::string_view easing) {
    // Swapping the ends swaps the fallback too: a t out of range or an unknown key returns end.
    return to_value(end, start, t, duration, easing);
}

double Lerp::to_float(double start, double end, std::string_view name, std::string_view easing) {
    // Tested first because a completed timer has left the index and would otherwise read as one
    // never started.
    if (incompletelist(name)) return end;
    const State& s = state();
    auto running = s.timerindex.find(name);
    if (running == s.timerindex.end()) return start;
    auto i = static_cast<std::size_t>(running->second);
    return to_value(start, end, s.lerptimer[i], s.lerptimermax[i], easing);
}

std::int32_t Lerp::to(double start, double end, std::string_view name, std::string_view easing) {
    return lumenkit::Convert::truncate(to_float(start, end, name, easing));
}

double Lerp::from_float(double start, double end, std::string_view name, std::string_view easing) {
    // With the ends swapped, a name never started reads as end and a completed one as start.
    return to_float(end, start, name, easing);
}

std::int32_t Lerp::from(double start, double end, std::string_view name, std::string_view easing) {
    return to(end, start, name, easing);
}

// Also true for a name never started, since it only looks for a running timer.
bool Lerp::finished(std::string_view name) { return !state().timerindex.contains(name); }

// Consumes the record: the first call after completion returns true, the next one false.
bool Lerp::justfinished(std::string_view name) {
    if (!incompletelist(name)) return false;
    removefromcomplete(name);
    return true;
}

bool Lerp::incompletelist(std::string_view name) {
    const auto& list = state().completelist;
    return std::find(list.begin(), list.end(), name) != list.end();
}

void Lerp::addtocomplete(std::string_view name) {
    if (!incompletelist(name)) state().completelist.emplace_back(name);
}

// Releases the name's timer as well, so calling this on a running tween cancels it.
void Lerp::removefromcomplete(std::string_view name) {
    auto& list = state().completelist;
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    release(name);
}

namespace {

using Key = std::optional<std::string>;

std::string keyof(const Key& easing) { return easing.value_or("linear"); }

dyn::Value slotsof(const std::map<std::string, std::int32_t, std::less<>>& index) {
    dyn::Value map = dyn::Value::map();
    for (const auto& [name, slot] : index) map.asDict().set(name, dyn::Value(slot));
    return map;
}

} // namespace

const dyn::Class& Lerp::reflection() {
    using D = double;
    using T = std::string;
    // The field getters return by value, so a dynamic caller reads a snapshot and cannot alter the
    // timers through it.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Lerp>("lumenkitaddons.Lerp")
            .staticField("lerptimer", [] { return state().lerptimer; })
            .staticField("lerptimermax", [] { return state().lerptimermax; })
            .staticField("timerindex", [] { return slotsof(state().timerindex); })
            .staticField("completelist", [] { return state().completelist; })
            .staticMethod("init", [] { init(); })
            .staticMethod("start", [](const T& name, std::int32_t n) { start(name, n); })
            .staticMethod("update", [] { update(); })
            .staticMethod("to",
                          [](D a, D b, const T& n, const Key& e) { return to(a, b, n, keyof(e)); })
            .staticMethod("to_float", [](D a, D b, const T& n,
                                         const Key& e) { return to_float(a, b, n, keyof(e)); })
            .staticMethod(
                "from", [](D a, D b, const T& n, const Key& e) { return from(a, b, n, keyof(e)); })
            .staticMethod("from_float", [](D a, D b, const T& n,
                                           const Key& e) { return from_float(a, b, n, keyof(e)); })
            .staticMethod("to_value", [](D a, D b, D t, D d,
                                         const Key& e) { return to_value(a, b, t, d, keyof(e)); })
            .staticMethod(
                "from_value",
                [](D a, D b, D t, D d, const Key& e) { return from_value(a, b, t, d, keyof(e)); })
            .staticMethod("finished", [](const T& n) { return finished(n); })
            .staticMethod("justfinished", [](const T& n) { return justfinished(n); })
            .staticMethod("incompletelist", [](const T& n) { return incompletelist(n); })
            .staticMethod("addtocomplete", [](const T& n) { addtocomplete(n); })
            .staticMethod("removefromcomplete", [](const T& n) { removefromcomplete(n); })
            .build();
    return cls;
}

} // namespace lumenkitaddons
