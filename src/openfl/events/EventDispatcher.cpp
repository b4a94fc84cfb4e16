/*
 * Keeps a list of listeners for each event type and calls them by type.
 */
#include "openfl/events/EventDispatcher.h"

#include <algorithm>

namespace openfl::events {

EventDispatcher::Id EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    // One counter serves all types, so an id is not repeated under another type.
    const Id id = next_++;
    listeners_[type].emplace_back(id, std::move(listener));
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, Id id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [id](const auto& entry) { return entry.first == id; });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::dispatchEvent(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // Iterates over a copy, since a listener that adds another could reallocate the stored vector
    // during the loop.
    const auto snapshot = it->second;
    for (const auto& [id, listener] : snapshot) listener(type);
}

} // namespace openfl::events
