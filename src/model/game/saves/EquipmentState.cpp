/*
 * Converts cards to records and copies script variables in both directions. fromEquipment and from
 * share cardrecord and differ just in the cell they pass: 0, 0 for a card given without a grid
 * place, the real row and column for a placed one. cardrecord fills the plain fields first and
 * leaves the variables to savegamevar.
 */
#include "game/saves/EquipmentState.h"

#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "game/saves/RecordFields.h"

namespace utils {

namespace {

dyn::Value skillrecords(const elements::Equipment& card) {
    // Null and empty differ: a card without a skills list is saved as null, one whose list is
    // empty as an empty list.
    if (!card.skills) return dyn::Value();
    dyn::Value out = dyn::Value::array();
    for (const dyn::Value& s : *card.skills)
        if (auto* skill = dynamic_cast<const elements::Skill*>(s.asInstance());
            s.isInstance() && skill)
            out.asArray().push_back(EquipmentState::skill(*skill));
    return out;
}

dyn::Value cardrecord(const elements::Equipment& card, std::int32_t row, std::int32_t col) {
    dyn::Value record = RecordFields::make({
        {"weakened", card.weakened},
        {"customvars", dyn::Value()},
        {"width", card.width},
        {"skillsavailable", card.skills ? RecordFields::flags(card.skillsavailable) : dyn::Value()},
        {"skills", skillrecords(card)},
        {"col", col},
        {"row", row},
        {"height", card.height},
        {"skillcard_special", card.skillcard_special},
        {"name", card.name},
        {"gadget", card.gadget},
        {"rustvalue", card.totalusesremaining},
        {"skillcard", card.skillcard},
        {"upgraded", card.upgraded},
    });
    // Replaces the null put under customvars above, so the record ends up with a map even when the
    // card has no variables.
    EquipmentState::savegamevar(card, record);
    return record;
}

} // namespace

dyn::Value EquipmentState::skill(const elements::Skill& skill) {
    return RecordFields::make({{"type", skill.type}, {"ypos", skill.ypos}});
}

dyn::Value EquipmentState::fromEquipment(const elements::Equipment& card) {
    return cardrecord(card, 0, 0);
}

dyn::Value EquipmentState::from(const elements::ItemContainer::Placed& entry) {
    return cardrecord(*entry.equipment, entry.row, entry.col);
}

void EquipmentState::savegamevar(const elements::Equipment& card, const dyn::Value& record) {
    dyn::Value vars = dyn::Value::map();
    if (card.gamevar)
        for (const auto& [key, value] : *card.gamevar) vars.asDict().set(key, value);
    record.asDict().set("customvars", vars);
}

void EquipmentState::copygamevar(const dyn::Value& record, elements::Equipment& card) {
    const dyn::Value vars = RecordFields::field(record, "customvars");
    // gamevar is created even when the record holds no variables, so the card has a map after this
    // call. Values are read back as integers.
    if (!card.gamevar) card.gamevar.emplace();
    if (!vars.isDict()) return;
    for (const auto& e : vars.asDict().entries())
        (*card.gamevar)[e.first] = RecordFields::tointeger(e.second);
}

} // namespace utils
