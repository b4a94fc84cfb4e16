/*
 * Draws the equipment slots beside the spellbook and the band that asks the player to select one.
 * Everything it shows is kept in Spellbook::state(), and makedisplay builds the display objects
 * there on the first draw. drawslots passes each slot to drawslotnum, which finds its position,
 * has drawslot show the image and caption, and then adds the card's shadow.
 */
#include "elements/display/SpellbookView.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spellbook.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace elements {

namespace {

using CardPtr = Spellbook::CardPtr;

// A negative slot would turn into a huge index here, so callers test for slot < 0 first.
std::size_t at(std::int32_t slot) { return static_cast<std::size_t>(slot); }

void makedisplay() {
    Spellbook::State& s = Spellbook::state();
    // An empty image list means nothing has been made yet, which lets the drawing methods call
    // this on every draw.
    if (!s.spellslotimg.empty()) return;
    for (std::size_t i = 0; i < Spellbook::cardslots; ++i) {
        s.spellslot_upgradedtext.push_back(std::make_shared<displayobjects::Print>());
        auto img =
            std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/witch/emptyslot");
        // This becomes frame 1, which drawslot picks for an upgraded slot; frame 0 is the plain
        // one.
        img->addimageframe("ui/panels/witch/upgradedslot");
        img->scale9grid(68, 70, 642, 383);
        img->set_width(816);
        img->set_height(628);
        s.spellslotimg.push_back(img);
    }
    s.selectaslotprint = std::make_shared<displayobjects::Print>();
    s.selectaslotrect = std::make_shared<displayobjects::FillRect>();
    s.backingpanel = GameDisplayView::createbackingpanel();
}

} // namespace

void SpellbookView::dispose() {
    Spellbook::State& s = Spellbook::state();
    if (s.selectaslotrect) s.selectaslotrect.reset();
    for (const auto& img : s.spellslotimg) img->dispose();
    for (const auto& text : s.spellslot_upgradedtext) text->dispose();
    if (s.selectaslotprint) s.selectaslotprint->dispose();
    if (s.backingpanel) s.backingpanel->dispose();
    s.backingpanel = nullptr;
}

void SpellbookView::drawslots(double x, double y, bool shadows, double alpha) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Spellbook::cardslots); ++i)
        drawslotnum(i, x + Spellbook::state().xoffset, y, shadows, alpha);
}

void SpellbookView::drawslotnum(std::int32_t slot, double x, double y, bool shadows,
                                double alpha) {
    Spellbook::State& s = Spellbook::state();
    if (slot < 0 || at(slot) >= s.slotposition.size() || Spellbook::hiddenslot(slot)) return;
    const double sx = x + s.slotposition[at(slot)].first;
    const double sy = y + s.slotposition[at(slot)].second;
    // The slot is drawn at a quarter of the alpha asked for: the default 1.0 gives 0.25. drawslot
    // itself uses its alpha as it comes.
    drawslot(sx, sy, slot, alpha * 0.25);
    const CardPtr& card = s.equipmentslots[at(slot)];
    if (shadows && card && s.showshadow[at(slot)]) card->render(sx, sy, true, 0.2);
}

void SpellbookView::drawslot(double x, double y, std::int32_t slot, double alpha) {
    makedisplay();
    Spellbook::State& s = Spellbook::state();
    if (slot < 0 || at(slot) >= s.spellslotimg.size()) return;
    auto& img = *s.spellslotimg[at(slot)];
    auto& caption = *s.spellslot_upgradedtext[at(slot)];
    // This does not look at the shadows argument: a slot holding a card with showshadow set loses
    // its caption and upgraded frame even when no shadow is drawn.
    const bool shadowed = s.equipmentslots[at(slot)] && s.showshadow[at(slot)];
    if (s.upgradedslots[at(slot)] && !shadowed) {
        caption.internalprint(x + 403, y + 414, MyLocale::translate("upgraded"),
                              lumenkit::Col::WHITE, 1.0, MyLocale::state().headerfontsmall,
                              lumenkit::Text::CENTER);
        caption.draw();
        img.set_frame(1);
    } else {
        // The same objects serve every draw, so a slot no longer upgraded must have its caption
        // and frame put back.
        caption.remove();
        img.set_frame(0);
    }
    img.x = x;
    // Only the image is raised by 18, so the caption at y + 414 falls 432 below the image's top.
    img.y = y - 18;
    img.set_alpha(alpha);
    img.draw();
}

void SpellbookView::drawselectaslottext() {
    makedisplay();
    Spellbook::State& s = Spellbook::state();
    const double mid = StageSize::current().heightmid;
    // The band is 1620 wide from 12, so its middle is 12 + 810 = 822, where the text is centred.
    s.selectaslotrect->show(s.xoffset + 12, mid - 774, 1620, 96, lumenkit::Col::BLACK, 0.3);
    s.selectaslotprint->internalprint(s.xoffset + 822, mid - 804,
                                      MyLocale::translate("Select a slot"), lumenkit::Col::WHITE,
                                      1.0, MyLocale::state().gamefont, lumenkit::Text::CENTER);
    s.selectaslotprint->draw();
}

} // namespace elements
