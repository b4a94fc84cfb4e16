/*
 * Feeds each table row's fights in order to a FleeLoop and checks its verdict once, after the last
 * fight.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/sim/FleeLoop.h"

namespace {

struct Fought {
    const char* fighter;
    bool fled;
};

// The fights of a run in order, and whether the run is going nowhere after them.
TEST(FleeLoop, ThreeFlightsFromOneFighterInARowEndTheRun) {
    const struct {
        const char* name;
        // Order matters, not the total: Owl, Owl, Bat, Owl has three Owl flights but expects
        // false, while Bat, Owl, Owl, Owl expects true.
        std::vector<Fought> fights;
        bool hopeless;
    } cases[] = {
        {"three flights", {{"Owl", true}, {"Owl", true}, {"Owl", true}}, true},
        {"two flights", {{"Owl", true}, {"Owl", true}}, false},
        {"another fighter between",
         {{"Owl", true}, {"Owl", true}, {"Bat", true}, {"Owl", true}},
         false},
        {"a won fight between",
         {{"Owl", true}, {"Owl", true}, {"Bat", false}, {"Owl", true}},
         false},
        {"counted again after another",
         {{"Bat", true}, {"Owl", true}, {"Owl", true}, {"Owl", true}},
         true},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so no flights carry over from the row before.
        FleeLoop loop;
        for (const auto& f : c.fights) loop.fought(f.fighter, f.fled);
        // A failed row is named and the remaining rows still run.
        EXPECT_EQ(loop.hopeless(), c.hopeless) << c.name;
    }
}

} // namespace
