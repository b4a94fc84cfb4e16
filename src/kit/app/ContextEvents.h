#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kit::app {

// Told whenever the kit makes a GL context: what holds textures of an earlier context (text
// and GUI caches) drops them. Listeners run from the highest priority down, in the order
// they were added within one priority, on the main thread.
class ContextEvents {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void()>;

    static Id listen(int priority, Listener listener);
    static void unlisten(Id id);
    // Runs every listener; one added or removed meanwhile waits for the next time.
    static void created();
    // How many contexts were made since the last reset.
    static int count();
    static void reset();

private:
    struct Entry {
        Id id = 0;
        int priority = 0;
        Listener listener;
    };
    struct State {
        std::vector<Entry> listeners;
        Id next = 1;
        int created = 0;
    };
    static State& state();
};

} // namespace kit::app
