/*
 * Checks colour arithmetic and value conversion through fixed inputs and expected results. Most
 * checks are rows of a local table: each row holds a result already computed, or the inputs for
 * one, beside the wanted value, and a loop compares them and prints a label when they differ. The
 * colour half packs and unpacks channels, then moves colours through hue, saturation and
 * lightness. The conversion half feeds numbers, text, null, booleans and dynamic values to the
 * same three conversions. No state is shared, so the tests can run in any order.
 */
#include "lumenkit/Col.h"
#include "lumenkit/Convert.h"

#include "dyn/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumenkit::Col;
using lumenkit::Convert;

namespace {

TEST(ColTest, Channels) {
    // Packing shifts and does not clamp: 300 is 0x12C, so it spills above bit 23 and gives
    // 0x12C0000. Unpacking masks, so the 0x7F above red is ignored by getred.
    EXPECT_EQ(Col::rgb(255, 255, 255), 0xFFFFFF);
    EXPECT_EQ(Col::rgb(300, 0, 0), 0x12C0000);
    EXPECT_EQ(Col::rgb(0x12, 0x34, 0x56), 0x123456);
    EXPECT_EQ(Col::getred(0x7F123456), 0x12);
    EXPECT_EQ(Col::getgreen(0x123456), 0x34);
    EXPECT_EQ(Col::getblue(0x123456), 0x56);
}

TEST(ColTest, HslTable) {
    struct Case {
        double h, s, l;
        std::int32_t want;
    };
    // Hue wraps by whole turns, so -120 equals 240 and 480 equals 120. Channels are cut, not
    // rounded: half of 255 is 127.5 and becomes 0x7F. The same cut leaves red at 0xFE for hue 60,
    // where full yellow might be expected.
    const Case cases[] = {
        {0, 1, 0.5, 0xFF0000},    {120, 1, 0.5, 0x00FF00}, {240, 1, 0.5, 0x0000FF},
        {-120, 1, 0.5, 0x0000FF}, {480, 1, 0.5, 0x00FF00}, {0, 0, 0.5, 0x7F7F7F},
        {0, 0, 1, 0xFFFFFF},      {60, 1, 0.5, 0xFEFF00},  {0, 0, 0, 0x000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Col::hsl(c.h, c.s, c.l), c.want) << c.h << " " << c.s << " " << c.l;
    }
}

TEST(ColTest, Analysis) {
    EXPECT_EQ(Col::gethue(0xFF0000), 0);
    EXPECT_EQ(Col::gethue(0x00FF00), 120);
    EXPECT_EQ(Col::gethue(0x0000FF), 240);
    // Hue comes back in whole degrees from 0 up to 359, so a red leaning slightly to blue reads
    // 354 and not a negative angle. Colours without saturation report hue 0.
    EXPECT_EQ(Col::gethue(Col::RED), 354);
    EXPECT_EQ(Col::gethue(Col::GREY), 0);
    EXPECT_DOUBLE_EQ(Col::getsaturation(Col::RED), 2.0 / 3.0);
    EXPECT_NEAR(Col::getlightness(Col::RED), 0.447, 0.001);
    EXPECT_EQ(Col::getsaturation(Col::WHITE), 0);
}

TEST(ColTest, ShiftsAndScales) {
    struct Case {
        std::int32_t got, want;
        const char* what;
    };
    // Adding 360 to -1e300 changes nothing in a double, so wrapping by repeated addition would
    // never finish; the fmod row pins the result. A NaN turn leaves the colour as it was. Tripling
    // lightness 0.5 gives 1.5, which clamps to 1 and so to white. Even a factor of 1 passes
    // through whole-degree hue and can alter a channel.
    const Case cases[] = {
        {Col::shifthue(0xFF0000, 120), 0x00FF00, "hue +120"},
        {Col::shifthue(0xFF0000, -90), 0x7F00FF, "hue -90"},
        {Col::shifthue(0xFF0000, -1e300), Col::shifthue(0xFF0000, std::fmod(-1e300, 360.0)),
         "huge turn ends"},
        {Col::shifthue(0xFF0000, std::numeric_limits<double>::quiet_NaN()), 0xFF0000, "NaN"},
        {Col::multiplylightness(0xFF0000, 0.5), 0x7F0000, "darker"},
        {Col::multiplylightness(0xFF0000, 3), 0xFFFFFF, "lightness clamps"},
        {Col::multiplylightness(Col::RED, 1), 0xBE2635, "whole degrees move a channel"},
        {Col::multiplysaturation(0xFF0000, 0), 0x7F7F7F, "no saturation"},
        {Col::shiftred(0x102030, 300), 0xFF2030, "red clamps"},
        {Col::shiftgreen(0x102030, -100), 0x100030, "green clamps"},
        {Col::shiftblue(0x102030, 0.9), 0x102030, "blue truncates"},
        {Col::shiftblue(0xFF102030, 1), 0x102031, "bits above 23 dropped"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ConvertTest, ToInt) {
    const double huge = 1e20, NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::int32_t got, want;
        const char* what;
    };
    // Numbers are cut toward zero and held to the 32-bit range. Decimal text stops at the nearest
    // end of the range, while hexadecimal text is read as bits, so eight F digits give -1. The
    // minimum is written as a subtraction because 2147483648 does not fit a 32-bit int.
    const Case cases[] = {
        {Convert::toint(7.9), 7, "7.9"},
        {Convert::toint(-7.9), -7, "-7.9"},
        {Convert::toint(NaN), 0, "NaN"},
        {Convert::toint(huge), 2147483647, "huge"},
        {Convert::toint(-huge), -2147483647 - 1, "huge negative"},
        {Convert::toint(2147483647.5), 2147483647, "just above"},
        {Convert::toint(42), 42, "whole number"},
        {Convert::toint("42abc"), 42, "text with letters"},
        {Convert::toint(" -12"), -12, "space and sign"},
        {Convert::toint("0x1F"), 31, "hexadecimal"},
        {Convert::toint("0XfF"), 255, "upper prefix"},
        {Convert::toint("0xFFFFFFFF"), -1, "hex bits"},
        {Convert::toint("0x1FFFFFFFF"), -1, "hex saturates"},
        {Convert::toint("99999999999"), 2147483647, "saturates"},
        {Convert::toint("-99999999999"), -2147483647 - 1, "saturates below"},
        {Convert::toint("abc"), 0, "no digits"},
        {Convert::toint(""), 0, "empty"},
        {Convert::toint(true), 0, "boolean"},
        {Convert::toint(nullptr), 0, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ConvertTest, ToFloatAndText) {
    EXPECT_EQ(Convert::tofloat("2.5e1"), 25.0);
    // NaN compares unequal to itself, so EXPECT_EQ could not pass here. Null also becomes NaN as a
    // float, although toint turns it into 0.
    EXPECT_TRUE(std::isnan(Convert::tofloat("letters")));
    EXPECT_EQ(Convert::tofloat(5), 5.0);
    EXPECT_EQ(Convert::tofloat(0.1 + 0.2), 0.3); // through its 15-digit text
    EXPECT_TRUE(std::isnan(Convert::tofloat(nullptr)));
    EXPECT_EQ(Convert::tostring(nullptr), "null");
    EXPECT_EQ(Convert::tostring(0.1), "0.1");
    EXPECT_EQ(Convert::tostring(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(Convert::tostring(1e20), "1e+20");
    EXPECT_EQ(Convert::tostring(-5), "-5");
    EXPECT_EQ(Convert::tostring(2.0), "2");
    EXPECT_EQ(Convert::tostring(true), "true");
    EXPECT_EQ(Convert::tostring("as is"), "as is");
    EXPECT_EQ(Convert::tostring(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(ConvertTest, DynamicValues) {
    // A wrapped value must convert by the rules of its content: -7.9 is cut to -7 and "0x10" is
    // read as 16. An array's text is the one dyn::Value itself produces.
    EXPECT_EQ(Convert::toint(dyn::Value(-7.9)), -7);
    EXPECT_EQ(Convert::toint(dyn::Value("0x10")), 16);
    EXPECT_EQ(Convert::toint(dyn::Value()), 0);
    EXPECT_EQ(Convert::tofloat(dyn::Value(3)), 3.0);
    EXPECT_TRUE(std::isinf(Convert::tofloat(dyn::Value(std::numeric_limits<double>::infinity()))));
    EXPECT_EQ(Convert::tostring(dyn::Value()), "null");
    EXPECT_EQ(Convert::tostring(dyn::Value::array({dyn::Value(1), dyn::Value(2.5)})),
              dyn::Value::array({dyn::Value(1), dyn::Value(2.5)}).toString());
}

} // namespace
