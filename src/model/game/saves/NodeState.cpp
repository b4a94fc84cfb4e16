/*
 * Saves a map node's kind and visited mark under its x and y, and later matches and updates the
 * node by that position.
 */
#include "game/saves/NodeState.h"

#include "elements/dungeon/DungeonBlockType.h"
#include "elements/dungeon/GraphNode.h"
#include "game/saves/RecordFields.h"

namespace utils {

dyn::Value NodeState::nodeid(const elements::GraphNode& node) {
    return RecordFields::make({{"x", node.x}, {"y", node.y}});
}

dyn::Value NodeState::from(const elements::GraphNode& node) {
    return RecordFields::make({{"visited", node.visited},
                               {"id", nodeid(node)},
                               {"type", elements::DungeonBlockTypes::toValue(node.type)}});
}

void NodeState::apply(const dyn::Value& record, elements::GraphNode& node) {
    node.visited = RecordFields::flag(record, "visited");
    const auto kind = elements::DungeonBlockTypes::fromValue(RecordFields::field(record, "type"));
    node.type = kind.value_or(elements::DungeonBlockType::EMPTY);
}

bool NodeState::names(const dyn::Value& id, const elements::GraphNode& node) {
    // An id whose x or y is not a number names no node. There is no rounding: a saved x of 12.5
    // does not match a node at 12.
    const dyn::Value x = RecordFields::field(id, "x"), y = RecordFields::field(id, "y");
    return x.isNumber() && y.isNumber() && x.asNumber() == node.x && y.asNumber() == node.y;
}

} // namespace utils
