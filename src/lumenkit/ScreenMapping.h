#pragma once

namespace lumenkit {

// How window points reach logical screen pixels: points scale to drawable pixels (they
// differ on high-DPI screens), then the viewport, in drawable pixels, shows the whole
// logical screen. The default maps a 1280 x 720 window one to one.
struct ScreenMapping {
    double windowWidth = 1280, windowHeight = 720;     // window points
    double drawableWidth = 1280, drawableHeight = 720; // drawable pixels
    double viewportX = 0, viewportY = 0;               // drawable pixels
    double viewportWidth = 1280, viewportHeight = 720;
    int screenWidth = 1280, screenHeight = 720; // logical pixels

    double toScreenX(double windowX) const;
    double toScreenY(double windowY) const;
    double toWindowX(double screenX) const;
    double toWindowY(double screenY) const;
    // Half-open: a point on the right or bottom edge is outside.
    bool onScreen(int x, int y) const;
};

} // namespace lumenkit
