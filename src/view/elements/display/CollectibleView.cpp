/*
 * Draws one grid card in layers: a tinted panel, then an emblem with the name under it, centred as
 * a pair. The sprites live on the Collectible itself, so these static methods keep nothing between
 * calls and make what is missing as they draw. The panel comes first, is placed and tinted, and
 * the name is laid out only if the card has a text field. maketext and disposetext govern that
 * field, and the emblem is let go along with it.
 */
#include "elements/display/CollectibleView.h"

#include <algorithm>

#include "displayobjects/cards/CardEmblem.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "elements/rewards/Collectible.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// The emblem's most height as a share of the card's, and the room kept round it.
constexpr double EMBLEMSHARE = 0.45, GAP = 12;

// The panel, made on the card's first draw: cards rebuilt and never shown cost no sprite.
displayobjects::LumenkitSprite& panel(Collectible& card) {
    auto& background = card.background;
    if (background) return *background;
    background = std::make_shared<displayobjects::LumenkitSprite>();
    background->uses4kasset = Screen::state().use4kassets;
    const auto atlas = Art::getequipmentbackpackatlas();
    // Both frames are registered up front, so a later changeimageframe can switch between them
    // without a new sprite.
    for (const char* frame : {"ShortEquipment_white", "TallEquipment_white"})
        if (atlas) background->addimageframefromatlas(frame, *atlas);
    background->set_scale(1.0);
    background->changeimageframe(card.panelframe);
    return *background;
}

// The name and, above it, the emblem of what the card is, the two standing together about
// the card's middle.
void drawname(Collectible& card, displayobjects::Print& textfield) {
    // Printed at the origin first because the layout below needs the text's measured width and
    // height; the field is moved to its place at the end.
    textfield.internalprint(0, 0, card.cachedtext.text, lumenkit::Col::WHITE, 1.0,
                            MyLocale::state().headerfont, lumenkit::AlignNames::LEFT);
    const auto& equipment = card.get_equipment();
    const std::string image = equipment ? displayobjects::CardEmblem::of(*equipment) : "";
    const double source = image.empty() ? 0 : lumenkit::Gfx::imageheight(image);
    const double textheight = textfield.get_height();
    // A card 400 high with text 60 high gives min(180, 304) = 180 for the emblem; one 100 high
    // leaves only 4, under GAP, so the emblem is dropped and the name stands alone.
    const double height =
        source > 0 ? std::min(EMBLEMSHARE * card.height, card.height - textheight - 3 * GAP) : 0;
    const double shown = height >= GAP ? height + GAP : 0;
    const double cx = card.x + card.width / 2 - 20;
    const double top = card.y + card.height / 2 - 20 - 0.5 * (shown + textheight);
    if (shown > 0) {
        if (!card.emblem) card.emblem = std::make_shared<displayobjects::DrawImage>();
        const double scale = height / source;
        card.emblem->show(cx - 0.5 * scale * lumenkit::Gfx::imagewidth(image), top, image, nullptr,
                          1.0, scale);
    } else if (card.emblem) {
        card.emblem->remove();
    }
    textfield.set_x(cx - textfield.get_width() / 2);
    textfield.set_y(top + shown);
    textfield.draw();
}

} // namespace

void CollectibleView::maketext(Collectible& card) {
    card.textfield = std::make_shared<displayobjects::Print>();
}

void CollectibleView::disposetext(Collectible& card) {
    if (card.textfield) card.textfield->dispose();
    card.textfield = nullptr;
    if (card.emblem) card.emblem->dispose();
    card.emblem = nullptr;
}

void CollectibleView::showframe(Collectible& card) {
    // With no panel yet nothing is lost: panel() reads panelframe when it makes the sprite.
    if (card.background) card.background->changeimageframe(card.panelframe);
}

void CollectibleView::draw(Collectible& card, std::int32_t tint, bool newtext) {
    // The alignment is a shared setting, not the card's own, so it is put back to LEFT at the end.
    lumenkit::Text::align() = lumenkit::AlignNames::CENTER;
    auto& textfield = card.textfield;
    if (!textfield && newtext) textfield = std::make_shared<displayobjects::Print>();
    displayobjects::LumenkitSprite& bg = panel(card);
    bg.x = card.x - card.bgoffsetx;
    bg.y = card.y - card.bgoffsety;
    bg.draw();
    if (bg.image) bg.image->setColor(static_cast<std::uint32_t>(tint));
    card.cachename();
    if (textfield) drawname(card, *textfield);
    lumenkit::Text::align() = lumenkit::AlignNames::LEFT;
}

// A row past the palette's end and a row without colours both give nullopt.
std::optional<std::int32_t> CollectibleView::buttoncolour(std::size_t row) {
    const auto& palette = ExtendedGui::state().buttonpalette;
    if (row < palette.size() && !palette[row].empty()) return palette[row][0];
    return std::nullopt;
}

} // namespace elements
