#include <string>

#include "GfxFixture.h"
#include "lumenkit/Mouse.h"

using lumenkit::Debug;
using lumenkit::Gfx;
using lumenkit::PosInfo;

namespace {

class DebugWindowTest : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        lumenkit::Mouse::state().reset();
    }
    void TearDown() override {
        lumenkit::Mouse::state().reset();
        GfxFixture::TearDown();
    }
    static void logmany(int n) {
        for (int i = 1; i <= n; ++i)
            Debug::log("line " + std::to_string(i), PosInfo{"t.cpp", i, "", "f"});
    }
};

TEST_F(DebugWindowTest, WindowStripAndScrollBar) {
    logmany(9);
    Debug::render();
    EXPECT_TRUE(Debug::state().gui.showscrollbar);
    EXPECT_EQ(Debug::state().gui.scale, 1);
    const auto b = pixels();
    std::string error;
    EXPECT_TRUE(b.writePng((folder_ / "debuglog.png").string(), error)) << error;
    // The strip: 8 lines of 10 pixels (more than this small screen) in 0x272822 at three
    // quarters, premultiplied; between two lines of text.
    const std::uint32_t strip = b.pixel(40, 19);
    EXPECT_NEAR(static_cast<int>(strip >> 24), 0x27 * 3 / 4, 2);
    EXPECT_NEAR(static_cast<int>(strip & 0xFF), 191, 2);
    // The scroll bar track on the right, opaque.
    EXPECT_EQ(b.pixel(W - 12, 40), 0x2A282FFFu);
}

TEST_F(DebugWindowTest, NothingDrawnIntoAnImage) {
    logmany(1);
    Gfx::createimage("canvas", 8, 8);
    Gfx::drawtoimage("canvas");
    Debug::render();
    Gfx::drawtoscreen();
    EXPECT_EQ(pixels().pixel(1, 1), 0u);
}

TEST_F(DebugWindowTest, NoBackBufferNoDrawing) {
    logmany(1);
    Gfx::endframe();
    Gfx::state().backbuffer.reset();
    Gfx::state().drawto.reset();
    Debug::render(); // the framework's screen is off: nothing to draw into, no crash
    EXPECT_EQ(Gfx::state().meshbatchcount, 0);
    Gfx::state().gfxinit = false;
}

TEST_F(DebugWindowTest, ClearButtonAndWheel) {
    logmany(12);
    auto& m = lumenkit::Mouse::state();
    m.mousewheel = 1; // up one notch: the view moves up one entry and the turn is used up
    EXPECT_EQ(Debug::drawscrollbar(52, 0, 10, 80, 4, 4, true), 3);
    EXPECT_EQ(m.mousewheel, 0);
    m.mousewheel = -1;
    EXPECT_EQ(Debug::drawscrollbar(52, 0, 10, 80, 4, 4, true), 4);
    m.mousewheel = 1;
    EXPECT_EQ(Debug::drawscrollbar(52, 0, 10, 80, 0, 0, true), 0); // everything fits
    EXPECT_EQ(m.mousewheel, 1);
    m._x = 53;
    m._y = 0; // pressing the top arrow: a step now, then every second frame
    m.left.current = 1;
    int p = 4;
    for (int frame = 0; frame < 4; ++frame) p = Debug::drawscrollbar(52, 0, 10, 80, p, 4, false);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Debug::state().gui.mousefocus, "topbutton");
    m.left.current = 0;
    Debug::drawscrollbar(52, 0, 10, 80, p, 4, false);
    EXPECT_EQ(Debug::state().gui.mousefocus, "none");
    m._y = 40; // dragging the track: the position follows the pointer, clamped
    m.left.current = 1;
    EXPECT_EQ(Debug::drawscrollbar(52, 0, 10, 80, 0, 4, false), 3);
    EXPECT_EQ(Debug::state().gui.mousefocus, "scrollbar");
    m._y = -50;
    EXPECT_EQ(Debug::drawscrollbar(52, 0, 10, 80, 3, 4, false), 0);
    m.left.current = 0;
    Debug::drawscrollbar(52, 0, 10, 80, 0, 4, false);
    m._x = W - 2;
    m._y = 85; // on the "clear" button, below the strip
    m.left.current = 1;
    Debug::render();
    EXPECT_FALSE(Debug::state().showlogwindow);
    EXPECT_TRUE(Debug::state().history.empty());
}

} // namespace
