/*
 * Draws a JinxPanel for a jinx made from a status and checks its size, texts and colour, then
 * removes it and draws it again. The name and description are set on the status before the jinx is
 * built from it, and they come out as the card's title and text.
 */
#include "WidgetFixture.h"

#include "displayobjects/JinxPanel.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "elements/statuses/Jinx.h"
#include "elements/statuses/StatusEffect.h"
#include "kit/display/Image.h"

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
    // A remove before the first draw has to be a harmless no-op.
    card.remove();
    EXPECT_FALSE(card.created) << "nothing to remove before the first draw";
    const auto px = drawnframe([&] { card.draw(jinx, 120, 120); });
    EXPECT_EQ(card.col, 11);
    // The card has a fixed size of 792 x 360, although its picture is 836 x 661.
    EXPECT_DOUBLE_EQ(card.panelimage->get_width(), 792);
    EXPECT_DOUBLE_EQ(card.panelimage->get_height(), 360);
    EXPECT_EQ(card.titletext->get_text(), "Doom");
    EXPECT_DOUBLE_EQ(card.titletext->y, 170);
    EXPECT_EQ(card.description->textfield->get_text(), "Lose 5");
    // The text is placed from the card's bottom edge: 120 + 360 - 188 = 292.
    EXPECT_DOUBLE_EQ(card.description->get_y(), 120 + 360 - 188);
    // The card spans x 120..912 and y 120..480: column 13, row 10, clear of the text.
    EXPECT_TRUE(near(rgba(px, 13, 10), {0xF0, 0x7A, 0xB8, 255}, 2));
    const auto image = card.panelimage->image; // kept alive to look for it
    card.remove();
    EXPECT_FALSE(onscreen(image.get()));
    card.draw(jinx, 120, 120);
    EXPECT_TRUE(card.created) << "drawn again after a remove";
}

} // namespace
