#pragma once

namespace elements {
class Fighter;
}

namespace states {

// A set-up board's riser in the editor: an enemy's figure drawn as tall as a hero stands
// there, whatever size its own art is, so that the two sides read as a match.
class EditorRiser {
public:
    // The drawn height an enemy is fitted to (a hero's, in logical units), and the widest it
    // may stand inside its board.
    static constexpr double HEIGHT = 540, MOSTWIDTH = 820;
    // Scales f's measured figure to the riser and returns the offsets that stand its feet on
    // feet, centred on centre; a figure of unmeasured size keeps its scale and gets fallback.
    struct Offsets {
        double x = 0, y = 0;
    };
    static Offsets fit(elements::Fighter& f, double centre, double feet, Offsets fallback);
};

} // namespace states
