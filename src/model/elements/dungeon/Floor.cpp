/*
 * Builds and queries a floor's node graph and puts content onto its nodes. The floor owns the
 * nodes, while their links are raw pointers, so a linked node must stay in the list as long as
 * others point to it. Content arrives through updatenodedata, which sets the node's kind and then
 * fills in a fighter, an item name or a record. Shop, trade and anvil records live in the floor's
 * own lists and are found again by comparing node addresses.
 */
#include "elements/dungeon/Floor.h"

#include <algorithm>
#include <cctype>

#include "dyn/Error.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/rewards/Trade.h"
#include "elements/special/Monstermode.h"
#include "elements/special/SpecialEnemies.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "utils/Point.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// A name the fighter table lacks is a data fault: logged, the node left empty.
void setfighter(GraphNode& node, const GraphNode::TemplatePtr& t, const std::string& name) {
    // Assigned before the test, so a failed lookup also removes the fighter the node held before.
    node.enemytemplate = t;
    if (!t) {
        lumenkit::Debug::log("Error: no fighter \"" + name + "\" for a map node; it stays empty.");
        node.type = Kind::EMPTY;
        return;
    }
    node.enemyanimation = t->overworldAnimation;
    node.animationoffsetx = t->overworldanimationoffset ? t->overworldanimationoffset->x : 0;
    node.animationoffsety = t->overworldanimationoffset ? t->overworldanimationoffset->y : 0;
}

// Only a name that starts with "Super" names a super enemy: "Sir Superb" is a fighter of
// its own.
bool supername(const std::string& name) { return name.rfind("Super", 0) == 0; }

void fillenemy(GraphNode& node, GraphNodeData& data) {
    node.enemyissuper = false;
    // Special enemies are looked up by the full name first; one found here skips the prefix
    // handling below and is not marked super.
    if (auto special = SpecialEnemies::templatefor(data.name)) {
        data.name = special->name;
        setfighter(node, special, data.name);
        return;
    }
    if (supername(data.name)) {
        // Cuts the five letters of "Super" and then the space: "Super Rat" becomes " Rat", then
        // "Rat". The caller's record is changed too and holds the plain name afterwards.
        data.name = lumenkit::S::trimspaces(data.name.substr(5));
        node.enemyissuper = true;
    }
    setfighter(node, Gamedata::getfightertemplate(data.name), data.name);
}

template <class R>
std::shared_ptr<R> recordof(const std::vector<std::shared_ptr<R>>& list, const GraphNode* node) {
    // Without this test a null node would match a record whose own node is gone, because an
    // expired weak pointer also locks to null.
    if (!node) return nullptr;
    for (const auto& r : list)
        if (r && r->node.lock().get() == node) return r;
    return nullptr;
}

template <class R>
void registerrecord(std::vector<std::shared_ptr<R>>& list, const std::shared_ptr<R>& record,
                    const Floor::NodePtr& node) {
    // With no record the node still has its new kind, and the matching getter can return null for
    // it.
    if (!record) return;
    record->setnode(node);
    list.push_back(record);
}

} // namespace

Floor::Ptr Floor::make() {
    reflection();
    return std::make_shared<Floor>();
}

Floor::NodePtr Floor::addnode(double x, double y, DungeonBlockType kind) {
    GraphNode::reflection();
    auto node = std::make_shared<GraphNode>();
    node->moveto(x, y);
    node->type = kind;
    nodes.push_back(node);
    return node;
}

void Floor::connect(GraphNode& a, GraphNode& b) {
    // Each direction is checked on its own, so linking a pair twice adds nothing and a one-way
    // link is completed.
    if (!a.linkedto(&b)) a.connections.push_back(&b);
    if (!b.linkedto(&a)) b.connections.push_back(&a);
}

void Floor::connectbyindex(std::int32_t i, std::int32_t j) {
    const auto n = static_cast<std::int32_t>(nodes.size());
    // The message names i when i is out of range, otherwise j: with 28 nodes, the pair 3 and 28
    // reports "no node 28".
    if (i < 0 || j < 0 || i >= n || j >= n)
        throw dyn::Error("Floor.connectbyindex: no node " +
                         std::to_string(i < 0 || i >= n ? i : j));
    connect(*nodes[static_cast<std::size_t>(i)], *nodes[static_cast<std::size_t>(j)]);
}

Floor::NodePtr Floor::findnode(DungeonBlockType kind) const {
    for (const auto& n : nodes)
        if (n->type == kind) return n;
    return nullptr;
}

Floor::NodePtr Floor::nodeptr(const GraphNode* node) const {
    for (const auto& n : nodes)
        if (n.get() == node) return n;
    return nullptr;
}

std::shared_ptr<Shop> Floor::getshop(const GraphNode* node) const { return recordof(shops, node); }
std::shared_ptr<Smith> Floor::getsmith(const GraphNode* node) const {
    return recordof(anvils, node);
}
std::shared_ptr<Trade> Floor::gettrade(const GraphNode* node) const {
    return recordof(trades, node);
}

void Floor::changestyle(std::optional<FloorStyle> newstyle) {
    // Tile offset and both colours return to fixed defaults for every style, so custom values have
    // to be set after this call.
    style = newstyle;
    tileoffset = 0;
    bgcolor = 0x391551;
    uicolor = 0x4c1c6b;
}

Floor& Floor::setlocation(const std::string& name) {
    changestyle(FloorStyles::parse(name));
    return *this;
}

void Floor::updatenodedata(GraphNode& node, GraphNodeData& data) {
    // Set before the switch because the cases may override it: an item list with a comma becomes a
    // BOOSTERPACK, and a fighter that is not found makes the node EMPTY. Kinds without a case
    // change only the type; fields from earlier content stay as they were.
    node.type = data.type;
    const NodePtr self = nodeptr(&node);
    switch (data.type) {
    case Kind::ENEMY: fillenemy(node, data); break;
    case Kind::ITEM:
        node.item = data.name;
        if (lumenkit::S::isinstring(data.name, ",")) node.type = Kind::BOOSTERPACK;
        break;
    case Kind::BOOSTERPACK: node.item = data.name; break;
    case Kind::TRADE: registerrecord(trades, data.trade, self); break;
    case Kind::SHOP: registerrecord(shops, data.shop, self); break;
    case Kind::UPGRADE:
    case Kind::COPYSHOP: registerrecord(anvils, data.smith, self); break;
    case Kind::TEAMMATE:
        node.enemyissuper = false;
        setfighter(node, Monstermode::createfightertemplate(data.name), data.name);
        break;
    default: break;
    }
}

std::string Floor::toString() const {
    return "[depth: \"" + std::to_string(depth) + "\", template: \"" + templatename +
           "\", nodes: \"" + std::to_string(nodes.size()) + "\"]";
}

} // namespace elements
