/*
 * Lays out the current equipment, with any skill card last, in one centred row and returns the
 * cards in that order.
 */
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "game/EquipmentStandin.h"

namespace elements {

std::vector<Fighter::CardPtr> Fighter::getequipmentposition() {
    constexpr double W = EquipmentStandin::screenwidth;
    constexpr double H = EquipmentStandin::screenheight;
    std::vector<CardPtr> cards = getcurrentequipment();
    if (CardPtr skill = getskillcard()) cards.push_back(skill);
    // Cards stand 960 apart. Two cards start at W / 2 - 900, and the second lands at W / 2 + 60.
    const double x0 = W / 2 - static_cast<double>(cards.size()) * 960 * 0.5 + 60;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CardPtr& c = cards[k];
        c->equippedby = shared_from_this();
        c->column = static_cast<std::int32_t>(k);
        c->finalpos = utils::Point::make(x0 + static_cast<double>(k) * 960, H / 2 - c->height / 2);
    }
    return cards;
}

} // namespace elements
