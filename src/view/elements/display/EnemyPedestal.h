#pragma once

namespace elements {

// The built stone pedestal an enemy standing in the band right of the board stands on: a lit
// top under its feet, a cap moulding with a bronze band, a body of dressed courses and a base
// on the fight wall's floor, shaded where the cap overhangs and where it meets the floor. It
// ends short of the stage's right edge with a side of its own: run on past the edge it read
// as a flat block cut by the frame.
class EnemyPedestal {
public:
    // In logical units: the top face's depth behind the feet (the figures' own shadows lie
    // on it), the floor line of the fight
    // backdrops (566 px down a 720 px window) and the floor's shadow under it.
    static constexpr double TOPDEPTH = 96, FLOOR = 1692, FLOORSHADOW = 27;

    // The pedestal under feet (logical y), its cap from left to right; the top face stands
    // TOPDEPTH above feet, the shadow reaches FLOORSHADOW below FLOOR.
    static void show(double left, double right, double feet);
    static void remove();
};

} // namespace elements
