// The warrior tutorial's second area: apples, the Battle Axe and the fight with the Hothead.
#include "displayobjects/widgets/DrawImage.h"
#include "elements/dice/Dice.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/dungeon/GraphNodeData.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/cutscene/TutorialSteps.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "lumenkit/AlignMarker.h"
#include "states/fight/Combat.h"

namespace {

using elements::GraphNodeData;
using A = lumenkit::AlignNames;
using S = TutorialSteps;
using V = TutorialSteps::Voice;

// Leads the player through the second area: healing with apples, fetching the Battle Axe and
// fighting the Hothead with prearranged dice. Some steps wait for reported events, while others
// check health, dice or text boxes each time they are run. The tempx and tempy fields carry a
// screen position between steps, first for the apples and later for the axe card. The fight ends
// by switching to the next map and handing on to the steps of the last area.
void warriorsecondfight() {
    auto& s = TutorialSwitches::state();
    // Ten missing points match the test in collectbattleaxe, which waits until fewer than 10 are
    // missing.
    if (const auto p = S::player()) p->hp = p->maxhp - 10;
    s.show_playerstats = s.show_statusbar = true;
    S::give("Sword");
    S::give("Combat Roll", true);
    if (const auto p = S::player()) p->dice = 2;
    S::stackoff();
    S::next("firstfight_player_wincombat");
}

void putnode(elements::Floor& floor, elements::GraphNode* node, const GraphNodeData::Ptr& data) {
    floor.updatenodedata(*node, *data);
    Tutorial::showsmokeonnode(*node);
}

void wincombat() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    Tutorial::clearalltextboxes();
    // Named before the checks below, so a missing map or too few nodes does not leave the script
    // stuck in this step.
    S::next("collectbattleaxe");
    elements::Floor* floor = Tutorial::currentmap();
    if (!floor) return;
    const auto nodes = Tutorial::sortednodes(*floor);
    // Sorted nodes 2, 3 and 4 are used, so five are needed; nodes 0 and 1 stay as they are.
    if (nodes.size() < 5) return Tutorial::missed("five nodes on the second map");
    const S::Place at = S::onscreen(*floor, *nodes[2]);
    auto& s = Tutorial::state();
    // Stored as whole numbers, with the fraction cut off: 412.7 becomes 412.
    s.tempx = dyn::Value(static_cast<int>(at.x));
    s.tempy = dyn::Value(static_cast<int>(at.y));
    S::later(0.1, [a = floor->nodeptr(nodes[2]), b = floor->nodeptr(nodes[3]),
                   axe = floor->nodeptr(nodes[4]), at] {
        elements::Floor* now = Tutorial::currentmap();
        // The map and the nodes are checked again after the delay, and either all three nodes are
        // filled or none.
        if (!now || !a || !b || !axe) return;
        putnode(*now, a.get(), GraphNodeData::createhealth());
        putnode(*now, b.get(), GraphNodeData::createhealth());
        putnode(*now, axe.get(), GraphNodeData::createitem("Battle Axe"));
        Tutorial::smokesound();
        S::pointat(at, 200, 325, "Eat apples to restore health!");
    });
}

void collectbattleaxe() {
    const auto p = S::player();
    // Healing is noticed from the numbers, without an event. At 26 of 36 health 10 are missing and
    // the step waits; one point more leaves 9 and it moves on. A player who passes the apples by
    // still gets on through the faded event below.
    if (p && p->maxhp - p->hp < 10) {
        Tutorial::closealltextboxes();
        return S::next("collectbattleaxe2");
    }
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::closealltextboxes();
    S::next("collectbattleaxe3");
}

// Reached after healing; the faded event that collectbattleaxe would have taken is awaited here
// instead, and both ways meet in collectbattleaxe3.
void collectbattleaxe2() {
    if (!TutorialSwitches::listenforevent("faded")) return;
    Tutorial::closealltextboxes();
    S::next("collectbattleaxe3");
}

void collectbattleaxe3() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    Tutorial::clearalltextboxes();
    S::next("preparesecondfight");
}

void hotheadon(const elements::Floor::NodePtr& node) {
    elements::Floor* floor = Tutorial::currentmap();
    if (!floor || !node) return;
    Tutorial::showsmokeonnode(*node);
    Tutorial::smokesound();
    // A node may have no parts yet, so they are made before the picture is replaced. The old
    // picture is disposed of before its pointer is lost.
    if (!node->parts) node->parts = std::make_shared<elements::GraphNode::Parts>();
    if (node->parts->featuregraphic) node->parts->featuregraphic->dispose();
    node->parts->featuregraphic = std::make_shared<displayobjects::DrawImage>();
    floor->updatenodedata(*node, *GraphNodeData::createenemy("Hothead"));
    S::pointat(S::onscreen(*floor, *node), 200, 325, "It's another enemy!");
}

void preparesecondfight() {
    if (!TutorialSwitches::listenforevent("fadecomplete")) return;
    Tutorial::closealltextboxes();
    // Set before the start node is looked up, so a missing one is reported once and not on every
    // run.
    S::next("preparesecondfightanimation");
    elements::Floor* floor = Tutorial::currentmap();
    elements::GraphNode* start = floor ? Tutorial::leftmoststart(*floor) : nullptr;
    if (!start) return Tutorial::missed("start node");
    S::later(0.1, [node = floor->nodeptr(start)] { hotheadon(node); });
}

void preparesecondfightanimation() {
    if (!TutorialSwitches::listenforevent("fightanimationfaded")) return;
    Tutorial::clearalltextboxes();
    // Strips the enemy's last words and innate and fixes its health at 24, so that the lesson runs
    // the same each time.
    if (const auto m = S::monster()) {
        m->canspeaklastwords = false;
        m->lastwords1.clear();
        m->innate.clear();
        m->maxhp = m->hp = 24;
    }
    // Fixes the dice for both sides; the lists stay in force until stackoff empties them after the
    // victory.
    Rules::stackplayerdice({{5, 6}, {3, 1}, {6, 6}});
    Rules::stackenemydice({{6, 3}, {5, 2}, {1, 4}, {2, 6}, {6, 3}});
    Game::resetplayerdiceposition();
    // Combat Roll is rescripted to give 6, then 5, then 4 on each further use. With 5 and 6 in
    // hand no die fits the axe, and the third use brings the first that does.
    if (const auto p = S::player())
        if (const auto k = p->getskillcard())
            k->script = "if(e.timesused == 0){ givedice(6); } else if(e.timesused == 1){ "
                        "givedice(5); } else { givedice(4); }";
    S::next("battleaxe_instructions");
}

void axebox(const char* text, V voice = V::PLAIN) {
    const auto& s = Tutorial::state();
    // The two fields are dynamic values that scripts can also set, so anything but a number counts
    // as 0.
    const double x = s.tempx.isNumber() ? s.tempx.asNumber() : 0;
    const double y = s.tempy.isNumber() ? s.tempy.asNumber() : 0;
    S::say(x, y - 50, text, A::CENTER, A::BOTTOM, false, voice);
}

void battleaxeinstructions() {
    if (!TutorialSwitches::listenforevent("equipmentready")) return;
    if (const auto p = S::player())
        for (const auto& b : p->equipment) {
            if (!b || b->name != "Battle Axe") continue;
            auto& s = Tutorial::state();
            // The middle of the card's upper edge is stored, since the later boxes for the axe use
            // it too. A card at x 200 and 300 wide gives 350.
            s.tempx = dyn::Value(static_cast<int>(b->x + b->width * 0.5));
            s.tempy = dyn::Value(static_cast<int>(b->y));
            axebox("This [yellow]Battle Axe[] is more powerful|than your sword, but needs 4 or "
                   "less...",
                   V::JESTER);
        }
    S::next("battleaxe_instructions2");
}

void battleaxeinstructions2() {
    const auto p = S::player();
    if (!p) return;
    // Looks for a die the axe can take: 4 passes, 5 does not. Until one turns up the step keeps
    // its name and checks again.
    for (const auto& d : p->dicepool) {
        if (!d || d->basevalue > 4) continue;
        Tutorial::closealltextboxes();
        axebox("Perfect!");
        S::next("battleaxe_instructions3");
    }
}

// The low die went to a card: on the Sword the axe is lost for the turn.
void lowdieon(const std::string& card) {
    // The old box is closed before a new one opens. A low die on the axe itself brings no comment,
    // and in both cases the end turn button is shown next.
    Tutorial::closealltextboxes();
    if (card == "Sword")
        axebox("Ah. Now you can't use the|[yellow]Battle Axe[]! Oh well!", V::JESTER);
    S::flick(&TutorialSwitches::State::show_endturn);
    S::next("battleaxe_instructions4");
}

void battleaxeinstructions3() {
    const auto p = S::player();
    if (!p) return;
    for (const auto& e : p->equipment) {
        if (!e || (e->name != "Sword" && e->name != "Battle Axe")) continue;
        for (const auto& d : e->assigneddice) {
            // lowdieon changes the state, so this check ends the search after the first low die.
            // With a 3 and a 1 both assigned, the message and the flicker still come once.
            if (Tutorial::state().state != "battleaxe_instructions3") return;
            if (d && d->basevalue <= 4) lowdieon(e->name);
        }
    }
}

void battleaxeinstructions4() {
    if (!TutorialSwitches::listenforevent("playerendturn")) return;
    Tutorial::closealltextboxes();
    // Raised before the enemy's turn and lowered in secondfight_enemyturn, once its equipment is
    // ready and can be explained.
    TutorialSwitches::state().wait_beforediceassign = true;
    S::next("secondfight_enemyturn");
}

void secondfightenemyturn() {
    if (!TutorialSwitches::listenforevent("equipmentready")) return;
    TutorialSwitches::state().wait_beforediceassign = false;
    // The boxes go to the left and right of the enemy's first card, 100 away from its edges and
    // level with its middle. Without that card they are left out and the script goes on.
    if (const auto m = S::card(S::monster(), 0)) {
        const double y = m->y + static_cast<int>(m->height * 0.5);
        S::say(m->x - 100, y, "Some equipment will inflict|status effects when used.", A::RIGHT,
               A::CENTER, true, V::SILENT);
        S::say(m->x + m->width + 100, y,
               "This fireball, for example?|It's going to [fire]BURN.[fire]", A::LEFT, A::CENTER,
               true, V::JESTER);
    }
    // The board is emptied before the same cards are given anew, so that they do not appear twice.
    S::takeallcards();
    S::givewarriorcards();
    S::next("secondfight_enemyturn2");
}

// The enemy's turn is started by this command once both explanations are finished, so the player
// can read them first.
void secondfightenemyturn2() {
    if (!Tutorial::alltextboxesfinished()) return;
    states::Combat::addcommand("monsterturn", "enemyai_init");
    S::next("secondfight_waitforvictory");
}

void waitforvictory() {
    const auto m = S::monster();
    // The step is passed over while there is no enemy or it has at least 1 health left.
    if (!m || m->hp >= 1) return;
    S::later(1.0, [] {
        Tutorial::clearalltextboxes();
        Tutorial::changemap(2);
        S::stackoff();
        TutorialSwitches::state().show_levelupinfo = true;
        S::next("prepreparefightthree");
    });
    // Moves the script off this step at once. Otherwise each further run during the wait would
    // schedule the map change again.
    S::next("nothing");
}

// The first entry sets this area up directly; the second is where it hands on to. The names must
// equal the strings passed to next.
constexpr S::Step kSecondFight[] = {
    {"warriorsecondfight", &warriorsecondfight},
    {"firstfight_player_wincombat", &wincombat},
    {"collectbattleaxe", &collectbattleaxe},
    {"collectbattleaxe2", &collectbattleaxe2},
    {"collectbattleaxe3", &collectbattleaxe3},
    {"preparesecondfight", &preparesecondfight},
    {"preparesecondfightanimation", &preparesecondfightanimation},
    {"battleaxe_instructions", &battleaxeinstructions},
    {"battleaxe_instructions2", &battleaxeinstructions2},
    {"battleaxe_instructions3", &battleaxeinstructions3},
    {"battleaxe_instructions4", &battleaxeinstructions4},
    {"secondfight_enemyturn", &secondfightenemyturn},
    {"secondfight_enemyturn2", &secondfightenemyturn2},
    {"secondfight_waitforvictory", &waitforvictory},
};

} // namespace

std::span<const TutorialSteps::Step> TutorialSteps::secondfight() { return kSecondFight; }

// The full set for the later fights; callers take the old cards away first.
void TutorialSteps::givewarriorcards() {
    give("Sword");
    give("Battle Axe");
    // The skill comes last because giving a plain card re-equips from the grids, which do not hold
    // skills.
    give("Combat Roll", true);
}
