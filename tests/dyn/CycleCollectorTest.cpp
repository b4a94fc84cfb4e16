#include "dyn/CycleCollector.h"

#include <gtest/gtest.h>

#include "dyn/Dict.h"
#include "dyn/Value.h"

using dyn::CycleCollector;
using dyn::Value;

namespace {

// Watches whether a container is still alive, without holding it.
std::weak_ptr<void> watch(const Value& v) {
    if (v.isArray()) return v.arrayPtr();
    return v.dictPtr();
}

class CycleCollectorTest : public ::testing::Test {
protected:
    void SetUp() override { CycleCollector::collect(); }
    void TearDown() override { CycleCollector::collect(); }
};

TEST_F(CycleCollectorTest, FreesCyclesNothingElseHolds) {
    std::vector<std::weak_ptr<void>> watched;
    {
        Value self = Value::array();
        self.asArray().push_back(self);
        Value record = Value::object();
        record.asDict().set("me", record);
        Value a = Value::map(), b = Value::object(), list = Value::array();
        a.asDict().set("next", b);
        b.asDict().set("list", list);
        list.asArray().push_back(a);
        list.asArray().push_back(Value("text"));
        for (const Value* v : {&self, &record, &a, &b, &list}) watched.push_back(watch(*v));
    }
    for (const auto& w : watched) EXPECT_FALSE(w.expired()) << "counting alone frees nothing";
    EXPECT_EQ(CycleCollector::collect(), 5u);
    for (const auto& w : watched) EXPECT_TRUE(w.expired());
}

// Whatever is held from outside, and everything it reaches, stays exactly as it was.
TEST_F(CycleCollectorTest, KeepsWhatIsHeldAndWhatItReaches) {
    Value held = Value::array();
    std::weak_ptr<void> garbage;
    {
        Value cycle = Value::object();
        cycle.asDict().set("me", cycle);
        cycle.asDict().set("held", held); // garbage pointing at a live container
        Value inner = Value::array();
        inner.asArray().push_back(inner);
        inner.asArray().push_back(Value(7));
        held.asArray().push_back(inner); // a live container pointing at a cycle
        held.asArray().push_back(held);
        garbage = watch(cycle);
    }
    std::shared_ptr<dyn::Dict> byPointer;
    {
        Value kept = Value::object();
        kept.asDict().set("me", kept);
        byPointer = kept.dictPtr(); // a plain pointer holds it too
    }
    EXPECT_EQ(CycleCollector::collect(), 1u);
    EXPECT_TRUE(garbage.expired());
    ASSERT_EQ(held.asArray().size(), 2u);
    EXPECT_TRUE(held.asArray()[1].same(held));
    const Value& inner = held.asArray()[0];
    ASSERT_EQ(inner.asArray().size(), 2u);
    EXPECT_TRUE(inner.asArray()[0].same(inner));
    EXPECT_EQ(inner.asArray()[1].asInt(), 7);
    ASSERT_TRUE(byPointer->find("me"));
    EXPECT_EQ(byPointer->find("me")->identity(), byPointer.get());
    byPointer->clear();
}

// A container wrapped again into a new Value is still one container.
TEST_F(CycleCollectorTest, WrappingAgainChangesNothing) {
    Value a = Value::array();
    a.asArray().push_back(a);
    Value again = Value::array(a.arrayPtr());
    std::weak_ptr<void> w = watch(a);
    EXPECT_EQ(CycleCollector::collect(), 0u);
    ASSERT_EQ(again.asArray().size(), 1u);
    a = Value();
    again = Value();
    EXPECT_EQ(CycleCollector::collect(), 1u);
    EXPECT_TRUE(w.expired());
}

// Inside a scope (a script run) nothing is collected; the outermost end collects when
// enough containers were made.
TEST_F(CycleCollectorTest, ScopesDeferCollectionToTheirEnd) {
    std::weak_ptr<void> w;
    {
        CycleCollector::Scope outer;
        {
            CycleCollector::Scope inner;
            for (std::size_t i = 0; i < CycleCollector::kMinDue; ++i) {
                Value a = Value::array();
                a.asArray().push_back(a);
                if (i == 0) w = watch(a);
            }
            EXPECT_EQ(CycleCollector::collect(), 0u);
        }
        EXPECT_FALSE(w.expired());
    }
    EXPECT_TRUE(w.expired());
    Value a = Value::array();
    a.asArray().push_back(a);
    w = watch(a);
    a = Value();
    EXPECT_EQ(CycleCollector::collectIfDue(), 0u) << "not due after one container";
    EXPECT_FALSE(w.expired());
}

// A cycle that was still held at one collection and dropped later is freed too: by the
// regular collections once enough containers survived them, or by a full one.
TEST_F(CycleCollectorTest, CyclesDroppedAfterSurvivingACollectionAreFreedLater) {
    for (bool regular : {true, false}) {
        Value cycle = Value::array();
        cycle.asArray().push_back(cycle);
        std::weak_ptr<void> w = watch(cycle);
        std::vector<Value> kept;
        auto makeDue = [&] {
            CycleCollector::Scope run;
            for (std::size_t i = 0; i < CycleCollector::kMinDue; ++i)
                kept.push_back(Value::object());
        };
        makeDue(); // the cycle survives this one
        EXPECT_FALSE(w.expired());
        cycle = Value();
        for (int i = 0; regular && i < 100 && !w.expired(); ++i) makeDue();
        if (!regular) CycleCollector::collect();
        EXPECT_TRUE(w.expired()) << (regular ? "regular" : "full");
    }
}

// Freed containers do not pile up in the list.
TEST_F(CycleCollectorTest, TrackingStaysBounded) {
    const std::size_t before = CycleCollector::tracked();
    for (int i = 0; i < 100000; ++i) Value::object();
    EXPECT_LT(CycleCollector::tracked(), before + 10);
}

} // namespace
