/*
 * Lists the names of the loaded equipment templates after filtering them by the special mark, the
 * category and parts of the name. The result keeps the order of the templates unless sorting is
 * asked for.
 */
#include "game/data/EquipmentCatalogue.h"

#include <algorithm>

#include "dyn/Std.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

// The game's sort works on a dyn array, so the names are wrapped, sorted in place and read back as
// strings.
EquipmentCatalogue::Names EquipmentCatalogue::sortednames(Names names) {
    auto array = std::make_shared<dyn::Array>();
    for (const auto& n : names) array->push_back(dyn::Value(n));
    Game::alphabeticalsort(array);
    names.clear();
    for (const auto& v : *array) names.push_back(dyn::Std::string(v));
    return names;
}

EquipmentCatalogue::Names
EquipmentCatalogue::getequipmentbycategory(std::optional<elements::ItemCategory> category,
                                           bool sort, bool includespecial) {
    // Parts of names that hide a card: "_upgraded" is meant to catch every card carrying that
    // ending.
    static const char* const HIDDEN[] = {"_upgraded",       "_downgraded",       "_weakened",
                                         "_deckupgrade",    "Witch Deck",        "Jester Deck",
                                         "Witch Spellbook", "Thief Stolen Card", "Robot Request",
                                         "Robot Calculate", "Inventor Gadgets",  "Skillcard"};
    Names out;
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        if (t->special && !includespecial) continue;
        // Without a category this test is skipped and all categories pass.
        if (category && t->category != *category) continue;
        if (std::any_of(std::begin(HIDDEN), std::end(HIDDEN),
                        [&](const char* h) { return lumenkit::S::isinstring(t->name, h); }))
            continue;
        out.push_back(t->name);
    }
    return sort ? sortednames(std::move(out)) : out;
}
