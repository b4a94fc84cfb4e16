/*
 * Tracks which dice a spell has received and casts it when the last requirement is met. Casting
 * only sets shared state: it names the summoned equipment, turns on slot selection and clears the
 * selected die. The visible row belongs to handlers in SpellViewHooks, called if installed, so a
 * spell also works without a view. The row is made on the first draw and can be made again only
 * after dispose.
 */
#include "elements/mechanics/Spell.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "elements/turns/Fight.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/mechanics/SpellViewHooks.h"

namespace elements {

namespace {

// Takes a slot index from 0; one outside the list counts as unavailable.
bool availablethisturn(std::int32_t index) {
    const auto& available = Spellbook::state().spells_availablethisturn;
    return index >= 0 && static_cast<std::size_t>(index) < available.size() &&
           available[static_cast<std::size_t>(index)];
}

} // namespace

Spell::Spell(const std::string& name_, std::int32_t slot_, bool isdouble) : slot(slot_) {
    // Only the first letter is raised, and before the template lookup, so "fire" is looked up as
    // "Fire".
    name = name_;
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // The slot number is itself the die face needed: slot 4 asks for a 4, and a double for 4 and
    // 4. The two lists must stay equally long. An unnamed spell stops at one requirement, with no
    // template lookup.
    requirements = {slot};
    requirementsmatched = {false};
    if (name.empty()) return;
    col = Gamedata::getspelltemplate(name)->color;
    if (!isdouble) return;
    requirements.push_back(slot);
    requirementsmatched.push_back(false);
}

void Spell::create() {
    if (created) return;
    if (const auto& make = SpellViewHooks::current().makerow) make(*this);
    created = true;
}

bool Spell::adddice(std::int32_t value) {
    bool taken = false;
    // Faces count from 1 and availability from 0, so a 3 checks entry 2.
    if (availablethisturn(value - 1))
        for (std::size_t i = 0; i < requirements.size() && i < requirementsmatched.size(); ++i) {
            // One die fills one requirement, so a double needs two offers.
            if (requirements[i] != value || requirementsmatched[i]) continue;
            requirementsmatched[i] = true;
            flash = 1.0;
            taken = true;
            break;
        }
    if (taken && std::all_of(requirementsmatched.begin(), requirementsmatched.end(),
                             [](bool m) { return m; }))
        complete();
    return taken;
}

void Spell::complete() {
    // The spell must be owned by a shared pointer, or shared_from_this fails. The weak link lets
    // it be destroyed before the matches are cleared.
    std::weak_ptr<Spell> weak = std::static_pointer_cast<Spell>(shared_from_this());
    Game::delaycall(
        [weak] {
            // The matches stay set for half a second after the cast, and until then the spell
            // takes no more dice.
            if (auto me = weak.lock())
                me->requirementsmatched.assign(me->requirementsmatched.size(), false);
        },
        0.5);
    flash = 1.0;
    Fight::state().selectspellslotmode = true;
    Game::ui().selected_dice = nullptr;
    Spellbook::state().summonedequipment = name;
}

void Spell::draw(double x, double y, bool showdice, bool highlight, std::int32_t index) {
    create();
    if (const auto& row = SpellViewHooks::current().drawrow)
        row(*this, {x, y, showdice, highlight, availablethisturn(index)});
    // Fades after the row is drawn, so a new flash is shown once at full strength.
    decayflash();
}

void Spell::drawpickup(double x, double y, bool showdice) { draw(x - 91, y, showdice, false, 0); }

void Spell::decayflash() {
    if (flash > 0) flash = std::max(0.0, flash - Game::state().deltatime);
}

void Spell::remove() {
    if (!created) return;
    // created stays true, so a later draw does not make the row again.
    if (const auto& row = SpellViewHooks::current().removerow) row(*this);
}

void Spell::dispose() {
    if (!created) return;
    // The row is removed before it is disposed of, and clearing created afterwards lets create
    // build a new one.
    remove();
    if (const auto& row = SpellViewHooks::current().disposerow) row(*this);
    created = false;
}

const dyn::Class& Spell::reflection() {
    // The reflectrow hook is consulted only on the first call, so it must be installed before then
    // for the row's members to be registered.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using S = Spell;
        dyn::ClassBuilder<S> b("elements.Spell");
        b.constructor<std::string, std::int32_t, bool>();
        if (const auto& row = SpellViewHooks::current().reflectrow) row(b);
        // The row's state is the spell's own: scripts read it.
        b.field("created", &S::created).hostWritesOnly();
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
