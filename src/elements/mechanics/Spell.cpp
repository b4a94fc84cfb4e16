/*
 * Runs one row of the spellbook: it takes dice towards a spell and draws the row in its available
 * or unavailable form. adddice marks a requirement as matched, and once all are matched complete
 * starts the choice of an equipment slot through the shared Fight, Game and Spellbook states. draw
 * makes the display objects on first use, picks the form from Spellbook's
 * spells_availablethisturn, and winds down the flash that adddice and complete start. remove takes
 * the row off the screen but keeps its objects, while dispose also gives them up so that a later
 * create builds new ones.
 */
#include "elements/mechanics/Spell.h"

#include <algorithm>

#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/Print.h"
#include "displayobjects/TinyDiceGraphic.h"
#include "dyn/ClassBuilder.h"
#include "elements/turns/Fight.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Pal.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Lerp.h"
#include "elements/mechanics/Spellbook.h"

namespace elements {

namespace {

constexpr double ROWWIDTH = 828;
constexpr std::int32_t UNAVAILABLECOLOUR = 10;
// A plain RGB text colour, unlike the constant above, which is an index that Pal::getspellbookslot
// turns into an image name.
constexpr std::int32_t EMPTYSLOTCOLOUR = 0xAAAAAA;
// The tiny die's frames 0 to 5 are the faces, 6 the empty die.
constexpr std::int32_t EMPTYDIE = 6;

// The nine-part grid lets showsprite stretch the middle to ROWWIDTH without distorting the
// corners.
Spell::SpritePtr slotsprite(const std::string& image) {
    auto s = std::make_shared<displayobjects::LumenkitSprite>(-1, -1, image);
    s->scale9grid(44, 34, 537, 11);
    return s;
}

// Counts from 0. An index below 0 or past the end of the list counts as unavailable, so callers
// need no range check.
bool availablethisturn(std::int32_t index) {
    const auto& available = Spellbook::state().spells_availablethisturn;
    return index >= 0 && static_cast<std::size_t>(index) < available.size() &&
           available[static_cast<std::size_t>(index)];
}

} // namespace

// The first letter is made upper case before the template lookup, so the lookup, the drawn text
// and summonedequipment all use that spelling.
Spell::Spell(const std::string& name_, std::int32_t slot_, bool isdouble) : slot(slot_) {
    name = name_;
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    requirements = {slot};
    requirementsmatched = {false};
    // An empty slot keeps its single requirement but has no template to look up, so it must return
    // before getspelltemplate.
    if (name.empty()) return;
    col = Gamedata::getspelltemplate(name)->color;
    if (!isdouble) return;
    // A double spell needs the same value twice: slot 3 gives requirements {3, 3}, filled by two
    // dice showing 3.
    requirements.push_back(slot);
    requirementsmatched.push_back(false);
}

void Spell::create() {
    // draw calls this every time, so a row that is already made must return here.
    if (created) return;
    img_spellname = std::make_shared<displayobjects::Print>();
    img_tinydice = {std::make_shared<displayobjects::TinyDiceGraphic>(),
                    std::make_shared<displayobjects::TinyDiceGraphic>()};
    // col is read only here. Changing it on a created row shows after dispose and a new create.
    img_spellbackground = slotsprite(Pal::getspellbookslot(col));
    img_unavailablespellname = std::make_shared<displayobjects::Print>();
    img_unavailablespellbackground = slotsprite(Pal::getspellbookslot(UNAVAILABLECOLOUR));
    img_highlightspellbackground = slotsprite("ui/panels/witch/spellbookslot_white");
    created = true;
}

// Returns whether the die was used up. With requirements {3, 3}, a first 3 fills entry 0, a second
// fills entry 1 and completes the spell, and a 5 is refused.
bool Spell::adddice(std::int32_t value) {
    bool taken = false;
    // Dice values start at 1 and the availability list at 0, so a die of 3 looks at entry 2.
    if (availablethisturn(value - 1))
        for (std::size_t i = 0; i < requirements.size() && i < requirementsmatched.size(); ++i) {
            if (requirements[i] != value || requirementsmatched[i]) continue;
            requirementsmatched[i] = true;
            flash = 1.0;
            taken = true;
            // One die fills one requirement; without the break a single 3 would complete {3, 3}.
            break;
        }
    // taken is part of the test so that a die refused by a full row does not complete the spell
    // again.
    if (taken && std::all_of(requirementsmatched.begin(), requirementsmatched.end(),
                             [](bool m) { return m; }))
        complete();
    return taken;
}

void Spell::complete() {
    // The timer holds only a weak pointer, so a row dropped before it fires is neither kept alive
    // nor touched. shared_from_this needs the spell to be owned by a shared_ptr and throws
    // otherwise.
    std::weak_ptr<Spell> weak = std::static_pointer_cast<Spell>(shared_from_this());
    Game::delaycall(
        [weak] {
            // Until this runs the flags stay true, so the full row is drawn as matched and takes
            // no further die.
            if (auto me = weak.lock())
                me->requirementsmatched.assign(me->requirementsmatched.size(), false);
        },
        0.5);
    flash = 1.0;
    // Hands over to the slot choice: the mode is switched on, the die in hand is let go, and the
    // spell's name waits in summonedequipment.
    Fight::state().selectspellslotmode = true;
    Game::state().selected_dice = nullptr;
    Spellbook::state().summonedequipment = name;
}

void Spell::draw(double x, double y, bool showdice, bool highlight, std::int32_t index) {
    create();
    if (availablethisturn(index))
        drawavailable(x, y, showdice, highlight);
    else
        drawunavailable(x, y);
    // Comes after drawing, so the first frame shows the flash at its full value.
    decayflash();
}

// Objects stay on the screen until taken off, so each form takes off what only the other
// one shows.
void Spell::drawunavailable(double x, double y) {
    img_spellname->remove();
    for (const auto& die : img_tinydice) die->remove();
    img_highlightspellbackground->remove();
    showsprite(img_unavailablespellbackground, x, y, 1.0);
    img_unavailablespellname->internalprint(
        x + 432, y + 30, MyLocale::translate("Unavailable"), lumenkit::Col::WHITE, 1.0,
        MyLocale::state().headerfontsmall, lumenkit::Text::CENTER);
    img_unavailablespellname->draw();
    // A flash may still be running when the row becomes unavailable. The coloured background then
    // fades out over the unavailable one and is taken off when flash reaches 0.
    if (flash > 0)
        showsprite(img_spellbackground, x, y, flashalpha());
    else
        img_spellbackground->remove();
}

void Spell::drawavailable(double x, double y, bool showdice, bool highlight) {
    img_unavailablespellbackground->remove();
    img_unavailablespellname->remove();
    if (highlight)
        showsprite(img_highlightspellbackground, x, y, 0.25);
    else
        img_highlightspellbackground->remove();
    // Without a flash the background rests at 0.25, the same value flashalpha starts from.
    showsprite(img_spellbackground, x, y, flash > 0 ? flashalpha() : 0.25);
    drawdice(x, y, showdice);
    const bool empty = name.empty();
    img_spellname->internalprint(
        x + 360, y + 12, empty ? MyLocale::translate("Empty Slot") : MyLocale::translate(name),
        empty ? EMPTYSLOTCOLOUR : lumenkit::Col::WHITE, 1.0, MyLocale::state().captionfont,
        lumenkit::Text::LEFT);
    img_spellname->draw();
}

// Two requirements put dice at x + 24 and x + 168; a single one goes midway, at x + 96.
void Spell::drawdice(double x, double y, bool showdice) {
    // Scripts may leave the matched flags shorter than the requirements.
    const auto matched = [&](std::size_t i) {
        return i < requirementsmatched.size() && requirementsmatched[i];
    };
    // An open requirement of 4 shows frame 3. A matched one, or any when showdice is off, shows
    // the empty die, and matched dice are also half transparent.
    const auto face = [&](std::size_t i) {
        return showdice && !matched(i) ? requirements[i] - 1 : EMPTYDIE;
    };
    const auto alpha = [&](std::size_t i) { return matched(i) ? 0.5 : 1.0; };
    if (requirements.size() >= 2) {
        img_tinydice[0]->draw(x + 24, y, face(0), alpha(0));
        img_tinydice[1]->draw(x + 168, y, face(1), alpha(1));
        return;
    }
    // Requirements can shrink from two to one between draws, which would leave the second die on
    // the screen.
    img_tinydice[1]->remove();
    // A single value above 6 has no face. A 7 would even give frame 6, the empty die, so no die is
    // shown at all.
    if (requirements.empty() || requirements[0] > 6) {
        img_tinydice[0]->remove();
        return;
    }
    img_tinydice[0]->draw(x + 96, y, face(0), alpha(0));
}

void Spell::drawpickup(double x, double y, bool showdice) { draw(x - 91, y, showdice, false, 0); }

void Spell::showsprite(const SpritePtr& s, double x, double y, double alpha) {
    s->set_width(ROWWIDTH);
    s->x = x + 24;
    s->y = y + 12;
    s->set_alpha(alpha);
    s->draw();
}

// The eased part is added to the resting alpha of 0.25, so a fading flash runs into the normal
// look of an available row.
double Spell::flashalpha() const {
    return 0.25 + lumenkitaddons::Lerp::from_value(0.75, 0, flash, 1, "sine_in");
}

void Spell::decayflash() {
    // Clamped at zero: 0.01 left with a deltatime of 0.016 would otherwise go negative. It falls
    // only while the row is being drawn.
    if (flash > 0) flash = std::max(0.0, flash - Game::state().deltatime);
}

// The unavailable row goes too: a row taken off while unavailable must not leave it shown.
void Spell::remove() {
    // Before create the pointers are null, so there is nothing to take off.
    if (!created) return;
    for (const auto& p : {img_spellname, img_unavailablespellname}) p->remove();
    for (const auto& sprite :
         {img_spellbackground, img_unavailablespellbackground, img_highlightspellbackground})
        sprite->remove();
    for (const auto& die : img_tinydice) die->remove();
}

void Spell::dispose() {
    if (!created) return;
    remove();
    for (const auto& p : {img_spellname, img_unavailablespellname}) p->dispose();
    for (const auto& sprite :
         {img_spellbackground, img_unavailablespellbackground, img_highlightspellbackground})
        sprite->dispose();
    for (const auto& die : img_tinydice) die->dispose();
    // Lets the next draw build fresh objects through create.
    created = false;
}

const dyn::Class& Spell::reflection() {
    // Built on the first call and kept for the program's life, so every caller gets the same class
    // object.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using S = Spell;
        dyn::ClassBuilder<S> b("elements.Spell");
        // The row's display objects and their state are the spell's own: scripts read them.
        const auto readonly = [&b](const char* name, auto S::*member) {
            b.field(name, member).hostWritesOnly();
        };
        b.constructor<std::string, std::int32_t, bool>();
        readonly("img_spellname", &S::img_spellname);
        readonly("img_spellbackground", &S::img_spellbackground);
        readonly("img_unavailablespellbackground", &S::img_unavailablespellbackground);
        readonly("img_unavailablespellname", &S::img_unavailablespellname);
        readonly("img_highlightspellbackground", &S::img_highlightspellbackground);
        readonly("created", &S::created);
        // These fields stay open to scripts, so requirements and requirementsmatched can come to
        // differ in length. adddice and drawdice therefore check both sizes.
        b.field("name", &S::name)
            .field("requirements", &S::requirements)
            .field("requirementsmatched", &S::requirementsmatched)
            .field("flash", &S::flash)
            .field("col", &S::col)
            .field("slot", &S::slot)
            .method("create", &S::create)
            .method("adddice", &S::adddice)
            .method("draw", [](S& s, double x, double y, bool showdice, bool highlight,
                               std::int32_t index) { s.draw(x, y, showdice, highlight, index); })
            .defaults(
                {dyn::Value(), dyn::Value(), dyn::Value(true), dyn::Value(false), dyn::Value(0)})
            .method("drawpickup", &S::drawpickup)
            .method("remove", &S::remove)
            .method("dispose", &S::dispose)
            .method("toString", [](S& s) { return s.toString(); });
        return b.build();
    }();
    return cls;
}

} // namespace elements
