/*
 * Moves numeric properties towards their goals over clock time, with delays, repeated legs and
 * callbacks. to() queues an entry; update() reads the clock once, advances each entry and erases
 * those that are over. Callbacks are gathered in a Done list and run after the erase, so they may
 * start or stop tweens freely. Getters and setters run inside the pass and must not add or remove
 * tweens.
 */
#include "kit/tween/Tweens.h"

#include <algorithm>

#include "kit/app/Clock.h"

namespace kit::tween {

namespace {
double nowMs() { return kit::app::Clock::current().nowMs(); }
} // namespace

Tweens& Tweens::shared() {
    static Tweens tweens;
    return tweens;
}

double Tweens::linear(double t, double b, double c, double d) { return b + c * (t / d); }

Tweens::Id Tweens::to(const std::shared_ptr<const void>& target, std::vector<Property> properties,
                      Spec spec) {
    // Must come before the push, or the new tween would lose its own properties.
    if (spec.overwrite) overwrite(target.get(), properties);
    Running t;
    t.id = next_++;
    t.target = target;
    t.key = target.get();
    t.properties = std::move(properties);
    t.spec = std::move(spec);
    // Seconds become clock milliseconds, and a negative delay counts as none: 0.5 asked at 2000
    // starts at 2500.
    t.startMs = nowMs() + std::max(0.0, t.spec.delay) * 1000.0;
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

Tweens::Id Tweens::delay(const std::shared_ptr<const void>& target, double seconds,
                         std::function<void()> complete) {
    Spec spec;
    spec.delay = seconds;
    spec.overwrite = false;
    spec.complete = std::move(complete);
    return to(target, {}, std::move(spec));
}

void Tweens::overwrite(const void* key, const std::vector<Property>& properties) {
    for (Running& t : tweens_) {
        // Entries made by delay() have no properties and must be skipped, or the emptiness test
        // below would drop them.
        if (t.key != key || t.properties.empty()) continue;
        std::erase_if(t.properties, [&](const Property& p) {
            return std::any_of(properties.begin(), properties.end(),
                               [&](const Property& q) { return q.name == p.name; });
        });
        // A tween left with nothing to move is replaced whole, completion and all.
        if (t.properties.empty()) t.key = nullptr;
    }
    std::erase_if(tweens_, [](const Running& t) { return t.key == nullptr; });
}

void Tweens::apply(Running& t, double elapsed) {
    const double d = t.spec.seconds;
    Curve curve = t.spec.curve ? t.spec.curve : &linear;
    for (std::size_t i = 0; i < t.properties.size(); ++i) {
        const Property& p = t.properties[i];
        const double b = t.from[i];
        // At the end the goal itself is written, free of rounding, and a zero duration never
        // reaches the division. Halfway cases use the curve: from 10 to 30 over 2 s, linear gives
        // 15 at 0.5 s.
        p.set(elapsed >= d || d <= 0 ? p.to : curve(elapsed, b, p.to - b, d));
    }
}

void Tweens::finish(Done& done) {
    // Expiry is tested just before each call because an earlier callback may have freed the
    // target.
    for (Call& c : done)
        if (c.orphan || !c.target.expired()) c.run();
}

bool Tweens::advance(Running& t, double now, Done& done) {
    if (t.target.expired()) {
        if (t.spec.orphaned) done.push_back({t.target, std::move(t.spec.orphaned), true});
        return true;
    }
    if (now < t.startMs) return false;
    if (!t.started) {
        t.started = true;
        for (const Property& p : t.properties) t.from.push_back(p.get());
    }
    const double elapsed = (now - t.startMs) / 1000.0;
    apply(t, elapsed);
    if (elapsed < t.spec.seconds) return false;
    // A tween with legs left stays in the list, so complete is queued only after the last one. At
    // most one leg ends per update.
    if (nextLeg(t, done)) return false;
    if (t.spec.complete) done.push_back({t.target, std::move(t.spec.complete)});
    return true;
}

bool Tweens::nextLeg(Running& t, Done& done) {
    if (t.spec.repeat == 0) return false;
    // A negative count is never lowered and so repeats forever; 2 gives three legs in all.
    if (t.spec.repeat > 0) --t.spec.repeat;
    if (t.spec.reflect)
        for (std::size_t i = 0; i < t.properties.size(); ++i)
            std::swap(t.from[i], t.properties[i].to);
    // The next leg starts where this one should have ended, so legs keep their length.
    t.startMs += std::max(t.spec.seconds, 0.001) * 1000.0;
    // Copied, not moved, because later legs need the hook again.
    if (t.spec.repeated) done.push_back({t.target, t.spec.repeated});
    return true;
}

bool Tweens::onRepeat(Id id, std::function<void()> hook) {
    for (Running& t : tweens_)
        if (t.id == id && t.key != nullptr) {
            t.spec.repeated = std::move(hook);
            return true;
        }
    return false;
}

void Tweens::update() {
    const double now = nowMs();
    Done done;
    std::erase_if(tweens_, [&](Running& t) { return advance(t, now, done); });
    finish(done);
}

void Tweens::stop(const void* target, bool complete) {
    Done done;
    for (Running& t : tweens_) {
        if (t.key != target) continue;
        if (complete && !t.target.expired()) {
            // apply reads a start value for each property, so a tween still in its delay needs
            // them filled in, even though only the goal gets written.
            if (!t.started)
                for (const Property& p : t.properties) t.from.push_back(p.get());
            // This is the end of the current leg; legs still to come are skipped.
            apply(t, t.spec.seconds);
            if (t.spec.complete) done.push_back({t.target, std::move(t.spec.complete)});
        }
        t.key = nullptr;
    }
    std::erase_if(tweens_, [](const Running& t) { return t.key == nullptr; });
    finish(done);
}

bool Tweens::tweening(const void* target) const {
    // Entries of a freed target stay until the next update, and a new object could reuse the
    // address, so the key alone is not enough. A tween waiting out its delay counts too.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Running& t) { return t.key == target && !t.target.expired(); });
}

} // namespace kit::tween
