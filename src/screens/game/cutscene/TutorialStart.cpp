// The start of the warrior tutorial and the changes to its floors on the way.
#include <algorithm>

#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/dungeon/GraphNodeData.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/cutscene/Tutorial.h"
#include "game/script/GeneratorFunctions.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Random.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/viewers/ViewCutscene.h"
#include "game/state/StageSize.h"

namespace {

using elements::DungeonBlockType;
using elements::Floor;
using elements::GraphNode;
using elements::GraphNodeData;
using View = states::ViewCutscene;

void putitem(const std::vector<GraphNode*>& nodes, std::size_t entry, const std::string& item) {
    Floor* floor = Tutorial::currentmap();
    if (!floor || entry >= nodes.size()) return Tutorial::missed("node " + std::to_string(entry));
    auto data = GraphNodeData::createitem(item);
    floor->updatenodedata(*nodes[entry], *data);
}

void opentheexit(Floor& floor) {
    GraphNode* start = Tutorial::leftmoststart(floor);
    if (floor.nodes.size() < 2 || !floor.nodes[1]) return Tutorial::missed("second node");
    floor.nodes[1]->type = DungeonBlockType::STAIRS;
    if (!start) return Tutorial::missed("connected node");
    Floor::connect(*start, *floor.nodes[1]);
    floor.regenerategrid();
}

void rebuild(Floor& floor, int map) {
    floor.decompose();
    floor.templategenerate("graph_tutorial" + std::to_string(map), {}, {}, {}, {}, {}, {});
    floor.theme = lumenkit::Random::pick(Game::getsonglist(-1)).value_or("");
    floor.style = elements::FloorStyle::GAMESHOW;
    Game::state().currentfloor = 0;
    states::Dungeon::state().playerposition = floor.playerstartposition;
    Game::changecolours(floor.bgcolor, floor.uicolor);
    floor.regenerategrid();
    if (map != 2) return;
    const auto nodes = Tutorial::sortednodes(floor);
    Game::delaycall(
        [nodes] {
            putitem(nodes, 2, "Matchstick");
            putitem(nodes, 4, "Bump");
        },
        0.1);
}

// The tutorial hands out every card it explains: the Warrior's own hand goes (the skill card
// stays until the first fight), and his limit break is the one it teaches.
void tutorialhero() {
    const auto player = Game::player();
    if (!player) return Tutorial::missed("player");
    std::vector<std::string> hand{"Sword"};
    for (const auto& card : player->equipment)
        if (card && card->skillcard.empty()) hand.push_back(card->name);
    Game::smartremoveequipment(player, hand);
    player->changelimitbreak("Fury");
    if (player->limitbreakname() != "Fury") Tutorial::missed("limit break Fury");
}

// The run is built as a normal Warrior run, then its first floor is swapped for the
// tutorial's own map.
void startrun() {
    const bool built =
        states::Episodestate::startgame(states::Episodestate::getepisode("Warrior", 1));
    auto& floors = states::Dungeon::state().floor;
    if (!built || floors.empty() || !floors.front()) {
        // The error screen is up by now; without the fade in it would stay black.
        FadeControl::fadein();
        return;
    }
    Floor& floor = *floors.front();
    floor.decompose();
    GeneratorFunctions::usestandardenemies(false);
    floor.templategenerate("graph_tutorial1", {}, {}, {"Sword"}, {}, {}, {});
    floor.theme = "music_combat1";
    floor.style = elements::FloorStyle::GAMESHOW;
    Game::state().currentfloor = -1;
    tutorialhero();
    states::Dungeon::descend();
    View::changescene("states.Dungeon");
    auto& s = Tutorial::state();
    s.tutorialactive = true;
    s.state = "warrioropening";
    s.delay = 0.5;
    TutorialSwitches::hideall();
}

} // namespace

void Tutorial::playwarriortutorial() {
    // A second start while the screen fades would build the run twice; a screen held black
    // is still and may start.
    if (FadeControl::isfading()) return;
    FadeControl::fadeout(FadeControl::completion([] {
        auto& view = View::state();
        if (!view.cutscenetestmode) return startrun();
        view.cutscenetestmode = false;
        View::changescene("states.Title");
        FadeControl::fadein();
    }));
}

void Tutorial::changemap(int map) {
    Floor* floor = currentmap();
    if (!floor) return;
    if (map == 3) return opentheexit(*floor);
    rebuild(*floor, map);
}

Floor* Tutorial::currentmap() {
    auto& floors = states::Dungeon::state().floor;
    if (floors.empty() || !floors.front()) {
        missed("floor");
        return nullptr;
    }
    return floors.front().get();
}

GraphNode* Tutorial::leftmoststart(const Floor& floor) {
    GraphNode* found = nullptr;
    int bound = static_cast<int>(StageSize::current().width);
    for (const auto& node : floor.nodes) {
        if (!node || node->connections.empty() || !(node->x < bound)) continue;
        found = node.get();
        bound = static_cast<int>(node->x);
    }
    return found;
}

std::vector<GraphNode*> Tutorial::sortednodes(const Floor& floor) {
    std::vector<GraphNode*> nodes;
    for (const auto& node : floor.nodes)
        if (node && !node->connections.empty()) nodes.push_back(node.get());
    std::stable_sort(nodes.begin(), nodes.end(), [](const GraphNode* a, const GraphNode* b) {
        return a->x != b->x ? a->x < b->x : a->y < b->y;
    });
    return nodes;
}
