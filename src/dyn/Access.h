#pragma once

#include <cstdint>

namespace dyn {

// How a by-name access is made. Plain reads and writes storage fields directly (a
// property without storage of its own still goes through its accessor); Property prefers
// the get_/set_ accessors. Host also reaches members and classes hidden from scripts.
enum class Access : std::uint8_t {
    Plain = 0,
    Property = 1,
    Host = 2,
    HostProperty = 3,
};

constexpr Access operator|(Access a, Access b) {
    return static_cast<Access>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool viaAccessors(Access a) { return (static_cast<std::uint8_t>(a) & 1) != 0; }
constexpr bool byHost(Access a) { return (static_cast<std::uint8_t>(a) & 2) != 0; }

} // namespace dyn
