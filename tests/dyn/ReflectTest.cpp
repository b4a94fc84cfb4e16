/*
 * Exercises access to dyn values the way a script does it: members are read, written and called by
 * name through Reflect, and results are mostly compared as the text Std::string gives. Small
 * helpers turn C++ arguments into such calls, and the array and string members are driven by
 * tables with one call per row. The last group works on a record through the class value of
 * DynamicAccess. Containers are shared by reference and many members change them in place, so the
 * order of steps within a test matters.
 */
#include "dyn/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/DynamicAccess.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "kit/sys/StringFalsePositive.h"

using namespace dyn;

namespace {

Value call(const Value& self, const char* name, std::vector<Value> args = {}) {
    return Reflect::callMethod(self, name, args);
}

Value ints(std::initializer_list<int> xs) {
    Array a;
    for (int x : xs) a.emplace_back(x);
    return Value::array(std::move(a));
}

// Walks an iterator by name, the way scripts do.
std::string walk(const Value& iterable) {
    Value it = call(iterable, "iterator");
    // The iterator keeps its position between calls, so hasNext and next must go to the same
    // value. Each item is followed by a semicolon, and an iterable without items gives an empty
    // string.
    std::string out;
    while (Std::truth(call(it, "hasNext"))) out += Std::string(call(it, "next")) + ";";
    return out;
}

TEST(ReflectTest, RecordsByName) {
    Value r = Value::object();
    // A missing field reads as null without an error, so has is what tells it apart from a field
    // that holds null.
    EXPECT_TRUE(Reflect::get(r, "a").isNull());
    EXPECT_FALSE(Reflect::has(r, "a"));
    Reflect::set(r, "b", Value(1));
    Reflect::set(r, "a", Value(2));
    Reflect::set(r, "b", Value(3));
    // Setting "b" a second time replaced its value but kept its place, so it still comes before
    // "a".
    EXPECT_EQ(Reflect::fields(r), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Reflect::get(r, "b").asInt(), 3);
    EXPECT_TRUE(Reflect::remove(r, "b"));
    EXPECT_FALSE(Reflect::remove(r, "b"));
    EXPECT_EQ(Reflect::fields(r), std::vector<std::string>{"a"});

    Reflect::set(r, "f", HostFunction::make("f", 1, [](std::span<const Value> a) {
                     return Value(a[0].toInt() + 1);
                 }));
    Value arg(4);
    // The function receives just the arguments passed, not the record it was found on: a[0] is 4
    // and the result 5. The field "a" holds an Int, so calling it throws.
    EXPECT_EQ(Reflect::callMethod(r, "f", std::span(&arg, 1)).asInt(), 5);
    EXPECT_THROW(Reflect::callMethod(r, "a", {}), Error);
}

TEST(ReflectTest, DictKeepsOrderPastItsIndexThreshold) {
    Dict d;
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    for (int i = 0; i < 40; ++i) d.set("k" + std::to_string(i), Value(i));
    // Removes k0, k3 and so on up to k39, which is 14 of the 40 keys. The 26 left run from k1 to
    // k38, and k5 is still among them, so setting it below overwrites and adds nothing.
    for (int i = 0; i < 40; i += 3) EXPECT_TRUE(d.remove("k" + std::to_string(i)));
    KIT_STRING_FALSE_POSITIVE_END
    d.set("k5", Value(-5));
    std::vector<std::string> keys = d.keys();
    ASSERT_EQ(keys.size(), 26u);
    EXPECT_EQ(keys.front(), "k1");
    EXPECT_EQ(keys.back(), "k38");
    EXPECT_EQ(d.get("k5").asInt(), -5);
    EXPECT_EQ(d.get("k38").asInt(), 38);
    EXPECT_FALSE(d.has("k39"));
    EXPECT_TRUE(d.has("k37"));
}

TEST(ReflectTest, ArrayMembers) {
    // One call on [1,2,3]: result is the text of what it returns, after the text of the array once
    // it has run. Negative positions count from the end: slice(-2, -1) runs from index 1 up to but
    // not including 2 and gives [2], and insert at -1 lands before the 3. Positions and lengths
    // past the end are cut to fit, so insert at 10 appends and splice(1, 5) takes the two items
    // there are.
    struct Case {
        const char* name;
        std::vector<Value> args;
        const char* result;
        const char* after;
    } cases[] = {
        {"length", {}, "3", "[1,2,3]"},
        {"push", {Value(9)}, "4", "[1,2,3,9]"},
        {"pop", {}, "3", "[1,2]"},
        {"shift", {}, "1", "[2,3]"},
        {"unshift", {Value(0)}, "null", "[0,1,2,3]"},
        {"insert", {Value(-1), Value(7)}, "null", "[1,2,7,3]"},
        {"insert", {Value(10), Value(7)}, "null", "[1,2,3,7]"},
        {"remove", {Value(2.0)}, "true", "[1,3]"},
        {"remove", {Value(5)}, "false", "[1,2,3]"},
        {"indexOf", {Value(3)}, "2", "[1,2,3]"},
        {"indexOf", {Value("3")}, "-1", "[1,2,3]"},
        {"lastIndexOf", {Value(1)}, "0", "[1,2,3]"},
        {"contains", {Value(2)}, "true", "[1,2,3]"},
        {"join", {Value("-")}, "1-2-3", "[1,2,3]"},
        {"concat", {ints({4})}, "[1,2,3,4]", "[1,2,3]"},
        {"slice", {Value(1)}, "[2,3]", "[1,2,3]"},
        {"slice", {Value(-2), Value(-1)}, "[2]", "[1,2,3]"},
        {"splice", {Value(1), Value(5)}, "[2,3]", "[1]"},
        {"splice", {Value(1), Value(-1)}, "[]", "[1,2,3]"},
        {"reverse", {}, "null", "[3,2,1]"},
        {"toString", {}, "[1,2,3]", "[1,2,3]"},
    };
    for (const Case& c : cases) {
        // Built anew for each row, since calls such as push and splice change the array in place.
        Value a = ints({1, 2, 3});
        // length is read as a field, while the other rows are method calls. Wrapping the name in
        // std::string compares the texts, not the pointers.
        Value r =
            c.name == std::string("length") ? Reflect::get(a, c.name) : call(a, c.name, c.args);
        EXPECT_EQ(Std::string(r), c.result) << c.name;
        EXPECT_EQ(Std::string(a), c.after) << c.name;
    }
    Value empty = Value::array();
    EXPECT_TRUE(call(empty, "pop").isNull());
    EXPECT_TRUE(call(empty, "shift").isNull());
}

TEST(ReflectTest, ArraySortMapFilterAndIteration) {
    Value a = ints({3, 1, 2, 1});
    Value byValue = HostFunction::make(
        "cmp", 2, [](std::span<const Value> x) { return Value(x[0].toInt() - x[1].toInt()); });
    call(a, "sort", {byValue});
    EXPECT_EQ(Std::string(a), "[1,1,2,3]");
    // A comparison that makes no sense leaves a permutation, and nothing breaks.
    Value random = HostFunction::make("cmp", 2, [](std::span<const Value>) { return Value(1); });
    Value big = ints({5, 4, 3, 2, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11});
    call(big, "sort", {random});
    EXPECT_EQ(big.asArray().size(), 17u);

    Value twice = HostFunction::make(
        "twice", 1, [](std::span<const Value> x) { return Value(x[0].toInt() * 2); });
    // Works on the order sort left in place, [1,1,2,3]. map and filter return new arrays, so the
    // walk below still sees those four items.
    EXPECT_EQ(Std::string(call(a, "map", {twice})), "[2,2,4,6]");
    Value odd = HostFunction::make(
        "odd", 1, [](std::span<const Value> x) { return Value(x[0].toInt() % 2 == 1); });
    EXPECT_EQ(Std::string(call(a, "filter", {odd})), "[1,1,3]");
    EXPECT_EQ(walk(a), "1;1;2;3;");

    // The method read as a value stays bound to its array.
    Value push = Reflect::get(a, "push");
    Value nine(9);
    Reflect::call(push, std::span(&nine, 1));
    EXPECT_EQ(a.asArray().size(), 5u);
}

TEST(ReflectTest, StringMembers) {
    // The rows tell apart two similar members. substr takes a start and a length, and a length of
    // -1 stops one character before the end: substr(1, -1) of "abcdc" is "bcd". substring takes
    // two positions, raises negative ones to 0 and swaps them when reversed: (3, 1) reads from 1
    // up to 3, "bc". Out of range, charAt gives an empty string but charCodeAt null.
    struct Case {
        const char* name;
        std::vector<Value> args;
        const char* result;
    } cases[] = {
        {"charAt", {Value(1)}, "b"},
        {"charAt", {Value(9)}, ""},
        {"charCodeAt", {Value(0)}, "97"},
        {"charCodeAt", {Value(-1)}, "null"},
        {"indexOf", {Value("c")}, "2"},
        {"indexOf", {Value("c"), Value(3)}, "4"},
        {"indexOf", {Value("z")}, "-1"},
        {"lastIndexOf", {Value("c")}, "4"},
        {"lastIndexOf", {Value("c"), Value(3)}, "2"},
        {"substr", {Value(1), Value(2)}, "bc"},
        {"substr", {Value(-2)}, "dc"},
        {"substr", {Value(1), Value(-1)}, "bcd"},
        {"substr", {Value(9)}, ""},
        {"substring", {Value(3), Value(1)}, "bc"},
        {"substring", {Value(-4), Value(2)}, "ab"},
        {"substring", {Value(2)}, "cdc"},
        {"split", {Value("c")}, "[ab,d,]"},
        {"split", {Value("")}, "[a,b,c,d,c]"},
        {"toUpperCase", {}, "ABCDC"},
        {"toString", {}, "abcdc"},
    };
    // "c" stands at 2 and 4, so a search from 3 finds 4 going forward and 2 going backward. As the
    // last character it also leaves an empty last piece when split on.
    Value s("abcdc");
    for (const Case& c : cases)
        EXPECT_EQ(Std::string(call(s, c.name, c.args)), c.result) << c.name << " " << c.args.size();
    EXPECT_EQ(Reflect::get(s, "length").asInt(), 5);
    EXPECT_EQ(Std::string(call(Value("MiXed"), "toLowerCase")), "mixed");
}

TEST(ReflectTest, MapMembers) {
    Value m = Value::map();
    call(m, "set", {Value("a"), Value(1)});
    call(m, "set", {Value(2), Value("two")});
    EXPECT_EQ(Std::string(call(m, "get", {Value("2")})), "two");
    EXPECT_TRUE(call(m, "get", {Value("zz")}).isNull());
    // Number keys are their texts: a whole Float's digits, others as they read.
    struct NumberKey {
        Value key;
        const char* text;
    } numbers[] = {{Value(304.0), "304"}, {Value(-7.0), "-7"},    {Value(2.5), "2.5"},
                   {Value(-0.0), "-0"},   {Value(1e15), "1e+15"}, {Value(-12), "-12"}};
    Value n = Value::map();
    for (const NumberKey& k : numbers) {
        call(n, "set", {k.key, Value(1)});
        EXPECT_TRUE(call(n, "exists", {Value(k.text)}).asBool()) << k.text;
    }
    // -0.0 was stored under "-0", which is a different key from "0".
    EXPECT_FALSE(call(n, "exists", {Value("0")}).asBool());
    EXPECT_TRUE(call(m, "exists", {Value("a")}).asBool());
    // Iterating a map gives its values, in the order their keys were first set; the keys have an
    // iterator of their own.
    EXPECT_EQ(walk(m), "1;two;");
    Value keys = call(m, "keys");
    EXPECT_EQ(Std::string(call(keys, "next")), "a");
    EXPECT_TRUE(call(m, "remove", {Value("a")}).asBool());
    EXPECT_FALSE(call(m, "remove", {Value("a")}).asBool());
    // A field read on a map is not an entry.
    EXPECT_TRUE(Reflect::get(m, "2").isNull());
    Value copy = call(m, "copy");
    call(m, "clear");
    // The copy has its own entries: "a" was removed before copying, so it holds just "2", and
    // clearing m does not touch it.
    EXPECT_EQ(copy.asDict().size(), 1u);
    EXPECT_TRUE(m.asDict().empty());
}

TEST(ReflectTest, ValuesAreSharedByReference) {
    Value a = Value::array();
    Value b = a;
    b.asArray().push_back(Value(1));
    EXPECT_EQ(a.asArray().size(), 1u);
    EXPECT_TRUE(a.same(b));
    // Containers are the same only by identity, so equal contents are not enough. Strings compare
    // by text, and an Int and a Float of equal value differ here, although the array's remove
    // above matches 2.0 with 2.
    EXPECT_FALSE(a.same(Value::array({Value(1)})));
    EXPECT_TRUE(Value("x").same(Value(std::string("x"))));
    EXPECT_FALSE(Value(1).same(Value(1.0)));
}

} // namespace

namespace {

TEST(DynamicAccessTest, RecordAsMapByName) {
    // The methods are called on the class itself, so the record they work on is passed as the
    // first argument.
    Value access = Value::ofClass(&DynamicAccess::reflection());
    auto op = [&](const char* name, std::vector<Value> args) {
        return Reflect::callMethod(access, name, args);
    };
    Value r = op("_new", {});
    EXPECT_TRUE(r.isObject());
    EXPECT_EQ(op("keys", {r}).asArray().size(), 0u);
    EXPECT_TRUE(op("get", {r, Value("a")}).isNull());
    EXPECT_FALSE(op("exists", {r, Value("a")}).asBool());
    // set returns the value it stored, so it can be used as an expression.
    EXPECT_EQ(op("set", {r, Value("a"), Value(5)}).asInt(), 5);
    EXPECT_EQ(op("get_arrayaccess", {r, Value("a")}).asInt(), 5);
    EXPECT_TRUE(op("exists", {r, Value("a")}).asBool());
    op("set", {r, Value(12), Value("n")});
    EXPECT_EQ(Std::string(op("keys", {r})), "[a,12]");
    EXPECT_TRUE(op("remove", {r, Value("a")}).asBool());
    // Removing a name that is already gone, or was never there, reports false and does not throw.
    EXPECT_FALSE(op("remove", {r, Value("a")}).asBool());
    EXPECT_FALSE(op("remove", {r, Value("zz")}).asBool());
    EXPECT_EQ(Std::string(op("keys", {r})), "[12]");
}

} // namespace
