/*
 * Draws the cards whose face is a set of skills: the spellbook in a fight, in the inventory and as
 * a pickup, and the gadget card. Each entry point does nothing without a card. The panel goes down
 * first and the titles, spells or gadget buttons over it, placed from the card's own x and y. Only
 * the gadget card handles presses here, and a press there can wear a gadget out and replace it.
 */
#include "elements/display/SkillCardView.h"

#include <cmath>

#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/WitchSpellbookPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellbookPublic.h"

namespace {

using CardPtr = std::shared_ptr<elements::Equipment>;

// A white line centred at x in the given font, from the pool by its call site.
void line(const std::string& text, double x, double y, const std::shared_ptr<LocaleFont>& font,
          kit::SourceLocation where = kit::SourceLocation::current()) {
    // The default location is taken where line is called, so the three hint lines ask the pool
    // with three different places; a loop round a single call would ask with one.
    auto& print = Art::gettextfield("", where);
    print.internalprint(x, y, text, lumenkit::Col::WHITE, 1.0, font, lumenkit::Text::CENTER);
    print.draw();
}

// The inner width is what the button is centred in, not always the whole card: the inventory
// passes the width less 540.
double buttonleft(const elements::Equipment& card, double inner) {
    return card.x + std::trunc(inner * 0.5) - ExtendedGui::state().buttonwidth * 0.5;
}

using Book = displayobjects::WitchSpellbookPanel;

// The first `count` spell slots in rows on the card's backing; a missing slot is skipped.
void drawspells(const elements::Equipment& card, std::size_t count,
                const std::shared_ptr<elements::Spell>& highlighted = nullptr) {
    const auto& spells = elements::Spellbook::state().spells;
    for (std::size_t i = 0; i < std::min(count, spells.size()); ++i) {
        // Rows go by slot index, so an empty slot leaves its row blank and later spells don't move
        // up.
        if (!spells[i]) continue;
        const auto at = static_cast<std::int32_t>(i);
        spells[i]->draw(card.x + 30, card.y + Book::FIRSTROW + Book::ROWSTEP * at, true,
                        highlighted && spells[i] == highlighted, at);
    }
}

// The placing hint in a box under the first two rows.
void drawhint(const elements::Equipment& card) {
    // The 2 matches the slot count witchskillcard draws alongside the hint: the box starts 28
    // below where slot 2's row would be. Change both together.
    const double top = card.y + Book::FIRSTROW + 2 * Book::ROWSTEP + 28;
    auto& box = Art::getdrawbox();
    box.show(card.x + 108, top, card.width - 192, 300, lumenkit::Col::WHITE, 0.25);
    box.draw();
    // The box's middle: on a card 1000 wide it runs from 108 to 916, whose centre is 512, or 12 +
    // 500.
    const double mid = card.x + 12 + std::trunc(card.width * 0.5);
    // The readable face: the small one is drawn 8 pixels tall on a 1280 x 720 window.
    const auto& font = MyLocale::state().readablefont;
    line(MyLocale::translate("Place dice anywhere"), mid, top + 36, font);
    line(MyLocale::translate("on the Spellbook to"), mid, top + 120, font);
    line(MyLocale::translate("create equipment"), mid, top + 204, font);
}

} // namespace

namespace elements {

void SkillCardView::witchskillcard(const CardPtr& card, double x, double y, bool flashing) {
    if (!card) return;
    displayobjects::EquipmentPanel::of(*card).draw(*card, x, y, 1.0);
    card->currentheight = card->height;
    card->equipmentcol = flashing ? 10 : 0;
    card->rendercolours(true);
    Gui::moveto(buttonleft(*card, card->width), card->y + 28);
    // A flashing card shows its recoloured panel without spells or hint.
    if (flashing) return;
    const bool hint = elements::SpellbookPublic::state().showspellbookinstructions;
    drawspells(*card, hint ? 2 : elements::Spellbook::spellslots);
    if (hint) drawhint(*card);
}

void SkillCardView::inventorywitchskillcard(const CardPtr& card,
                                            const std::shared_ptr<elements::Spell>& spell) {
    if (!card) return;
    auto& panel = displayobjects::EquipmentPanel::of(*card);
    // The card's panel may be of another class; the cast then gives null and the plain panel is
    // drawn.
    if (auto* book = dynamic_cast<displayobjects::WitchSpellbookPanel*>(&panel))
        book->inventorydraw(*card, card->x, card->y);
    else
        panel.paneldraw(*card, card->x, card->y);
    card->currentheight = card->height;
    card->equipmentcol = 0;
    card->rendercolours(true);
    Gui::moveto(buttonleft(*card, card->width - 540), card->y + 168);
    drawspells(*card, elements::Spellbook::spellslots, spell);
}

void SkillCardView::drawwitchpickup(double x, double y,
                                    const std::shared_ptr<elements::Spell>& spell,
                                    const CardPtr& card,
                                    const std::shared_ptr<displayobjects::LumenkitSprite>& backing,
                                    bool pickup) {
    if (!card || !spell) return;
    // Here x is the card's centre and y its top, and the card itself is moved: x 960 with width
    // 600 puts its left edge at 660.
    card->x = x - card->width * 0.5;
    card->y = y;
    if (backing) {
        backing->x = card->x - 60;
        backing->y = y - 60;
        backing->set_width(card->width + 120);
        // Reaches 60 above the card and 240 below it, so the pickup drawn 30 under the card starts
        // on the backing.
        backing->set_height(card->height + 300);
        backing->set_alpha(0.6);
        backing->draw();
    }
    card->draw();
    spell->drawpickup(card->x + 60, card->y + card->height + 30, pickup);
}

void SkillCardView::inventorskillcard(const CardPtr& card, bool flashing) {
    if (!card) return;
    card->currentheight = card->height;
    card->equipmentcol = flashing ? 10 : 5;
    displayobjects::EquipmentPanel::of(*card).paneldraw(*card, card->x, card->y, 1.0);
    const std::int32_t gadgets = Rules::state()._inventor_gadgets;
    line(gadgets > 1 ? MyLocale::translate("Current Gadgets")
                     : MyLocale::translate("Current Gadget"),
         card->x + 20 + std::trunc((card->width - 24) * 0.5), card->y,
         MyLocale::state().headerfont);
    // With no gadgets the loop is skipped and the singular title stands alone.
    for (std::int32_t i = 0; i < gadgets; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const auto gadget = card->getskill(at);
        if (!gadget) continue;
        // Slots stand 270 apart: 156, 426, 696.
        gadget->ypos = 156 + 270 * i;
        // A flashing card takes no click.
        if (!gadget->display(card, i, !flashing, false)) continue;
        // Uses are counted down only while the rust rule is on. The count belongs to the card, so
        // presses on any gadget share it: from 3, the third press reaches 0 and breaks the gadget
        // pressed.
        if (Rules::state().inventor_equipmentrust <= 0 || --card->totalusesremaining != 0) continue;
        card->animate("flash");
        // Must come before the slot is overwritten below; the replacement takes over the same ypos
        // and so the same place on the card.
        gadget->remove();
        (*card->skills)[at] =
            dyn::Value::instance(std::make_shared<elements::Skill>("Broken Gadget", gadget->ypos));
        // The flags may be shorter than the skill list: with one flag and slot 2 broken, the list
        // grows to three before the write, which would otherwise land out of range.
        if (card->skillsavailable.size() <= at) card->skillsavailable.resize(at + 1, false);
        card->skillsavailable[at] = false;
    }
}

} // namespace elements
