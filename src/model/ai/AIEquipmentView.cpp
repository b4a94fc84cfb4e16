/*
 * Gives card scripts a view of one simulated card, held as an owning fighter view plus an index
 * instead of a pointer. The card is looked up through card(), which asks the owner for the fighter
 * it points at now, so the view follows its owner from board to board and fails once the owner is
 * detached. The reflection table maps script names onto the flat card's members, while the name
 * and script text come from the arena's card record.
 */
#include "ai/AIEquipmentView.h"

#include "ai/AIArena.h"
#include "ai/AIDiceView.h"
#include "ai/AIFighter.h"
#include "ai/AIFighterView.h"
#include "ai/AIViewField.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"

namespace ai {

AIEquipment& AIEquipmentView::card() const {
    AIFighter& f = owner_->fighter();
    // The index may be stale: the owner can have moved to a board whose fighter holds fewer cards.
    // With three cards, indices 0 to 2 pass and 3 throws.
    if (card_ >= f.ncards) throw dyn::Error("The simulated card is gone");
    return f.equipment[static_cast<std::size_t>(card_)];
}

std::string AIEquipmentView::toString() const { return owner_->arena().cardtext(card()); }

namespace {

using V = AIEquipmentView;

dyn::Value slots(V& v) {
    AIEquipment& e = v.card();
    AIDiceView::reflection();
    auto list = std::make_shared<dyn::Array>();
    // A slot without a die becomes null instead of being left out, so positions in the list match
    // slot numbers.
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
        viewfield(b, "needsdoubles", &AIEquipment::needsdoubles, &V::card);
        viewfield(b, "shocked_needsanydice", &AIEquipment::shocked_needsanydice, &V::card);
        viewfield(b, "shocked_needshealth", &AIEquipment::shocked_needshealth, &V::card);
        viewfield(b, "shocked_poisoncountdown", &AIEquipment::shocked_poisoncountdown, &V::card);
        viewfield(b, "ready", &AIEquipment::ready, &V::card);
        viewfield(b, "availablethisturn", &AIEquipment::availablethisturn, &V::card);
        viewfield(b, "poisoncountdown", &AIEquipment::poisoncountdown, &V::card);
        viewfield(b, "countdown", &AIEquipment::countdown, &V::card);
        viewfield(b, "maxcountdown", &AIEquipment::maxcountdown, &V::card);
        viewfield(b, "usesleft", &AIEquipment::usesleft, &V::card);
        viewfield(b, "charge", &AIEquipment::charge, &V::card);
        viewfield(b, "timesused", &AIEquipment::timesused, &V::card);
        b.method("toString", [](V& v) { return v.toString(); });
        return b.build();
    }();
    return cls;
}

} // namespace ai
