#pragma once

#include "elements/dice/RestingDice.h"

namespace elements {

class Fighter;

// The felt tray under the hero's row of rolled dice: a framed plate as the fight's other
// plates, felt inside, one shallow well where each of the turn's dice comes to rest. The dice
// stood on the bare floor and read as loose pieces, not as the hand to be played.
class DiceTray {
public:
    // In logical units: the felt's reach round the resting dice, the bronze rim's width.
    static constexpr double PAD = 24, RIM = 9;
    // The most wells on one row; more dice rest on rows above it, as placedie stacks them.
    static constexpr int ROW = RestingDice::ROW;

    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    // The tray for count dice resting from the row's first place.
    static Box tray(int count);
    // How many wells the fighter's held dice need, up to the farthest place one rests in.
    static int wells(const Fighter& hero);
    static void show(const Fighter& hero);
    static void remove();
};

} // namespace elements
