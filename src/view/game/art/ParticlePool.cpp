/*
 * Hands out reusable particles, steps them on each update and draws them. The live ones fill the
 * front of objlist: get takes the next slot, create also fills in its values, and recycle swaps a
 * dying particle with the last live one so that no gap appears. A particle's poolidx has to match
 * its slot, since recycle finds the slot through that number alone.
 */
#include "game/art/ParticlePool.h"

#include <cmath>

#include "game/state/Game.h"
#include "game/ui/ArraySortPartial.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Text.h"

ParticlePool::ParticlePool(int size) {
    for (int i = 0; i < size; ++i) objlist.push_back(std::make_unique<SimpleParticle>(i));
}

SimpleParticle& ParticlePool::get() {
    if (totalinuse == static_cast<int>(objlist.size())) {
        objlist.push_back(std::make_unique<SimpleParticle>(totalinuse));
        lumenkit::Debug::log("Warning: Pool size was initalised too small. New size is " +
                             std::to_string(objlist.size()));
    }
    return *objlist[static_cast<std::size_t>(totalinuse++)];
}

// Only the entries a swap touches can go wrong; checking the whole pool on every recycle made
// a script spawning thousands of particles take quadratic time.
void ParticlePool::checkindices(int at, int last) const {
    for (int i : {at, last})
        if (objlist[static_cast<std::size_t>(i)]->poolidx != i)
            lumenkit::Debug::log("Pool corruption!");
}

void ParticlePool::recycle(SimpleParticle& p) {
    p.dispose();
    // A particle past the live range is already free, so a second recycle stops here and
    // totalinuse is not lowered twice.
    if (p.poolidx > totalinuse - 1) return;
    const int at = p.poolidx, last = totalinuse - 1;
    checkindices(at, last);
    // Only the pointers change places, so references to either particle stay valid. With 5 live
    // and slot 1 recycled, the particle of slot 4 moves to 1, the freed one goes to 4 and
    // totalinuse becomes 4.
    std::swap(objlist[static_cast<std::size_t>(at)], objlist[static_cast<std::size_t>(last)]);
    objlist[static_cast<std::size_t>(at)]->poolidx = at;
    p.poolidx = last;
    checkindices(at, last);
    --totalinuse;
}

void ParticlePool::recycleall() {
    while (totalinuse > 0) recycle(*objlist[static_cast<std::size_t>(totalinuse - 1)]);
}

SimpleParticle& ParticlePool::create(double x, double y, double vx, double vy, double ax, double ay,
                                     int friction, double timeleft, int drawtype, int drawcol,
                                     const std::string& txt) {
    SimpleParticle& p = get();
    p.init(x, y, vx, vy, ax, ay, friction, timeleft, drawtype, drawcol, txt);
    return p;
}

void ParticlePool::update() {
    foreachparticle([this](SimpleParticle& p) { updateparticle(p); });
}

void ParticlePool::draw() {
    foreachparticle([this](SimpleParticle& p) { drawparticle(p); });
}

void ParticlePool::foreachparticle(const std::function<void(SimpleParticle&)>& f) {
    // Backwards, because the callback may recycle the particle it gets: the one swapped into slot
    // i then comes from a higher slot and has had its turn. Going forwards would skip it.
    for (int i = totalinuse - 1; i >= 0; --i) f(*objlist[static_cast<std::size_t>(i)]);
}

namespace {
double towardzero(double v) { return v > 0 ? std::max(0.0, v - 1) : std::min(0.0, v + 1); }

void damp(double& v, double snap) {
    v *= 0.75;
    if (std::abs(v) < snap) v = 0;
}
} // namespace

void ParticlePool::move(SimpleParticle& p, double snap) {
    p.vx += p.ax;
    p.vy += p.ay;
    p.ax = towardzero(p.ax);
    p.ay = towardzero(p.ay);
    // Friction 1 damps both axes, 2 only x and 3 only y; other values keep the speed. With snap
    // 1.25, a speed of 1.6 drops to 1.2 and from there straight to 0.
    if (p.friction == 1 || p.friction == 2) damp(p.vx, snap);
    if (p.friction == 1 || p.friction == 3) damp(p.vy, snap);
    p.x += p.vx;
    p.y += p.vy;
}

void ParticlePool::updateparticle(SimpleParticle& p) {
    p.timeleft -= Game::state().deltatime;
    move(p, 1.25);
    if (p.timeleft <= 0) recycle(p);
}

void ParticlePool::drawparticle(SimpleParticle& p) {
    if (p.drawtype != 1 && p.drawtype != 2) return;
    p.textfield->internalprint(std::trunc(p.x), std::trunc(p.y), p.txt, p.drawcol, 1.0, nullptr,
                               lumenkit::Text::align());
    p.textfield->draw();
}

void ParticlePool::depthsort() {
    ArraySortPartial::sort(
        objlist,
        [](const std::unique_ptr<SimpleParticle>& a, const std::unique_ptr<SimpleParticle>& b) {
            return depthsortparticles(*a, *b);
        },
        static_cast<std::size_t>(totalinuse));
    // The sort moved the pointers, so the live slots are numbered again; with a stale poolidx,
    // recycle would swap the wrong particle.
    for (int i = 0; i < totalinuse; ++i) objlist[static_cast<std::size_t>(i)]->poolidx = i;
}

int ParticlePool::depthsortparticles(const SimpleParticle& a, const SimpleParticle& b) {
    return static_cast<int>(std::trunc(a.depthy - b.depthy));
}
