/*
 * Checks that Art hands out the same widget for the same id or source line, keeps separate maps
 * for the widget types, and empties maps and particle pools when cleared.
 */
#include "support/game/GameFixture.h"

#include "game/art/Art.h"
#include "game/art/Particles.h"

namespace {

class ArtPoolsTest : public GameFixture {
protected:
    void TearDown() override {
        // Runs a second time after the test that clears by itself.
        Art::clearupdisplayobjects();
        GameFixture::TearDown();
    }
};

TEST_F(ArtPoolsTest, WidgetsByIdAndByCallSite) {
    Art::initdisplayobjects();
    std::vector<displayobjects::Print*> loop;
    // One source line, so all three turns get one widget.
    for (int i = 0; i < 3; ++i) loop.push_back(&Art::gettextfield());
    EXPECT_EQ(loop[0], loop[1]);
    EXPECT_EQ(loop[1], loop[2]);
    auto* other = &Art::gettextfield();
    EXPECT_NE(other, loop[0]);
    auto* named = &Art::gettextfield("score");
    EXPECT_EQ(named, &Art::gettextfield("score"));
    EXPECT_NE(named, other);
    auto* box = &Art::getdrawbox("score"); // another pool, another widget
    // Three text fields: the loop's line, the line of other, and score, counted once.
    EXPECT_EQ(Art::state().textfieldmap.size(), 3u);
    EXPECT_EQ(Art::state().drawboxmap.size(), 1u);
    Art::detachalldisplayobjects();
    EXPECT_EQ(box, &Art::getdrawbox("score"));
    const std::string site =
        WidgetPool<displayobjects::Print>::callsite(kit::SourceLocation::current());
    // The minus 1 needs current() to stay on the line directly above.
    EXPECT_EQ(site, "ArtPoolsTest.cpp_" + std::to_string(__LINE__ - 1));
}

TEST_F(ArtPoolsTest, DecomposeFreesWidgetsAndParticles) {
    Art::initdisplayobjects();
    Art::getbutton("ok");
    Art::getdrawimage();
    Art::getfillrect();
    Particles::create(0, 0, 1, "text", "5");
    Particles::create(0, 0, 1, "symbol", "x");
    Art::clearupdisplayobjects();
    EXPECT_EQ(Art::state().buttonmap.size(), 0u);
    EXPECT_EQ(Art::state().drawimagemap.size(), 0u);
    EXPECT_EQ(Art::state().fillrectmap.size(), 0u);
    EXPECT_EQ(Particles::state().pool->totalinuse, 0);
    EXPECT_EQ(Particles::state().texthoppool->totalinuse, 0);
}

} // namespace
