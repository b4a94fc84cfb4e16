#include "support/game/ShippedScreenFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "displayobjects/widgets/Textbox.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterWords.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Gfx.h"

namespace {

// A titled speech box with Ziza Rava's portrait, drawn from the shipped art on Mesa at a
// 1280 x 720 window; its shots go under the build's test/shots/finale_words/.
class ZizaRavaWordsGlTest : public ShippedScreenFixture {
protected:
    static constexpr double X = 300, Y = 300;
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/finale_words");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
    }
    void TearDown() override {
        if (monster) monster->cleanuplastwords();
        elements::ZizaRavaEnemy::state().active = false;
        kit::tween::Tweens::shared().clear();
        kit::app::Timers::shared().clear();
        ShippedScreenFixture::TearDown();
    }
    // The box shown for two seconds of frames, as the fight's frame draws it.
    kit::gpu::Bitmap boxshot(displayobjects::Textbox& box, const std::string& line,
                             const char* name) {
        return shotafterframes(
            120,
            [&] {
                box.displaytitle(X, Y, "Ziza Rava", 0xF7E26B, {line}, false, lumenkit::Gfx::LEFT,
                                 lumenkit::Gfx::TOP, "", "characters/misc/charicon_zizarava");
            },
            name);
    }
    // Her words shown for two seconds of frames as her fight's frame draws them, then the
    // rows of the window they changed against an empty frame: {top, bottom}.
    std::pair<int, int> wordsrows(const kit::gpu::Bitmap& empty, const char* name) {
        const auto shot = shotafterframes(
            120, [&] { elements::FighterWords::showfirstandlastwords(*monster); }, name);
        int top = -1, bottom = -1;
        for (int py = 0; py < shot.height; ++py)
            for (int px = 0; px < shot.width; ++px)
                if (apart(shot.pixel(px, py), empty.pixel(px, py))) {
                    if (top < 0) top = py;
                    bottom = py;
                }
        return {top, bottom};
    }
    // Two pixels apart by more than the backing's pattern stretched to another width.
    static bool apart(std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (int shift = 8; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                           static_cast<int>(b >> shift & 0xFF)));
        return most > 60;
    }
    std::shared_ptr<elements::Fighter> monster;
};

// The box's line is drawn under the portrait, never across it: against a box of a short
// line the portrait's pixels are the same, while the long line shows beside them.
TEST_F(ZizaRavaWordsGlTest, TheLineStandsClearOfThePortrait) {
    const std::string words = "Welcome, welcome, contestants! Tonight one of you wins the lamp.";
    displayobjects::Textbox spoken, silent;
    const auto with = boxshot(spoken, words, "words.png");
    spoken.dispose(); // its display objects off the stage
    const auto without = boxshot(silent, ".", "nowords.png");
    ASSERT_GT(spoken.iconwidth, 0);
    const int left = static_cast<int>((X + 60) / 3), top = static_cast<int>((Y + 24) / 3);
    const int right = static_cast<int>((X + 60 + spoken.iconwidth) / 3) + 1;
    const int bottom = static_cast<int>((Y + 24 + spoken.iconheight) / 3) + 1;
    int onportrait = 0, elsewhere = 0;
    for (int py = static_cast<int>(Y / 3); py < static_cast<int>((Y + spoken.height) / 3); ++py)
        for (int px = left; px < static_cast<int>((X + silent.width) / 3) - 10; ++px) {
            if (!apart(with.pixel(px, py), without.pixel(px, py))) continue;
            const bool portrait = px >= left && px < right && py >= top && py < bottom;
            (portrait ? onportrait : elsewhere) += 1;
        }
    EXPECT_EQ(onportrait, 0) << "the line drawn across the portrait";
    EXPECT_GT(elsewhere, 100) << "the line is drawn";
}

// Her last words stand where her opening stood, on her stage's floor under her stats, and
// never over her name and health at the top of the window.
TEST_F(ZizaRavaWordsGlTest, HerLastWordsStandWhereHerOpeningStood) {
    elements::ZizaRavaEnemy::state().active = true;
    monster = std::make_shared<elements::Fighter>();
    monster->name = "Ziza Rava";
    monster->x = 2000;
    monster->firstwords = "Welcome, contestants!";
    monster->lastwords1 = "No... the show can't end... not like this...";
    const auto empty = shotafterframes(
        1, [] {}, "empty.png");
    monster->firstwordscomplete();
    const auto opening = wordsrows(empty, "opening.png");
    monster->cleanuplastwords();
    monster->lastwordscomplete("lastwords1");
    const auto last = wordsrows(empty, "lastwords.png");
    ASSERT_GE(opening.first, 0) << "the opening is drawn";
    ASSERT_GE(last.first, 0) << "the last words are drawn";
    EXPECT_NEAR(last.first, opening.first, 1) << "the last words' box top";
    EXPECT_NEAR(last.second, opening.second, 1) << "the last words' box foot";
    EXPECT_GE(last.first, elements::FighterHud::enemystatsbottom(*monster) / 3)
        << "the last words over her stats";
}

// Her words are read across her stage: the letters stand at least 16 px tall at 1280 x 720,
// where they stood 13 px on a box far wider than its one line, and a long line breaks into
// lines that keep the box about her figure's width.
TEST_F(ZizaRavaWordsGlTest, HerWordsReadLargeOnLinesOfTheBoxsWidth) {
    elements::ZizaRavaEnemy::state().active = true;
    monster = std::make_shared<elements::Fighter>();
    monster->name = "Ziza Rava";
    monster->x = 2000;
    monster->firstwords = "Welcome, welcome, contestants! Tonight one of you wins the lamp... "
                          "and the rest of you stay with me forever!";
    monster->firstwordscomplete();
    const auto shot = shotafterframes(
        120, [&] { elements::FighterWords::showfirstandlastwords(*monster); }, "large.png");
    // The rows and columns of the white letters; the title and portrait are of other shades.
    std::vector<int> rows;
    int left = shot.width, right = -1;
    for (int py = 0; py < shot.height; ++py) {
        bool inked = false;
        for (int px = 0; px < shot.width; ++px) {
            const std::uint32_t c = shot.pixel(px, py);
            if ((c >> 24 & 0xFF) < 0xE0 || (c >> 16 & 0xFF) < 0xE0 || (c >> 8 & 0xFF) < 0xE0)
                continue;
            inked = true;
            left = std::min(left, px), right = std::max(right, px);
        }
        if (inked) rows.push_back(py);
    }
    ASSERT_FALSE(rows.empty()) << "the words are drawn";
    // Runs of inked rows, a gap of more than a few rows between two lines.
    std::vector<int> heights{1};
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i] - rows[i - 1] > 3)
            heights.push_back(1);
        else
            heights.back() += rows[i] - rows[i - 1];
    ASSERT_EQ(heights.size(), 2u) << "the long line broken in two";
    EXPECT_GE(heights.front(), 16) << "the first line's letters, ascenders to commas, in px";
    EXPECT_LE(right - left, 800) << "the lines wider than her figure";
}

} // namespace
