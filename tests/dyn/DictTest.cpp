#include "dyn/Dict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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

// The key of number k: "k" and its digits.
std::string keyOf(std::uint32_t k) {
    char text[16];
    std::snprintf(text, sizeof text, "k%u", k);
    return text;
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

// Keys removed from and added again to a table large enough to be indexed, against a plain
// list of the same keys in order: every lookup, by text and by number with a hint left on a
// removed key, the size and the order agree after each step.
TEST(Dict, RemovesFromAnIndexedTableKeepOrderAndLookups) {
    Dict d;
    std::vector<std::pair<std::string, int>> model;
    std::uint32_t hint = 0, seed = 7;
    for (int step = 0; step < 600; ++step) {
        seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
        std::string key = keyOf(seed % 40);
        auto at =
            std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        if (at != model.end() && seed % 3 != 0) {
            ASSERT_TRUE(d.remove(key));
            model.erase(at);
        } else if (at != model.end()) {
            d.set(key, Value(step));
            at->second = step;
        } else {
            d.setHinted(key, Names::intern(key), Value(step), hint);
            model.emplace_back(key, step);
        }
        ASSERT_EQ(d.size(), model.size());
        for (std::uint32_t k = 0; k < 40; ++k) {
            std::string name = keyOf(k);
            auto m = std::find_if(model.begin(), model.end(),
                                  [&](const auto& e) { return e.first == name; });
            std::string want = m == model.end() ? "none" : std::to_string(m->second);
            const Value* byText = d.find(name);
            EXPECT_EQ(byText ? Std::string(*byText) : "none", want) << name << " at " << step;
            const Value* byNumber = d.findHinted(name, Names::intern(name), hint);
            EXPECT_EQ(byNumber ? Std::string(*byNumber) : "none", want) << name << " at " << step;
        }
        if (step % 50 == 0) {
            std::vector<std::string> keys;
            for (auto& e : model) keys.push_back(e.first);
            EXPECT_EQ(d.keys(), keys) << step;
        }
    }
    EXPECT_FALSE(d.remove("nope"));
}

// A whole number and its digits are one key, whichever way it is set, found or removed, in
// a small table and an indexed one, and the order stays the order of setting.
TEST(Dict, WholeNumberKeysMeetTheirDigits) {
    const long long numbers[] = {0, 1, 7, -7, 10, 99, 100, 1919, -2147483648LL, 123456789012345LL};
    Dict d;
    std::vector<std::pair<std::string, int>> model;
    std::uint32_t seed = 11;
    for (int step = 0; step < 800; ++step) {
        seed = (seed * 1103515245u + 12345u) & 0x7fffffffu;
        // Numbers 0..29 and the listed ones, some of them far apart.
        long long n = seed % 40 < 30 ? seed % 40 : numbers[seed % 10];
        std::string text = std::to_string(n);
        bool byNumber = (seed >> 8) % 2 == 0;
        auto at = std::find_if(model.begin(), model.end(),
                               [&](const auto& e) { return e.first == text; });
        if (at != model.end() && (seed >> 9) % 3 != 0) {
            ASSERT_TRUE(byNumber ? d.removeWhole(n) : d.remove(text)) << text << " at " << step;
            model.erase(at);
        } else {
            if (byNumber)
                d.setWhole(n, Value(step));
            else
                d.set(text, Value(step));
            if (at != model.end())
                at->second = step;
            else
                model.emplace_back(text, step);
        }
        ASSERT_EQ(d.size(), model.size());
        for (const auto& [key, value] : model) {
            const Value* v = d.findWhole(std::stoll(key));
            ASSERT_TRUE(v != nullptr) << key << " at " << step;
            EXPECT_EQ(v->asInt(), value) << key << " at " << step;
            EXPECT_EQ(d.find(key), v) << key << " at " << step;
        }
        if (step % 100 == 0) {
            std::vector<std::string> keys;
            for (auto& e : model) keys.push_back(e.first);
            EXPECT_EQ(d.keys(), keys) << step;
        }
    }
}

// Texts that read as numbers but are not the digits a number is written as stay texts, in a
// small table and an indexed one.
TEST(Dict, OtherTextsOfNumbersAreOtherKeys) {
    struct Case {
        const char* text;
        long long number;
    } cases[] = {{"01", 1},     {"-0", 0}, {"+1", 1},  {"1.0", 1}, {" 1", 1},
                 {"1e3", 1000}, {"00", 0}, {"1,2", 1}, {"12a", 12}};
    for (int pad : {0, 20}) {
        for (const Case& c : cases) {
            Dict d;
            for (int i = 0; i < pad; ++i) d.set("pad" + std::to_string(i), Value(i));
            d.set(c.text, Value(c.text));
            EXPECT_EQ(d.findWhole(c.number), nullptr) << c.text << " among " << pad;
            EXPECT_FALSE(d.removeWhole(c.number)) << c.text << " among " << pad;
            d.setWhole(c.number, Value(true));
            EXPECT_EQ(Std::string(d.get(c.text)), c.text) << c.text << " among " << pad;
            EXPECT_EQ(d.size(), static_cast<std::size_t>(pad) + 2) << c.text << " among " << pad;
        }
    }
}

} // namespace
