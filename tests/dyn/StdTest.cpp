/*
 * Checks the Std helpers for truth, number conversion, text, addition, comparison and parsing
 * against tables of dynamic values. Most tests build a local Case array, loop over it and stream
 * the input into the failure message, so a failing row names itself. The list from samples() feeds
 * the two tests that run across kinds of value: addition of pairs and scalars written in place.
 * Loops whose expected double may be NaN branch on std::isnan, because NaN equals nothing, itself
 * included.
 */
#include "dyn/Std.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dyn/Dict.h"

using namespace dyn;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One sample of every kind the rules tell apart.
struct Sample {
    // Used just in failure messages, where it tells apart samples that would print alike, such as
    // int 1 and float 1.0.
    const char* name;
    Value value;
};

// Builds a fresh list on each call. The in-place write test moves the values out of it, so a
// shared static list would be spent after the first round.
std::vector<Sample> samples() {
    return {
        {"null", Value()},         {"true", Value(true)},     {"false", Value(false)},
        {"int 0", Value(0)},       {"int 1", Value(1)},       {"float 1.0", Value(1.0)},
        {"float 0.5", Value(0.5)}, {"nan", Value(kNaN)},      {"string 1", Value("1")},
        {"string a", Value("a")},  {"array", Value::array()}, {"record", Value::object()},
    };
}

// The rows expect truth to follow the integer form of a value: 0.5 and -0.9 truncate to 0 and are
// false, " 7x" reads as 7 and is true, "abc" reads as 0. A container counts as false even with an
// element in it.
TEST(StdTest, Truth) {
    struct Case {
        Value v;
        bool truth;
    } cases[] = {
        {Value(), false},         {Value(true), true},   {Value(false), false},
        {Value(0), false},        {Value(-3), true},     {Value(0.5), false},
        {Value(2.5), true},       {Value(-0.9), false},  {Value(kNaN), true},
        {Value("1"), true},       {Value("abc"), false}, {Value(" 7x"), true},
        {Value("0"), false},      {Value(""), false},    {Value::array({Value(1)}), false},
        {Value::object(), false}, {Value::map(), false},
    };
    // NaN converts to INT32_MIN, which is not 0.
    for (const Case& c : cases) EXPECT_EQ(Std::truth(c.v), c.truth) << c.v;
}

// Doubles outside the int32 range become INT32_MIN, while 2147483647.5 still truncates to a value
// that fits. Text is read up to the first character that does not belong: "+4.5e1x" gives int 4,
// stopping at the point, but float 45. Text too large for an int wraps instead: "4294967297" is
// 2^32 + 1 and gives 1.
TEST(StdTest, IntAndFloatConversions) {
    struct Case {
        Value v;
        std::int32_t i;
        double f;
    } cases[] = {
        {Value(), 0, 0.0},
        {Value(true), 1, 1.0},
        {Value(-7), -7, -7.0},
        {Value(-2.9), -2, -2.9},
        {Value(2.9), 2, 2.9},
        {Value(kNaN), INT32_MIN, std::nan("")},
        {Value(3e9), INT32_MIN, 3e9},
        {Value(-3e9), INT32_MIN, -3e9},
        {Value(2147483647.5), 2147483647, 2147483647.5},
        {Value("  -12abc"), -12, -12.0},
        {Value("+4.5e1x"), 4, 45.0},
        {Value(".5"), 0, 0.5},
        {Value("abc"), 0, 0.0},
        {Value("inf"), 0, 0.0},
        {Value("4294967297"), 1, 4294967297.0},
        {Value::array(), 0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Std::toInt(c.v), c.i) << c.v;
        // A NaN expectation must be tested with isnan, as EXPECT_DOUBLE_EQ fails when either side
        // is NaN.
        if (std::isnan(c.f)) {
            EXPECT_TRUE(std::isnan(Std::toFloat(c.v))) << c.v;
        } else {
            EXPECT_DOUBLE_EQ(Std::toFloat(c.v), c.f) << c.v;
        }
    }
}

// Floats print with at most 15 significant digits. 999999999999999.0 therefore stays plain, 1e15
// would need a sixteenth digit and turns to exponent form, and 2.5e14 + 0.5 loses its half.
// Negative zero keeps its sign as a float. The floatResult rows show that 255 and 256 print alike,
// although one is held as an int and the other as a float.
TEST(StdTest, TextForms) {
    struct Case {
        Value v;
        const char* text;
    } cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(-1), "-1"},
        {Value(0), "0"},
        {Value(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Value(300.0), "300"},
        {Value(999999999999999.0), "999999999999999"},
        {Value(-7.0), "-7"},
        {Value(0.1), "0.1"},
        {Value(1e20), "1e+20"},
        {Value(1e15), "1e+15"},
        {Value(123456789012345.0), "123456789012345"},
        {Value(-123456789012345.0), "-123456789012345"},
        {Value(-1e15), "-1e+15"},
        {Value(-300.0), "-300"},
        {Value(0.0), "0"},
        {Value(2.5e14 + 0.5), "250000000000000"},
        {Value(0.0001), "0.0001"},
        {Value(0.00001), "1e-05"},
        {Value(1.0 / 3.0), "0.333333333333333"},
        {Value(kNaN), "NaN"},
        {Value(kInf), "Infinity"},
        {Value(-kInf), "-Infinity"},
        {Value(-0.0), "-0"},
        {Std::floatResult(255.0), "255"},
        {Std::floatResult(256.0), "256"},
        {Std::floatResult(-1.0), "-1"},
        {Value("as is"), "as is"},
        {Value::array({Value(1), Value("a"), Value()}), "[1,a,null]"},
        {Value::object(), "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Std::string(c.v), c.text) << c.v;

    // Records and maps have different layouts: a record is padded inside its braces and uses " :
    // ", a map is not padded and uses " => ". Strings inside either appear without quotes.
    Value record = Value::object();
    record.asDict().set("a", Value(1));
    record.asDict().set("b", Value("x"));
    EXPECT_EQ(Std::string(record), "{ a : 1, b : x }");
    Value map = Value::map();
    map.asDict().set("k", Value(2.5));
    EXPECT_EQ(Std::string(map), "{k => 2.5}");
}

TEST(StdTest, TextOfContainerHoldingItselfEnds) {
    Value a = Value::array();
    // The array now holds a share of itself, so a text form that simply recursed would not end.
    // The test looks for the "[...]" mark that stands in for the repeated array and leaves the
    // rest of the text open.
    a.asArray().push_back(a);
    EXPECT_NE(Std::string(a).find("[...]"), std::string::npos);
    a.asArray().clear(); // breaks the cycle so the array is freed
}

// A whole result becomes an int just within a small range: the rows place -1 and 255 inside it, -2
// and 256 outside. Negative zero becomes int 0 and so loses its sign here.
TEST(StdTest, FloatResultRule) {
    struct Case {
        double f;
        bool isInt;
    } cases[] = {
        {2.0, true},    {255.0, true}, {-1.0, true}, {0.0, true},   {-0.0, true},
        {256.0, false}, {-2.0, false}, {0.5, false}, {kNaN, false}, {497.0, false},
    };
    for (const Case& c : cases) {
        Value v = Std::floatResult(c.f);
        EXPECT_EQ(v.isInt(), c.isInt) << c.f;
        // The cast stays behind this check because converting NaN to an int32 is undefined
        // behaviour in C++.
        if (c.isInt) {
            EXPECT_EQ(v.asInt(), static_cast<std::int32_t>(c.f));
        }
    }
}

// Truncation comes before the range matters: -2147483648.9 drops its fraction and fits, whereas
// 2147483648.0 is one too high and gives INT32_MIN. The wrap inputs are widened to 64 bits first,
// since INT32_MAX + 1 in 32-bit arithmetic would itself overflow.
TEST(StdTest, FloatToIntAndWrap) {
    EXPECT_EQ(Std::floatToInt(-2147483648.0), INT32_MIN);
    EXPECT_EQ(Std::floatToInt(-2147483648.9), INT32_MIN);
    EXPECT_EQ(Std::floatToInt(2147483648.0), INT32_MIN);
    EXPECT_EQ(Std::floatToInt(-kInf), INT32_MIN);
    EXPECT_EQ(Std::floatToInt(-0.5), 0);
    EXPECT_EQ(Std::wrap(std::int64_t{INT32_MAX} + 1), INT32_MIN);
    EXPECT_EQ(Std::wrap(std::int64_t{INT32_MIN} - 1), INT32_MAX);
}

// Every pair of kinds: numbers add as doubles, everything else joins text forms.
TEST(StdTest, AdditionOfEveryKindPair) {
    std::vector<Sample> all = samples();
    for (const Sample& a : all) {
        // Twelve samples against twelve give 144 ordered pairs, so joining is checked with the
        // operands both ways round.
        for (const Sample& b : all) {
            Value sum = Std::add(a.value, b.value);
            if (a.value.isNumber() && b.value.isNumber()) {
                double expect = a.value.asNumber() + b.value.asNumber();
                if (std::isnan(expect)) {
                    EXPECT_TRUE(sum.isFloat() && std::isnan(sum.asFloat()))
                        << a.name << " + " << b.name;
                } else {
                    // Compares through toFloat because the sum may be held as an int or a float:
                    // 0.5 + 0.5 comes back as int 1.
                    EXPECT_EQ(Std::toFloat(sum), expect) << a.name << " + " << b.name;
                }
            } else {
                // An ASSERT, so that asString below is not reached with a sum that is no string.
                ASSERT_TRUE(sum.isString()) << a.name << " + " << b.name;
                EXPECT_EQ(sum.asString(), Std::string(a.value) + Std::string(b.value))
                    << a.name << " + " << b.name;
            }
        }
    }
    // The loop above takes its expected text from Std::string itself; these rows pin literal
    // results. Booleans are not numbers here, so true + 1 joins to "true1". INT32_MAX + 1 is added
    // as doubles and gives 2147483648 without wrapping.
    struct Case {
        Value a, b;
        const char* text;
        bool isInt;
    } cases[] = {
        {Value("a"), Value(1), "a1", false},     {Value(1), Value("a"), "1a", false},
        {Value(true), Value(1), "true1", false}, {Value(), Value(), "nullnull", false},
        {Value(1), Value(), "1null", false},     {Value(), Value("x"), "nullx", false},
        {Value(200), Value(100), "300", false},  {Value(1), Value(2), "3", true},
        {Value(0.5), Value(0.5), "1", true},     {Value(INT32_MAX), Value(1), "2147483648", false},
    };
    for (const Case& c : cases) {
        Value sum = Std::add(c.a, c.b);
        EXPECT_EQ(Std::string(sum), c.text) << c.a << " + " << c.b;
        EXPECT_EQ(sum.isInt(), c.isInt) << c.a << " + " << c.b;
    }
}

// The rule depends on the pair of kinds. Null equals null but not 0 or "". Text does not equal a
// number, even "5" and 5. A container counts as 0 against a number or boolean, as its text form
// against a string, and by identity against another container.
TEST(StdTest, Equality) {
    // Kept in variables so that one object can stand on both sides of a row; a new Value::array()
    // is a different object and must compare unequal.
    Value arr = Value::array();
    Value rec = Value::object();
    Value named = Value::array({Value(1)});
    struct Case {
        Value a, b;
        bool equal;
    } cases[] = {
        {Value(), Value(), true},
        {Value(), Value(0), false},
        {Value(0), Value(), false},
        {Value(), Value(""), false},
        {Value(1), Value(1.0), true},
        {Value(true), Value(1), true},
        {Value(false), Value(0), true},
        {Value(true), Value(1.0), true},
        {Value(true), Value(false), false},
        {Value(kNaN), Value(kNaN), false},
        {Value("5"), Value(5), false},
        {Value(5), Value("5"), false},
        {Value("ab"), Value("ab"), true},
        {Value("ab"), Value("aB"), false},
        {arr, arr, true},
        {arr, Value::array(), false},
        {rec, rec, true},
        {rec, Value::object(), false},
        {Value(0), arr, true},
        {arr, Value(0.0), true},
        {Value(1), arr, false},
        {Value(false), rec, true},
        {Value("[1]"), named, true},
        {named, Value("[1]"), true},
        {Value("[]"), named, false},
        {arr, rec, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Std::equals(c.a, c.b), c.equal) << c.a << " == " << c.b;
}

// Less-or-equal is not the negation of greater: null with 1, NaN with 1 and "5" with 6 are false
// both ways in both operators. Strings compare by unsigned byte, so "B" comes before "a", and the
// lead byte 0xC3 comes after 'z' (0x7A).
TEST(StdTest, Ordering) {
    Value arr = Value::array();
    struct Case {
        Value a, b;
        bool less, lessEq;
    } cases[] = {
        {Value(), Value(), false, true},
        {Value(), Value(1), false, false},
        {Value(1), Value(), false, false},
        {Value(1), Value(2), true, true},
        {Value(2), Value(2.0), false, true},
        {Value(false), Value(true), true, true},
        {Value(1.5), Value(1), false, false},
        {Value(kNaN), Value(1), false, false},
        {Value(1), Value(kNaN), false, false},
        {Value("b"), Value("a"), false, false},
        {Value("B"), Value("a"), true, true},
        {Value("ab"), Value("abc"), true, true},
        {Value("\xC3\xA9"), Value("z"), false, false},
        {Value("5"), Value(6), false, false},
        {Value(6), Value("5"), false, false},
        {Value(-1), arr, true, true},
        {arr, Value(0), false, true},
        {Value("[]"), arr, false, true},
        {arr, arr, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Std::less(c.a, c.b), c.less) << c.a << " < " << c.b;
        EXPECT_EQ(Std::lessEq(c.a, c.b), c.lessEq) << c.a << " <= " << c.b;
    }
    // Distinct objects stand in a fixed order.
    Value x = Value::array(), y = Value::array();
    // Which of the two comes first is left open; just one direction may be less.
    EXPECT_NE(Std::less(x, y), Std::less(y, x));
    EXPECT_FALSE(Std::lessEq(x, y) && Std::lessEq(y, x));
}

// Null means that no number was found, which differs from 0: "0x" and "0xg" give 0 from their
// leading zero, while "-" and "abc" give null. Hex digits wrap to 32 bits, so "0xFFFFFFFF" is -1.
TEST(StdTest, ParseInt) {
    struct Case {
        const char* text;
        Value expect;
    } cases[] = {
        {"42", Value(42)},
        {"  -17xyz", Value(-17)},
        {"+8", Value(8)},
        {"0x1F", Value(31)},
        {"0XfF", Value(255)},
        {"-0x10", Value(-16)},
        {"0x", Value(0)},
        {"0xg", Value(0)},
        {"12.9", Value(12)},
        {"abc", Value()},
        {"", Value()},
        {"-", Value()},
        {" \t", Value()},
        {"x12", Value()},
        {"0xFFFFFFFF", Value(-1)},
    };
    for (const Case& c : cases) {
        Value v = Std::parseInt(c.text);
        EXPECT_TRUE(v.same(c.expect)) << '"' << c.text << "\" gave " << v;
    }
}

// An unfinished exponent is dropped, so "1e+" reads as 1. Hex is not understood: "0x10" stops
// after its 0. The words "nan" and "inf" are not numbers, yet "1e400" overflows to Infinity and
// "1e-400" underflows to 0.
TEST(StdTest, ParseFloat) {
    struct Case {
        const char* text;
        double expect; // NaN for no number
    } cases[] = {
        {"3.25", 3.25}, {"  -1e3x", -1000.0}, {"+.5", 0.5},    {"5.", 5.0},       {"1e", 1.0},
        {"1e+", 1.0},   {"0x10", 0.0},        {"abc", kNaN},   {"", kNaN},        {".", kNaN},
        {"nan", kNaN},  {"inf", kNaN},        {"1e400", kInf}, {"-1e400", -kInf}, {"1e-400", 0.0},
    };
    for (const Case& c : cases) {
        double v = Std::parseFloat(c.text);
        if (std::isnan(c.expect)) {
            EXPECT_TRUE(std::isnan(v)) << '"' << c.text << "\" gave " << v;
        } else {
            EXPECT_EQ(v, c.expect) << '"' << c.text << '"';
        }
    }
}

} // namespace

// A scalar written in place over a value of any kind reads back as that scalar, and a shared
// object the value held is let go.
TEST(StdTest, ScalarsWrittenInPlaceOverEveryKind) {
    for (int write = 0; write < 3; ++write) {
        for (Sample& s : samples()) {
            // Moved, not copied: a share left behind in the sample would keep the array alive and
            // the expiry check below would fail.
            Value v = std::move(s.value);
            std::weak_ptr<Array> held;
            // For kinds other than arrays the weak pointer stays empty, and an empty one already
            // reports itself expired.
            if (v.isArray()) held = v.arrayPtr();
            if (write == 0) v.setInt(-7);
            if (write == 1) v.setFloat(2.5);
            if (write == 2) v.setBool(true);
            const Value expect[] = {Value(-7), Value(2.5), Value(true)};
            EXPECT_TRUE(v.identical(expect[write])) << s.name << " <- " << expect[write];
            EXPECT_TRUE(held.expired()) << s.name;
        }
    }
}
