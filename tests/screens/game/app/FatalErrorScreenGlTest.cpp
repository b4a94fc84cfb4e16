/*
 * Checks the two ways a fatal error can end, chosen by whether the core is running when it
 * strikes. The fixture hands a white 640x480 stage to the shared core and records message boxes
 * and quit codes, so a test can tell the drawn message from the box followed by a quit. The core
 * state and the box callback outlive a test, so both are cleared after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/Bootstrap.h"
#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "kit/gpu/GlTest.h"
#include "kit/sys/MessageBox.h"
#include "lumenkit/Core.h"
#include "support/kit/LogCapture.h"

namespace {

// The GPU context failing during play: the running stage is dimmed under the message, and
// the program neither asks the message box nor quits.
class FatalErrorScreenGlTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the rest would run on a half-made fixture.
        if (HasFatalFailure()) return;
        lumenkit::Core::state().reset();
        kit::sys::MessageBox::setCallback(
            [this](const std::string&, const std::string&) { ++boxes; });
        stage->addChild(std::make_shared<kit::display::Quad>(640, 480, 0xFFFFFF));
        auto& core = lumenkit::Core::state();
        core.running = true;
        core.stage = stage.get();
        core.onquit = [this](int code) { quit = code; };
    }
    void TearDown() override {
        lumenkit::Core::state().reset();
        kit::sys::MessageBox::reset();
    }
    std::shared_ptr<kit::display::Stage> stage = std::make_shared<kit::display::Stage>(640, 480);
    testsupport::LogCapture captured;
    // No quit reads as -1, which keeps it apart from the exit codes 0 and 1.
    int boxes = 0, quit = -1;
};

TEST_F(FatalErrorScreenGlTest, DimsTheStageUnderACentredMessage) {
    const std::string reason(300, 'x');
    Bootstrap::stopWithFatalError(Bootstrap::contextmessage(reason));
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(quit, -1) << "the frame loop goes on";
    EXPECT_NE(captured.text().find("The error message says: \"xxx"), std::string::npos);
    const auto px = stage->drawToBitmap(painter());
    ASSERT_EQ(px.width, 640);
    // White under 80 % black.
    EXPECT_TRUE(near(rgba(px, 5, 5), {51, 51, 51, 255}, 2));
    EXPECT_TRUE(near(rgba(px, 635, 475), {51, 51, 51, 255}, 2));
    // The message panel is three quarters of the width, centred: 80 to 560.
    int red = 0;
    // Row 240 is halfway down the stage. Over 200 of the panel's 480 columns must show its colour,
    // which leaves room for other pixels in that row.
    for (int x = 0; x < 640; ++x)
        if (near(rgba(px, x, 240), {0x55, 0, 0, 255}, 2)) ++red;
    EXPECT_GT(red, 200);
    EXPECT_TRUE(near(rgba(px, 70, 240), {51, 51, 51, 255}, 2)) << "left of the panel";
    EXPECT_TRUE(near(rgba(px, 570, 240), {51, 51, 51, 255}, 2)) << "right of the panel";
}

TEST_F(FatalErrorScreenGlTest, BeforePlayTheMessageBoxShowsAndTheProgramEnds) {
    lumenkit::Core::state().running = false;
    Bootstrap::stopWithFatalError("no context");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(quit, 1);
}

} // namespace
