#pragma once

#include "game/art/ParticlePool.h"

// Hopping texts: rise, fall back onto their spawn line, rest, vanish; drawn with a shadow.
class TextHopPool : public ParticlePool {
public:
    using ParticlePool::ParticlePool;

    SimpleParticle& texthopcreate(double x, double y, int factor, const std::string& text,
                                  int colour = 0);
    SimpleParticle& textshorthopcreate(double x, double y, int factor, const std::string& text,
                                       int colour = 0);
    void updateparticle(SimpleParticle& p) override;
    void drawparticle(SimpleParticle& p) override;

private:
    SimpleParticle& hop(double x, double y, int factor, const std::string& text, int colour,
                        double rise, double gravity);
};
