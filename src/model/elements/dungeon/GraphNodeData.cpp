/*
 * Builds the records that say what a node will hold, one factory for each kind of content. Each
 * factory goes through record(), which sets type and name; shops, trades and smiths then get a
 * newly made object of their own, and the other pointers stay null. For enemies, teammates and
 * items the name is the caller's word, while the rest carry a fixed one.
 */
#include "elements/dungeon/GraphNodeData.h"

#include "dyn/ClassBuilder.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/rewards/Trade.h"
#include "game/config/BuildConfig.h"
#include "lumenkit/Debug.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

GraphNodeData::Ptr record(Kind type, const std::string& name) {
    // The class description has to exist before the first record does, and calling this again
    // costs nothing, as it is built once.
    GraphNodeData::reflection();
    auto r = std::make_shared<GraphNodeData>();
    r->type = type;
    r->name = name;
    return r;
}

// A record class of the rewards, registered by name before its first object.
template <class R>
std::shared_ptr<R> made() {
    R::reflection();
    return std::make_shared<R>();
}

// Upgrade and copy shop records are built alike, each with its own Smith; only type and name tell
// them apart.
GraphNodeData::Ptr smithrecord(Kind type, const std::string& name) {
    auto r = record(type, name);
    r->smith = made<Smith>();
    return r;
}

} // namespace

GraphNodeData::Ptr GraphNodeData::createenemy(const std::string& fighter) {
    // A switch that is not empty replaces the fighter asked for, whatever it was.
    const std::string& everyone = BuildConfig::state().debug_setallenemiesto;
    return record(Kind::ENEMY, everyone.empty() ? fighter : everyone);
}

GraphNodeData::Ptr GraphNodeData::createitem(const std::string& item) {
    return record(Kind::ITEM, item);
}

GraphNodeData::Ptr GraphNodeData::createteammate(const std::string& fighter) {
    return record(Kind::TEAMMATE, fighter);
}

GraphNodeData::Ptr GraphNodeData::createhealth() { return record(Kind::HEALTH, "health"); }
GraphNodeData::Ptr GraphNodeData::createupgrade() { return smithrecord(Kind::UPGRADE, "upgrade"); }
GraphNodeData::Ptr GraphNodeData::createcopyshop() {
    return smithrecord(Kind::COPYSHOP, "copyshop");
}

GraphNodeData::Ptr
GraphNodeData::createshop(const std::vector<std::string>& items,
                          const std::optional<std::vector<std::int32_t>>& prices) {
    auto r = record(Kind::SHOP, "shop");
    r->shop = made<Shop>();
    // The shop works on a copy, so the caller's list stays unchanged whatever createfromstrings()
    // does with it.
    std::vector<std::string> shelf = items;
    r->shop->createfromstrings(shelf, prices);
    return r;
}

GraphNodeData::Ptr GraphNodeData::createtrade(const std::vector<std::string>& wanted,
                                              const std::vector<std::string>& offered,
                                              std::int32_t price) {
    auto r = record(Kind::TRADE, "trade");
    r->trade = made<Trade>();
    r->trade->create(wanted, offered, price);
    return r;
}

GraphNodeData::Ptr GraphNodeData::createfromstring(const std::string& word) {
    if (word == "copyshop") return createcopyshop();
    if (word == "upgrade") return createupgrade();
    // "health" skips the log and takes the same return as an unknown word.
    if (word != "health")
        lumenkit::Debug::log("Error: In substitutions, I don't know how to create a node type \"" +
                             word + "\". Creating health as fallback.");
    return createhealth();
}

std::string GraphNodeData::toString() const {
    return name + " (" + std::string(DungeonBlockTypes::name(type)) + ")";
}

const dyn::Class& GraphNodeData::reflection() {
    using D = GraphNodeData;
    // No constructor is registered here, and type has a getter but no setter.
    static const dyn::Class& cls =
        dyn::ClassBuilder<D>("elements.GraphNodeData")
            .field("name", &D::name)
            .field("type", [](D& d) { return DungeonBlockTypes::toValue(d.type); })
            .field("trade", &D::trade)
            .field("shop", &D::shop)
            .field("smith", &D::smith)
            .build();
    return cls;
}

} // namespace elements
