/*
 * Holds the running transitions in one shared list: tween adds an entry stamped with the clock,
 * and update sets each value for the time passed and keeps the unfinished ones.
 */
#include "audio/SoundTweens.h"

#include <algorithm>

#include "kit/app/Clock.h"
#include "lumenkitaddons/Easing.h"

namespace audio {

SoundTweens::State& SoundTweens::state() {
    static State s;
    return s;
}

void SoundTweens::tween(const std::shared_ptr<void>& target, const std::string& property,
                        double from, double to, double seconds, Setter set) {
    auto& running = state().running;
    // When neither owner orders before the other, both pointers share one object; this works on
    // the weak pointer without locking it.
    std::erase_if(running, [&](const Tween& t) {
        return !t.target.owner_before(target) && !target.owner_before(t.target) &&
               t.property == property;
    });
    running.push_back({target, property, from, to, kit::app::Clock::current().nowMs(),
                       seconds * 1000, std::move(set)});
}

void SoundTweens::update() {
    const double now = kit::app::Clock::current().nowMs();
    // The list is moved out first because a setter may call tween, which would change the list
    // while it is being walked.
    auto snapshot = std::move(state().running);
    state().running.clear();
    std::vector<Tween> keep;
    for (auto& t : snapshot) {
        if (t.target.expired()) continue;
        const double elapsed = now - t.startms;
        const bool done = elapsed >= t.durationms;
        // The last step sets the exact end value instead of the eased one. The curve takes a
        // change, not an end, so 1 to 0.25 passes -0.75.
        t.set(done ? t.to
                   : lumenkitaddons::Easing::easeOutExpo(elapsed, t.from, t.to - t.from,
                                                         t.durationms));
        if (!done) keep.push_back(std::move(t));
    }
    // Tweens started by the setters above join after the ones still running.
    auto& running = state().running;
    keep.insert(keep.end(), std::make_move_iterator(running.begin()),
                std::make_move_iterator(running.end()));
    running = std::move(keep);
}

} // namespace audio
