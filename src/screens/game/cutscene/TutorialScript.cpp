// The warrior tutorial's first map, the moves its steps share and the dispatch by name.
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/dungeon/GraphNodeData.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/cutscene/TutorialSteps.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/AlignMarker.h"
#include "utils/Point.h"

namespace {

using elements::DungeonBlockType;
using elements::GraphNode;
using A = lumenkit::AlignNames;
using S = TutorialSteps;

// Starts the tutorial on its first map and holds the tools that the steps of all areas share. The
// dispatch compares the current state name with the step tables and runs the step that matches. A
// step that is not ready returns without changing the name and is tried again; one that is done
// stores another name through next. The shared helpers show text and arrows, hand out and remove
// cards, and delay work, reporting missing things instead of stopping the script.
void warrioropening() {
    elements::Floor* floor = Tutorial::currentmap();
    if (!floor) return S::next("");
    if (GraphNode* start = Tutorial::leftmoststart(*floor)) Tutorial::showsmokeonnode(*start);
    // A map without a chest is reported, but the script still moves on to waitforequipment.
    const auto chest = floor->findnode(DungeonBlockType::ITEM);
    if (chest)
        S::pointat(S::onscreen(*floor, *chest), 150, 275, "Click on the chest to|walk over to it!");
    else
        Tutorial::missed("chest");
    S::next("waitforequipment");
}

void waitforequipment() {
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::clearalltextboxes();
    S::next("collectsword");
}

void collectsword() {
    if (TutorialSwitches::listenforevent("fadecomplete")) S::next("preparefirstfight");
}

// Called after a delay, so the current map and the node are checked again here, not trusted from
// the time of scheduling.
void enemyon(const elements::Floor::NodePtr& node, const char* fighter, const char* text) {
    elements::Floor* floor = Tutorial::currentmap();
    if (!floor || !node) return;
    auto data = elements::GraphNodeData::createenemy(fighter);
    floor->updatenodedata(*node, *data);
    S::pointat(S::onscreen(*floor, *node), 200, 325, text);
}

void preparefirstfight() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    elements::Floor* floor = Tutorial::currentmap();
    GraphNode* start = floor ? Tutorial::leftmoststart(*floor) : nullptr;
    if (start) {
        Tutorial::showsmokeonnode(*start);
        Tutorial::smokesound();
        // The call holds the floor's own pointer to the node instead of the raw one, because it
        // runs after this step has returned.
        S::later(0.1, [node = floor->nodeptr(start)] {
            enemyon(node, "Space Marine", "It's an enemy! Charge!");
        });
    } else {
        Tutorial::missed("start node");
    }
    S::next("preparefirstfightanimation");
}

// The last step hands on to a name outside this table. That works because the dispatch searches
// the tables of all areas.
constexpr S::Step kFirstMap[] = {
    {"warrioropening", &warrioropening},
    {"waitforequipment", &waitforequipment},
    {"collectsword", &collectsword},
    {"preparefirstfight", &preparefirstfight},
};

} // namespace

std::span<const TutorialSteps::Step> TutorialSteps::firstmap() { return kFirstMap; }

// Stores the name and runs nothing. The rest of the calling step still executes, and the named
// step gets its turn on a later run.
void TutorialSteps::next(const char* state) { Tutorial::state().state = state; }

// The text is translated whole and split into lines afterwards, so a translation can break its
// lines in other places. PLAIN and JESTER share one voice, and JESTER alone turns on the final
// flag, the one for symbols.
void TutorialSteps::say(double x, double y, const char* text, int halign, int valign, bool click,
                        Voice voice) {
    auto lines = std::make_shared<dyn::Array>();
    // The tables hold a box's comma as "[;]".
    for (const std::string& line : Game::splitandtrim(MyLocale::translatetabled(text)))
        lines->push_back(dyn::Value(line));
    Tutorial::textbox(x, y, dyn::Value::array(lines), halign, valign, click,
                      voice == Voice::SILENT ? "" : "chat_jester", voice == Voice::JESTER);
}

// The rises are subtracted, so a larger one sits higher. For a node at y 600, rises of 150 and 275
// put the arrow at 450 and the box at 325.
void TutorialSteps::pointat(Place at, double arrowrise, double boxrise, const char* text) {
    Tutorial::showarrow(at.x, at.y - arrowrise, "down");
    say(at.x, at.y - boxrise, text, A::CENTER, A::BOTTOM, false);
}

// The result holds for the camera position at the moment of the call; it does not follow later
// scrolling.
TutorialSteps::Place TutorialSteps::onscreen(const elements::Floor& floor, const GraphNode& node) {
    return {node.x + floor.camerax, node.y + floor.cameray};
}

TutorialSteps::FighterPtr TutorialSteps::player() { return Game::player(); }

TutorialSteps::FighterPtr TutorialSteps::monster() { return Game::monster(); }

// Returns null for a missing fighter, an index past the end or an empty slot, so callers must
// check. A missing fighter is reported as the enemy's: index 0 gives "enemy card 0".
TutorialSteps::CardPtr TutorialSteps::card(const FighterPtr& fighter, std::size_t i) {
    if (fighter && i < fighter->equipment.size() && fighter->equipment[i])
        return fighter->equipment[i];
    Tutorial::missed(std::string(fighter && fighter->isplayer ? "player" : "enemy") + " card " +
                     std::to_string(i));
    return nullptr;
}

// Gives nothing and returns null when the name makes no card or there is no player.
TutorialSteps::CardPtr TutorialSteps::give(const std::string& name, bool skill) {
    const CardPtr c = elements::Equipment::makeorreport(name);
    if (!c || !player()) {
        Tutorial::missed("\"" + name + "\" to give");
        return nullptr;
    }
    if (skill) {
        // A skill is no item of the grids: re-equipping from them would make a plain card in
        // its place and rebuild every card on the board, unplaced. It goes onto the board.
        c->makeskillcard();
        Game::smartgiveequipmenttoplayer(c, true);
        return c;
    }
    Game::smartgiveequipmenttoplayer(c);
    // Re-equipping made the cards afresh: they need their places before they can slide.
    player()->getequipmentposition(true);
    return c;
}

void TutorialSteps::slidein(const CardPtr& card, double offset) {
    // The card needs its final place first, which give works out for plain cards. With a final x
    // of 300 and an offset of 800 it starts at 1100 and slides from there.
    if (!card || !card->finalpos) return;
    card->x = card->finalpos->x + offset;
    Game::animateequipmentintoplace(player());
}

// The switch is passed as a pointer to member, so one helper serves them all. Both callbacks fetch
// the state again when they run, and the flicker decides which value is left at the end.
void TutorialSteps::flick(bool TutorialSwitches::State::*flag) {
    Game::flicker([flag] { TutorialSwitches::state().*flag = true; },
                  [flag] { TutorialSwitches::state().*flag = false; });
}

void TutorialSteps::stackoff() {
    Rules::stackplayerdice({});
    Rules::stackenemydice({});
    // Cleared after the empty lists are handed in, so both flags end false whatever those calls do
    // to them.
    Game::state().rules_stackplayerdice = false;
    Game::state().rules_stackenemydice = false;
}

void TutorialSteps::takeallcards() {
    const FighterPtr p = player();
    if (!p) return;
    // The names are gathered before the cards are disposed of and the list is cleared, because the
    // removal from the grids at the end still needs them.
    std::vector<std::string> names;
    for (const auto& c : p->equipment) {
        if (!c) continue;
        names.push_back(c->name);
        c->dispose();
    }
    p->equipment.clear();
    // The grids keep them too: a card given next re-equips from there and would bring them back.
    Game::smartremoveequipment(p, names);
}

// With byspeed the wait shrinks as the game speed grows: 1 second at speed 2 becomes 0.5.
void TutorialSteps::later(double seconds, std::function<void()> f, bool byspeed) {
    Game::delaycall(std::move(f), byspeed ? seconds / BuildConfig::state().speed : seconds);
}

// Runs at most one step per call, the first whose name matches. A name used twice would hide the
// later entry, so names must be unique across all tables. A name found in none of them does
// nothing.
void Tutorial::runstep() {
    for (const auto table : {TutorialSteps::firstmap(), TutorialSteps::firstfight(),
                             TutorialSteps::secondfight(), TutorialSteps::lastmap()})
        for (const TutorialSteps::Step& step : table)
            if (state().state == step.name) return step.run();
}
