/*
 * Fills in and clears a pooled particle, which is built once with both its prints and then reused
 * by calling init for each new spawn.
 */
#include "game/art/SimpleParticle.h"

SimpleParticle::SimpleParticle(int poolidx)
    : textfield(std::make_unique<displayobjects::Print>()),
      textfield_backing(std::make_unique<displayobjects::Print>()), poolidx(poolidx) {
    init(0, 0);
}

// Overwrites what the last spawn left, state included, but not poolidx, which the pool manages.
// depthy starts as the spawn height.
void SimpleParticle::init(double x_, double y_, double vx_, double vy_, double ax_, double ay_,
                          int friction_, double timeleft_, int drawtype_, int drawcol_,
                          const std::string& txt_) {
    x = x_;
    y = y_;
    vx = vx_;
    vy = vy_;
    ax = ax_;
    ay = ay_;
    friction = friction_;
    timeleft = timeleft_;
    drawtype = drawtype_;
    drawcol = drawcol_;
    txt = txt_;
    state = 0;
    depthy = y_;
}

void SimpleParticle::dispose() {
    textfield->remove();
    textfield_backing->remove();
}
