/*
 * Keeps two parallel lists in which events[i] plays after timing[i].
 */
#include "game/data/EquipmentScript.h"

#include <algorithm>

namespace utils {

void EquipmentScript::addevent(const std::string& event, double delay) {
    const auto later =
        std::find_if(timing.begin(), timing.end(), [&](double t) { return t > delay; });
    // The position is taken before the insert, which may invalidate the iterator.
    const auto at = later - timing.begin();
    timing.insert(later, delay);
    events.insert(events.begin() + at, event);
}

std::string EquipmentScript::enemysideevents(std::size_t i) const {
    return events.at(i) == "_damage" ? "_takedamage" : events.at(i);
}

} // namespace utils
