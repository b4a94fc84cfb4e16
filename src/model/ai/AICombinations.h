#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace ai {

// Index combinations in the order of the game's combination search: depth first, each
// extended only by later candidates ([a], [a,b], [a,b,c], [a,c], [b], [b,c], [c]). With a
// size of 0 or more only combinations of that size are visited; with fewer candidates
// than the size there are none, with exactly as many the whole list is the one
// combination. Branches already as long as the size are not extended (same results, same
// order). visit(std::span<const int>) sees a buffer that is reused.
class AICombinations {
public:
    static constexpr std::size_t kMax = 32;

    template <class Visit>
    static void each(std::span<const int> candidates, int size, Visit&& visit) {
        if (size >= 0) {
            const auto n = static_cast<std::size_t>(size);
            if (candidates.size() < n) return;
            if (candidates.size() == n) {
                visit(candidates);
                return;
            }
        }
        std::array<int, kMax> combo{};
        extend(candidates, size, combo, 0, 0, visit);
    }

private:
    template <class Visit>
    static void extend(std::span<const int> candidates, int size, std::array<int, kMax>& combo,
                       std::size_t length, std::size_t start, Visit& visit) {
        if (length >= kMax) return;
        for (std::size_t i = start; i < candidates.size(); ++i) {
            combo[length] = candidates[i];
            const std::size_t now = length + 1;
            if (size < 0 || now == static_cast<std::size_t>(size))
                visit(std::span<const int>(combo.data(), now));
            if (size < 0 || now < static_cast<std::size_t>(size))
                extend(candidates, size, combo, now, i + 1, visit);
        }
    }
};

} // namespace ai
