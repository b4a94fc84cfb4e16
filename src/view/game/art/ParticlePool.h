#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/art/SimpleParticle.h"

// A fixed set of reusable particles; the live ones are objlist[0 .. totalinuse - 1].
class ParticlePool {
public:
    explicit ParticlePool(int size);
    virtual ~ParticlePool() = default;

    SimpleParticle& get();
    void recycle(SimpleParticle& p);
    // Frees every live particle, so that nothing outlives the screen that spawned it.
    void recycleall();
    SimpleParticle& create(double x = 0, double y = 0, double vx = 0, double vy = 0, double ax = 0,
                           double ay = 0, int friction = 0, double timeleft = 0, int drawtype = 0,
                           int drawcol = 0, const std::string& txt = "");
    void update();
    void draw();
    void foreachparticle(const std::function<void(SimpleParticle&)>& f);
    void depthsort();
    static int depthsortparticles(const SimpleParticle& a, const SimpleParticle& b);

    virtual void updateparticle(SimpleParticle& p);
    virtual void drawparticle(SimpleParticle& p);

    std::vector<std::unique_ptr<SimpleParticle>> objlist;
    int totalinuse = 0;

protected:
    // Speed and acceleration step shared by both pools; speeds under snap stop.
    static void move(SimpleParticle& p, double snap);

private:
    void checkindices(int at, int last) const;
};
