#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "standins/FloorStandin.h"

namespace dyn {
class Class;
}

// A floor as a generator script fills it, until the dungeon map exists: its depth, music
// theme and style, the template it was laid out from, the content lists the floor
// generation will place, and its map nodes. Reached by name as "elements.Floor".
class DungeonFloorStandin : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<DungeonFloorStandin>;
    static Ptr make();

    std::int32_t depth = 0;
    std::string theme;
    // A floor style; null when the style list had none left.
    dyn::Value style;
    // The template asked for ("" when none) and whether the standard enemies were placed.
    std::string templatename;
    bool standardenemies = false;
    dyn::ArrayPtr requiredenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr easyenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr hardenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr requireditemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr gooditemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr basicitemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr otherstufflist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr goodotherstufflist = std::make_shared<dyn::Array>();

    // The map nodes in creation order; nothing lays them out yet but tests and the bear.
    std::vector<std::unique_ptr<GraphNodeStandin>> nodes;

    void changestyle(const dyn::Value& newstyle) { style = newstyle; }
    GraphNodeStandin& addnode(double x, double y, elements::DungeonBlockType type);
    // Copies a node content record (DungeonStandin) into the node: its kind, an enemy's
    // template ("Super " names the super variant), a chest's or booster pack's item.
    void updatenodedata(GraphNodeStandin& node, const dyn::Value& data);
    // The node's content is used up.
    void clearnode(GraphNodeStandin& node) { node.type = elements::DungeonBlockType::EMPTY; }
    // Keeps the name; the standard enemies count as placed while the switch is on.
    void loadtemplate(const std::string& name);

    std::string toString() const override { return "Floor"; }
    static const dyn::Class& reflection();
};
