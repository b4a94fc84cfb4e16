#include "dyn/SharedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace dyn;

namespace {

using Names = std::vector<std::string>;

// A walk keeps the elements it started with while the list changes in C++, through the
// array a script holds, or goes altogether; the last walk on a copy frees it.
TEST(SharedList, AWalkKeepsItsElementsWhileTheListChangesOrGoes) {
    auto list = std::make_unique<SharedList<std::string>>(Names{"a", "b", "c"});
    auto from = list->begin();
    const auto to = list->end();
    list->push_back("d");
    auto second = list->begin();
    const ArrayPtr held = list->array();
    held->push_back(Value("e"));
    EXPECT_EQ(list->vector(), (Names{"a", "b", "c", "d", "e"}));
    auto third = list->rbegin();
    list.reset();
    EXPECT_EQ(Names(from, to), (Names{"a", "b", "c"}));
    EXPECT_EQ(second[3], "d");
    EXPECT_EQ(*third, "e");
    // Each walk lets go in its own order: the first copy's last hold is an assignment.
    auto last = to;
    from = second;
    EXPECT_EQ(*from, "a");
    last = from + 1;
    EXPECT_EQ(*last, "b");
    EXPECT_EQ(held->size(), 5u);
}

// A list moved from is empty in C++ as in its array, and takes new elements as any list.
TEST(SharedList, AListMovedFromIsEmptyAndTakesNewElements) {
    SharedList<int> from{1, 2, 3}, to;
    EXPECT_EQ(from.vector(), (std::vector<int>{1, 2, 3}));
    to = std::move(from);
    EXPECT_EQ(to.vector(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(from.vector(), std::vector<int>{});
    from.push_back(4);
    EXPECT_EQ(from.vector(), std::vector<int>{4});
    EXPECT_EQ(from.array()->size(), 1u);
}

} // namespace
