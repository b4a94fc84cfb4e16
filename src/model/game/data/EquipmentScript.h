#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace utils {

// One card's sound events, kept in ascending order of delay; equal delays keep the order
// they were added in.
class EquipmentScript {
public:
    std::vector<std::string> events;
    std::vector<double> timing;

    void addevent(const std::string& event, double delay = 0);
    // What plays when an enemy uses the card: the hit is heard from the other side.
    std::string enemysideevents(std::size_t i) const;
};

} // namespace utils
