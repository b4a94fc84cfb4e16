/*
 * Checks that the add-ons can be reached by name through the reflection layer, as a script would
 * reach them. Calls go through each class's reflection object with boxed values, and the results
 * are compared with direct C++ calls or with the tween state read as static fields.
 */
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Registry.h"
#include "lumenkitaddons/Addons.h"
#include "lumenkitaddons/Easing.h"
#include "lumenkitaddons/Lerp.h"

#include <gtest/gtest.h>

namespace {

using V = dyn::Value;

V call(const dyn::Class& cls, const char* name, std::vector<V> args = {}) {
    return cls.callStatic(name, args);
}

class AddonsByNameTest : public ::testing::Test {
protected:
    // Lerp keeps its tweens in static state that outlives a test, so names started here would
    // otherwise leak into the next one.
    void TearDown() override { lumenkitaddons::Lerp::init(); }
};

// Scripts find the add-ons by name once the program has registered them.
TEST_F(AddonsByNameTest, RegisteredWithTheFramework) {
    // Registering twice must be harmless, and the names must still resolve afterwards.
    lumenkitaddons::Addons::registerclasses();
    lumenkitaddons::Addons::registerclasses();
    for (const char* name : {"lumenkit.Core", "lumenkitaddons.Easing", "lumenkitaddons.Lerp"})
        EXPECT_NE(dyn::Registry::global().find(name), nullptr) << name;
}

TEST_F(AddonsByNameTest, CurvesAndTweens) {
    const dyn::Class& e = lumenkitaddons::Easing::reflection();
    EXPECT_EQ(call(e, "easeInBack", {V(0.3), V(0), V(1), V(1)}).toFloat(),
              lumenkitaddons::Easing::easeInBack(0.3, 0, 1, 1));
    // The optional fifth argument is the overshoot. At 0 the back curve x²((s + 1)x - s) shrinks
    // to x³, the cubic one, while the four-argument call above relies on the default being filled
    // in.
    EXPECT_EQ(call(e, "easeInBack", {V(0.3), V(0), V(1), V(1), V(0)}).toFloat(),
              lumenkitaddons::Easing::easeInCubic(0.3, 0, 1, 1));
    EXPECT_EQ(call(e, "easeOutBounce", {V(0.5), V(0), V(1), V(1)}).toFloat(),
              lumenkitaddons::Easing::easeOutBounce(0.5, 0, 1, 1));
    const dyn::Class& l = lumenkitaddons::Lerp::reflection();
    EXPECT_EQ(call(l, "to_value", {V(0), V(10), V(5), V(10)}).toFloat(), 5.0);
    // One update out of two puts the tween halfway, so 0 to 10 reads 5, and slot 0 holds the
    // counter 1 and the limit 2.
    call(l, "start", {V("a"), V(2)});
    call(l, "update");
    EXPECT_EQ(call(l, "to", {V(0), V(10), V("a")}).toInt(), 5);
    EXPECT_FALSE(call(l, "finished", {V("a")}).asBool());
    EXPECT_EQ(l.getStatic("lerptimer").asArray()[0].toInt(), 1);
    EXPECT_EQ(l.getStatic("lerptimermax").asArray()[0].toInt(), 2);
    EXPECT_EQ(l.getStatic("timerindex").asDict().get("a").toInt(), 0);
    // "a" is still running, so "b" is the first entry in the list.
    call(l, "addtocomplete", {V("b")});
    EXPECT_EQ(l.getStatic("completelist").asArray()[0].toString(), "b");
}

} // namespace
