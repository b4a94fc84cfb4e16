/*
 * Feeds the profiler 120 frame times from a fake clock, has it draw through the GL backend into a
 * 160 by 260 screen texture, and compares single pixels with the expected colours. The profiler,
 * core, text and graphics layers keep static state, so the fixture resets them before and after
 * the test. Measuring comes first; drawgraph() then makes one update, flushes the drawing and
 * reads the texture back.
 */
#include <gtest/gtest.h>

#include "kit/app/ClockGuard.h"
#include "game/ui/Profiler.h"
#include "kit/app/FakeClock.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Stage.h"
#include "kit/gpu/GlTest.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

namespace {

// The running read-out drawn for real into the framework's screen texture, pixels read back.
class ProfilerGraphGlTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure in the base SetUp just returns from that function, so it has to be asked
        // for here before the painter and the backend are used.
        if (HasFatalFailure()) return;
        Profiler::state().reset();
        lumenkit::Core::state().reset();
        lumenkit::Text::reset();
        lumenkit::Gfx::init(stage.get(), &painter(), &backend());
        lumenkit::Gfx::initgfx(160, 260);
        // White ground lets the test tell the black panel from the untouched pixels beside and
        // above it.
        lumenkit::Gfx::state().drawto->clear(0xFFFFFF, 1);
        lumenkit::Gfx::set_linethickness(1);
        Profiler::init();
    }
    void TearDown() override {
        lumenkit::Gfx::state().reset();
        lumenkit::Text::reset();
        Profiler::state().reset();
        lumenkit::Core::state().reset();
    }
    kit::gpu::Bitmap drawgraph() {
        // With started at 0 and the start time at now, the warm-up is skipped and the update draws
        // the read-out with the rate set here.
        Profiler::state().started = 0;
        Profiler::state().fps = 60;
        Profiler::state().starttime = Profiler::now();
        Profiler::update();
        // Batched drawing has to reach the texture, and the bundle has to be closed, before the
        // pixels are read back.
        lumenkit::Gfx::endmeshbatch();
        auto& g = lumenkit::Gfx::state();
        g.drawto->bundleunlock();
        g.drawtolocked = false;
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(lumenkit::Gfx::state().drawto->texture().get(), out));
        return out;
    }
    std::shared_ptr<kit::display::Stage> stage = std::make_shared<kit::display::Stage>(160, 260);
    kit::app::FakeClock clock;
    // Takes the clock, so it must stay declared after it; it is then also destroyed first.
    kit::app::ClockGuard guard{clock};
};

TEST_F(ProfilerGraphGlTest, DotsOfTheLastFrameTimesOnTheBlackPanel) {
    // 120 frames: 20 ms each, but 10 ms for the newest and 100 ms (off the graph) for the oldest.
    for (int i = 0; i < 120; ++i) {
        Profiler::startframe(Profiler::PROFILE_MAIN);
        clock.advanceMs(i == 119 ? 10 : i == 0 ? 100 : 20);
        Profiler::endframe(Profiler::PROFILE_MAIN);
    }
    const auto px = drawgraph();
    ASSERT_EQ(px.width, 160);
    const std::array<int, 4> yellow{0xF7, 0xE2, 0x6B, 255}, grey{0xCC, 0xCC, 0xCC, 255},
        black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Frame i is drawn at x = i, half a pixel per millisecond above y = 174: 20 ms gives 164 and
    // 10 ms gives 169. The 100 ms frame would reach 124 but is held at 134, 40 pixels up.
    EXPECT_TRUE(near(rgba(px, 60, 174 - 10), yellow, 2)) << "a 20 ms frame, half as high";
    EXPECT_TRUE(near(rgba(px, 119, 174 - 5), yellow, 2)) << "the newest frame on the right";
    EXPECT_TRUE(near(rgba(px, 0, 134), yellow, 2)) << "a frame too slow for the graph on top";
    // 32 ms is 16 pixels above 174, so row 158; the row next to it is accepted too, as the line
    // may fall on either.
    EXPECT_TRUE(near(rgba(px, 60, 158), grey, 2) || near(rgba(px, 60, 157), grey, 2))
        << "the 32 ms line";
    EXPECT_TRUE(near(rgba(px, 100, 236), black, 2)) << "the panel";
    EXPECT_TRUE(near(rgba(px, 150, 250), white, 2)) << "beside the panel";
    EXPECT_TRUE(near(rgba(px, 60, 120), white, 2)) << "above the panel";
}

} // namespace
