/*
 * Forwards a card's drawing requests to the handlers in CardViewHooks and looks up what drawing
 * needs: a palette colour, the owner and the owner's stolen card. A request whose handler is unset
 * does nothing.
 */
#include <array>

#include "elements/equipment/CardViewHooks.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"

namespace elements {

std::int32_t Equipment::colourof(std::int32_t index) {
    using lumenkit::Col;
    static constexpr std::array<std::int32_t, 12> colours{
        Col::GRAY, Col::BLUE,  Col::RED, Col::GREEN,  Col::YELLOW, 0x7D3C98,
        0x2FA8A8,  Col::WHITE, 0x7FE8E8, Col::ORANGE, Col::BLACK,  Col::PINK};
    // Indexes 0 to 11 are valid; -1, the default of equipmentcol, gives gray, as 12 does.
    return index >= 0 && index < 12 ? colours[index] : Col::GRAY;
}

std::shared_ptr<Fighter> Equipment::equippedfighter() const {
    return Fighter::of(equippedby.lock());
}

std::shared_ptr<Equipment> Equipment::ownerstolencard() const {
    const auto owner = equippedfighter();
    // The flag decides, so a stolencard still stored while hasstolencard is false is not returned.
    return owner && owner->hasstolencard ? owner->stolencard : nullptr;
}

void Equipment::draw() {
    if (const auto& hook = CardViewHooks::current().draw) hook(*this);
}

void Equipment::drawwithoutskills() {
    // The flag is shared UI state, so it must be set only around this one draw; afterwards it is
    // false, whatever it was before.
    Game::ui().hideskills = true;
    draw();
    Game::ui().hideskills = false;
}

void Equipment::render(double x, double y, bool colours, double alpha) {
    if (const auto& hook = CardViewHooks::current().render) hook(*this, x, y, colours, alpha);
}

void Equipment::rendercolours(bool colours) {
    if (const auto& hook = CardViewHooks::current().rendercolours) hook(*this, colours);
}

void Equipment::showrestriction(double left, double right, double y, const std::string& text,
                                std::int32_t colour) {
    if (const auto& hook = CardViewHooks::current().showrestriction)
        hook(left, right, y, text, colour);
}

} // namespace elements
