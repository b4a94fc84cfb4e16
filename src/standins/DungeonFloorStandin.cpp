/*
 * Builds the floor object that generator scripts fill and turns content records into map nodes.
 * Scripts reach its fields and two of its methods through the class description in reflection().
 * Nodes are made by addnode() and filled by updatenodedata(), which maps the record's type word to
 * a node kind and reads the name for enemies and items only.
 */
#include "standins/DungeonFloorStandin.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/script/GeneratorFunctions.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"

namespace {

using Kind = elements::DungeonBlockType;

// The kind a content record's type word makes; false for a word no record has.
bool kindof(const std::string& word, Kind& kind) {
    static const std::pair<const char*, Kind> words[] = {
        {"enemy", Kind::ENEMY},     {"item", Kind::ITEM},         {"health", Kind::HEALTH},
        {"upgrade", Kind::UPGRADE}, {"copyshop", Kind::COPYSHOP}, {"shop", Kind::SHOP},
        {"trade", Kind::TRADE},     {"teammate", Kind::TEAMMATE}};
    // Without a match kind is left as it was, so callers must check the result.
    for (const auto& [w, k] : words)
        if (word == w) {
            kind = k;
            return true;
        }
    return false;
}

// "Super <name>" is the named fighter's super variant; the record keeps the plain name.
void fillenemy(GraphNodeStandin& node, dyn::Dict& record) {
    std::string name = record.get("name").toString();
    node.enemyissuper = lumenkit::S::isinstring(name, "Super");
    if (node.enemyissuper) {
        // The first five characters go, then the spaces: "Super Frog" gives "Frog", and a bare
        // "Super" gives an empty name.
        name = lumenkit::S::trimspaces(name.size() > 5 ? name.substr(5) : "");
        // This changes the caller's record itself, so later readers of it see the plain name.
        record.set("name", dyn::Value(name));
    }
    node.enemytemplate = Gamedata::getfightertemplate(name);
    // The node stays an enemy with a null template, so code using the template must check it.
    if (!node.enemytemplate)
        lumenkit::Debug::log("Error: no fighter \"" + name + "\" for an enemy node");
}

} // namespace

DungeonFloorStandin::Ptr DungeonFloorStandin::make() {
    // Builds the class description before the first floor exists; later calls reuse the static.
    reflection();
    return std::make_shared<DungeonFloorStandin>();
}

void DungeonFloorStandin::loadtemplate(const std::string& name) {
    templatename = name;
    // Copies the switch as it stands now; changing it later does not alter this floor.
    standardenemies = GeneratorFunctions::state()._usestandardenemies;
}

GraphNodeStandin& DungeonFloorStandin::addnode(double x, double y,
                                               elements::DungeonBlockType type) {
    // Each node has its own allocation, so the reference returned stays valid when the vector
    // grows.
    nodes.push_back(std::make_unique<GraphNodeStandin>());
    GraphNodeStandin& node = *nodes.back();
    node.x = x;
    node.y = y;
    node.type = type;
    return node;
}

void DungeonFloorStandin::updatenodedata(GraphNodeStandin& node, const dyn::Value& data) {
    Kind kind{};
    // The record is read only once isDict() has confirmed it; a rejected record leaves the node
    // untouched.
    if (!data.isDict() || !kindof(data.asDict().get("type").toString(), kind)) {
        lumenkit::Debug::log("Error: not a node content record: " + data.toString());
        return;
    }
    dyn::Dict& record = data.asDict();
    node.type = kind;
    if (kind == Kind::ENEMY) fillenemy(node, record);
    if (kind != Kind::ITEM) return;
    node.item = record.get("name").toString();
    // A comma marks several items: "A,B" makes a booster pack, and item keeps the whole text.
    if (lumenkit::S::isinstring(node.item, ",")) node.type = Kind::BOOSTERPACK;
}

const dyn::Class& DungeonFloorStandin::reflection() {
    using F = DungeonFloorStandin;
    static const dyn::Class& cls = dyn::ClassBuilder<F>("elements.Floor")
                                       .field("depth", &F::depth)
                                       .field("theme", &F::theme)
                                       .field("style", &F::style)
                                       .field("templatename", &F::templatename)
                                       .field("standardenemies", &F::standardenemies)
                                       .field("requiredenemylist", &F::requiredenemylist)
                                       .field("easyenemylist", &F::easyenemylist)
                                       .field("hardenemylist", &F::hardenemylist)
                                       .field("requireditemlist", &F::requireditemlist)
                                       .field("gooditemlist", &F::gooditemlist)
                                       .field("basicitemlist", &F::basicitemlist)
                                       .field("otherstufflist", &F::otherstufflist)
                                       .field("goodotherstufflist", &F::goodotherstufflist)
                                       .method("changestyle", &F::changestyle)
                                       .method("loadtemplate", &F::loadtemplate)
                                       .build();
    return cls;
}
