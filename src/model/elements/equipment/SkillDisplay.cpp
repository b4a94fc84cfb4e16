/*
 * Carries a skill's button through one frame: the two display calls pack their arguments into a
 * Frame and pass it to the installed view hook, while usable and onclick answer for the button's
 * state and clicks. A skill is spent by clearing its entry in the card's skillsavailable, which
 * usable reads back. A RUN click executes the skill itself; a FIRE click sets off the card.
 */
#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/equipment/SkillViewHooks.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"

namespace elements {

namespace {

// The text between the first "$" and the next one (or the end), or nothing.
std::string dollarpart(const std::string& script) {
    const auto from = script.find('$');
    if (from == std::string::npos) return "";
    const auto to = script.find('$', from + 1);
    // The length leaves out both signs: in "x$ab$y" they stand at 1 and 4, so 4 - 1 - 1 = 2
    // characters, "ab".
    return script.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

// Grows the list on demand with false entries, so setting index 2 on an empty list makes three; a
// negative index is ignored.
void setavailable(Equipment& card, std::int32_t index, bool on) {
    if (index < 0) return;
    if (card.skillsavailable.size() <= static_cast<std::size_t>(index))
        card.skillsavailable.resize(static_cast<std::size_t>(index) + 1, false);
    card.skillsavailable[static_cast<std::size_t>(index)] = on;
}

} // namespace

std::string Skill::rendered(const std::string& text) const {
    return Game::equipmentstring(nullptr, Game::get_player(),
                                 alreadytranslated ? text : MyLocale::translate(text));
}

bool Skill::usable(const Frame& f) {
    // Clamped because a negative index cast to size_t would become huge; the f.index >= 0 test
    // below still rejects it.
    const auto i = static_cast<std::size_t>(std::max(f.index, 0));
    const bool available =
        f.index >= 0 && i < f.card->skillsavailable.size() && f.card->skillsavailable[i];
    return available && passrequirement(Game::get_player(), Game::get_monster()) && f.clickable;
}

// The card fires as if its slots had filled, after the part of its script between "$" signs.
void Skill::fire(const Frame& f) {
    Equipment& card = *f.card;
    const std::string part = dollarpart(card.script);
    if (!part.empty()) Script::actionexecute(part, Game::get_player(), Game::get_monster(), 0);
    // Read after the script part, so a flag that part sets counts for this firing. It holds back
    // one firing only, as it is cleared here.
    if (card.preventdefault) {
        card.preventdefault = false;
        return;
    }
    Fight::useequipmentifready(f.card, Game::player(), Game::monster());
}

bool Skill::onclick(const Frame& f) {
    const auto& combat = Fight::state();
    if (f.kind == Click::RUN) {
        if (combat.state != "playerturn:allocatedice") return false;
        // Cleared before execute, so that a script which makes the skill available again is not
        // overwritten afterwards.
        setavailable(*f.card, f.index, false);
        if (!combat.preventfurtheractions) execute(Game::get_player(), Game::get_monster());
        return true;
    }
    // The click still counts as taken here, but the skill stays available and the card does not
    // fire.
    if (combat.preventfurtheractions || f.reportonly) return true;
    setavailable(*f.card, f.index, false);
    fire(f);
    return true;
}

bool Skill::frame(const Frame& f, kit::SourceLocation where) {
    const auto& hook = SkillViewHooks::current().frame;
    // The card is tested first, so a hook is never handed a frame without one.
    return f.card && hook && hook(*this, f, where);
}

bool Skill::display(const std::shared_ptr<Equipment>& card, std::int32_t index, bool clickable,
                    bool silenced, std::int32_t colour, kit::SourceLocation where) {
    return frame({card, index, clickable, false, silenced, colour, Click::RUN}, where);
}

bool Skill::display_onequipment(const std::shared_ptr<Equipment>& card, std::int32_t index,
                                bool clickable, bool reportonly, bool silenced, std::int32_t colour,
                                kit::SourceLocation where) {
    return frame({card, index, clickable, reportonly, silenced, colour, Click::FIRE}, where);
}

} // namespace elements
