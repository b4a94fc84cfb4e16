#pragma once

namespace elements {

class Fighter;

// The ledge the enemy stands on, over the board or down the band right of it, and the plate
// behind the enemy's name, dice and health: the foe and its stats read as one group in the
// stage's top right. Only a figure of measured size has them; the finale's host and her contestants
// stand in pictures of their own.
class EnemyLedge {
public:
    // Under the enemy's figure and stats; xoff is the stats' slide, as the HUD is given it.
    static void show(const Fighter& f, double xoff);
    // Its two parts alone, for a figure of measured size.
    static void showplate(const Fighter& f, double xoff);
    static void showledge(const Fighter& f, double xoff);
    // The pedestal under the ledge of an enemy standing in the band, drawn under the board.
    static void showplinth(const Fighter& f);
    static void remove();
    // The plate's box in logical units: left, top, right, bottom; all 0 for an unmeasured
    // figure.
    struct Box {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    static Box plate(const Fighter& f, double xoff);
    // The plate's stone, its bronze rim and lit edge along its top and left side, on a box.
    static void showframe(const Box& p);
    // The same with the rim closing it along its foot and right side too.
    static void showclosedframe(const Box& p);
    static Box ledge(const Fighter& f, double xoff);
    // The room an enemy standing in the band right of the board has there, from the board's
    // top row's line down to its feet; all 0 otherwise.
    static Box niche(const Fighter& f);
    // The pedestal's box, from its top's far edge to its shadow on the floor; all 0 but for
    // an enemy standing in the band.
    static Box plinth(const Fighter& f);
};

} // namespace elements
