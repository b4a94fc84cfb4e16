#include "elements/dungeon/EpisodeDungeon.h"

#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// The nodes a click on the target walks, the target last when the search stopped beside it.
std::vector<GraphNode*> route(Floor& floor, GraphNode& from, GraphNode& to) {
    floor.reducedpath = false;
    auto path = floor.pathfind(from, to);
    if (floor.reducedpath) path.push_back(&to);
    return path;
}

// The stairs' path, else the path to the first enemy in node order that can be reached.
std::vector<GraphNode*> nextwalk(Floor& floor, GraphNode& at, GraphNode& stairs) {
    auto path = route(floor, at, stairs);
    if (!path.empty() && path.back() == &stairs) return path;
    for (const auto& node : floor.nodes)
        if (node->type == Kind::ENEMY)
            if (auto p = route(floor, at, *node); !p.empty() && p.back() == node.get()) return p;
    return {};
}

} // namespace

EpisodeDungeon::EpisodePtr EpisodeDungeon::find(const std::string& name) {
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            const bool generator = e->generator.size() == 1 && e->generator.front() == name;
            if (generator || e->episodename == name) return e;
        }
    return nullptr;
}

bool EpisodeDungeon::build(const templates::EpisodeTemplate& episode, std::int32_t seed) {
    Rules::State& r = Rules::state();
    r.superenemieslevel2 = episode.superlevel2;
    r.superenemieslevel3 = episode.superlevel3;
    r.superenemieslevel4 = episode.superlevel4;
    r.superenemieslevel5 = episode.superlevel5;
    lumenkit::Random::set_seed(seed);
    return Game::createdungeon(episode.generator);
}

EpisodeDungeon::Walk EpisodeDungeon::walk(Floor& floor) {
    Walk w;
    GraphNode* at = floor.playerstartposition.get();
    const auto stairs = floor.findnode(Kind::STAIRS);
    if (!at || !stairs) return w;
    // Each round beats an enemy or arrives: the floor's nodes bound the rounds.
    for (std::size_t round = 0; round <= floor.nodes.size(); ++round) {
        const auto path = nextwalk(floor, *at, *stairs);
        if (path.empty()) return w;
        w.steps += static_cast<std::int32_t>(path.size());
        at = path.back();
        at->visited = true;
        if (at == stairs.get()) {
            w.arrived = true;
            return w;
        }
        floor.clearnode(*at);
        ++w.fights;
    }
    return w;
}

} // namespace elements
