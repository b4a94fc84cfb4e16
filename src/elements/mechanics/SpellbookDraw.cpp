// The four equipment slots beside the spellbook, their "upgraded" captions, the "Select a
// slot" band, and which slot lies under the pointer.
#include "displayobjects/FillRect.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spellbook.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// Slots count from 0, so this is the last of the four.
constexpr std::int32_t RANDOMSLOT = 3;

// The random-spell rule keeps the fourth slot for itself: not drawn, not chosen.
bool hidden(std::int32_t slot) {
    return slot == RANDOMSLOT && Rules::state().witch_randomspellslot;
}

std::size_t at(std::int32_t slot) { return static_cast<std::size_t>(slot); }

} // namespace

// The slot objects are made when first drawn: a spellbook reset without a display (the
// fight simulator, tests) loads no image.
void Spellbook::initdisplay() {
    // dispose walks both lists, so they are cleared after it. The empty spellslotimg then tells
    // makedisplay to build everything again.
    dispose();
    state().spellslotimg.clear();
    state().spellslot_upgradedtext.clear();
}

namespace {

void makedisplay() {
    Spellbook::State& s = Spellbook::state();
    // This one list stands for all the display objects: if it has entries, the captions, band,
    // prompt and panel were made with it.
    if (!s.spellslotimg.empty()) return;
    for (std::size_t i = 0; i < Spellbook::cardslots; ++i) {
        s.spellslot_upgradedtext.push_back(std::make_shared<displayobjects::Print>());
        auto img =
            std::make_shared<displayobjects::LumenkitSprite>(-1, -1, "ui/panels/witch/emptyslot");
        // Becomes frame 1, which drawslot picks for an upgraded slot; frame 0 is the plain one.
        img->addimageframe("ui/panels/witch/upgradedslot");
        // With the grid set, the stretch to 816 by 628 leaves the border corners unscaled.
        img->scale9grid(68, 70, 642, 383);
        img->set_width(816);
        img->set_height(628);
        s.spellslotimg.push_back(img);
    }
    s.selectaslotprint = std::make_shared<displayobjects::Print>();
    s.selectaslotrect = std::make_shared<displayobjects::FillRect>();
    s.backingpanel = Game::createbackingpanel();
}

} // namespace

// Can be called before anything was drawn: the lists are then empty and the single objects are
// tested for null.
void Spellbook::dispose() {
    State& s = state();
    if (s.selectaslotrect) s.selectaslotrect.reset();
    for (const auto& img : s.spellslotimg) img->dispose();
    for (const auto& text : s.spellslot_upgradedtext) text->dispose();
    if (s.selectaslotprint) s.selectaslotprint->dispose();
    if (s.backingpanel) s.backingpanel->dispose();
    s.backingpanel = nullptr;
}

// Adds xoffset here, so drawslotnum expects an x that already includes it.
void Spellbook::drawslots(double x, double y, bool shadows, double alpha) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(cardslots); ++i)
        drawslotnum(i, x + state().xoffset, y, shadows, alpha);
}

void Spellbook::drawslotnum(std::int32_t slot, double x, double y, bool shadows, double alpha) {
    State& s = state();
    // slotposition may hold fewer entries than there are slots; a slot without a position is
    // skipped, as is the hidden one.
    if (slot < 0 || at(slot) >= s.slotposition.size() || hidden(slot)) return;
    const double sx = x + s.slotposition[at(slot)].first;
    const double sy = y + s.slotposition[at(slot)].second;
    // The caller's alpha is scaled down, so a full 1.0 draws the slot at 0.25.
    drawslot(sx, sy, slot, alpha * 0.25);
    const CardPtr& card = s.equipmentslots[at(slot)];
    // Drawn after the slot so that the card's shadow lies over it, and only where a card is
    // present and its shadow is switched on.
    if (shadows && card && s.showshadow[at(slot)]) card->render(sx, sy, true, 0.2);
}

void Spellbook::drawslot(double x, double y, std::int32_t slot, double alpha) {
    // Must come before the range check, which would reject every slot while spellslotimg is still
    // empty.
    makedisplay();
    State& s = state();
    if (slot < 0 || at(slot) >= s.spellslotimg.size()) return;
    auto& img = *s.spellslotimg[at(slot)];
    auto& caption = *s.spellslot_upgradedtext[at(slot)];
    // A card's shadow would cover the caption, so an upgraded slot showing one falls back to the
    // plain frame without text.
    const bool shadowed = s.equipmentslots[at(slot)] && s.showshadow[at(slot)];
    if (s.upgradedslots[at(slot)] && !shadowed) {
        caption.internalprint(x + 403, y + 414, MyLocale::translate("upgraded"),
                              lumenkit::Col::WHITE, 1.0, MyLocale::state().headerfontsmall,
                              lumenkit::Text::CENTER);
        caption.draw();
        img.set_frame(1);
    } else {
        // The caption stays on the screen from an earlier draw until it is removed.
        caption.remove();
        img.set_frame(0);
    }
    img.x = x;
    img.y = y - 18;
    img.set_alpha(alpha);
    img.draw();
}

void Spellbook::drawselectaslottext() {
    makedisplay();
    State& s = state();
    // The band hangs from the vertical middle: with heightmid 1080 it starts at 306 and its text
    // at 276.
    const double mid = StageSize::current().heightmid;
    s.selectaslotrect->show(s.xoffset + 12, mid - 774, 1620, 96, lumenkit::Col::BLACK, 0.3);
    s.selectaslotprint->internalprint(s.xoffset + 822, mid - 804,
                                      MyLocale::translate("Select a slot"), lumenkit::Col::WHITE,
                                      1.0, MyLocale::state().gamefont, lumenkit::Text::CENTER);
    s.selectaslotprint->draw();
}

// Returns 0 to 3, or -1 for none. It adds xoffset itself, so it takes the same x and y as
// drawslots. The first slot that contains the point wins.
std::int32_t Spellbook::getselectedslot(double px, double py, double x, double y) {
    const State& s = state();
    // While input is suppressed no slot counts as pointed at, wherever the pointer is.
    if (lumenkit::Input::suppress()) return -1;
    for (std::int32_t i = 0;
         i < static_cast<std::int32_t>(cardslots) && at(i) < s.slotposition.size(); ++i) {
        const auto& [sx, sy] = s.slotposition[at(i)];
        if (!lumenkit::Geom::inbox(px, py, s.xoffset + x + sx, y + sy, 792, 612)) continue;
        // A hit on the hidden slot ends the search with -1 instead of trying the others.
        return hidden(i) ? -1 : i;
    }
    return -1;
}

} // namespace elements
