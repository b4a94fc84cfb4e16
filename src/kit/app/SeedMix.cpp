#include "kit/app/SeedMix.h"

namespace kit::app {

std::int32_t SeedMix::mix(std::int32_t n) {
    // A bijection of the 32-bit words (the finaliser of a well-known hash), so no two seeds
    // meet and no seed but 0 becomes 0.
    auto h = static_cast<std::uint32_t>(n);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h);
}

} // namespace kit::app
