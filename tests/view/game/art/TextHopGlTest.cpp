#include "support/game/ShippedScreenFixture.h"

#include "game/art/Particles.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"

namespace {

// The fight's hop texts drawn in the shipped faces on Mesa at a 1280 x 720 window; shots go
// under the build's test/shots/texthops/.
class TextHopGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/texthops");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        Particles::enable();
        Game::state().deltatime = 1.0 / 60;
    }
    void TearDown() override {
        Particles::clear();
        ShippedScreenFixture::TearDown();
    }
};

// A die's refusal hops above it and reads: its letters at least 9 pixels tall, the height of a
// 12-pixel type's capitals and ascenders.
TEST_F(TextHopGlTest, ARefusalReadsAtASmallWindow) {
    Particles::create(1920, 1200, 1, "text", "Needs a 4 or less!");
    for (int i = 0; i < 40; ++i) {
        Particles::update();
        Screen::startrender();
        Particles::state().texthoppool->draw();
        Screen::endrender();
    }
    const auto shot = thirdshot();
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "refusal.png").string(), error)) << error;
    EXPECT_GE(inkrows(shot, 500, 150, 280, 300), 9);
}

} // namespace
