/*
 * Handles the prepared-slot half of the spellbook screen, its texts and the way out. The update
 * pass draws the frame, reads the slot buttons, then the book's rows, then "Back"; the render pass
 * draws the book, the slot cards and the texts. Prepared spells are held in
 * Spellbook::state().precast as indexes into its spells, and the cards here are built from those
 * indexes when needed. The two halves meet in selectedspellindex: a click on a row sets it and a
 * slot button uses it. reset() has to run before the first frame, since it sizes the card list
 * that drawslots() indexes.
 */
#include "states/viewers/ViewSpellbook.h"

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/SpellbookView.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Text.h"
#include "states/frontend/SceneSwitch.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using elements::Spellbook;

// A slot is locked when precast has no entry for it or holds -1: with {3, -1}, slot 0 is open and
// slots 1 and 2 are locked. An index past the book's spells is not locked, it is an open slot with
// no card.
bool locked(int slot) {
    const auto& precast = Spellbook::state().precast;
    return slot >= static_cast<int>(precast.size()) || precast[slot] == -1;
}

// Lays the text out but leaves drawing to the caller, who can first measure it and put a backing
// behind it.
displayobjects::Print& print(const std::string& id, double x, double y, const std::string& text,
                             const std::shared_ptr<LocaleFont>& font) {
    displayobjects::Print& p = Art::gettextfield(id);
    p.internalprint(x, y, text, 0xFFFFFF, 1.0, font, lumenkit::Text::CENTER);
    return p;
}

// A translucent panel behind a text.
void backing(displayobjects::LumenkitSprite& panel, double x, double y, double w, double h) {
    panel.x = x;
    panel.y = y;
    panel.set_width(w);
    panel.set_height(h);
    panel.set_alpha(0.6);
    panel.draw();
}

} // namespace

void ViewSpellbook::openequipment() {
    reset();
    state().returnscene = "dungeon";
}

void ViewSpellbook::reset() {
    State& s = state();
    cleanupdisplayobjects();
    s.build();
    s.selectedspellindex = -1;
    // disposecontent() leaves its disposed cards in this list; assigning nulls drops them and
    // makes drawslots() build new ones from precast.
    s.precastequipment.assign(Spellbook::cardslots, nullptr);
    makebackings();
}

// Writes the index into the shared precast list and rebuilds the slot's card to match. slot must
// be 0 or more. Growing precast fills the gap with -1, so setting slot 3 in a list of one leaves
// slots 1 and 2 locked.
void ViewSpellbook::changeprecast(int slot, int spellindex) {
    State& s = state();
    auto& precast = Spellbook::state().precast;
    if (slot >= static_cast<int>(precast.size())) precast.resize(slot + 1, -1);
    precast[slot] = spellindex;
    if (slot >= static_cast<int>(s.precastequipment.size())) s.precastequipment.resize(slot + 1);
    CardPtr& card = s.precastequipment[slot];
    // The card it replaces would keep its display objects for as long as the program runs.
    if (card) card->dispose();
    // Cleared before the early return, or a slot that becomes empty would go on drawing its
    // disposed card.
    card = nullptr;
    const auto& spells = Spellbook::state().spells;
    if (spellindex < 0 || spellindex >= static_cast<int>(spells.size()) || !spells[spellindex] ||
        spells[spellindex]->name.empty())
        return; // an index past the book is an empty slot
    const auto& upgraded = Spellbook::state().upgradedslots;
    // The upgrade belongs to the slot, not to the spell; a slot with no entry in upgradedslots
    // counts as not upgraded.
    card = elements::Equipment::make(spells[spellindex]->name,
                                     slot < static_cast<int>(upgraded.size()) && upgraded[slot]);
    // Two by two: even slots left, odd slots 840 further right, slots 0 and 1 above 2 and 3. Slot
    // 3 lands at widthmid - 1020, heightmid + 96.
    card->x = StageSize::current().widthmid - 1860 + (slot % 2 ? 840 : 0);
    card->y = StageSize::current().heightmid + (slot < 2 ? -660 : 96);
}

void ViewSpellbook::drawbuttons() {
    const State& s = state();
    const auto& spells = Spellbook::state().spells;
    for (int i = 0; i < static_cast<int>(Spellbook::cardslots); ++i) {
        if (locked(i)) continue;
        // Same 840 column step as the cards: the button is centred 396 to the right of its card's
        // x.
        Gui::moveto(StageSize::current().widthmid - 1464 + (i % 2 ? 840 : 0) -
                        ExtendedGui::state().halfbuttonwidth,
                    StageSize::current().heightmid + (i < 2 ? -54 : 696));
        const int chosen = s.selectedspellindex;
        const bool empty = chosen >= 0 && (chosen >= static_cast<int>(spells.size()) ||
                                           !spells[chosen] || spells[chosen]->name.empty());
        if (chosen == -1 || empty) {
            // Nothing selected and a nameless or absent spell selected ask for different button
            // ids; both show the unavailable form and change nothing.
            const char* id =
                chosen == -1 ? "unavailablepreparedspellslot" : "unavailablepreparedspellslot2";
            displayobjects::Button& b = Art::getbutton(id + std::to_string(i));
            b.unavailableshow("Change Spell");
            b.draw();
        } else if (Art::getbutton("preparedspellslot" + std::to_string(i))
                       .showanddraw("Change Spell")) {
            changeprecast(i, chosen);
        }
    }
}

void ViewSpellbook::drawback() {
    if (!ViewerFrame::back()) return;
    fadeto([] {
        // Read when the fade-out completes, not at the click. If the blacksmith's class is not
        // found the scene stays as it is and fades back in.
        if (state().returnscene != "blacksmith") {
            backtodungeon();
        } else if (const dyn::Class* smith = SceneSwitch::find("states.Blacksmith")) {
            changescene(*smith);
        }
    });
}

void ViewSpellbook::drawslots() {
    State& s = state();
    const double x = StageSize::current().widthmid - 1860;
    for (int i = 0; i < static_cast<int>(Spellbook::cardslots); ++i) {
        elements::SpellbookView::drawslotnum(i, x,
                                             i < 2 ? -preparedcardsoffsety : preparedcardsoffsety);
        if (locked(i)) continue;
        // Writes the same index back, so its one effect here is to build the card. A slot whose
        // index names no spell stays null and is tried again at the next render.
        if (!s.precastequipment[i]) changeprecast(i, Spellbook::state().precast[i]);
        if (s.precastequipment[i]) s.precastequipment[i]->draw();
    }
}

void ViewSpellbook::drawtexts() {
    const State& s = state();
    const auto& l = MyLocale::state();
    // The middle of the area to the right of skillcardx: at a width of 3840 it is (3840 - 1800) /
    // 2 + 1800 = 2820.
    const double mid = (StageSize::current().width - skillcardx) / 2 + skillcardx;
    // clang-format off
    const std::string prepared = MyLocale::translate("Your prepared spells will be ready to use at the beginning of the battle");
    // clang-format on
    auto& note = print("spellbooknote", 900, 250, "[95%]" + prepared + "\n", l.gamefontsmall);
    // Drawn before the note so that it lies behind it. The text is centred on its x, so a note
    // 1000 wide at 900 gets a panel from 340 to 1460, 60 beyond each end.
    backing(*s.textbgs[0], note.get_x() - note.get_width() / 2 - 60, note.get_y() + 10,
            note.get_width() + 120, note.get_height() + 30);
    note.draw();
    print("spellbooktitle", mid, 0, "[huge]" + MyLocale::translate("SPELLBOOK"), l.headerfont)
        .draw();
    auto& first = print(
        "spellbookhelp1", mid, 285,
        MyLocale::translate("Spells in the spellbook can be prepared during battle by playing"),
        l.gamefontsmall);
    auto& second = print("spellbookhelp2", mid, 360,
                         MyLocale::translate("dice corresponding to the spell on the spellbook"),
                         l.gamefontsmall);
    // One panel serves both lines: its width follows the first, and its fixed height spans the
    // second, which starts 75 lower.
    backing(*s.textbgs[1], first.get_x() - first.get_width() / 2 - 60, first.get_y(),
            first.get_width() + 120, 210);
    first.draw();
    second.draw();
    print("spellslotstitle", 900, 0, "[huge]" + MyLocale::translate("SPELL SLOTS"), l.headerfont)
        .draw();
}

void ViewSpellbook::updateframe() {
    const State& s = state();
    s.drawbackground();
    s.drawstatusbar();
    // Comes before spellbookupdate(): a click on "Change Spell" is also a click off the book's
    // rows, which clears the selection there. Read first, the button still sees the chosen index.
    drawbuttons();
    spellbookupdate();
    drawback();
}

void ViewSpellbook::renderframe() {
    const std::string prompt = "Mouse over\nto preview";
    // Goes first because it refills textbgs when they are empty, and drawtexts() then indexes the
    // first two panels.
    spellbookrender(&prompt);
    drawslots();
    drawtexts();
}

void ViewSpellbook::disposecontent() {
    State& s = state();
    cleanupdisplayobjects();
    // cleanupdisplayobjects() leaves displayspell and the slot cards alone, so they are freed
    // here.
    if (s.displayspell) s.displayspell->dispose();
    s.displayspell = nullptr;
    for (const CardPtr& card : s.precastequipment)
        if (card) card->dispose();
}

const dyn::Class& ViewSpellbook::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        // Fields are bound by address, so state() must go on returning the same object.
        // State::reset() assigns in place and keeps the addresses valid.
        State& s = state();
        return leavablelifecycle(dyn::ClassBuilder<ViewSpellbook>("states.ViewSpellbook"))
            .staticMethod("openequipment", [] { openequipment(); })
            .staticMethod("cleanupdisplayobjects", [] { cleanupdisplayobjects(); })
            .staticMethod("changeprecast", [](int slot, int index) { changeprecast(slot, index); })
            .staticMethod("spellbookupdate", [] { spellbookupdate(); })
            .staticMethod("spellbookrender",
                          [](dyn::Value prompt) {
                              // A prompt that is not a string is passed on as null, which draws
                              // the prompt's panel without text.
                              const std::string text = prompt.isString() ? prompt.asString() : "";
                              spellbookrender(prompt.isString() ? &text : nullptr);
                          })
            .staticField("returnscene", &s.returnscene)
            .staticField("selectedspellindex", &s.selectedspellindex)
            .staticField("previewupgraded", &s.previewupgraded)
            .build();
    }();
    return cls;
}

} // namespace states
