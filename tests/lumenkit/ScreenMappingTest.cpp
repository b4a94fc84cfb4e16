/*
 * Checks the conversion of points between window coordinates and screen pixels, in both
 * directions. A window point is scaled to the drawable, shifted by the viewport's corner and
 * scaled from viewport to screen size; the way back undoes these steps.
 */
#include "lumenkit/ScreenMapping.h"

#include <gtest/gtest.h>

using lumenkit::ScreenMapping;

namespace {

struct MappingCase {
    const char* name;
    ScreenMapping mapping;
    double windowX, windowY;
    double screenX, screenY;
};

ScreenMapping make(double ww, double wh, double dw, double dh, double vx, double vy, double vw,
                   double vh, int sw, int sh) {
    ScreenMapping m;
    m.windowWidth = ww;
    m.windowHeight = wh;
    m.drawableWidth = dw;
    m.drawableHeight = dh;
    m.viewportX = vx;
    m.viewportY = vy;
    m.viewportWidth = vw;
    m.viewportHeight = vh;
    m.screenWidth = sw;
    m.screenHeight = sh;
    return m;
}

} // namespace

TEST(ScreenMapping, WindowPointsToScreenPixelsAndBack) {
    // In the last case, window y 400 is 800 in the drawable; less the viewport's 350 that leaves
    // 450 of 900, half of the screen's 2160, so 1080. In the pillarbox case, x 55.5 is the
    // viewport's left edge and gives 0.
    const MappingCase cases[] = {
        {"default is one to one", ScreenMapping{}, 100, 200, 100, 200},
        {"scaled up", make(1280, 720, 1280, 720, 0, 0, 1280, 720, 3840, 2160), 10, 20, 30, 60},
        {"high dpi", make(640, 360, 1280, 720, 0, 0, 1280, 720, 1280, 720), 10, 20, 20, 40},
        {"pillarbox", make(1000, 500, 1000, 500, 55.5, 0, 888.8888, 500, 1280, 720), 55.5, 250, 0,
         360},
        {"letterbox on high dpi", make(800, 800, 1600, 1600, 0, 350, 1600, 900, 3840, 2160), 400,
         400, 1920, 1080},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.mapping.toScreenX(c.windowX), c.screenX, 1e-6);
        EXPECT_NEAR(c.mapping.toScreenY(c.windowY), c.screenY, 1e-6);
        EXPECT_NEAR(c.mapping.toWindowX(c.screenX), c.windowX, 1e-6);
        EXPECT_NEAR(c.mapping.toWindowY(c.screenY), c.windowY, 1e-6);
    }
}

TEST(ScreenMapping, CollapsedWindowDoesNotDivideByZero) {
    // With all sizes zero, points come back unchanged and no point counts as on screen.
    ScreenMapping m = make(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(m.toScreenX(5), 5);
    EXPECT_EQ(m.toWindowY(5), 5);
    EXPECT_FALSE(m.onScreen(0, 0));
}
