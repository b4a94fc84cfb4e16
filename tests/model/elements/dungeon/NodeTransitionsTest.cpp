#include <gtest/gtest.h>

#include <utility>

#include "elements/dungeon/NodeTransitions.h"

namespace {

using elements::NodeTransitions;

// With no screen installed (a headless tool), no fade runs and every step waiting for the
// screen to be covered runs at once, so a node's activation still reaches what it holds.
TEST(NodeTransitions, UnsetHooksRunEveryCoveredStepAtOnce) {
    const NodeTransitions saved = std::exchange(NodeTransitions::current(), NodeTransitions{});
    int steps = 0;
    EXPECT_FALSE(NodeTransitions::fading());
    NodeTransitions::fadeout([&] { ++steps; });
    NodeTransitions::circlefadeout(1, 2, [&] { ++steps; });
    NodeTransitions::combatfadeout(true, [&] { ++steps; });
    NodeTransitions::fadein();
    NodeTransitions::combatfadein();
    NodeTransitions::floattext(1, 2, "+3");
    NodeTransitions::backdropentrance();
    NodeTransitions::current() = saved;
    EXPECT_EQ(steps, 3);
}

} // namespace
