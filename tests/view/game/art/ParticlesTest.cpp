/*
 * Drives the particle system one fixed step at a time and checks how particles move, expire,
 * recycle and sort. Tests spawn through Particles::create or straight into a pool, step with
 * frames(), then read the pools held in the shared Particles state. Symbols land in one pool and
 * text hops in another, so each test counts the pool its kind uses. Live entries are read from the
 * front of objlist, with totalinuse as their count.
 */
#include "support/game/GameFixture.h"

#include "game/art/Particles.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"

namespace {

// Frames of 1/60 s of game time; the pools start empty.
class ParticlesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Game::state().deltatime = 1.0 / 60;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Particles::update();
    }
    static ParticlePool& pool() { return *Particles::state().pool; }
    static TextHopPool& hops() { return *Particles::state().texthoppool; }
};

TEST_F(ParticlesTest, SeededSymbolsFlyAtAFixedSidewaysSpeed) {
    // Seeding twice replays the same draw: vx is the value create() gets, provided the sideways
    // speed stays its first draw from the generator.
    lumenkit::Random::set_seed(1234);
    const double vx = lumenkit::Random::float_(-12, 12);
    lumenkit::Random::set_seed(1234);
    Particles::create(100, 200, 1, "symbol", "[x]", 0xFF0000);
    ASSERT_EQ(pool().totalinuse, 1);
    SimpleParticle& p = *pool().objlist[0];
    frames(10);
    ASSERT_EQ(pool().totalinuse, 1); // lives at least 0.2 s
    EXPECT_NEAR(p.x, 100 + 10 * vx, 1e-9);
    EXPECT_EQ(p.vy, 0); // the upward speed shrank under the snap
    EXPECT_LT(p.y, 200);
    // 25 updates in all come to about 0.417 s, just past the longest life.
    frames(15);
    EXPECT_EQ(pool().totalinuse, 0); // gone by 0.4 s
}

TEST_F(ParticlesTest, AccelerationDecaysByOneEachUpdate) {
    Particles::enable();
    SimpleParticle& p = pool().create(0, 0, 0, 0, 2.5, 0, 0, 10, 0);
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        xs.push_back(p.x);
    }
    // The steps are 2.5, 4, 4.5 and 4.5: acceleration adds 2.5, 1.5, 0.5, then stops at zero
    // instead of turning negative.
    EXPECT_EQ(xs, (std::vector<double>{2.5, 6.5, 11, 15.5}));
}

TEST_F(ParticlesTest, TextHopsRiseFallOntoTheirLineAndVanish) {
    Particles::create(500, 1000, 1, "text", "12", 0x00FF00);
    SimpleParticle& p = *hops().objlist[0];
    EXPECT_EQ(p.drawcol, 0xFFFFFF); // "text" is always white
    frames(1);
    EXPECT_NEAR(p.y, 1000 - 22.8, 1e-9);
    frames(1);
    // The rise loses 0.2 per update, from 22.8 to 22.6.
    EXPECT_NEAR(p.y, 1000 - 22.8 - 22.6, 1e-9);
    frames(30);
    EXPECT_EQ(p.state, 1);
    frames(20);
    EXPECT_EQ(p.state, 2);
    frames(30);
    EXPECT_EQ(hops().totalinuse, 0);

    Particles::create(500, 1000, -1, "shorthoptext", "3");
    SimpleParticle& down = *hops().objlist[0];
    EXPECT_EQ(down.drawcol, 0);
    frames(5);
    EXPECT_EQ(down.y, 1000); // held on its spawn line
}

TEST_F(ParticlesTest, FullPoolsGrowWithAWarningAndRecyclingKeepsIndices) {
    for (int i = 0; i < 31; ++i) Particles::create(0, 0, 1, "text", "1");
    EXPECT_EQ(hops().objlist.size(), 31u);
    EXPECT_TRUE(logged("Warning: Pool size was initalised too small. New size is 31"));
    // The reference follows the particle, not slot 10, so the second recycle hits the same object
    // even after the list is reordered.
    SimpleParticle& middle = *hops().objlist[10];
    hops().recycle(middle);
    EXPECT_EQ(hops().totalinuse, 30);
    hops().recycle(middle); // already free: nothing changes
    EXPECT_EQ(hops().totalinuse, 30);
    for (std::size_t i = 0; i < hops().objlist.size(); ++i)
        EXPECT_EQ(hops().objlist[i]->poolidx, static_cast<int>(i));
    EXPECT_FALSE(logged("Pool corruption!"));
    Particles::create(0, 0, 1, "Symbol", "x"); // kinds are exact
    Particles::create(0, 0, 1, "test");
    EXPECT_EQ(pool().totalinuse, 1);
}

TEST_F(ParticlesTest, ClearFreesEveryLiveParticleAndHop) {
    for (int i = 0; i < 5; ++i) {
        Particles::create(0, 0, 1, "symbol", "x");
        Particles::create(0, 0, 1, "text", "1");
    }
    Particles::clear();
    EXPECT_EQ(pool().totalinuse, 0);
    EXPECT_EQ(hops().totalinuse, 0);
}

TEST_F(ParticlesTest, DepthSortIsStableWithinOnePixel) {
    Particles::enable();
    pool().create(0, 10.9, 0, 0, 0, 0, 0, 1, 0, 1);
    pool().create(0, 10.2, 0, 0, 0, 0, 0, 1, 0, 2);
    pool().create(0, 5, 0, 0, 0, 0, 0, 1, 0, 3);
    // 10.9 and 10.2 both count as 10, so colours 1 and 2 keep their creation order; comparing full
    // values would swap them.
    pool().depthsort();
    EXPECT_EQ(pool().objlist[0]->drawcol, 3);
    EXPECT_EQ(pool().objlist[1]->drawcol, 1);
    EXPECT_EQ(pool().objlist[2]->drawcol, 2);
    // Sorting must renumber poolidx too, as each particle has to know its own slot.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pool().objlist[i]->poolidx, i);
}

TEST_F(ParticlesTest, RenderLeavesTheAlignmentLeft) {
    Particles::create(10, 10, 1, "test");
    // Starting from CENTER proves that render() itself sets LEFT.
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    Particles::render();
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT);
}

} // namespace
