/*
 * Draws a jinx's card and checks its size, its texts and its return after a removal. Both tests
 * fill in a status, wrap it in a Jinx and hand that to the panel's draw, then read the parts the
 * panel built. The first uses a one-colour picture and exact stage units; the second uses the
 * shipped art and measures the laid-out texts in window pixels, a third of the stage units.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/cards/JinxPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/StatusEffect.h"
#include "game/locale/MyLocale.h"
#include "kit/display/Image.h"
#include "support/game/ScreenLayout.h"

using namespace displayobjects;

namespace {

class JinxPanelGlTest : public WidgetFixture {};

TEST_F(JinxPanelGlTest, APinkCardOfFixedSizeWithTheNameAndTheTranslatedText) {
    picture("ui/panels/borderless_pink", 836, 661, 0xF07AB8FF);
    auto status = elements::StatusEffect::make("doom", 1, nullptr);
    status->jinxname = "Doom";
    status->jinxcarddescription = "Lose 5";
    elements::Jinx jinx(*status, nullptr);
    JinxPanel card;
    card.remove();
    EXPECT_FALSE(card.created) << "nothing to remove before the first draw";
    // The panel builds its parts on this draw, so the image and the texts can be read only after
    // it.
    const auto px = drawnframe([&] { card.draw(jinx, 120, 120); });
    EXPECT_EQ(card.col, 11);
    EXPECT_DOUBLE_EQ(card.panelimage->get_width(), 792);
    EXPECT_DOUBLE_EQ(card.panelimage->get_height(), 360);
    EXPECT_EQ(card.titletext->get_text(), "Doom");
    EXPECT_DOUBLE_EQ(card.titletext->y, 170);
    EXPECT_EQ(card.description->textfield->get_text(), "Lose 5");
    // The description hangs 188 units above the foot of a 360-unit card: 120 + 360 - 188 = 292.
    EXPECT_DOUBLE_EQ(card.description->get_y(), 120 + 360 - 188);
    // The card spans x 120..912 and y 120..480: column 13, row 10, clear of the text.
    EXPECT_TRUE(near(rgba(px, 13, 10), {0xF0, 0x7A, 0xB8, 255}, 2));
    const auto image = card.panelimage->image; // kept alive to look for it
    card.remove();
    EXPECT_FALSE(onscreen(image.get()));
    card.draw(jinx, 120, 120);
    EXPECT_TRUE(card.created) << "drawn again after a remove";
}

// On the shipped art and faces, a jinx's card where the fight slides it, seen on a 1280 x 720
// window: its description reads at 12 pixels or more (it was drawn 8 pixels tall), a long
// one wrapped inside the card, which grows to hold it, clear of the title.
TEST_F(JinxPanelGlTest, ItsDescriptionReadsInsideTheCardOnTheShippedArt) {
    const auto shots = useshippedart("test/shots/cards");
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const struct {
        const char* text;
        std::size_t lines;
    } cases[] = {{"Take 4 damage", 1},
                 {"Take 4 damage, lose every die of the next turn and forget the name of the "
                  "card that cast this upon you",
                  4}};
    // The card is new on each pass, so the height one text makes it grow to can't carry over to
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto status = elements::StatusEffect::make("doom", 1, nullptr);
        status->jinxname = "Doom Clock";
        status->jinxcarddescription = c.text;
        elements::Jinx jinx(*status, nullptr);
        JinxPanel card;
        const double x = 1524, y = 1260;
        oneframe([&] { card.draw(jinx, x, y); });
        std::string error;
        const std::string name = "jinx" + std::to_string(c.lines) + ".png";
        EXPECT_TRUE(thirdshot().writePng((shots / name).string(), error)) << error;
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_EQ(layout.problems(), "");
        const double height = card.panelimage->get_height();
        EXPECT_GE(height, JinxPanel::HEIGHT);
        std::size_t lines = 0;
        for (const auto& b : layout.texts()) {
            // The title is skipped, so what is counted and measured is the description, one box
            // for each wrapped line.
            if (b.what == "Doom Clock") continue;
            ++lines;
            SCOPED_TRACE(b.what);
            // Bounds are in window pixels: x 1524 / 3 = 508, so a line may start no further left
            // than 520, 12 pixels inside the card.
            EXPECT_GE(b.x, x / 3 + 12);
            EXPECT_LE(b.right(), (x + JinxPanel::WIDTH) / 3 - 12);
            EXPECT_GE(b.y, (y + 120) / 3) << "below the title";
            EXPECT_LE(b.bottom(), (y + height) / 3 - 12);
        }
        EXPECT_EQ(lines, c.lines);
        // The first line is placed from the 360-unit height even when the card has grown: 1260 +
        // 360 - 188 = 1432. A longer text therefore extends downwards and leaves its start where
        // it was.
        EXPECT_DOUBLE_EQ(card.description->get_y(), y + 360 - 188) << "its first line";
    }
}

} // namespace
