/*
 * Keeps the listeners sorted as they are added, so created() only has to walk them in order.
 */
#include "kit/app/ContextEvents.h"

#include <algorithm>

namespace kit::app {

ContextEvents::State& ContextEvents::state() {
    static State s;
    return s;
}

ContextEvents::Id ContextEvents::listen(int priority, Listener listener) {
    auto& s = state();
    const Id id = s.next++;
    // Stops at the first lower priority, so equals keep their order: a new 5 joining 10, 5, 1 goes
    // between the 5 and the 1.
    auto at = std::find_if(s.listeners.begin(), s.listeners.end(),
                           [priority](const Entry& e) { return e.priority < priority; });
    s.listeners.insert(at, Entry{id, priority, std::move(listener)});
    return id;
}

void ContextEvents::unlisten(Id id) {
    std::erase_if(state().listeners, [id](const Entry& e) { return e.id == id; });
}

void ContextEvents::created() {
    ++state().created;
    const std::vector<Entry> now = state().listeners;
    for (const Entry& e : now)
        if (e.listener) e.listener();
}

int ContextEvents::count() { return state().created; }

void ContextEvents::reset() { state() = State(); }

} // namespace kit::app
