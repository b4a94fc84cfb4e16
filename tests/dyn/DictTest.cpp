#include "dyn/Dict.h"

#include <gtest/gtest.h>

#include "dyn/Names.h"
#include "dyn/Std.h"

using namespace dyn;

namespace {

Dict record(std::initializer_list<const char*> keys) {
    Dict d;
    int i = 0;
    for (const char* k : keys) d.set(k, Value(i++));
    return d;
}

std::string found(const Dict& d, std::string_view key, std::uint32_t hint) {
    const Value* v = d.findHinted(std::string(key), Names::intern(key), hint);
    return v ? Std::string(*v) + "@" + std::to_string(hint) : "none";
}

TEST(Names, OneNumberPerTextNeverReused) {
    std::uint32_t a = Names::intern("alpha"), b = Names::intern("beta");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(Names::intern("alpha"), a);
    Names::reset();
    std::uint32_t again = Names::intern("alpha"), other = Names::intern("gamma");
    EXPECT_NE(again, a);
    EXPECT_NE(other, a);
    EXPECT_NE(other, b);
}

// One hint met by records of other layouts, sizes and orders: always the key asked for,
// and the hint left where it stands.
TEST(Dict, FindsByNumberWhateverTheHint) {
    Dict big = record({"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "x"});
    struct {
        Dict d;
        const char* key;
        std::uint32_t hint;
        const char* result;
    } cases[] = {
        {record({"x", "y"}), "x", 0, "0@0"},
        {record({"y", "x"}), "x", 0, "1@1"},
        {record({"y", "x"}), "x", 7, "1@1"},
        {record({"y"}), "x", 0, "none"},
        {record({}), "x", 0, "none"},
        {big, "x", 3, "9@9"},
        {big, "nope", 3, "none"},
    };
    for (auto& c : cases) EXPECT_EQ(found(c.d, c.key, c.hint), c.result) << c.key;
}

// A key that learnt its number keeps answering to it after entries move, and to the new
// number its text gets after a reset.
TEST(Dict, LearntNumbersSurviveRemovalAndReset) {
    Dict d = record({"a", "b", "c"});
    std::uint32_t hint = 0;
    EXPECT_EQ(found(d, "c", hint), "2@2");
    std::uint32_t c = Names::intern("c");
    ASSERT_NE(d.findHinted("c", c, hint), nullptr);
    EXPECT_EQ(hint, 2u);
    EXPECT_TRUE(d.remove("a"));
    EXPECT_EQ(Std::string(*d.findHinted("c", c, hint)), "2");
    EXPECT_EQ(hint, 1u);
    d.setHinted("b", Names::intern("b"), Value(9), hint);
    EXPECT_EQ(Std::string(d.get("b")), "9");
    EXPECT_EQ(Std::string(d.get("c")), "2");
    Names::reset();
    EXPECT_EQ(found(d, "c", hint), "2@1");
    d.setHinted("d", Names::intern("d"), Value(4), hint);
    EXPECT_EQ(hint, 2u);
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"b", "c", "d"}));
}

} // namespace
