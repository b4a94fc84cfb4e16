/*
 * Holds the dungeon's floor list and builds the records that describe node content. Each record is
 * a dictionary with a type and a name, to which shops and trades add their goods and prices;
 * DungeonFloorStandin::updatenodedata() reads the two common keys. The enemy lists are made from
 * the fighter table on first request and then kept in the shared state.
 */
#include "standins/DungeonStandin.h"

#include "dyn/Dict.h"
#include "elements/templates/FighterTemplate.h"
#include "game/app/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "standins/DungeonFloorStandin.h"

namespace {

dyn::Value texts(const std::vector<std::string>& names) {
    auto list = std::make_shared<dyn::Array>();
    for (const std::string& n : names) list->push_back(dyn::Value(n));
    return dyn::Value::array(list);
}

std::shared_ptr<dyn::Dict> record(const std::string& type, const std::string& name) {
    auto r = std::make_shared<dyn::Dict>();
    r->set("type", dyn::Value(type));
    r->set("name", dyn::Value(name));
    return r;
}

} // namespace

DungeonStandin::State& DungeonStandin::state() {
    static State s;
    return s;
}

dyn::ArrayPtr DungeonStandin::levelenemies(std::int32_t level) {
    // Levels 1 to 6 map to slots 0 to 5; any other level gets a new empty list that is not kept.
    if (level < 1 || level > 6) return std::make_shared<dyn::Array>();
    dyn::ArrayPtr& list = state().levelenemies[static_cast<std::size_t>(level - 1)];
    // A list with no names is not null, so it also counts as built. Callers share this one array,
    // and what they change in it lasts until the state is reset.
    if (list) return list;
    list = std::make_shared<dyn::Array>();
    for (const auto& t : Gamedata::state().fightertemplates)
        if (t->level == level && !t->boss && !t->rare) list->push_back(dyn::Value(t->name));
    return list;
}

dyn::Value DungeonStandin::node(const std::string& type) {
    return dyn::Value::object(record(type, type));
}

dyn::Value DungeonStandin::teammatenode(const std::string& name) {
    return dyn::Value::object(record("teammate", name));
}

dyn::Value DungeonStandin::createenemy(const std::string& name) {
    const std::string& everyone = BuildConfig::state().debug_setallenemiesto;
    return dyn::Value::object(record("enemy", everyone.empty() ? name : everyone));
}

dyn::Value DungeonStandin::createitem(const std::string& name) {
    return dyn::Value::object(record("item", name));
}

dyn::Value DungeonStandin::shopnode(const std::vector<std::string>& items,
                                    const std::optional<std::vector<std::int32_t>>& prices) {
    auto r = record("shop", "shop");
    r->set("items", texts(items));
    // Without prices the key is left out, which differs from an empty list.
    if (prices) {
        auto list = std::make_shared<dyn::Array>();
        for (std::int32_t p : *prices) list->push_back(dyn::Value(p));
        r->set("prices", dyn::Value::array(list));
    }
    return dyn::Value::object(r);
}

dyn::Value DungeonStandin::tradenode(const std::vector<std::string>& wanted,
                                     const std::vector<std::string>& offered, std::int32_t price) {
    auto r = record("trade", "trade");
    r->set("wanted", texts(wanted));
    r->set("offered", texts(offered));
    r->set("price", dyn::Value(price));
    return dyn::Value::object(r);
}

dyn::Value DungeonStandin::finalboss() {
    const auto& floors = state().floor;
    // The floor check must come first, since back() on an empty vector is undefined.
    if (floors.empty() || floors.back()->requiredenemylist->empty()) return {};
    return floors.back()->requiredenemylist->front();
}
