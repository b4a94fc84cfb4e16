#include "support/game/ShippedScreenFixture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Healthbar.h"
#include "elements/display/FighterStatusbar.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "lumenkit/Gfx.h"

namespace {

using displayobjects::Healthbar;

int channel(std::uint32_t p, int i) { return static_cast<int>(p >> (24 - 8 * i) & 0xFF); }
bool white(std::uint32_t p) {
    return channel(p, 0) > 215 && channel(p, 1) > 215 && channel(p, 2) > 215;
}
bool dark(std::uint32_t p) { return std::max({channel(p, 0), channel(p, 1), channel(p, 2)}) < 70; }
bool lit(std::uint32_t p) { return std::max({channel(p, 0), channel(p, 1), channel(p, 2)}) > 90; }

// A box of a shot in pixels, right and bottom past its last column and row.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return right < left; }
    int height() const { return bottom - top; }
    void take(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
};

template <class Test>
Box inkbox(const kit::gpu::Bitmap& px, const Box& within, Test test) {
    Box ink;
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (test(px.pixel(x, y))) ink.take(x, y);
    return ink;
}

// Health bars and the status bar around one drawn from the shipped art in the shipped faces on
// Mesa, a third of the logical screen; the shots go under the build's test/shots/healthbar/.
class HealthbarFaceGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/healthbar");
        Symbol::init(); // the counts' coin and die, before any font is made
        MyLocale::init("en");
    }
    void TearDown() override {
        bar.dispose();
        if (player) player->dispose();
        Symbol::reset();
        ShippedScreenFixture::TearDown();
    }
    Healthbar bar;
};

// The number's letters lie on the middle of the bar's face, clear of its outline, white over
// a dark edge, at the size a player reads: full, short, empty of its front, long, in a
// recoil and in the languages whose faces print its digits differently.
TEST_F(HealthbarFaceGlTest, TheNumberSitsOnTheBarsFace) {
    const struct {
        const char* language;
        int hp, maxhp;
        double hploss, x, y;
    } cases[] = {
        {"en", 37, 37, 0, 711, 1900}, {"en", 200, 200, 0, 2178, 120},
        {"en", 3, 37, 0, 240, 900},   {"en", 9999, 9999, 0, 1500, 600},
        {"en", 1, 1, 0.6, 900, 1300}, {"ru", 24, 24, 0, 711, 1900},
        {"ja", 17, 17, 0, 2178, 120}, {"ko", 5, 48, 0, 240, 900},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.language) + "_" + std::to_string(c.hp) + "_" +
                                 std::to_string(c.maxhp) + ".png";
        SCOPED_TRACE(name);
        ASSERT_TRUE(MyLocale::changeto(c.language, false));
        const auto shot = shotafterframes(
            1, [&] { bar.draw(c.x, c.y, c.hp, c.maxhp, c.hploss); }, name.c_str());
        auto& front = *bar.healthbarfront;
        const int line = 3; // the bar's outline, in pixels
        const Box face{static_cast<int>(front.x / 3) + line, static_cast<int>(front.y / 3) + line,
                       static_cast<int>((front.x + Healthbar::WIDTH) / 3) - line,
                       static_cast<int>((front.y + front.get_height()) / 3) - line};
        const Box around{face.left - 20, face.top - 40, face.right + 20, face.bottom + 40};
        const Box ink = inkbox(shot, around, white);
        ASSERT_FALSE(ink.empty()) << "no white number near the bar";
        EXPECT_GE(ink.top, face.top) << "over the bar's top edge";
        EXPECT_LE(ink.bottom, face.bottom) << "over the bar's bottom edge";
        EXPECT_GE(ink.left, face.left);
        EXPECT_LE(ink.right, face.right);
        EXPECT_NEAR(ink.top + ink.bottom, face.top + face.bottom, 3) << "off the face's middle";
        EXPECT_GE(ink.height(), 9) << "digits of 12 px type and more";
        const Box edge{ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1};
        int edged = 0;
        for (int y = edge.top; y < edge.bottom; ++y)
            for (int x = edge.left; x < edge.right; ++x) edged += dark(shot.pixel(x, y));
        EXPECT_GE(edged, 2 * (ink.right - ink.left)) << "no dark edge around the letters";
    }
}

// Under the bar of the map, the shop and the trading post the gold and dice counts stand a
// few pixels clear of its bottom outline.
TEST_F(HealthbarFaceGlTest, TheCountsStandClearOfTheBarsBottom) {
    player->hp = player->maxhp = 37;
    player->gold = 120;
    const auto shot = shotafterframes(
        1, [&] { elements::FighterStatusbar::showstatusbarstats(*player, lumenkit::Gfx::LEFT); },
        "statusbar.png");
    auto& front = *player->healthbar->healthbarfront;
    const int left = static_cast<int>(front.x / 3), right = left + Healthbar::WIDTH / 3;
    // Down a column of the bar's face between the two counts to its last lit row, then on to
    // the first row the counts light anywhere under the bar.
    const int between = static_cast<int>((front.x + 400) / 3);
    int y = static_cast<int>((front.y + front.get_height() / 2) / 3);
    while (y < shot.height && lit(shot.pixel(between, y))) ++y;
    const int barend = y;
    auto litrow = [&](int row) {
        for (int x = left; x < right; ++x)
            if (lit(shot.pixel(x, row))) return true;
        return false;
    };
    while (y < shot.height && !litrow(y)) ++y;
    ASSERT_LT(y, shot.height) << "no counts under the bar";
    EXPECT_GE(y - barend, 5) << "the counts crowd the bar's bottom edge";
    EXPECT_GE(inkbox(shot, Box{left, y, right, y + 20}, lit).height(), 10) << "the counts' size";
}

} // namespace
