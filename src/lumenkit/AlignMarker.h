#pragma once

namespace lumenkit {

// A coordinate at or below -5000 stands for a place on the screen or an image: the marker
// it lies nearest to (start, centre or end), shifted by its distance from that marker.
class AlignMarker {
public:
    static constexpr int START = 0;
    static constexpr int CENTRE = -200000;
    static constexpr int END = -300000;

    enum class Kind { Start, Centre, End };

    // The nearest marker to c, with c's offsets from the centre, start and end markers.
    // Strict comparisons: a value half-way between two markers goes to the later one.
    static Kind of(double c, double& fromcentre, double& fromstart, double& fromend);
};

// The markers by the names the drawing and text classes give them.
struct AlignNames {
    static constexpr int LEFT = AlignMarker::START;
    static constexpr int TOP = AlignMarker::START;
    static constexpr int CENTER = AlignMarker::CENTRE;
    static constexpr int RIGHT = AlignMarker::END;
    static constexpr int BOTTOM = AlignMarker::END;
};

} // namespace lumenkit
