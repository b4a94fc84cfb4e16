#pragma once

namespace elements {

class Fighter;

// The finale host stands in a picture of her own, with no ledge: her name, dice and health
// get the foe's bronze plate alone, closed on every side, so the ceiling's lamps do not show through them.
class HostPlate {
public:
    // Behind the stats of a figure the ledge leaves unframed; xoff is the stats' slide.
    static void show(const Fighter& f, double xoff);
};

} // namespace elements
