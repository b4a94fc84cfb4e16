#pragma once

#include <cstdint>
#include <string>

// Whether a run has stopped going anywhere: the way on leads through a fighter the hero has
// fled again and again. Each flight brings the same fight back on a longer delay, the fight
// wears neither down (or the hero only by a point now and then), so the run lasts for hours
// and ends lost either way. A person gives such a run up.
class FleeLoop {
public:
    static constexpr std::int32_t FLIGHTS = 3;

    // Seen at the end of every fight of the run.
    void fought(const std::string& fighter, bool fled);
    bool hopeless() const { return flights_ >= FLIGHTS; }
    const std::string& fighter() const { return fighter_; }

private:
    std::string fighter_;
    std::int32_t flights_ = 0;
};
