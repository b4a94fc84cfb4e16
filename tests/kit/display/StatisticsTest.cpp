/*
 * Covers the statistics in three steps: the numbers alone, the order in which the overlay is
 * drawn, and its look on real pixels. The first feeds made-up frame times to Statistics, the
 * second reads the draws a RecordingBackend has noted, and the third renders a stage through GL.
 * The overlay belongs to the stage and is switched on and off there.
 */
#include "kit/display/Statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/display/Painter.h"
#include "kit/display/Quad.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/Stage.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;

namespace {

TEST(Statistics, RateIsAveragedOverHalfASecond) {
    struct Case {
        double frameMs;
        int frames;
        double fps;
    };
    // Ten frames at 60 a second span only 9 * 16.7 = 150 ms, so the rate is still 0. Six frames
    // 100 ms apart span exactly 500 ms, which is just enough for a rate of 10.
    const Case cases[] = {
        {1000.0 / 60, 10, 0}, {1000.0 / 60, 40, 60}, {1000.0 / 30, 20, 30}, {100, 6, 10}};
    for (const Case& c : cases) {
        Statistics stats;
        for (int i = 0; i < c.frames; ++i) stats.advance(1000 + i * c.frameMs, 3);
        EXPECT_NEAR(stats.fps(), c.fps, 0.01) << c.frameMs << " ms x " << c.frames;
        EXPECT_EQ(stats.drawCalls(), 3);
    }
    Statistics stats;
    for (int i = 0; i <= 30; ++i) stats.advance(i * 20.0, 7);
    EXPECT_NE(stats.text().find("FPS: 50.0"), std::string::npos) << stats.text();
    EXPECT_NE(stats.text().find("DRW: 7"), std::string::npos) << stats.text();
    EXPECT_GT(Statistics::residentMemory(), 0);
    EXPECT_NE(stats.text().find("MEM: "), std::string::npos) << stats.text();
}

TEST(Statistics, DrawnLastOnTheStageOnlyWhileShown) {
    RecordingBackend recording;
    Painter painter(recording);
    painter.makeCurrent();
    Stage stage(100, 50);
    stage.addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
    // Resets the recording first, so the count is that of a single frame.
    auto texts = [&] {
        recording.reset();
        stage.renderFrame(painter);
        return recording.ofKind(DrawKind::Text).size();
    };
    EXPECT_EQ(texts(), 0u);
    stage.setShowStats(true);
    EXPECT_EQ(texts(), 1u);
    const auto& r = recording.records();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.back().kind, DrawKind::Text);
    EXPECT_EQ(r.back().text.rfind("FPS: ", 0), 0u) << r.back().text;
    EXPECT_EQ(r[r.size() - 2].color, 0x000000u); // the box under the text
    EXPECT_EQ(r[r.size() - 3].color, 0xFF0000u); // the stage's own content before both
    stage.setShowStats(false);
    EXPECT_EQ(texts(), 0u);
}

using StatisticsGl = GlTest;

// The box darkens the top-left corner, its text is white, the rest of the stage shows as it
// is, and the stage's draw calls are counted without the overlay's own.
TEST_F(StatisticsGl, OverlayShowsOverTheStageAndCountsItsDrawCalls) {
    Stage stage(kWidth, kHeight);
    stage.addChild(std::make_shared<Quad>(kWidth, kHeight, 0x0000FF));
    stage.setShowStats(true);
    stage.statistics().setDrawCallCounter([this] { return backend().renderer().drawCalls(); });
    stage.renderFrame(painter());
    stage.renderFrame(painter());
    EXPECT_EQ(stage.statistics().drawCalls(), 1);
    kit::gpu::Bitmap shot;
    ASSERT_TRUE(backend().readPixels(nullptr, shot));
    // Blue drops from 255 to 64, a quarter, under the black box.
    EXPECT_TRUE(near(rgba(shot, 0, 0), {0, 0, 64, 255}, 2));
    EXPECT_TRUE(near(rgba(shot, kWidth - 1, kHeight - 1), {0, 0, 255, 255}));
    int white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < kWidth; ++x) white += rgba(shot, x, y)[0] > 200;
    EXPECT_GT(white, 20);
    stage.setShowStats(false);
    stage.renderFrame(painter());
    ASSERT_TRUE(backend().readPixels(nullptr, shot));
    EXPECT_TRUE(near(rgba(shot, 0, 0), {0, 0, 255, 255}));
}

} // namespace
