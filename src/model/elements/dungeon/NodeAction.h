#pragma once

#include <memory>
#include <string>

namespace elements {

class Shop;
class Smith;
class Trade;

// What stepping onto a node asks the floor screen to open once the map is covered: the
// rules chose the screen's variant, the screen only opens it.
struct NodeAction {
    enum class Opens {
        SHOP,
        BEARSHOP,
        FINALESHOP,
        TRADE,
        BEARTRADE,
        FINALETRADE,
        ANVIL,
        FINALEANVIL,
        COPYSHOP,
        DECKVIEWER,
        PARTYVIEWER,
        CHEST,
        DOUBLECHEST,
        BOOSTERPACK,
        STAIRS,
    };
    Opens opens = Opens::STAIRS;
    std::shared_ptr<Shop> shop{};
    std::shared_ptr<Trade> trade{};
    std::shared_ptr<Smith> smith{};
    // The chest's find, or the viewer's mode ("upgrade", "copyshop", "apple").
    std::string what{};
};

} // namespace elements
