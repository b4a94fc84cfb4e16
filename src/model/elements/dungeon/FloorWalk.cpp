// The walk over a floor: hover and click, the queued steps and the sideways separation of
// the player's figure and a node's content.
#include "audio/AudioControl.h"
#include "dyn/Dict.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/FloorViewHooks.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkitaddons/Easing.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;
using Easing = lumenkitaddons::Easing;

elements::DungeonRun::State& dungeon() { return elements::DungeonRun::state(); }

// Null comes back both for an empty pointer and for an instance of another class, so one null test
// covers the two cases.
GraphNode* nodeof(const dyn::InstancePtr& v) { return dynamic_cast<GraphNode*>(v.get()); }
GraphNode* nodeof(const dyn::Value& v) {
    return v.isInstance() ? dynamic_cast<GraphNode*>(v.instancePtr().get()) : nullptr;
}

const FloorViewHooks& view() { return FloorViewHooks::current(); }

void posefigure(int pose) {
    if (view().posefigure) view().posefigure(pose);
}

std::pair<double, double> pointer() {
    return view().pointer ? view().pointer() : std::pair<double, double>{0, 0};
}

bool fading() { return view().fading && view().fading(); }

// The walking pose of a step by its direction; screen y grows downwards.
int walkingpose(double dx, double dy) {
    // Sideways movement decides first: dx 480 with dy -240 gives 5, and dy alone counts only when
    // dx is 0. A step that goes nowhere gives 1.
    if (dx < 0) return dy > 0 ? 4 : 6;
    if (dx > 0) return dy > 0 ? 3 : 5;
    return dy > 0 ? 2 : 1;
}

// 4 and 6 are the poses walkingpose() gives for dx below 0, and 10 is the one separateanimation()
// sets for a figure facing left.
bool facingleft(int state) { return state == 4 || state == 6 || state == 10 || state == 12; }

// The player figure's drawing offset, a record with x and y.
dyn::DictPtr& offset() {
    // The record is made on first use and then kept, because its address also identifies the
    // figure's tweens when they are stopped.
    dyn::DictPtr& o = Game::ui().playeroffset;
    if (!o) {
        o = std::make_shared<dyn::Dict>();
        o->set("x", dyn::Value(0.0));
        o->set("y", dyn::Value(0.0));
    }
    return o;
}

// Getter and setter share ownership of the record, so a running tween keeps writing to the record
// it started on. The axis is kept as a bare pointer and must outlive the tween, as a string
// literal does.
kit::tween::Tweens::Property offsetto(const char* axis, double to) {
    const dyn::DictPtr o = offset();
    return {axis, [o, axis] { return o->get(axis).toFloat(); },
            [o, axis](double v) { o->set(axis, dyn::Value(v)); }, to};
}

void setoffset(double x, double y) {
    offset()->set("x", dyn::Value(x));
    offset()->set("y", dyn::Value(y));
}

// The tween's target shares ownership of the node but carries its GraphNode address, the same
// pointer separateanimation() passes to stop().
void tweenxoff(GraphNode& node, double to, double seconds, Easing::Curve ease,
               std::function<void()> complete) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = seconds;
    spec.curve = ease;
    spec.complete = std::move(complete);
    GraphNode* p = &node;
    kit::tween::Tweens::shared().to(
        std::shared_ptr<const void>(node.shared_from_this(), p),
        {{"xoff", [p] { return p->xoff; }, [p](double v) { p->xoff = v; }, to}}, std::move(spec));
}

} // namespace

// The fighter of the node becomes Game.monster unless it holds that fighter already.
void Floor::preloadfighter(const GraphNode& node) {
    // Only the names are compared, so a monster of the same name stays in place even if
    // enemyissuper differs.
    if (!node.enemytemplate) return;
    auto current = Game::monster();
    if (current && current->name == node.enemytemplate->name) return;
    Game::set_monster(
        Fighter::make(node.enemytemplate->name, node.enemyissuper, node.enemytemplate));
}

std::weak_ptr<Floor> Floor::weakself() {
    return std::static_pointer_cast<Floor>(shared_from_this());
}

void Floor::update() {
    Game::UiState& g = Game::ui();
    g.hovernode = nullptr;
    const auto [mousex, mousey] = pointer();
    for (const NodePtr& node : nodes) {
        node->update();
        // The first node in list order that holds the pointer wins; the loop still goes on, since
        // each node needs its update.
        if (!g.hovernode && node->overlap(mousex, mousey, camerax, cameray)) g.hovernode = node;
    }
    // Clicks are handled before the queue below, so a new walk can take its first step in the same
    // frame.
    if (g.hovernode && lumenkit::Mouse::leftclick() && !g.playermoving && !dungeon().disableinput &&
        !fading())
        click(std::static_pointer_cast<GraphNode>(g.hovernode));
    g.playermovespeed = 0.25;
    // playerstep() sets playermoving, which ends the loop until that step is over.
    while (g.playerstepqueue && !g.playerstepqueue->empty() && !g.playermoving) {
        GraphNode* next = nodeof(g.playerstepqueue->front());
        if (!next) {
            // An entry that is no node has to be removed here, or it would stay in front and the
            // loop would never end.
            g.playerstepqueue->erase(g.playerstepqueue->begin());
            continue;
        }
        playerstep(*next);
    }
}

void Floor::click(const NodePtr& clicked) {
    // Set before walkto(), which compares activenode with the player's node and clears it when
    // there is no way to go.
    Game::ui().clickednode = Game::state().activenode = clicked;
    if (BuildConfig::state().cheat_teleportindungeon && lumenkit::Input::pressed(lumenkit::Key::Z))
        teleport(clicked);
    else
        walkto(*clicked);
    if (clicked->type == Kind::ENEMY || clicked->type == Kind::TEAMMATE) preloadfighter(*clicked);
}

void Floor::teleport(const NodePtr& to) {
    auto& d = dungeon();
    const NodePtr from = d.playerposition;
    d.playerposition_beforecombat = from;
    d.playerposition = to;
    // The floor is held weakly, so a pending arrival does not keep it alive and does nothing once
    // it is gone.
    auto arrive = [floor = weakself(), to] {
        if (auto f = floor.lock()) f->activatenode(to, nullptr);
    };
    if (from && from->separated) {
        separateanimation(*from, -180, 0.25, &Easing::backOut, arrive);
        // Cleared after the call, because separateanimation() sets the flag even when it brings
        // the two back together.
        from->separated = false;
    } else {
        arrive();
    }
}

void Floor::walkto(GraphNode& clicked) {
    Game::RunState& g = Game::state();
    Game::UiState& u = Game::ui();
    auto& d = dungeon();
    GraphNode* at = d.playerposition.get();
    if (!at) return;
    // Cleared first, so that the test after pathfind() tells of this search alone. When it is set,
    // the clicked node is added as the last step.
    reducedpath = false;
    auto path = pathfind(*at, clicked);
    if (reducedpath) path.push_back(&clicked);
    if (path.empty()) {
        // With no path, a click on the player's own node activates it again, unless it is
        // INVISIBLE; any other click just clears activenode.
        if (at == nodeof(g.activenode) && at->type != Kind::INVISIBLE)
            activatenode(d.playerposition, nullptr);
        g.activenode = nullptr;
        return;
    }
    d.disableinput = true;
    if (at->separated) separateanimation(*at, -180, 0.45, &Easing::backOut, nullptr);
    audio::AudioControl::play(path.size() == 1 ? "footsteps_short" : "footsteps_long");
    // This is the node before the last: for a path B, C, D it is C, and for a single step it is
    // where the player stands now.
    d.playerposition_beforecombat =
        path.size() == 1 ? d.playerposition : nodeptr(path[path.size() - 2]);
    auto queue = std::make_shared<dyn::Array>();
    for (GraphNode* n : path) queue->push_back(n->self());
    u.playerstepqueue = queue;
    u.playermoving = false;
    at->separated = false;
}

void Floor::playerstep(GraphNode& node) {
    Game::UiState& g = Game::ui();
    if (g.playermoving) return;
    g.playermoving = true;
    setoffset(0, 0);
    const GraphNode* at = dungeon().playerposition.get();
    // The figure's offset runs from 0 to this distance while playerposition stays on the old node.
    // From x 240 to x 720 it reaches 480; stepend() then changes the node and zeroes the offset
    // together, so the figure does not jump.
    const double dx = at ? node.x - at->x : 0, dy = at ? node.y - at->y : 0;
    posefigure(walkingpose(dx, dy));
    // The step leaves the queue as it starts, so an empty queue inside move means that this step
    // is the last.
    if (g.playerstepqueue && !g.playerstepqueue->empty())
        g.playerstepqueue->erase(g.playerstepqueue->begin());
    const NodePtr target = nodeptr(&node);
    auto move = [floor = weakself(), target, dx, dy] {
        Game::UiState& gs = Game::ui();
        const bool last = !gs.playerstepqueue || gs.playerstepqueue->empty();
        target->separated = false;
        kit::tween::Tweens::Spec spec;
        // At the usual 0.25, a speed of 2 gives a step of 0.125 seconds.
        spec.seconds = gs.playermovespeed / BuildConfig::state().speed;
        spec.complete = [floor, target, last] {
            if (auto f = floor.lock()) f->stepend(target, last);
        };
        kit::tween::Tweens::shared().to(offset(), {offsetto("x", dx), offsetto("y", dy)},
                                        std::move(spec));
    };
    // Separated content first slides back, and the figure sets off only when that is complete.
    if (node.separated)
        separateanimation(node, -180, 0.45, &Easing::backIn, move);
    else
        move();
}

void Floor::stepend(const NodePtr& node, bool last) {
    dungeon().playerposition = node;
    setoffset(0, 0);
    if (view().idlefigure) view().idlefigure();
    // After the last step playermoving stays set until activatenode() calls back; after any other
    // it is cleared at once, so update() can start the next step.
    if (last)
        activatenode(node, [] { Game::ui().playermoving = false; });
    else
        Game::ui().playermoving = false;
}

void Floor::separateanimation(GraphNode& node, double distance, double time, Easing::Curve ease,
                              std::function<void()> oncomplete) {
    const GraphNode* at = dungeon().playerposition.get();
    // If the player's node is already separated, a further positive distance moves nothing, but
    // oncomplete still runs so that the caller's sequence goes on. Negative distances, which undo
    // a separation, pass.
    if (at && at->separated && distance > 0) {
        if (oncomplete) oncomplete();
        return;
    }
    const auto pose = view().figurepose ? view().figurepose() : std::nullopt;
    const bool left = pose && facingleft(*pose);
    const int state = left ? 10 : 9;
    posefigure(state);
    Game::ui().playeranimationstate = state;
    node.separated = true;
    auto& tweens = kit::tween::Tweens::shared();
    // Earlier tweens of both targets end before the new ones begin, or two would write the same
    // value.
    tweens.stop(offset().get(), true);
    tweens.stop(&node, true);
    // Facing right with distance 180, the offset goes from 0 to -180 and xoff from 120 to -60, so
    // figure and content part by 360. Distance -180 in the same pose brings both back; facing left
    // mirrors the signs.
    const double shift = (left ? -1 : 1) * distance;
    kit::tween::Tweens::Spec spec;
    spec.seconds = time;
    spec.curve = ease;
    tweens.to(offset(), {offsetto("x", offset()->get("x").toFloat() - shift)}, std::move(spec));
    // Only this second tween carries oncomplete, so it is not called once for each.
    tweenxoff(node, node.xoff - shift, time, ease, std::move(oncomplete));
}

} // namespace elements
