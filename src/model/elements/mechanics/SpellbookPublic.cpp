#include "elements/mechanics/SpellbookPublic.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/templates/SpellTemplate.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"

namespace elements {

namespace {

// The spell in the slot; a slot outside the book is the script's error.
Spellbook::SpellPtr spellin(const char* operation, std::int32_t slot) {
    Spellbook::SpellPtr spell = Spellbook::spellat(slot);
    if (!spell)
        throw dyn::Error(std::string("Error: Spellbook.") + operation + " has no spell slot " +
                         std::to_string(slot) + "; spell slots are 1 to 6");
    return spell;
}

} // namespace

bool SpellbookPublic::isempty(std::int32_t slot) { return spellin("isempty", slot)->name.empty(); }

std::string SpellbookPublic::spellname(std::int32_t slot) {
    return spellin("spellname", slot)->name;
}

void SpellbookPublic::changespell(std::int32_t slot, const std::string& name) {
    spellin("changespell", slot);
    Spellbook::learnspell(name, slot);
}

void SpellbookPublic::changespellflash(std::int32_t slot, const std::string& name) {
    spellin("changespellflash", slot);
    Spellbook::learnspell(name, slot);
    auto player = Game::player();
    if (!player) return;
    if (auto card = player->getskillcard()) card->animate("flashandshake");
}

void SpellbookPublic::erase(std::int32_t slot) {
    spellin("erase", slot);
    Spellbook::learnspell("", slot);
}

std::vector<std::string> SpellbookPublic::getspelllist() {
    std::vector<std::string> names;
    for (const auto& t : Gamedata::state().spelltemplates) names.push_back(t->name);
    return names;
}

std::string SpellbookPublic::getunexpectedspell() {
    const std::string& last = Spellbook::state().lastrandomspell;
    return last.empty() ? "Backfire" : last;
}

const dyn::Class& SpellbookPublic::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using P = SpellbookPublic;
        return dyn::ClassBuilder<P>("elements.SpellbookPublic")
            .staticMethod("isempty", &P::isempty)
            .staticMethod("spellname", &P::spellname)
            .staticMethod("changespell", &P::changespell)
            .staticMethod("changespellflash", &P::changespellflash)
            .staticMethod("erase", &P::erase)
            .staticMethod("getspelllist", &P::getspelllist)
            .staticMethod("getunexpectedspell", &P::getunexpectedspell)
            .staticField("showspellbookinstructions", &state().showspellbookinstructions)
            .build();
    }();
    return cls;
}

} // namespace elements
