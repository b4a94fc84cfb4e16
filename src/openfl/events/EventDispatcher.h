#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace openfl::events {

// Listeners by event type, called in the order they were added. A listener may add or
// remove listeners while an event is dispatched; the dispatch in progress is not affected.
class EventDispatcher {
public:
    using Listener = std::function<void(const std::string& type)>;
    using Id = std::uint64_t;

    virtual ~EventDispatcher() = default;
    Id addEventListener(const std::string& type, Listener listener);
    void removeEventListener(const std::string& type, Id id);
    bool hasEventListener(const std::string& type) const;
    void dispatchEvent(const std::string& type);

private:
    std::map<std::string, std::vector<std::pair<Id, Listener>>> listeners_;
    Id next_ = 1;
};

} // namespace openfl::events
