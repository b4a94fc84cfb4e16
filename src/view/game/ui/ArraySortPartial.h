#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// A stable sort of the first count elements; the rest stay where they are. compare is
// negative when a goes before b.
class ArraySortPartial {
public:
    template <class T, class Compare>
    static void sort(std::vector<T>& array, Compare compare, std::size_t count) {
        count = std::min(count, array.size());
        std::stable_sort(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(count),
                         [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }
};
