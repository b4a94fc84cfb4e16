#pragma once

#include <memory>
#include <optional>

#include "kit/gpu/Rect.h"

namespace kit::display {
class Image;
}

namespace displayobjects {

// The pointed tail of a speech box: a wedge from the box's edge that faces the one who speaks
// toward that speaker, in the panel's colours. Drawn over the box's rim, so the rim opens
// into it, and under the box's words.
class SpeechTail {
public:
    struct Point {
        double x = 0, y = 0;
    };
    struct Placement {
        Point base, tip; // the middle of the wedge's wide end, and its point
    };
    // In stage units: the wedge's width where it leaves the box, the room kept from the
    // box's rounded corners, how far into the box it starts, how far short of the speaker it
    // stops and the shortest tail worth drawing.
    static constexpr double BASEWIDTH = 120, CORNER = 70, TUCK = 14, GAP = 40, SHORTEST = 50;

    // The tail of a box aimed at a point: out of the bottom for a point below the box, the top
    // for one above, else the side it is on, as near the point as the corners let it; none
    // for a point in the box or too near it.
    static std::optional<Placement> place(const kit::gpu::Rect& box, Point target);

    SpeechTail() = default;
    ~SpeechTail();
    SpeechTail(const SpeechTail&) = delete;
    SpeechTail& operator=(const SpeechTail&) = delete;

    // This frame's tail of the box as drawn, or none (taken off) where place() gives none.
    void show(const kit::gpu::Rect& box, Point target, double alpha);
    void remove();
    void dispose();

private:
    std::shared_ptr<kit::display::Image> image;
};

} // namespace displayobjects
