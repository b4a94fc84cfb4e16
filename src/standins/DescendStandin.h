#pragma once

#include <cstdint>
#include <optional>

// The dungeon's descent to the next floor until the dungeon screens build it
// (states.Dungeon.descend): the seed, the episode's after-floor script, the next floor, the
// end of the episode and the rule-change offer. Entering a floor is only counted. Listed in
// Standins.h.
class DescendStandin {
public:
    struct State {
        std::int32_t floorsentered = 0; // floors whose screen would have started
        std::int32_t episodesended = 0; // descents past the last floor
        void reset() { *this = State(); }
    };
    static State& state();

    static void descend(bool enterfloor = true, std::optional<std::int32_t> seed = std::nullopt);
    // The rule-change screen is done: the floor starts (states.Dungeon.continueafterremix).
    static void continueafterremix();
};
