/*
 * Keeps each timer in two maps that change together: one sorted by due time for firing, one by id
 * for cancelling.
 */
#include "kit/app/Timers.h"

#include "kit/app/Clock.h"

namespace kit::app {

Timers::Id Timers::after(double delayMs, Callback callback) {
    double due = Clock::current().nowMs() + (delayMs > 0 ? delayMs : 0);
    Id id = next_++;
    byDue_.emplace(Key{due, id}, std::move(callback));
    dueOf_.emplace(id, due);
    return id;
}

bool Timers::cancel(Id id) {
    auto it = dueOf_.find(id);
    if (it == dueOf_.end()) return false;
    byDue_.erase(Key{it->second, id});
    dueOf_.erase(it);
    return true;
}

void Timers::runDue() {
    double now = Clock::current().nowMs();
    // Ids from here on belong to timers created by callbacks in this run.
    Id limit = next_;
    for (;;) {
        auto it = byDue_.begin();
        while (it != byDue_.end() && it->first.first <= now && it->first.second >= limit) ++it;
        if (it == byDue_.end() || it->first.first > now) return;
        // The timer leaves both maps before its callback runs, so the callback may add, cancel or
        // clear timers; the search then restarts.
        Callback callback = std::move(it->second);
        dueOf_.erase(it->first.second);
        byDue_.erase(it);
        callback();
    }
}

void Timers::clear() {
    byDue_.clear();
    dueOf_.clear();
}

Timers& Timers::shared() {
    static Timers timers;
    return timers;
}

} // namespace kit::app
