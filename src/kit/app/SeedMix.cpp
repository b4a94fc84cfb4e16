#include "kit/app/SeedMix.h"

namespace kit::app {

std::int32_t SeedMix::mix(std::int32_t n) {
    // The finaliser of a well-known hash, on the low 31 bits: a bijection there, so no two
    // seeds meet, only 0 becomes 0, and every positive generator seed has a positive --seed.
    constexpr std::uint32_t low = 0x7FFFFFFFu;
    const auto u = static_cast<std::uint32_t>(n);
    std::uint32_t h = u & low;
    h ^= h >> 16;
    h = (h * 0x85EBCA6Bu) & low;
    h ^= h >> 13;
    h = (h * 0xC2B2AE35u) & low;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h | (u & ~low));
}

} // namespace kit::app
