/*
 * Lets dynamic code read and change a simulated card through a position in its owner's fighter.
 * Each property resolves card() again, so writes land in the fighter's own equipment array, while
 * name and script are looked up in the arena through the card's info. Assigned dice are handed out
 * as further views that resolve themselves the same way.
 */
#include "ai/AIEquipmentView.h"

#include "ai/AIArena.h"
#include "ai/AIDiceView.h"
#include "ai/AIFighter.h"
#include "ai/AIFighterView.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"

namespace ai {

AIEquipment& AIEquipmentView::card() const {
    AIFighter& f = owner_->fighter();
    // The index is checked at each access because a view can outlast its card: with ncards at 3,
    // index 3 throws.
    if (card_ >= f.ncards) throw dyn::Error("The simulated card is gone");
    return f.equipment[static_cast<std::size_t>(card_)];
}

std::string AIEquipmentView::toString() const { return owner_->arena().cardtext(card()); }

namespace {

using V = AIEquipmentView;

// The member pointer is captured by value, so the accessors stay valid after this call returns.
template <class F>
void intfield(dyn::ClassBuilder<V>& b, const char* name, F member) {
    b.field(
        name, [member](V& v) { return v.card().*member; },
        [member](V& v, std::int32_t n) { v.card().*member = n; });
}

template <class F>
void boolfield(dyn::ClassBuilder<V>& b, const char* name, F member) {
    b.field(
        name, [member](V& v) { return v.card().*member; },
        [member](V& v, bool n) { v.card().*member = n; });
}

// The list is built anew at each read, so adding or removing entries assigns no dice; changes made
// through a die view do reach the simulation.
dyn::Value slots(V& v) {
    AIEquipment& e = v.card();
    AIDiceView::reflection();
    auto list = std::make_shared<dyn::Array>();
    // Empty slots keep their place as empty values: dice in slots 0 and 2 of three give die,
    // empty, die.
    for (std::size_t i = 0; i < e.nslots; ++i)
        list->push_back(e.hasdie(i) ? dyn::Value::instance(std::make_shared<AIDiceView>(
                                          v.owner(), v.index(), static_cast<int>(i)))
                                    : dyn::Value());
    return dyn::Value::array(list);
}

} // namespace

const dyn::Class& AIEquipmentView::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<V> b("ai.AIEquipment");
        b.field("name", [](V& v) { return v.owner()->arena().card(v.card().info).name; });
        b.field("script", [](V& v) { return v.owner()->arena().card(v.card().info).script; });
        b.field("assigneddice", [](V& v) { return slots(v); });
        boolfield(b, "needsdoubles", &AIEquipment::needsdoubles);
        boolfield(b, "shocked_needsanydice", &AIEquipment::shocked_needsanydice);
        boolfield(b, "shocked_needshealth", &AIEquipment::shocked_needshealth);
        boolfield(b, "shocked_poisoncountdown", &AIEquipment::shocked_poisoncountdown);
        boolfield(b, "ready", &AIEquipment::ready);
        boolfield(b, "availablethisturn", &AIEquipment::availablethisturn);
        intfield(b, "poisoncountdown", &AIEquipment::poisoncountdown);
        intfield(b, "countdown", &AIEquipment::countdown);
        intfield(b, "maxcountdown", &AIEquipment::maxcountdown);
        intfield(b, "usesleft", &AIEquipment::usesleft);
        intfield(b, "charge", &AIEquipment::charge);
        intfield(b, "timesused", &AIEquipment::timesused);
        b.method("toString", [](V& v) { return v.toString(); });
        return b.build();
    }();
    return cls;
}

} // namespace ai
