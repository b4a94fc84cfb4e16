/*
 * Saves the shared spellbook as a record and rebuilds it from one. Spells are learnt again through
 * the spellbook's own learnspell, so its checks apply to saved data too, while the two lists are
 * copied in directly afterwards.
 */
#include "game/saves/SpellbookState.h"

#include "dyn/Error.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "kit/log/Log.h"
#include "game/saves/RecordFields.h"

namespace utils {

dyn::Value SpellbookState::save() {
    const auto& book = elements::Spellbook::state();
    dyn::Value spells = dyn::Value::array();
    // Empty entries are left out; each spell carries its slot, so positions do not depend on the
    // order.
    for (const auto& spell : book.spells)
        if (spell)
            spells.asArray().push_back(
                RecordFields::make({{"name", spell->name}, {"slot", spell->slot}}));
    dyn::Value precast = dyn::Value::array();
    for (std::int32_t p : book.precast) precast.asArray().emplace_back(p);
    return RecordFields::make({{"spells", spells},
                               {"precast", precast},
                               {"upgradedslots", RecordFields::flags(book.upgradedslots)}});
}

void SpellbookState::apply(const dyn::Value& record) {
    elements::Spellbook::reset();
    // The spellbook refuses a slot outside 1 to 6; a name without a template raises.
    for (const dyn::Value& entry : RecordFields::list(record, "spells")) {
        const std::string name = RecordFields::text(entry, "name");
        // The try is inside the loop, so one refused spell does not stop the rest.
        try {
            elements::Spellbook::learnspell(name, RecordFields::integer(entry, "slot"));
        } catch (const dyn::Error& e) {
            kit::log::Log::warning("Run save: spells: " + name + " refused: " + e.what());
        }
    }
    auto& book = elements::Spellbook::state();
    // Both lists are cleared after the learning, since push_back would add to whatever reset or
    // learnspell left there.
    book.upgradedslots.clear();
    for (const dyn::Value& v : RecordFields::list(record, "upgradedslots"))
        book.upgradedslots.push_back(RecordFields::tointeger(v) != 0);
    book.precast.clear();
    for (const dyn::Value& v : RecordFields::list(record, "precast"))
        book.precast.push_back(RecordFields::tointeger(v));
}

} // namespace utils
