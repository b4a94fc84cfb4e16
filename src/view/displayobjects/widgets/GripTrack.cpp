#include "displayobjects/widgets/GripTrack.h"

namespace displayobjects {

namespace {

// The bronze and gold of the game's frames; the track's well near black.
constexpr int BRONZE = 0x7A4E22, BRONZELIT = 0xB5772F, WELL = 0x1A1620, DEPTH = 0x09070C,
              GOLD = 0xE9A93A, GOLDLIT = 0xFFD45E, SHINE = 0xFFE9A8;
constexpr double NOTCH = 6, NOTCHGAP = 15, NOTCHES = 3, PIP = 24;

} // namespace

void GripTrack::fill(double x, double y, double w, double h, int colour) {
    if (used_ == parts_.size()) parts_.push_back(std::make_unique<FillRect>());
    parts_[used_++]->show(x, y, w, h, colour);
}

void GripTrack::rounded(double x, double y, double w, double h, double radius, int colour) {
    const double step = radius * 0.3;
    fill(x + radius, y, w - 2 * radius, h, colour);
    fill(x + step, y + step, w - 2 * step, h - 2 * step, colour);
    fill(x, y + radius, w, h - 2 * radius, colour);
}

void GripTrack::show(double x, double y, double length, double thickness, double knob, Lit lit,
                     int stops) {
    used_ = 0;
    const double mid = y + thickness / 2, top = mid - TRACK / 2;
    rounded(x, top, length, TRACK, TRACK / 2, BRONZE);
    rounded(x + RIM, top + RIM, length - 2 * RIM, TRACK - 2 * RIM, TRACK / 2 - RIM, WELL);
    // The well's upper lip in shadow sinks it below the rim.
    fill(x + TRACK / 2, top + RIM, length - TRACK, RIM / 2, DEPTH);
    // The grip's middle travels a pixel inside each end of the strip less its own span.
    for (int i = 0; stops > 1 && i < stops; ++i) {
        const double at = x + 1 + thickness / 2 + (length - 2 - thickness) * i / (stops - 1);
        rounded(at - PIP / 2, mid - PIP / 2, PIP, PIP, PIP / 3, BRONZELIT);
    }

    const double gx = x + knob + thickness / 2 - GRIPWIDTH / 2, gy = y - GRIPRISE;
    const double gh = thickness + 2 * GRIPRISE;
    rounded(gx, gy, GRIPWIDTH, gh, 15, lit == Lit::HELD ? BRONZELIT : BRONZE);
    rounded(gx + RIM, gy + RIM, GRIPWIDTH - 2 * RIM, gh - 2 * RIM, 9,
            lit == Lit::NO ? GOLD : GOLDLIT);
    fill(gx + 2 * RIM, gy + RIM + 3, GRIPWIDTH - 4 * RIM, RIM, SHINE);
    // Ridges across the grip, as on a handle made to be held.
    const double first = gx + GRIPWIDTH / 2 - NOTCHGAP - NOTCH / 2, ridge = gh / 2.5;
    for (int i = 0; i < NOTCHES; ++i)
        fill(first + i * NOTCHGAP, gy + (gh - ridge) / 2, NOTCH, ridge, BRONZE);
}

void GripTrack::remove() {
    for (auto& p : parts_) p->remove();
}

void GripTrack::dispose() {
    for (auto& p : parts_) p->dispose();
    parts_.clear();
    used_ = 0;
}

} // namespace displayobjects
