#include "lumenkit/ScreenMapping.h"

namespace lumenkit {

namespace {

// Logical pixels per window point along one axis, and the viewport's start in points.
// A collapsed window or viewport (minimised) maps one to one rather than dividing by 0.
struct Axis {
    double scale = 1;
    double origin = 0;
};

Axis axis(double window, double drawable, double viewStart, double viewSize, int screen) {
    if (window <= 0 || drawable <= 0 || viewSize <= 0 || screen <= 0) return {};
    double pointsPerPixel = window / drawable;
    return {static_cast<double>(screen) / (viewSize * pointsPerPixel), viewStart * pointsPerPixel};
}

} // namespace

double ScreenMapping::toScreenX(double windowX) const {
    Axis a = axis(windowWidth, drawableWidth, viewportX, viewportWidth, screenWidth);
    return (windowX - a.origin) * a.scale;
}

double ScreenMapping::toScreenY(double windowY) const {
    Axis a = axis(windowHeight, drawableHeight, viewportY, viewportHeight, screenHeight);
    return (windowY - a.origin) * a.scale;
}

double ScreenMapping::toWindowX(double screenX) const {
    Axis a = axis(windowWidth, drawableWidth, viewportX, viewportWidth, screenWidth);
    return screenX / a.scale + a.origin;
}

double ScreenMapping::toWindowY(double screenY) const {
    Axis a = axis(windowHeight, drawableHeight, viewportY, viewportHeight, screenHeight);
    return screenY / a.scale + a.origin;
}

bool ScreenMapping::onScreen(int x, int y) const {
    return x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
}

} // namespace lumenkit
