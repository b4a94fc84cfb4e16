
/*
 * Rewrites the contents of floors that already have their nodes: one pass swaps or drops chest
 * items, one turns at most one level 2 and one level 3 enemy into super fighters, and one empties
 * item chests. Changes that need a fighter or an anvil record go through Floor::updatenodedata,
 * while item changes are written to the node directly.
 */
#include <algorithm>

#include "elements/dungeon/DungeonRun.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

void substitutenode(Floor& floor, GraphNode& node, const std::string& from, const std::string& to) {
    const bool chest = node.type == Kind::ITEM || node.type == Kind::BOOSTERPACK;
    // A visited chest keeps its item. An empty replacement also turns the node EMPTY, since
    // clearnode changes the type alone.
    if (chest && !node.visited && node.item == from) {
        node.item = to;
        if (to.empty()) floor.clearnode(node);
        return;
    }
    // The replacement name plays no part here: an anvil becomes a copy shop whatever it says.
    if (from == "upgrade" && node.type == Kind::UPGRADE)
        floor.updatenodedata(node, *GraphNodeData::createcopyshop());
}

// Fighters of the level with a super form that the dungeon holds none of, in table order.
std::vector<std::string> supercandidates(std::int32_t level, const std::vector<std::string>& held) {
    std::vector<std::string> out;
    for (const auto& t : Gamedata::state().fightertemplates)
        if (t->level == level && t->hassuper &&
            std::find(held.begin(), held.end(), t->name) == held.end())
            out.push_back(t->name);
    return out;
}

} // namespace

void DungeonRun::substitute(const std::string& from, const std::string& to) {
    for (const auto& floor : state().floor)
        for (const auto& node : floor->nodes) substitutenode(*floor, *node, from, to);
}

void DungeonRun::addsuperenemies() {
    const auto held = Game::getenemylistindungeon();
    // Each pool sits one level below the enemy it replaces: a level 2 enemy gives way to a level 1
    // super, a level 3 enemy to a level 2 one.
    const auto fromlevel1 = supercandidates(1, held), fromlevel2 = supercandidates(2, held);
    bool changed2 = false, changed3 = false;
    auto change = [](Floor& f, GraphNode& n, const std::vector<std::string>& candidates) {
        auto name = lumenkit::Random::pick(candidates);
        f.updatenodedata(n, *GraphNodeData::createenemy("Super " + name.value_or("")));
    };
    for (const auto& floor : state().floor)
        for (const auto& node : floor->nodes) {
            if (node->type != Kind::ENEMY || !node->enemytemplate) continue;
            if (node->enemytemplate->level == 2 && !changed2) {
                change(*floor, *node, fromlevel1);
                changed2 = true;
            }
            // Tested again because the change above can leave the node without a fighter.
            if (node->enemytemplate && node->enemytemplate->level == 3 && !changed3) {
                change(*floor, *node, fromlevel2);
                changed3 = true;
            }
        }
}

void DungeonRun::clearitemnodes() {
    for (const auto& floor : state().floor)
        for (const auto& node : floor->nodes) {
            // The stake is what beats the vampire: it stays on the map.
            if (node->type != Kind::ITEM || lumenkit::S::lowercase(node->item) == "wooden stake")
                continue;
            node->item.clear();
            floor->clearnode(*node);
        }
}

} // namespace elements
