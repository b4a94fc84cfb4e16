/*
 * Checks how the simulation's records become text lines, tables and a chart. The first test passes
 * fights and runs as lines from one report to another and reads the resulting table rows; the
 * second checks the interval arithmetic, then feeds fights straight into a report and searches its
 * SVG for labels and colours. Both compare fragments of the output through has(), so columns and
 * pixel positions outside those fragments may change freely.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/sim/SimChart.h"
#include "game/sim/SimReport.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != text.npos; }

// Records go through their lines unchanged; the tables count them per player side by side.
TEST(SimReportTest, RecordsCrossTheirLinesAndFillTheTablesPerPlayer) {
    SimReport sent, got;
    // Each row gives player, hero, level, enemy, won, turns, health lost, full health and the boss
    // flag, which is false when left out. The averages follow from these: firstfit's turns are (3
    // + 5) / 2 = 4.0, search's (2 + 4) / 2 = 3.0.
    const SimReport::Fight fights[] = {
        {"firstfit", "Warrior", 1, "Frog", true, 3, 4, 20},
        {"firstfit", "Warrior", 1, "Bear", false, 5, 24, 20, true},
        {"search", "Warrior", 1, "Frog", true, 2, 1, 20},
        {"search", "Warrior", 1, "Bear", true, 4, 10, 20, true},
    };
    for (const auto& f : fights) EXPECT_TRUE(got.addline(SimReport::line(f)));
    EXPECT_TRUE(got.addline(SimReport::line(SimReport::Run{"search", "Warrior", 1, true, 6})));
    EXPECT_TRUE(got.addline(SimReport::line(SimReport::Run{"firstfit", "Warrior", 1, false, 3})));
    // An empty line, a line with too few fields, a word where a number belongs and an unknown
    // record kind must each be refused by the return value.
    for (const char* bad : {"", "fight\tx", "run\ta\tb\tone\t1\t2", "other\t1"})
        EXPECT_FALSE(got.addline(bad)) << bad;
    const std::string md = got.markdown("Runs", "runsim --player both");
    EXPECT_TRUE(has(md, "`runsim --player both`"));
    EXPECT_TRUE(has(md, "| firstfit: runs won | firstfit: floors |"));
    EXPECT_TRUE(has(md, "| Warrior | 1 | 0/1 (0%) | 3.0 | 50% | 4.0 | Bear 1 | 1/1 (100%) | 6.0 | "
                        "100% | 3.0 | - |"))
        << md;
    EXPECT_TRUE(has(md, "| Bear | 1 | 0/1 (0%) | 5.0 | 24.0 | 1 | 1/1 (100%) | 4.0 | 10.0 |"))
        << md;
    // Only the Frog's fights are ordinary: 4 and 1 of 20 health.
    EXPECT_TRUE(has(md, "| 1 | 0% | 1 | 0-79% | 20% | 100% | 1 | 21-100% | 5% |")) << md;
}

// The 95% interval is Wilson's: never past 0 or 100, and about +-6 points at 216 runs.
TEST(SimReportTest, IntervalsAndTheChartMarkWhatLiesOutsideItsBand) {
    const struct {
        std::int32_t won, of;
        double low, high;
    } cases[] = {{0, 10, 0.0, 27.8}, {10, 10, 72.2, 100.0}, {108, 216, 43.4, 56.6}};
    for (const auto& c : cases) {
        const auto i = SimChart::interval(c.won, c.of);
        EXPECT_NEAR(i.low, c.low, 0.1) << c.won << "/" << c.of;
        EXPECT_NEAR(i.high, c.high, 0.1) << c.won << "/" << c.of;
    }
    SimReport report;
    // The Frog beaten in 20 of 200 fights is far under 40%; the Bear, a boss, 60 of 100 inside.
    for (int i = 0; i < 200; ++i)
        report.add(SimReport::Fight{"search", "Warrior", 1, "Frog", i < 20});
    // The markup characters in the name must come out escaped in the label, or the SVG would no
    // longer parse.
    for (int i = 0; i < 100; ++i)
        report.add(SimReport::Fight{"search", "Warrior", 1, "Bear<&>", i < 60, 1, 1, 20, true});
    const std::string svg = report.chart("fightsim");
    EXPECT_TRUE(has(svg, "<svg ")) << svg;
    EXPECT_TRUE(has(svg, "<g fill=\"#c0392b\"><text x=\"162.0\" y=\"")) << svg;
    EXPECT_TRUE(has(svg, ">Frog 20/200</text>")) << svg;
    EXPECT_TRUE(has(svg, ">Bear&lt;&amp;&gt; (boss) 60/100</text>")) << svg;
    std::size_t red = 0;
    // The colour may appear three times and no more, so a Bear wrongly marked as outside its band
    // raises the count and fails the test.
    for (auto at = svg.find("#c0392b"); at != svg.npos; at = svg.find("#c0392b", at + 1)) ++red;
    EXPECT_EQ(red, 3u) << "only the Frog's bar, dot and label are red\n" << svg;
}

} // namespace
