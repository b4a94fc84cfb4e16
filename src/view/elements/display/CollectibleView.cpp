#include "elements/display/CollectibleView.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "elements/rewards/Collectible.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// The panel, made on the card's first draw: cards rebuilt and never shown cost no sprite.
displayobjects::LumenkitSprite& panel(Collectible& card) {
    auto& background = card.background;
    if (background) return *background;
    background = std::make_shared<displayobjects::LumenkitSprite>();
    background->uses4kasset = Screen::state().use4kassets;
    const auto atlas = Art::getequipmentbackpackatlas();
    for (const char* frame : {"ShortEquipment_white", "TallEquipment_white"})
        if (atlas) background->addimageframefromatlas(frame, *atlas);
    background->set_scale(1.0);
    background->changeimageframe(card.panelframe);
    return *background;
}

} // namespace

void CollectibleView::maketext(Collectible& card) {
    card.textfield = std::make_shared<displayobjects::Print>();
}

void CollectibleView::disposetext(Collectible& card) {
    if (card.textfield) card.textfield->dispose();
    card.textfield = nullptr;
}

void CollectibleView::showframe(Collectible& card) {
    if (card.background) card.background->changeimageframe(card.panelframe);
}

void CollectibleView::draw(Collectible& card, std::int32_t tint, bool newtext) {
    lumenkit::Text::align() = lumenkit::AlignNames::CENTER;
    auto& textfield = card.textfield;
    if (!textfield && newtext) textfield = std::make_shared<displayobjects::Print>();
    displayobjects::LumenkitSprite& bg = panel(card);
    bg.x = card.x - card.bgoffsetx;
    bg.y = card.y - card.bgoffsety;
    bg.draw();
    if (bg.image) bg.image->setColor(static_cast<std::uint32_t>(tint));
    card.cachename();
    if (textfield) {
        textfield->internalprint(0, 0, card.cachedtext.text, lumenkit::Col::WHITE, 1.0,
                                 MyLocale::state().headerfont, lumenkit::AlignNames::LEFT);
        textfield->set_x(card.x + card.width / 2 - textfield->get_width() / 2 - 20);
        textfield->set_y(card.y + card.height / 2 - textfield->get_height() / 2 - 20);
        textfield->draw();
    }
    lumenkit::Text::align() = lumenkit::AlignNames::LEFT;
}

std::optional<std::int32_t> CollectibleView::buttoncolour(std::size_t row) {
    const auto& palette = ExtendedGui::state().buttonpalette;
    if (row < palette.size() && !palette[row].empty()) return palette[row][0];
    return std::nullopt;
}

} // namespace elements
