/*
 * Turns floors into plain text that can be compared. A header line gives the floor's own settings,
 * then each node that is not INVISIBLE gets a line with its index, kind, content, rounded position
 * and links. Nodes are named by their position in the floor's list, so the text holds no
 * addresses.
 */
#include "elements/dungeon/FloorDump.h"

#include <cmath>

#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/templates/FighterTemplate.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// Rounds to a whole number, halves away from zero: 12.5 prints as 13, and -0.4 as 0 without a
// sign.
std::string number(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

std::string indexof(const Floor& floor, const GraphNode* node) {
    for (std::size_t i = 0; i < floor.nodes.size(); ++i)
        if (floor.nodes[i].get() == node) return std::to_string(i);
    // Stands for a null pointer, such as a floor without stairs, and for a node that is not in
    // this floor's list.
    return "-";
}

// Text that is not empty starts with its own space, so a node without content leaves no gap in the
// line.
std::string content(const Floor& floor, const GraphNode& node) {
    switch (node.type) {
    case Kind::ENEMY:
    case Kind::TEAMMATE: {
        if (!node.enemytemplate) return "";
        std::string out = node.enemyissuper ? " Super " : " ";
        return out += node.enemytemplate->name;
    }
    case Kind::ITEM:
    case Kind::BOOSTERPACK: return " " + node.item;
    case Kind::SHOP: {
        std::string out;
        // Each shelf card by what it gives, and its price.
        if (auto shop = floor.getshop(&node); shop && shop->contents)
            for (const auto& card : *shop->contents)
                out += " " + (card->rewardname.empty() ? card->type : card->rewardname) + ":" +
                       std::to_string(card->level);
        return out;
    }
    default: return "";
    }
}

} // namespace

std::string FloorDump::describe(const Floor& floor) {
    std::string out = "floor ";
    for (const std::string& part :
         {std::to_string(floor.depth), std::string(" style "),
          floor.style ? std::string(FloorStyles::name(*floor.style)) : std::string("none"),
          std::string(" theme "), floor.theme, std::string(" template "), floor.templatename,
          std::string(" camera "), std::to_string(floor.camerax), std::string(","),
          std::to_string(floor.cameray), std::string(" start "),
          indexof(floor, floor.playerstartposition.get()), std::string(" stairs "),
          indexof(floor, floor.findnode(Kind::STAIRS).get()), std::string("\n")})
        out += part;
    for (std::size_t i = 0; i < floor.nodes.size(); ++i) {
        const GraphNode& node = *floor.nodes[i];
        // Hidden nodes are skipped but still counted: if node 1 of three is hidden, the lines are
        // numbered 0 and 2. A link may therefore name an index that has no line.
        if (node.type == Kind::INVISIBLE) continue;
        for (const std::string& part : {std::string("  "), std::to_string(i), std::string(" "),
                                        std::string(DungeonBlockTypes::name(node.type)),
                                        content(floor, node), std::string(" at "), number(node.x),
                                        std::string(","), number(node.y), std::string(" links")})
            out += part;
        // Links appear in stored order, so the same graph connected in another order gives
        // different text.
        for (const GraphNode* n : node.connections) (out += " ") += indexof(floor, n);
        out += "\n";
    }
    return out;
}

std::string FloorDump::describe(const std::vector<Floor::Ptr>& floors) {
    std::string out;
    // Every description ends with a line break, so no separator is needed. The pointers must not
    // be null.
    for (const auto& f : floors) out += describe(*f);
    return out;
}

} // namespace elements
