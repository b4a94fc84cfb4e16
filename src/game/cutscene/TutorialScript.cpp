// The warrior tutorial's scripted steps, run once a frame by name.
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/dungeon/GraphNodeData.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/Game.h"
#include "lumenkit/AlignMarker.h"

namespace {

using elements::DungeonBlockType;
using elements::GraphNode;
using A = lumenkit::AlignNames;

struct Place {
    double x, y;
};

// Turns a node's map position into a screen position by adding the camera offset: a node at x 300
// with camerax at -100 lands at 200.
Place onscreen(const elements::Floor& floor, const GraphNode& node) {
    return {node.x + floor.camerax, node.y + floor.cameray};
}

void next(const char* state) { Tutorial::state().state = state; }

// An arrow down at a place with a box that stays above it.
void pointat(Place at, double arrowrise, double boxrise, const char* text) {
    // Screen y grows downwards, so both rises are subtracted: for a chest at y 400, rises of 150
    // and 275 put the arrow at 250 and the box at 125.
    Tutorial::showarrow(at.x, at.y - arrowrise, "down");
    Tutorial::textbox(at.x, at.y - boxrise, dyn::Value(text), A::CENTER, A::BOTTOM, false);
}

void warrioropening() {
    elements::Floor* floor = Tutorial::currentmap();
    // With no map the state becomes empty, which matches no step, so the script stops here.
    if (!floor) return next("");
    if (GraphNode* start = Tutorial::leftmoststart(*floor)) Tutorial::showsmokeonnode(*start);
    const auto chest = floor->findnode(DungeonBlockType::ITEM);
    if (chest)
        pointat(onscreen(*floor, *chest), 150, 275, "Click on the chest to|walk over to it!");
    else
        Tutorial::missed("chest");
    // Set even when the chest is missing, so the script still moves on.
    next("waitforequipment");
}

void waitforequipment() {
    if (!Tutorial::listenforevent("faded")) return;
    Tutorial::clearalltextboxes();
    next("collectsword");
}

void collectsword() {
    if (Tutorial::listenforevent("fadecomplete")) next("preparefirstfight");
}

void enemyon(const elements::Floor::NodePtr& node, const char* fighter, const char* text) {
    elements::Floor* floor = Tutorial::currentmap();
    // The call arrives after a delay, so the map is looked up afresh and may be gone by then.
    if (!floor || !node) return;
    auto data = elements::GraphNodeData::createenemy(fighter);
    floor->updatenodedata(*node, *data);
    pointat(onscreen(*floor, *node), 200, 325, text);
}

void preparefirstfight() {
    if (!Tutorial::listenforevent("fadecomplete")) return;
    elements::Floor* floor = Tutorial::currentmap();
    GraphNode* start = floor ? Tutorial::leftmoststart(*floor) : nullptr;
    if (start) {
        Tutorial::showsmokeonnode(*start);
        Tutorial::smokesound();
        Game::delaycall([node = floor->nodeptr(
                             start)] { enemyon(node, "Space Marine", "It's an enemy! Charge!"); },
                        0.1);
    } else {
        Tutorial::missed("start node");
    }
    next("preparefirstfightanimation");
}

struct Step {
    const char* name;
    void (*run)();
};

// runstep() compares these names with the state that next() sets, so a renamed step must change in
// both places.
constexpr Step kSteps[] = {
    {"warrioropening", &warrioropening},
    {"waitforequipment", &waitforequipment},
    {"collectsword", &collectsword},
    {"preparefirstfight", &preparefirstfight},
};

} // namespace

// Runs at most one step per call. The return keeps a step that calls next() from running on into
// the following step in the same frame. A state that is not in the table does nothing.
void Tutorial::runstep() {
    for (const Step& step : kSteps)
        if (state().state == step.name) return step.run();
}
