#include <gtest/gtest.h>

#include <string>

#include "game/sim/SimReport.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != text.npos; }

// Records go through their lines unchanged; the tables count them per player side by side.
TEST(SimReportTest, RecordsCrossTheirLinesAndFillTheTablesPerPlayer) {
    SimReport sent, got;
    const SimReport::Fight fights[] = {
        {"firstfit", "Warrior", 1, "Frog", true, 3, 4},
        {"firstfit", "Warrior", 1, "Bear", false, 5, 24},
        {"search", "Warrior", 1, "Frog", true, 2, 1},
        {"search", "Warrior", 1, "Bear", true, 4, 10},
    };
    for (const auto& f : fights) EXPECT_TRUE(got.addline(SimReport::line(f)));
    EXPECT_TRUE(got.addline(SimReport::line(SimReport::Run{"search", "Warrior", 1, true, 6})));
    EXPECT_TRUE(got.addline(SimReport::line(SimReport::Run{"firstfit", "Warrior", 1, false, 3})));
    for (const char* bad : {"", "fight\tx", "run\ta\tb\tone\t1\t2", "other\t1"})
        EXPECT_FALSE(got.addline(bad)) << bad;
    const std::string md = got.markdown("Runs", "runsim --player both");
    EXPECT_TRUE(has(md, "`runsim --player both`"));
    EXPECT_TRUE(has(md, "| firstfit: runs won | firstfit: floors |"));
    EXPECT_TRUE(has(md, "| Warrior | 1 | 0/1 (0%) | 3.0 | 50% | 4.0 | Bear 1 | 1/1 (100%) | 6.0 | "
                        "100% | 3.0 | - |"))
        << md;
    EXPECT_TRUE(has(md, "| Bear | 1 | 0/1 (0%) | 5.0 | 24.0 | 1 | 1/1 (100%) | 4.0 | 10.0 |")) << md;
    EXPECT_TRUE(has(md, "| 1 | 0% | 1 | 100% | 1 |")) << md;
}

} // namespace
