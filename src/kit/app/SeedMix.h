#pragma once

#include <cstdint>

namespace kit::app {

// What a --seed N on our command lines seeds the generator with: N scrambled by an integer
// hash. The generator's first draws after a small seed lie near 0, so seeds 1 to 60 would
// all begin a run alike; their hashes spread over the whole range. Only 0 hashes to 0, and
// 0 is never a seed option. The sign stays: a positive number (all the game's --seed takes)
// hashes to a positive seed, and every positive seed is some positive number's hash.
class SeedMix {
public:
    static std::int32_t mix(std::int32_t n);
};

} // namespace kit::app
