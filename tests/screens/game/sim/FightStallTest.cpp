#include <gtest/gtest.h>

#include <vector>

#include "game/sim/FightStall.h"

namespace {

// The foe's health at the start of each of the player's turns (seen on several frames of a
// turn, as the player sees it), and whether the fight is hopeless after them.
TEST(FightStall, SixIdleTurnsInARowMakeAFightHopeless) {
    const struct {
        const char* name;
        std::vector<int> health;
        bool hopeless;
    } cases[] = {
        {"never hurt, six turns on", {31, 31, 31, 31, 31, 31, 31}, true},
        {"never hurt, five turns on", {31, 31, 31, 31, 31, 31}, false},
        {"worn down each turn", {31, 28, 25, 22, 19, 16, 13, 10}, false},
        {"a late hit starts the count again", {31, 31, 31, 31, 31, 20, 20, 20, 20, 20}, false},
        {"healing back is no progress", {31, 20, 25, 31, 31, 25, 22, 21, 21}, true},
        {"a hit lower than ever late", {31, 20, 25, 31, 31, 25, 19, 19}, false},
    };
    for (const auto& c : cases) {
        FightStall stall;
        int turn = 1;
        for (int hp : c.health) {
            stall.seen(turn, hp);
            stall.seen(turn, hp);
            ++turn;
        }
        EXPECT_EQ(stall.hopeless(), c.hopeless) << c.name;
    }
}

} // namespace
