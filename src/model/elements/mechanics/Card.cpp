/*
 * Wraps one piece of equipment as a deck card and lets it be swapped for another and back.
 * changeto parks the current equipment and sets revertafterturn, which the deck reads at turn end
 * to call revert. Both pieces belong to the card, so dispose covers the parked one too.
 */
#include "elements/mechanics/Card.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "game/state/Game.h"

namespace elements {

namespace {
constexpr double DELETESECONDS = 0.8;
}

Card::Card(EquipmentPtr equipment_) : equipment(std::move(equipment_)) {
    // The test reads the member because the parameter has already been moved from, and it must
    // come before the first dereference.
    if (!equipment) throw dyn::Error("Error: a deck card needs its equipment");
    if (equipment->size != 2) equipment->resize(2);
    name = equipment->name;
}

void Card::changeto(EquipmentPtr newequipment) {
    if (reverttoequipment) reverttoequipment->dispose();
    reverttoequipment = equipment;
    equipment = std::move(newequipment);
    revertafterturn = true;
}

void Card::revert() {
    if (!reverttoequipment) return;
    equipment->dispose();
    equipment = reverttoequipment;
    reverttoequipment = nullptr;
    revertafterturn = false;
}

void Card::dispose() {
    equipment->dispose();
    if (reverttoequipment) reverttoequipment->dispose();
}

void Card::deletecard() {
    equipment->animate("delete");
    // The delayed call holds a shared pointer, so the card lives until the animation time has
    // passed. The card must already be owned by a shared_ptr.
    auto me = std::static_pointer_cast<Card>(shared_from_this());
    Game::delaycall(
        [me] {
            Deck::removecard(me);
            DeckPublic::advance(0);
        },
        DELETESECONDS);
}

const dyn::Class& Card::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Card;
        return dyn::ClassBuilder<C>("elements.Card")
            .constructor<EquipmentPtr>()
            .field("name", &C::name)
            .field("equipment", &C::equipment)
            .field("reverttoequipment", &C::reverttoequipment)
            .field("revertafterturn", &C::revertafterturn)
            .method("changeto", &C::changeto)
            .method("revert", &C::revert)
            .method("dispose", &C::dispose)
            .method("toString", [](C& c) { return c.toString(); })
            .build();
    }();
    return cls;
}

} // namespace elements
