#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit::tween {

// Property tweens on the installed clock. A tween holds its target weakly: once the target
// is gone its tweens are dropped without running anything, so no tween outlives what it
// moves. Tweens advance in update(), which the frame loop calls once per frame.
class Tweens {
public:
    using Id = std::uint64_t;
    // The classic curve: t elapsed, b start, c change, d duration.
    using Curve = double (*)(double t, double b, double c, double d);
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // One numeric property: its name (for overwriting), how to read and write it, and where
    // it goes.
    struct Property {
        std::string name;
        Getter get;
        Setter set;
        double to = 0;
    };

    struct Spec {
        double seconds = 0;
        double delay = 0;
        Curve curve = nullptr; // linear when null
        // A new tween of the same target replaces the running ones on the same properties.
        bool overwrite = true;
        std::function<void()> complete{};
        // Legs after the first (-1: forever); with reflect every other leg runs back.
        int repeat = 0;
        bool reflect = false;
        // Called at the end of each leg that another follows.
        std::function<void()> repeated{};
        // Called instead of complete when the target is freed before the end: whoever counts
        // arrivals has nothing left to wait for.
        std::function<void()> orphaned{};
    };

    // The start values are read when the delay has passed.
    Id to(const std::shared_ptr<const void>& target, std::vector<Property> properties, Spec spec);
    // A call after seconds, tied to the target's life like a tween.
    Id delay(const std::shared_ptr<const void>& target, double seconds,
             std::function<void()> complete);

    // Stops every tween of the target; with complete, each first jumps to its end and
    // runs its completion.
    void stop(const void* target, bool complete = false);
    // Replaces the on-repeat hook of a running tween; false when it is not running.
    bool onRepeat(Id id, std::function<void()> hook);
    bool tweening(const void* target) const;
    void update();
    std::size_t running() const { return tweens_.size(); }
    void clear() { tweens_.clear(); }

    static Tweens& shared();
    static double linear(double t, double b, double c, double d);

private:
    struct Running {
        Id id = 0;
        std::weak_ptr<const void> target;
        const void* key = nullptr;
        std::vector<Property> properties;
        std::vector<double> from;
        Spec spec;
        double startMs = 0;
        bool started = false;
    };
    // Completions wait until a pass is over; each runs only while its target lives.
    // A call owed once the frame's tweens have moved; an orphan's runs without its target.
    struct Call {
        std::weak_ptr<const void> target;
        std::function<void()> run;
        bool orphan = false;
    };
    using Done = std::vector<Call>;
    static void finish(Done& done);
    // True when the tween is over (finished or its target gone).
    static bool advance(Running& t, double nowMs, Done& done);
    static void apply(Running& t, double elapsed);
    // Starts the next leg of a repeating tween whose leg ended; false when none follows.
    static bool nextLeg(Running& t, Done& done);
    void overwrite(const void* key, const std::vector<Property>& properties);

    std::vector<Running> tweens_;
    Id next_ = 1;
};

} // namespace kit::tween
