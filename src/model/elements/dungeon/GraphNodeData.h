#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/dungeon/DungeonBlockType.h"

namespace dyn {
class Class;
}

namespace elements {

class Shop;
class Smith;
class Trade;

// What a node is to hold, described before the node is chosen; the floor copies it onto
// the node (Floor::updatenodedata).
class GraphNodeData : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<GraphNodeData>;

    std::string name;
    DungeonBlockType type = DungeonBlockType::EMPTY;
    std::shared_ptr<Trade> trade;
    std::shared_ptr<Shop> shop;
    std::shared_ptr<Smith> smith;

    // The build switch debug_setallenemiesto names every enemy when set.
    static Ptr createenemy(const std::string& fighter);
    static Ptr createitem(const std::string& item);
    static Ptr createteammate(const std::string& fighter);
    static Ptr createhealth();
    static Ptr createupgrade();
    static Ptr createcopyshop();
    static Ptr createshop(const std::vector<std::string>& items,
                          const std::optional<std::vector<std::int32_t>>& prices);
    static Ptr createtrade(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& offered, std::int32_t price = 0);
    // "copyshop", "health" or "upgrade"; any other word is logged and gives health.
    static Ptr createfromstring(const std::string& word);

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements
