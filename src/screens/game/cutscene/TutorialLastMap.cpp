// The warrior tutorial's third map, with the Jester and the exit, and its hand-over to the
// normal game.
#include "audio/AudioControl.h"
#include "displayobjects/widgets/DrawImage.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/special/JesterEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "game/cutscene/TutorialSteps.h"
#include "game/data/Gamedata.h"
#include "game/saves/Savedata.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/ExtendedGui.h"
#include "lumenkit/AlignMarker.h"
#include "states/dungeon/Dungeon.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace {

using elements::DungeonBlockType;
using elements::Floor;
using elements::GraphNode;
using A = lumenkit::AlignNames;
using S = TutorialSteps;

// Carries the warrior tutorial from the level-up message through the Jester fight and on to the
// second floor, as a chain of small named steps. Most steps return at once until their event has
// been reported, then do their work and name the step that follows. They share the text boxes, the
// current map and the tutorial switches, so a switch raised in one step can stay up until a later
// one lowers it. The closing step shows all switches, descends, records the tutorial as complete
// and saves.
double screenheight() { return StageSize::current().height; }

// Enters this stretch directly, setting by hand the health, map, cards and switches it needs. It
// hands on to preparefightthree and so passes over the message about level-up healing. A hero with
// 36 maximum health starts here at 30.
void warriorthirdfight() {
    auto& s = TutorialSwitches::state();
    if (const auto p = S::player()) p->hp = p->maxhp - 6;
    Tutorial::changemap(2);
    s.show_endturn = s.show_statusbar = s.show_playerstats = s.show_levelupinfo = true;
    // The old cards go first, so that the three given next make up the whole set.
    S::takeallcards();
    S::givewarriorcards();
    S::stackoff();
    S::next("preparefightthree");
}

// Both heights are measured up from the bottom of the stage. On a stage 1080 high the arrow is
// placed at 863 and the box at 738, which is 125 above it.
void pointup(double x, const char* text) {
    Tutorial::showarrow(x, screenheight() - 217, "down");
    S::say(x, screenheight() - 342, text, A::CENTER, A::BOTTOM, false);
}

void prepreparefightthree() {
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::closealltextboxes();
    pointup(1083, "You get all your health back|when you level up!");
    S::next("preparefightthree");
}

void preparefightthree() {
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::closealltextboxes();
    S::next("preparefightthree_2");
}

void preparefightthree2() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    Tutorial::clearalltextboxes();
    S::next("preparefightthree_3");
}

void preparefightthree3() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    // Arrow and box share this x, so the two stay together when the button width changes.
    const double bx = ExtendedGui::state().halfbuttonwidth + 2350;
    Tutorial::showarrow(bx, screenheight() - 217, "down");
    S::flick(&TutorialSwitches::State::show_equipmentbutton);
    S::say(bx, screenheight() - 342, "You can rearrange your|equipment from here.", A::CENTER,
           A::BOTTOM, false);
    S::next("preparefightthree_4");
}

void preparefightthree4() {
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::clearalltextboxes();
    S::next("preparefightthree_5");
}

// Holds back two steps: the map is not changed and the exit is not pointed out until both cards
// are with the player. Without a player the answer is false and the waiting step is tried again on
// a later run.
bool hasbothitems() {
    const auto p = S::player();
    return p && p->hasequipment("Bump") && p->hasequipment("Matchstick");
}

// The tutorial's hero has 36 health and two dice; the first Jester's 50 took five
// or six turns of best rolls while his first three turns dealt 29.
constexpr std::int32_t JESTERHEALTH = 30;

// Turns an existing node into the Jester by writing its fields directly, where the other tutorial
// enemies go through updatenodedata. That leaves room to change the template's health before the
// node is used.
void jesteron(GraphNode& j) {
    if (!j.parts) j.parts = std::make_shared<GraphNode::Parts>();
    // The old picture is disposed of before its pointer is overwritten; the empty image then takes
    // its place.
    if (j.parts->featuregraphic) j.parts->featuregraphic->dispose();
    j.parts->featuregraphic = std::make_shared<displayobjects::DrawImage>();
    j.type = DungeonBlockType::ENEMY;
    j.enemytemplate = elements::JesterEnemy::gettemplate(1);
    j.enemyissuper = false;
    // The template is dereferenced from here on, so a missing one is reported and the animation
    // fields keep their old values.
    if (!j.enemytemplate) return Tutorial::missed("Jester template");
    // A copy of the template: the dungeon's and the finale's Jesters keep theirs.
    j.enemytemplate->health = JESTERHEALTH;
    j.enemyanimation = j.enemytemplate->overworldAnimation;
    const auto& offset = j.enemytemplate->overworldanimationoffset;
    j.animationoffsetx = offset ? offset->x : 0;
    j.animationoffsety = offset ? offset->y : 0;
}

void preparefightthree5() {
    if (!TutorialSwitches::listenforevent("faded") || !hasbothitems()) return;
    Tutorial::clearalltextboxes();
    Tutorial::changemap(3);
    // The next step is named before the nodes are checked, so a map with fewer than two nodes is
    // reported once and does not hold the script here.
    S::next("preparefightthree_6");
    Floor* floor = Tutorial::currentmap();
    const auto nodes = floor ? Tutorial::sortednodes(*floor) : std::vector<GraphNode*>{};
    if (nodes.size() < 2) return Tutorial::missed("the Jester's node");
    jesteron(*nodes[1]);
}

// Adds the node's own offset as well as the camera, which onscreen does not. A node at x 400 with
// offset 10 under a camera at -100 gets its smoke at 310.
void smokeon(const Floor& floor, const GraphNode& n) {
    Tutorial::showsmoke(n.xoff + n.x + floor.camerax, n.y + n.yoff + floor.cameray);
}

void preparefightthree6() {
    if (!TutorialSwitches::listenforevent("fadecomplete") || !hasbothitems()) return;
    Tutorial::closealltextboxes();
    S::next("preparefightthree_7");
    Floor* floor = Tutorial::currentmap();
    const auto nodes = floor ? Tutorial::sortednodes(*floor) : std::vector<GraphNode*>{};
    if (nodes.size() < 2) return Tutorial::missed("the exit's nodes");
    smokeon(*floor, *nodes[1]);
    Tutorial::smokesound();
    // In sorted order node 0 is the exit and node 1 the Jester, the same index that
    // preparefightthree5 used to place him.
    const S::Place exit = S::onscreen(*floor, *nodes[0]);
    Tutorial::showarrow(exit.x, exit.y - 200, "down");
    // This index follows the floor's own order, not the sorted one, so it can name another node
    // than the smoke above.
    if (floor->nodes.size() > 1 && floor->nodes[1]) smokeon(*floor, *floor->nodes[1]);
    S::say(exit.x, exit.y - 325, "Look! It's the exit!", A::CENTER, A::BOTTOM, false);
}

// Either event moves the script on, so the step works whichever of the two is reported first.
void preparefightthree7() {
    if (!TutorialSwitches::listenforevent("fightanimationfaded") && !TutorialSwitches::listenforevent("faded"))
        return;
    Tutorial::clearalltextboxes();
    S::next("jesterfight_start");
}

void jesterfightstart() {
    if (!TutorialSwitches::listenforevent("equipmentready")) return;
    S::flick(&TutorialSwitches::State::show_enemymovepreview);
    S::say(StageSize::current().widthmid - 350, 120,
           "If you want, you can see what|the enemy's moves are here.", A::RIGHT, A::TOP, false);
    S::next("jesterfight_endturn1");
}

// Ending the turn or looking at the preview both count as having taken the hint.
void jesterfightendturn1() {
    if (!TutorialSwitches::listenforevent("playerendturn") &&
        !TutorialSwitches::listenforevent("previewenemymoves"))
        return;
    Tutorial::clearalltextboxes();
    auto& s = TutorialSwitches::state();
    // Both switches stay raised through the closing steps until finishtutorial5 lowers them again.
    s.wait_ondescend = s.debug_showtextboxesabovefade = true;
    S::next("finishtutorial");
}

void finishtutorial() {
    if (!TutorialSwitches::listenforevent("ondescend")) return;
    audio::AudioControl::play("stopallmusic");
    S::next("finishtutorial4");
}

// Waits on the text boxes themselves, not on an event, so the script stays here for as long as one
// is unfinished.
void finishtutorial4() {
    if (!Tutorial::alltextboxesfinished()) return;
    Tutorial::state().delay = 1.5;
    S::next("finishtutorial5");
}

// The first line of a greeting, or nothing (told once).
std::string firstline(const char* speaker) {
    const auto lines = Gamedata::getshopkeeperlines(speaker, 1);
    if (lines.empty()) Tutorial::missed(std::string("line ") + speaker);
    return lines.empty() ? "" : lines.front();
}

// False without a second floor, which there is then no descending to.
bool readysecondfloor() {
    auto& floors = states::Dungeon::state().floor;
    // The second floor is index 1, so two entries are needed and the entry itself must not be
    // null.
    if (floors.size() < 2 || !floors[1]) {
        Tutorial::missed("second floor");
        return false;
    }
    Floor& second = *floors[1];
    // Clears at most one node, the first whose enemy is of level 2. The floor is generated
    // afterwards whether or not such a node was found.
    for (const auto& n : second.nodes)
        if (n && n->enemytemplate && n->enemytemplate->level == 2) {
            second.clearnode(*n);
            break;
        }
    second.generate();
    return true;
}

void chattyshops() {
    // Every shop on the second floor is made chatty, but of all smiths on all floors just the
    // first one found.
    auto& floors = states::Dungeon::state().floor;
    if (floors.size() > 1 && floors[1])
        for (const auto& n : floors[1]->nodes)
            if (n && n->type == DungeonBlockType::SHOP)
                if (const auto shop = floors[1]->getshop(n.get())) shop->chattyshopkeeper = true;
    // The exchange hands out true once and false from then on. With smiths on floors 2 and 4, the
    // first gets true and the second false. An upgrade node without a smith does not use up the
    // true.
    bool first = true;
    for (const auto& floor : floors)
        for (const auto& n : floor ? floor->nodes : Floor::Nodes{})
            if (n && n->type == DungeonBlockType::UPGRADE)
                if (const auto smith = floor->getsmith(n.get()))
                    smith->chattyblacksmith = std::exchange(first, false);
}

void finishtutorial5() {
    TutorialSwitches::showall();
    // The floor must be cleared and generated before the descent. If it is missing the descent is
    // skipped, yet the rest of the hand-over still runs.
    if (readysecondfloor()) states::Dungeon::descend();
    chattyshops();
    auto& s = Tutorial::state();
    s.shoptext = firstline("shop_initial");
    s.blacksmithtext = firstline("blacksmith_initial");
    s.tradertext = firstline("trade_initial");
    auto& switches = TutorialSwitches::state();
    switches.wait_ondescend = switches.debug_showtextboxesabovefade = false;
    Tutorial::clearalltextboxes();
    // The flag is set before the save, so that it is already in place when progress is written.
    Savedata::setflag("tutorialcomplete");
    Savedata::saveprogress();
    audio::AudioControl::play("music_combat1");
    S::next("");
}

// The names must match the strings given to next letter for letter, since the dispatch compares
// text. Renaming a step means changing both its entry here and each step that hands on to it.
constexpr S::Step kLastMap[] = {
    {"warriorthirdfight", &warriorthirdfight},      {"prepreparefightthree", &prepreparefightthree},
    {"preparefightthree", &preparefightthree},      {"preparefightthree_2", &preparefightthree2},
    {"preparefightthree_3", &preparefightthree3},   {"preparefightthree_4", &preparefightthree4},
    {"preparefightthree_5", &preparefightthree5},   {"preparefightthree_6", &preparefightthree6},
    {"preparefightthree_7", &preparefightthree7},   {"jesterfight_start", &jesterfightstart},
    {"jesterfight_endturn1", &jesterfightendturn1}, {"finishtutorial", &finishtutorial},
    {"finishtutorial4", &finishtutorial4},          {"finishtutorial5", &finishtutorial5},
};

} // namespace

// The span points into a table with static storage, so it stays valid after the call.
std::span<const TutorialSteps::Step> TutorialSteps::lastmap() { return kLastMap; }
