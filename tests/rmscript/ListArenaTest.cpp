#include "rmscript/ListArena.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "dyn/Value.h"
#include "rmscript/ArgList.h"

namespace {

struct Counted {
    static inline int live = 0;
    int mark = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};

// Lists nested as calls nest them, some longer than a chunk: each keeps its values while
// the ones inside it come and go, and every value is destroyed once given back. Room given
// back is taken again where it was: the same nesting lands on the same places.
TEST(ListArena, NestedListsAcrossChunksKeepTheirValues) {
    using Arena = rmscript::ListArena<Counted>;
    const size_t sizes[] = {9, 3000, 2000, 10000, 12, 5000};
    std::vector<Counted*> first;
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<Counted*, size_t>> held;
        for (size_t k = 0; k < std::size(sizes); ++k) {
            Counted* p = Arena::take(sizes[k]);
            if (round == 0)
                first.push_back(p);
            else
                EXPECT_EQ(p, first[k]) << k;
            for (size_t i = 0; i < sizes[k]; ++i) {
                EXPECT_EQ(p[i].mark, 0);
                p[i].mark = static_cast<int>(k + 1);
            }
            held.emplace_back(p, sizes[k]);
        }
        int expected = 0;
        for (size_t n : sizes) expected += static_cast<int>(n);
        EXPECT_EQ(Counted::live, expected);
        for (size_t k = held.size(); k-- > 0;) {
            auto [p, n] = held[k];
            for (size_t i = 0; i < n; ++i) ASSERT_EQ(p[i].mark, static_cast<int>(k + 1));
            Arena::give(p, n);
        }
        EXPECT_EQ(Counted::live, 0);
    }
}

// Lists past the inline eight, as a call's locals: made as T(), destroyed when they end.
TEST(ListArena, LongListsMakeAndDestroyTheirValues) {
    {
        rmscript::InlineList<Counted> outer(20);
        rmscript::InlineList<Counted> inline_(8);
        EXPECT_EQ(Counted::live, 28);
        {
            rmscript::InlineList<Counted> inner(9);
            inner[8].mark = 1;
            EXPECT_EQ(Counted::live, 37);
        }
        EXPECT_EQ(Counted::live, 28);
        rmscript::InlineList<Counted> again(30);
        for (size_t i = 0; i < 30; ++i) EXPECT_EQ(again[i].mark, 0);
    }
    EXPECT_EQ(Counted::live, 0);
}

// A call's frame: its first values made in place by the caller, the rest by the list, each
// destroyed once when it ends, inline or in the arena, nested as calls nest.
TEST(ListArena, FramesMakeOnlyTheValuesTheirCallerLeaves) {
    for (size_t n : {5, 8, 9, 40}) {
        {
            rmscript::InlineList<Counted> frame(n, 3);
            for (size_t i = 0; i < 3; ++i) new (frame.data() + i) Counted();
            EXPECT_EQ(Counted::live, static_cast<int>(n)) << n;
            rmscript::InlineList<Counted> inner(n + 1, 1);
            new (inner.data()) Counted();
            EXPECT_EQ(Counted::live, static_cast<int>(2 * n + 1)) << n;
            for (size_t i = 3; i < n; ++i) EXPECT_EQ(frame[i].mark, 0) << n;
        }
        EXPECT_EQ(Counted::live, 0) << n;
    }
}

// A frame's arguments copied and moved into its raw room: each kind arrives as it was, a
// shared one counted once more for a copy and handed over for a move, whose source is null
// after; the frame's end lets go of exactly what it holds.
TEST(ListArena, ArgumentsCopiedAndMovedIntoAFrameKeepTheirCounts) {
    const dyn::Value values[] = {dyn::Value(),    dyn::Value(true),        dyn::Value(7),
                                 dyn::Value(2.5), dyn::Value("some text"), dyn::Value::array()};
    // An array's owners, less the count's own copy.
    auto owners = [](const dyn::Value& x) {
        return x.isArray() ? x.arrayPtr().use_count() - 1 : 0;
    };
    for (size_t n : {5, 9}) // inline and in the arena
        for (const dyn::Value& v : values) {
            dyn::Value source = v, moved = v;
            long before = owners(v);
            {
                rmscript::ArgList frame(n, 2);
                rmscript::ArgList::copyInto(frame.data(), source);
                rmscript::ArgList::moveInto(frame.data() + 1, moved);
                EXPECT_TRUE(frame[0].same(v) && frame[1].same(v)) << v;
                EXPECT_TRUE(source.same(v) && moved.isNull()) << v;
                EXPECT_EQ(owners(v), v.isArray() ? before + 1 : 0) << v;
            }
            EXPECT_EQ(owners(v), v.isArray() ? before - 1 : 0) << v;
            EXPECT_TRUE(source.same(v)) << v;
        }
}

// A frame's end lets go of a shared value wherever it stands: in a group of four, in the
// pair after them or last, in frames of every length up to past the inline room.
TEST(ListArena, AFramesEndLetsGoOfASharedValueAtAnyPlace) {
    dyn::Value shared = dyn::Value::array();
    for (size_t n = 1; n <= 11; ++n)
        for (size_t at = 0; at < n; ++at) {
            {
                rmscript::ArgList frame(n);
                frame[at] = shared;
                EXPECT_EQ(shared.arrayPtr().use_count(), 3) << n << " " << at;
            }
            EXPECT_EQ(shared.arrayPtr().use_count(), 2) << n << " " << at;
        }
}

} // namespace
