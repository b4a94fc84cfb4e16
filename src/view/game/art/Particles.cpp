/*
 * Joins two particle pools to the core's update and end-of-frame hooks and turns a kind name into
 * a spawn in one of them. create, update and render call enable first, so the pools exist by the
 * time they are used, also after State::reset has dropped them.
 */
#include "game/art/Particles.h"

#include "lumenkit/Col.h"
#include "lumenkit/Core.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"

void Particles::State::reset() {
    // the hooks stay registered with the core; they only look at this state
    pool.reset();
    texthoppool.reset();
    enabled = false;
}

void Particles::enable() {
    State& s = state();
    if (s.enabled) return;
    // A core started afresh has lost the hooks with its plug-in list: they go in again.
    const auto& plugins = lumenkit::Core::state().installedplugins;
    if (!plugins || !plugins->count("particles")) {
        lumenkit::Core::registerplugin("particles", "0.1.0");
        lumenkit::Core::checkrequirement("particles", "lumenkit", "0.12.0");
        lumenkit::Core::extend_afterupdatebeforerender(update);
        lumenkit::Core::extend_endframe(render);
    }
    s.pool = std::make_unique<ParticlePool>(1000);
    s.texthoppool = std::make_unique<TextHopPool>(30);
    s.enabled = true;
}

void Particles::create(double x, double y, int factor, const std::string& kind,
                       const std::string& text, int colour) {
    enable();
    State& s = state();
    using R = lumenkit::Random;
    if (kind == "shorthoptext") {
        s.texthoppool->textshorthopcreate(x, y, factor, text, colour);
    } else if (kind == "symbol") {
        // Each random number gets a statement of its own, which fixes the order of the draws; as
        // arguments of one call their order would be unspecified. Friction 3 slows the symbol's
        // vertical speed and leaves its sideways drift alone.
        const double vx = R::float_(-12, 12);
        const double vy = R::float_(-30, -12) * factor;
        const double life = R::float_(0, 0.2) + 0.2;
        s.pool->create(x, y, vx, vy, 0, 0, 3, life, 1, colour, text);
    } else if (kind == "test") {
        const double vx = R::float_(-5, 5);
        const double vy = R::float_(-5, 5);
        const int col = lumenkit::Col::hsl(R::int_(0, 360), 0.5, 0.5);
        s.pool->create(x, y, vx, vy, 0, 0, 0, 0.5, 0, col, "");
    } else if (kind == "text") {
        s.texthoppool->texthopcreate(x, y, factor, text, lumenkit::Col::WHITE);
    }
}

void Particles::update() {
    enable();
    state().texthoppool->update();
    state().pool->update();
}

void Particles::render() {
    enable();
    // ParticlePool::drawparticle prints with this shared alignment. It is left at LEFT afterwards,
    // whatever it was before.
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    state().texthoppool->draw();
    state().pool->draw();
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

void Particles::clear() {
    // Without enable there are no pools to empty, and clearing does not create them.
    if (!state().enabled) return;
    state().texthoppool->recycleall();
    state().pool->recycleall();
}
