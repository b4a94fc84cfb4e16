/*
 * Prints an equipment card type and makes its fields reachable by name. Most fields are registered
 * directly, while the slots are turned from enum values into a dynamic list on reading and back
 * again on writing. That conversion filters its input, so a list read back can be shorter than the
 * one written.
 */
#include "elements/templates/EquipmentTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"
#include "elements/templates/TemplateFields.h"

namespace elements::templates {

// The list names the one method registered in reflection.
std::string EquipmentTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

namespace {

using T = EquipmentTemplate;

// Builds a new list on each read, in slot order. A script that appends to it changes only its own
// list; to change the card it has to assign the whole list back.
dyn::Value slotsValue(const T& t) {
    dyn::Array out;
    for (DiceSlotType s : t.slots) out.push_back(DiceSlotTypes::toValue(s));
    return dyn::Value::array(std::move(out));
}

// Only a list is stored; its elements that are no slot kind are left out.
void setSlots(T& t, const dyn::Value& v) {
    // Leaves before the clear, so a value of another kind keeps the present slots.
    if (!v.isArray()) return;
    // The new list replaces the old one and does not add to it, so an empty list leaves the card
    // without slots. From three elements whose middle one is no slot kind, two slots remain and
    // the third element moves up to second place.
    t.slots.clear();
    for (const dyn::Value& e : v.asArray())
        if (auto s = DiceSlotTypes::fromValue(e)) t.slots.push_back(*s);
}

} // namespace

const dyn::Class& EquipmentTemplate::reflection() {
    // Built once, on the first call. A field added to the record is not reachable by name until it
    // is also registered here.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<T> b("elements.templates.EquipmentTemplate");
        // The slots are given a pair of functions instead of a member pointer, because their enum
        // elements need converting one by one in both directions.
        b.constructor<>()
            .method("toString", &T::toString)
            .field("name", &T::name)
            .field("size", &T::size)
            .field("fulldescription", &T::fulldescription)
            .field("slots", slotsValue, setSlots);
        // The category is an enum too, but a single value, so the shared enumeration helper is
        // enough. It takes the builder as an argument, hence the break in the chain.
        TemplateFields::enumeration<ItemCategories>(b, "category", &T::category);
        b.field("castdirection", &T::castdirection)
            .field("upgradetype", &T::upgradetype)
            .field("weakentype", &T::weakentype)
            .field("alternatestatustrigger", &T::alternatestatustrigger)
            .field("needstotal", &T::needstotal)
            .field("equipmentcol", &T::equipmentcol)
            .field("reuseable", &T::reuseable)
            .field("onceperbattle", &T::onceperbattle)
            .field("hidereuseable", &T::hidereuseable)
            .field("special", &T::special)
            .field("paralleluniverse", &T::paralleluniverse)
            .field("witchspell", &T::witchspell)
            .field("gadget", &T::gadget)
            .field("immunetoerrors", &T::immunetoerrors)
            .field("showgold", &T::showgold)
            .field("appearsforparts", &T::appearsforparts)
            .field("sfxoverride", &T::sfxoverride)
            .field("playersound", &T::playersound)
            .field("enemysound", &T::enemysound)
            .field("script", &T::script)
            .field("scriptbeforeexecute", &T::scriptbeforeexecute)
            .field("scriptbeforestartturn", &T::scriptbeforestartturn)
            .field("scriptonstartturn", &T::scriptonstartturn)
            .field("scriptendturn", &T::scriptendturn)
            .field("scriptbeforecombat", &T::scriptbeforecombat)
            .field("scriptaftercombat", &T::scriptaftercombat)
            .field("scriptonanyequipmentuse", &T::scriptonanyequipmentuse)
            .field("scriptonsnap", &T::scriptonsnap)
            .field("scriptiffury", &T::scriptiffury);
        return b.build();
    }();
    return cls;
}

} // namespace elements::templates
