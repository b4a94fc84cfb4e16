/*
 * Builds a monster card template from the fighter template of the same name, with a new card
 * template allocated on each successful call.
 */
#include "game/MonstermodeStandin.h"

#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/Gamedata.h"

std::shared_ptr<elements::templates::EquipmentTemplate>
MonstermodeStandin::createmonstercard(const std::string& name) {
    const auto member = Gamedata::getfightertemplate(name);
    if (!member) return nullptr;
    auto t = elements::templates::EquipmentTemplate::alloc();
    // Taken from the template that was found, not from the argument, so the card carries the
    // template's own spelling.
    t->name = member->name;
    t->size = 2;
    t->category = elements::ItemCategory::MONSTERCARD;
    t->fulldescription = member->description;
    return t;
}
