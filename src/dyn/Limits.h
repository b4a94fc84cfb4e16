#pragma once

#include <cstddef>

namespace dyn {

// The most one value may grow to, wherever it grows (script operators, the members of
// texts, arrays and maps, text forms): past it the growing operation raises dyn::Error
// instead of exhausting memory.
class Limits {
public:
    // Bytes of a text.
    static constexpr std::size_t kMaxText = 16u << 20;
    // Elements of an array, entries of a map or an object.
    static constexpr std::size_t kMaxItems = 1u << 20;

    // Raise dyn::LimitError "String too long" / "Too many elements" when the size would pass
    // the limit.
    // Inline: every text joined and every entry added asks.
    static void text(std::size_t bytes) {
        if (bytes > kMaxText) [[unlikely]]
            textTooLong();
    }
    static void items(std::size_t count) {
        if (count > kMaxItems) [[unlikely]]
            tooManyItems();
    }

private:
    [[noreturn, gnu::cold]] static void textTooLong();
    [[noreturn, gnu::cold]] static void tooManyItems();
};

} // namespace dyn
