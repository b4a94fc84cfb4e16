/*
 * Shows one spell as a row of sprites, text and dice that belong to the spell and last from frame
 * to frame. make must have filled them before draw, remove or dispose runs, as these follow the
 * pointers without a test. draw chooses the available or the unavailable form, and each form takes
 * off what the other may have left on the screen. Both place their slot sprites through
 * showsprite, and both take the coloured slot's alpha from flashalpha while the spell's flash is
 * above zero.
 */
#include "elements/display/SpellRowView.h"

#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Pal.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Lerp.h"

namespace elements {

namespace {

constexpr double ROWWIDTH = 828;
constexpr std::int32_t UNAVAILABLECOLOUR = 10;
constexpr std::int32_t EMPTYSLOTCOLOUR = 0xAAAAAA;
// The tiny die's frames 0 to 5 are the faces, 6 the empty die.
constexpr std::int32_t EMPTYDIE = 6;

Spell::SpritePtr slotsprite(const std::string& image) {
    auto s = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, image);
    // The nine-slice grid lets showsprite stretch the slot to ROWWIDTH without distorting its
    // corners.
    s->scale9grid(44, 34, 537, 11);
    return s;
}

// An upgraded spell reads as its card does: the name in the player's language, then "+".
std::string spelltitle(const std::string& name) {
    // "Frost+" is looked up as "Frost" and gets its "+" back afterwards. Only one plus is cut, so
    // "Frost++" would be looked up as "Frost+".
    if (!name.ends_with('+')) return MyLocale::translate(name);
    return MyLocale::translate(name.substr(0, name.size() - 1)) + "+";
}

} // namespace

void SpellRowView::make(Spell& spell) {
    spell.img_spellname = std::make_shared<displayobjects::Print>();
    spell.img_tinydice = {std::make_shared<displayobjects::TinyDiceGraphic>(),
                          std::make_shared<displayobjects::TinyDiceGraphic>()};
    // The slot's art is chosen from the spell's colour here and not again in draw, so a later
    // change of col does not recolour the row by itself.
    spell.img_spellbackground = slotsprite(Pal::getspellbookslot(spell.col));
    spell.img_unavailablespellname = std::make_shared<displayobjects::Print>();
    spell.img_unavailablespellbackground = slotsprite(Pal::getspellbookslot(UNAVAILABLECOLOUR));
    spell.img_highlightspellbackground = slotsprite("ui/panels/witch/spellbookslot_white");
}

void SpellRowView::draw() {
    if (row.available)
        drawavailable();
    else
        drawunavailable();
}

// Objects stay on the screen until taken off, so each form takes off what only the other
// one shows.
void SpellRowView::drawunavailable() {
    spell.img_spellname->remove();
    for (const auto& die : spell.img_tinydice) die->remove();
    spell.img_highlightspellbackground->remove();
    showsprite(spell.img_unavailablespellbackground, 1.0);
    spell.img_unavailablespellname->internalprint(
        row.x + 432, row.y + 30, MyLocale::translate("Unavailable"), lumenkit::Col::WHITE, 1.0,
        MyLocale::state().headerfontsmall, lumenkit::Text::CENTER);
    spell.img_unavailablespellname->draw();
    // The coloured slot is drawn after the unavailable one while the flash lasts. Once flash is no
    // longer above zero it has to be taken off, or its last frame would stay.
    if (spell.flash > 0)
        showsprite(spell.img_spellbackground, flashalpha());
    else
        spell.img_spellbackground->remove();
}

void SpellRowView::drawavailable() {
    spell.img_unavailablespellbackground->remove();
    spell.img_unavailablespellname->remove();
    if (row.highlight)
        showsprite(spell.img_highlightspellbackground, 0.25);
    else
        spell.img_highlightspellbackground->remove();
    showsprite(spell.img_spellbackground, spell.flash > 0 ? flashalpha() : 0.25);
    drawdice();
    // A spell without a name marks an empty slot: its caption is grey instead of white, and the
    // name never reaches spelltitle.
    const bool empty = spell.name.empty();
    // The readable face: the caption face is drawn 7 pixels tall on a 1280 x 720 window.
    spell.img_spellname->internalprint(
        row.x + 360, row.y + 12, empty ? MyLocale::translate("Empty Slot") : spelltitle(spell.name),
        empty ? EMPTYSLOTCOLOUR : lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont,
        lumenkit::Text::LEFT);
    spell.img_spellname->draw();
}

void SpellRowView::drawdice() {
    const auto& requirements = spell.requirements;
    const auto& matchedflags = spell.requirementsmatched;
    auto& dice = spell.img_tinydice;
    // Scripts may leave the matched flags shorter than the requirements.
    const auto matched = [&](std::size_t i) { return i < matchedflags.size() && matchedflags[i]; };
    // Requirements count from 1 and frames from 0, so a required 4 shows frame 3. A matched die,
    // or a row with showdice off, shows the empty die instead.
    const auto face = [&](std::size_t i) {
        return row.showdice && !matched(i) ? requirements[i] - 1 : EMPTYDIE;
    };
    const auto alpha = [&](std::size_t i) { return matched(i) ? 0.5 : 1.0; };
    // Two dice stand side by side; requirements past the second are not drawn.
    if (requirements.size() >= 2) {
        dice[0]->draw(row.x + 24, row.y, face(0), alpha(0));
        dice[1]->draw(row.x + 168, row.y, face(1), alpha(1));
        return;
    }
    // An earlier frame may have drawn the second die, so it is taken off when fewer than two
    // requirements remain.
    dice[1]->remove();
    // The empty test must come first, as it guards the read of requirements[0]. A single
    // requirement above 6 has no face on the tiny die, so no die is shown.
    if (requirements.empty() || requirements[0] > 6) {
        dice[0]->remove();
        return;
    }
    // A lone die stands midway between the places of a pair: (24 + 168) / 2 = 96.
    dice[0]->draw(row.x + 96, row.y, face(0), alpha(0));
}

void SpellRowView::showsprite(const Spell::SpritePtr& s, double alpha) {
    s->set_width(ROWWIDTH);
    s->x = row.x + 24;
    s->y = row.y + 12;
    // Set on every draw, because the coloured slot is one sprite shared by the steady row and the
    // flash, at different alphas.
    s->set_alpha(alpha);
    s->draw();
}

// The 0.25 added here is the alpha of the steady available row, so the flash is laid on top of
// that level.
double SpellRowView::flashalpha() const {
    return 0.25 + lumenkitaddons::Lerp::from_value(0.75, 0, spell.flash, 1, "sine_in");
}

// The unavailable row goes too: a row taken off while unavailable must not leave it shown.
void SpellRowView::remove(Spell& spell) {
    for (const auto& p : {spell.img_spellname, spell.img_unavailablespellname}) p->remove();
    for (const auto& sprite : {spell.img_spellbackground, spell.img_unavailablespellbackground,
                               spell.img_highlightspellbackground})
        sprite->remove();
    for (const auto& die : spell.img_tinydice) die->remove();
}

void SpellRowView::dispose(Spell& spell) {
    for (const auto& p : {spell.img_spellname, spell.img_unavailablespellname}) p->dispose();
    for (const auto& sprite : {spell.img_spellbackground, spell.img_unavailablespellbackground,
                               spell.img_highlightspellbackground})
        sprite->dispose();
    for (const auto& die : spell.img_tinydice) die->dispose();
}

// The row's display objects are the spell's own: scripts read them.
void SpellRowView::reflect(dyn::ClassBuilder<Spell>& b) {
    b.field("img_spellname", &Spell::img_spellname).hostWritesOnly();
    b.field("img_spellbackground", &Spell::img_spellbackground).hostWritesOnly();
    b.field("img_unavailablespellbackground", &Spell::img_unavailablespellbackground)
        .hostWritesOnly();
    b.field("img_unavailablespellname", &Spell::img_unavailablespellname).hostWritesOnly();
    b.field("img_highlightspellbackground", &Spell::img_highlightspellbackground).hostWritesOnly();
}

} // namespace elements
