#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "displayobjects/widgets/FillRect.h"

namespace displayobjects {

// A horizontal slider drawn in the game's frames: a dark track sunk in a bronze rim and a
// rounded gold grip, wider than the track is tall, that lights while the pointer is on the
// bar or holds it. Its rectangles are made on the first show and reused after.
class GripTrack {
public:
    enum class Lit { NO, HOVERED, HELD };

    // The bar at x, y, length long, thickness tall (the strip the pointer takes); the grip's
    // left edge knob from x, its span thickness wide, as the value maps it. With stops, a pip
    // in the well marks each of that many evenly spread places the grip rests at (a viewer's
    // cards), so the track between them is not bare.
    void show(double x, double y, double length, double thickness, double knob, Lit lit,
              int stops = 0);
    void remove();
    void dispose();

    // The grip's size on the 3840 x 2160 stage: 24 by 28 pixels at 1280 x 720, past the
    // strip's height so it reads as a handle; the track 10 pixels tall.
    static constexpr double GRIPWIDTH = 72, GRIPRISE = 12, TRACK = 30, RIM = 6;

private:
    void fill(double x, double y, double w, double h, int colour);
    // A box with corners rounded by radius, as three overlapping rectangles.
    void rounded(double x, double y, double w, double h, double radius, int colour);

    std::vector<std::unique_ptr<FillRect>> parts_;
    std::size_t used_ = 0;
};

} // namespace displayobjects
