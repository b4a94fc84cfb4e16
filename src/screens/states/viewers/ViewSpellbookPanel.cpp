// The spellbook half of the screen, which the item pick-up screen draws as well.
#include <cstddef>

#include "displayobjects/cards/WitchSpellbookPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/viewers/ViewSpellbook.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

using elements::Spellbook;

// Disposes the object itself, not just this reference: other pointers to it then hold a disposed
// object. A selected card and a hovered card can be the same one.
template <class T>
void release(std::shared_ptr<T>& p) {
    if (p) p->dispose();
    p = nullptr;
}

// A nameless spell yields no card, and preview() then reports nothing drawn, so the prompt appears
// instead. spell must not be null.
ViewSpellbook::CardPtr cardof(const ViewSpellbook::SpellPtr& spell, bool upgraded) {
    return spell->name.empty() ? nullptr : elements::Equipment::make(spell->name, upgraded);
}

void printline(const std::string& id, double x, double y, const std::string& english) {
    displayobjects::Print& p = Art::gettextfield(id);
    p.internalprint(x, y, MyLocale::translate(english), 0xFFFFFF, 1.0, MyLocale::state().gamefont,
                    lumenkit::Text::CENTER);
    p.draw();
}

} // namespace

// Leaves textbgs empty, so makebackings() has to run again before anything indexes them. The slot
// cards, displayspell and selectedspellindex are left to the callers.
void ViewSpellbook::cleanupdisplayobjects() {
    State& s = state();
    release(s.hotequipment);
    release(s.hotspell);
    release(s.upgradedspell);
    release(s.upgradedequipment);
    release(s.selectedupgradedspell);
    release(s.selectedupgradedequipment);
    release(s.selectedequipment);
    release(s.selectedspell);
    for (const auto& panel : s.textbgs) panel->dispose();
    s.textbgs.clear();
}

// Appends, so the list must be empty beforehand. drawtexts() uses panels 0 and 1, drawprompt()
// panel 2.
void ViewSpellbook::makebackings() {
    for (int i = 0; i < 3; ++i) state().textbgs.push_back(GameDisplayView::createbackingpanel());
}

// Keeps the copy for as long as the name stays the same, so drawing one preview frame after frame
// builds it once.
void ViewSpellbook::setdisplayspell(const SpellPtr& spell) {
    State& s = state();
    if (s.displayspell && s.displayspell->name != spell->name) release(s.displayspell);
    if (s.displayspell) return;
    // The copy takes the first requirement, or 0 if there is none, and whether there is a second:
    // {2, 5} gives 2 and true.
    const auto& r = spell->requirements;
    s.displayspell =
        std::make_shared<elements::Spell>(spell->name, r.empty() ? 0 : r.front(), r.size() > 1);
}

void ViewSpellbook::hover(std::size_t row) {
    State& s = state();
    const auto& spells = Spellbook::state().spells;
    if (row >= spells.size() || !spells[row]) return;
    const SpellPtr& spell = spells[row];
    // Cards are built only when the pointer comes onto another spell.
    if (s.hotspell != spell) {
        if (s.hotspell) s.hotspell->dispose();
        s.hotspell = spell;
        if (s.hotequipment) s.hotequipment->dispose();
        s.hotequipment = cardof(spell, false);
    }
    // The upgraded pair is kept current along with the plain one whatever the toggle says;
    // preview() picks between them.
    if (s.upgradedspell != spell) {
        if (s.upgradedspell) s.upgradedspell->dispose();
        s.upgradedspell = spell;
        if (s.upgradedequipment) s.upgradedequipment->dispose();
        s.upgradedequipment = cardof(spell, true);
    }
    if (!lumenkit::Mouse::leftclick()) return;
    // The selection shares the hovered objects instead of copying them, so it stays on show after
    // the pointer leaves the row. The row number is the index that changeprecast() later stores.
    s.selectedupgradedspell = s.upgradedspell;
    s.selectedupgradedequipment = s.upgradedequipment;
    s.selectedspell = s.hotspell;
    s.selectedequipment = s.hotequipment;
    s.selectedspellindex = static_cast<int>(row);
}

void ViewSpellbook::spellbookupdate() {
    State& s = state();
    const auto& screen = Screen::state();
    bool hovered = false;
    for (std::size_t i = 0; i < Spellbook::spellslots; ++i) {
        using Book = displayobjects::WitchSpellbookPanel;
        const double top = skillcardy + Book::FIRSTROW + Book::ROWSTEP * static_cast<double>(i);
        // Suppressed input counts as the pointer being off the rows, which also ends the hover
        // below.
        if (lumenkit::Input::suppress() ||
            !lumenkit::Geom::inbox(screen.mousex, screen.mousey, skillcardx, top, ROWWIDTH,
                                   Book::ROWSTEP))
            continue;
        // Set even for a row without a spell, so a click on an empty row keeps the current
        // selection.
        hovered = true;
        hover(i);
    }
    if (hovered) return;
    if (lumenkit::Mouse::leftclick()) {
        // The selected cards may stay, because preview() needs both a spell and its card before it
        // draws a selection.
        release(s.selectedspell);
        release(s.selectedupgradedspell);
        s.selectedspellindex = -1;
    }
    // With the hovered spell null, coming back to the same row counts as a change and builds its
    // card anew.
    release(s.hotspell);
    release(s.upgradedspell);
}

void ViewSpellbook::drawpreview(const SpellPtr& spell, const CardPtr& card) {
    setdisplayspell(spell);
    Game::drawwitchpickup(previewx, previewy, state().displayspell, card,
                          Spellbook::state().backingpanel, true);
}

bool ViewSpellbook::preview() {
    const State& s = state();
    const SpellPtr& pointed = s.previewupgraded ? s.upgradedspell : s.hotspell;
    const CardPtr& pointedcard = s.previewupgraded ? s.upgradedequipment : s.hotequipment;
    const SpellPtr& chosen = s.previewupgraded ? s.selectedupgradedspell : s.selectedspell;
    const CardPtr& chosencard =
        s.previewupgraded ? s.selectedupgradedequipment : s.selectedequipment;
    // The pointer wins over the selection. A pointed spell without a card gives false at once, so
    // the prompt shows even when another spell is selected.
    if (pointed) {
        if (!pointedcard) return false;
        drawpreview(pointed, pointedcard);
        return true;
    }
    if (!chosen || !chosencard) return false;
    drawpreview(chosen, chosencard);
    return true;
}

void ViewSpellbook::drawprompt(const std::string* prompt) {
    auto& panel = *state().textbgs[2];
    // 912 wide from 2804 puts the panel's middle at 3260, which is previewx, where the text is
    // centred.
    panel.x = 2804;
    panel.y = 650;
    panel.set_width(912);
    panel.set_height(912);
    panel.set_alpha(0.6);
    panel.draw();
    if (!prompt) return;
    if (MyLocale::state().currentlanguage == "en") {
        printline("spellbookprompt", previewx, 954, *prompt);
        return;
    }
    // The prompt's line break does not survive translation: each line is a row of its own.
    const std::size_t cut = prompt->find('\n');
    // "Mouse over\nto preview" is cut at 10 into "Mouse over" and "to preview", each translated by
    // itself. Without a break the first call takes the whole text and the second row is skipped.
    printline("spellbookprompt", previewx, 954, prompt->substr(0, cut));
    if (cut != std::string::npos)
        printline("spellbookprompt2", previewx, 1134, prompt->substr(cut + 1));
}

void ViewSpellbook::spellbookrender(const std::string* prompt) {
    State& s = state();
    // Lets a screen that never ran this viewer's reset() draw the book, as drawprompt() needs the
    // third panel.
    if (s.textbgs.empty()) makebackings();
    const auto player = Game::player();
    const CardPtr book = player ? player->getskillcard() : nullptr;
    if (book) {
        book->x = skillcardx;
        book->y = skillcardy;
        Game::inventorywitchskillcard(book, s.selectedspell);
    } else if (!s.toldnobook) {
        // Set once so that the warning is not repeated at each render.
        s.toldnobook = true;
        kit::log::Log::warning("The spellbook viewer's player has no spellbook card");
    }
    Gui::moveto(StageSize::current().width - 690, 1590);
    s.previewupgraded =
        Art::getgui().radio("Preview upgrade?", s.previewupgraded, MyLocale::state().gamefontsmall);
    // Switching the toggle drops hover and selection, index included. The cleanup empties textbgs,
    // and drawprompt() may need them just below, so they are remade at once.
    if (Gui::changed()) {
        cleanupdisplayobjects();
        s.selectedspellindex = -1;
        makebackings();
    }
    if (!preview()) drawprompt(prompt);
}

} // namespace states
