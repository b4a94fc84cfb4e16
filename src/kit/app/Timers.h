#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace kit::app {

// One-shot timers on the main thread, timed by the installed clock. Due timers fire from
// runDue, which the frame driver calls between frames: in order of due time, timers due
// at the same time in order of creation.
class Timers {
public:
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    // Fires callback once, delayMs milliseconds from now (0 or less: at the next runDue).
    Id after(double delayMs, Callback callback);
    // False when the timer already fired or was cancelled.
    bool cancel(Id id);
    // Fires every timer due now. Timers created while it runs wait for the next call,
    // so a timer that re-arms itself cannot stall a frame.
    void runDue();
    std::size_t pending() const { return byDue_.size(); }
    void clear();
    // Back to a new set's state. Ids keep counting on, so an id kept from before cannot
    // cancel a new timer.
    void reset() { clear(); }

    // The timers the frame driver runs and the game's delayed calls use.
    static Timers& shared();

private:
    using Key = std::pair<double, Id>;
    std::map<Key, Callback> byDue_;
    std::map<Id, double> dueOf_;
    Id next_ = 1;
};

} // namespace kit::app
