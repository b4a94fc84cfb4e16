/*
 * Runs single steps of the tutorial's script against a fight or a small floor and checks the next
 * step, the boxes, cards and dice that result. A test builds what the step needs, names the step
 * with at(), then moves time on with tick() or seconds(), or sends an event through onevent().
 * Tutorial, switches, mouse and dungeon are static states shared with the code under test. Since
 * at() runs none of the earlier steps, whatever they would have left behind must be put in place
 * by hand.
 */
#include <algorithm>
#include <map>
#include <set>

#include "elements/dice/Dice.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/special/JesterEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/cutscene/TutorialSteps.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/Savedata.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "lumenkit/Mouse.h"
#include "states/dungeon/Dungeon.h"
#include "support/game/FightFixture.h"
#include "support/game/OneTableChanged.h"
#include "game/state/StageSize.h"

namespace {

using Lines = std::vector<std::string>;

// The tutorial's steps on the shipped data: the Warrior against a fighter of the script,
// the steps run a frame at a time on the fake clock.
class TutorialScript : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        Tutorial::init();
        // Setting the flag directly skips the opening fade, so update() runs the steps from the
        // first tick. It also means that no test of this fixture can wait for the flag to tell
        // that a start has finished.
        Tutorial::state().tutorialactive = true;
    }
    void TearDown() override {
        for (const auto& box : Tutorial::state().textboxes) box->dispose();
        // A click from the last tick would otherwise still be held in the shared mouse state.
        lumenkit::Mouse::state().left.current = 0;
        FadeControl::disablefade();
        FightFixture::TearDown();
    }
    std::pair<FighterPtr, FighterPtr> fight(const std::string& enemy) {
        return matchup("Warrior", enemy);
    }
    // One frame of the script, then the clock's due calls.
    void tick(int left = 0) {
        // The value is the raw button state: 0 is up, 1 is held and 2 is the press that the steps
        // take as a click. The default of 0 releases the button again on the next plain tick.
        lumenkit::Mouse::state().left.current = left;
        Game::state().deltatime = 1.0 / 60;
        Tutorial::update();
        frames(1);
    }
    void seconds(double s) {
        // The frame count is cut down to a whole number: 0.5 s gives 30 frames, while 0.48 s gives
        // 28.8 and so runs 28.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) tick();
    }
    // The step listens, the event comes, the step runs.
    void onevent(const std::string& event) {
        // One event costs two frames, which count towards any wait that is measured afterwards.
        tick();
        TutorialSwitches::reportevent(event);
        tick();
    }
    static std::string step() { return Tutorial::state().state; }
    static Lines lastbox() {
        const auto& boxes = Tutorial::state().textboxes;
        // Without a box the result is an empty list, so a test can compare it before any box has
        // appeared. A box holds one entry for each line of its text.
        return boxes.empty() ? Lines{} : boxes.back()->contents;
    }
    static int cards(const FighterPtr& f, const std::string& name) {
        int n = 0;
        for (const auto& c : f->equipment) n += c && c->name == name;
        return n;
    }
    // Changes the name alone. A delay left by an earlier step stays and holds up the new one
    // unless the test resets it.
    static void at(const char* state) { Tutorial::state().state = state; }
    // A floor of connected nodes at the given places, as the tutorial's maps have them.
    static elements::Floor& floorof(const std::vector<std::pair<double, double>>& places) {
        auto floor = elements::Floor::make();
        // The hub goes in first, so it is nodes[0] and the given places start at nodes[1]. Its x
        // of 3000 puts it last once the nodes are sorted by x, as long as the places lie to its
        // left.
        auto hub = floor->addnode(3000, 900, elements::DungeonBlockType::EMPTY);
        for (const auto& [x, y] : places)
            elements::Floor::connect(*floor->addnode(x, y, elements::DungeonBlockType::EMPTY),
                                     *hub);
        // The dungeon's list keeps the floor alive after the local pointer is gone. The returned
        // reference is valid until that list is replaced.
        states::Dungeon::state().floor = {floor};
        return *floor;
    }
};

TEST_F(TutorialScript, TheFirstFightIsRiggedOnceItsScreenHasFaded) {
    auto [p, m] = fight("Space Marine");
    at("preparefirstfightanimation");
    tick();
    EXPECT_EQ(step(), "preparefirstfightanimation") << "waits for the fight's fade";
    onevent("fightanimationfaded");
    EXPECT_EQ(step(), "firstfight_waitforfirstwords");
    EXPECT_EQ(m->hp, 23);
    EXPECT_EQ(m->maxhp, 23);
    EXPECT_EQ(m->firstwords, "Ahhh! A new contestant!||Time to fire up the plasma blaster again!");
    EXPECT_TRUE(m->alwaysspeakfirstwords);
    EXPECT_FALSE(m->canspeaklastwords);
    EXPECT_EQ(p->dice, 1);
    EXPECT_EQ(p->getskillcard(), nullptr) << "the reroll comes later";
    EXPECT_EQ(Rules::state()._stackplayerdice, (std::vector<std::vector<int>>{{5}}));
    EXPECT_EQ(Rules::state()._stackenemydice, (std::vector<std::vector<int>>{{2, 3, 4}}));
}

TEST_F(TutorialScript, TheEndTurnPromptComesAfterTwoClicksInTwoLines) {
    fight("Space Marine");
    at("firstfight_playerendturnbutton");
    tick(1);
    EXPECT_EQ(step(), "firstfight_playerendturnbutton") << "a held button is no click";
    tick(2);
    EXPECT_EQ(lastbox(), Lines{"Now, it's his turn..."});
    EXPECT_EQ(Tutorial::state().textboxes.back()->type, TextboxCommand::CLICKBOX);
    tick(2);
    EXPECT_EQ(lastbox(), (Lines{"Click the [yellow]End Turn[] button", "when you're ready."}));
    EXPECT_EQ(step(), "firstfight_playerendturnbutton3");
    // The button flickers before it stays, so its switch is read after 120 frames and not straight
    // after the click.
    seconds(2);
    EXPECT_TRUE(TutorialSwitches::state().show_endturn) << "flickered in";
}

// The reroll skill comes mid-fight: onto the board beside the cards already there, from the
// right, rigged; the cards the player holds stay on the board, each sliding to its place.
TEST_F(TutorialScript, TheRerollSkillSlidesInBesideTheCardsOnTheBoard) {
    auto [p, m] = fight("Space Marine");
    begin(p, m);
    script->idle = true;
    // The Warrior comes with his skill card already. It is taken out so that the card found later
    // can only be the one the step hands over.
    std::erase(p->equipment, p->getskillcard());
    ASSERT_FALSE(p->equipment.empty());
    // This copies the pointers, so the comparison further down proves that the same card objects
    // stay, not just cards of the same names.
    const auto held = p->equipment;
    at("firstfight_playerturn_introducereroll2");
    tick();
    EXPECT_EQ(step(), "firstfight_playerturn_introducereroll3");
    const auto k = p->getskillcard();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->name, "Combat Roll");
    EXPECT_NE(k->script.find("givedice(4)"), std::string::npos);
    ASSERT_TRUE(k->finalpos);
    EXPECT_GT(k->x, k->finalpos->x + StageSize::current().width / 2) << "starts off the right edge";
    ASSERT_EQ(p->equipment.size(), held.size() + 1);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(p->equipment[i], held[i]) << held[i]->name << " kept";
    seconds(1);
    // Two cards at the same place would fall together into one entry and make the set smaller than
    // the hand.
    std::set<std::pair<double, double>> places;
    for (const auto& c : p->equipment) {
        ASSERT_TRUE(c->finalpos) << c->name;
        // The comparison is exact on purpose: after 60 frames a card must have landed on its
        // place, not merely be close to it.
        EXPECT_EQ(std::make_pair(c->x, c->y), std::make_pair(c->finalpos->x, c->finalpos->y))
            << c->name;
        places.insert({c->x, c->y});
    }
    EXPECT_EQ(places.size(), p->equipment.size()) << "each card in a place of its own";
}

TEST_F(TutorialScript, EachRerollIsCheeredAndTheSkillGetsItsOwnScriptBack) {
    auto [p, m] = fight("Space Marine");
    const auto k = p->getskillcard();
    ASSERT_TRUE(k);
    // A marker stands in for the rigged script, so the later comparison with the template's script
    // shows that it was really put back.
    k->script = "rigged";
    struct Case {
        int used;
        bool ready;
        const char* box;
    };
    at("firstfight_playerturn_introducereroll3");
    // The last two cases share a count of 2 and differ in ready alone: a card that can still be
    // used gets "A 3! One more try...", a spent one gets "A 6! Perfect!". The step therefore
    // cannot go by the number of uses only.
    for (const Case& c : {Case{1, true, "A 4! Try again!"}, Case{2, true, "A 3! One more try..."},
                          Case{2, false, "A 6! Perfect!"}}) {
        k->timesused = c.used;
        k->ready = c.ready;
        tick();
        EXPECT_NE(lastbox(), Lines{c.box}) << "not before 0.4 s";
        seconds(0.5);
        EXPECT_EQ(lastbox(), Lines{c.box});
    }
    // tempx takes the card's right edge, x plus width, cut to a whole number.
    EXPECT_EQ(Tutorial::state().tempx.asNumber(), static_cast<int>(k->x + k->width));
    EXPECT_EQ(step(), "firstfight_playerturn_introducereroll6");
    // The pause has to end within the last case's 31 frames plus these 36, about 1.1 s after the
    // final reroll is seen.
    seconds(0.6);
    EXPECT_EQ(step(), "firstfight_playerturn_introducereroll7") << "after the second's pause";
    EXPECT_EQ(k->script, Gamedata::getequipmenttemplate("Combat Roll")->script);
    EXPECT_EQ(cards(p, "Sword"), 1);
}

// Fury's sword gets the rigged 6 as a die of the player's own, at the bottom of the board.
TEST_F(TutorialScript, TheChargedUpSwordGetsTheRiggedSixOnThePlayersSide) {
    auto [p, m] = fight("Space Marine");
    begin(p, m);
    script->idle = true;
    seconds(3);
    // The three seconds let the opening of the fight run out first. With the pool then emptied,
    // the single die counted below must come from the step.
    p->dicepool.clear();
    p->addstatus("fury", 1);
    at("firstfight_player_limitbreak2");
    tick();
    EXPECT_EQ(step(), "firstfight_player_limitbreak3");
    EXPECT_EQ(cards(p, "Sword"), 1);
    seconds(1);
    ASSERT_EQ(p->dicepool.size(), 1u);
    EXPECT_EQ(p->dicepool[0]->basevalue, 6);
    EXPECT_GT(p->dicepool[0]->y, StageSize::current().height / 2) << "on the player's side";
}

// The cards handed out again in the enemy's turn replace the ones kept in the grids as well.
TEST_F(TutorialScript, TheCardsHandedOutAgainMidFightAreOneOfEach) {
    auto [p, m] = fight("Hothead");
    begin(p, m);
    script->idle = true;
    seconds(3);
    // Both cards are in the hand before the step hands them out, so a step that added without
    // replacing would leave two of each.
    TutorialSteps::give("Sword");
    TutorialSteps::give("Battle Axe");
    at("secondfight_enemyturn");
    onevent("equipmentready");
    EXPECT_EQ(step(), "secondfight_enemyturn2");
    std::vector<std::string> held;
    for (const auto& c : p->equipment) held.push_back(c->name);
    // The order in the hand does not matter here. Sorting keeps duplicates, so a second Sword
    // would still fail the comparison.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{"Battle Axe", "Combat Roll", "Sword"}));
}

TEST_F(TutorialScript, AnAppleBeforeTheAxeTakesTheLongerWay) {
    struct Case {
        int eaten;
        const char* then;
    };
    for (const Case& c : {Case{5, "collectbattleaxe2"}, Case{0, "collectbattleaxe3"}}) {
        auto [p, m] = fight("Hothead");
        // The hero is 10 health short before any apple. With 5 eaten he lacks 5 and goes to
        // collectbattleaxe2; with 0 eaten he still lacks all 10 and goes straight to
        // collectbattleaxe3.
        p->hp = p->maxhp - 10 + c.eaten;
        at("collectbattleaxe");
        onevent("faded");
        EXPECT_EQ(step(), c.then) << c.eaten;
    }
}

TEST_F(TutorialScript, TwoLowDiceGiveTwoPerfectBoxesTheFirstClosedAtOnce) {
    auto [p, m] = fight("Hothead");
    // The 3 and the 2 bring one box each, and the 6 brings none.
    for (int face : {6, 3, 2}) {
        p->dicepool.push_back(std::make_shared<elements::Dice>());
        p->dicepool.back()->basevalue = face;
    }
    at("battleaxe_instructions2");
    tick();
    const auto& boxes = Tutorial::state().textboxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->contents, Lines{"Perfect!"});
    // A dismissed box remains in the list for now, so the list's size alone does not tell how many
    // boxes are still open.
    EXPECT_TRUE(boxes[0]->actualtextbox->requestdismissed);
    EXPECT_FALSE(boxes[1]->actualtextbox->requestdismissed);
    EXPECT_EQ(step(), "battleaxe_instructions3");
}

TEST_F(TutorialScript, TheJesterWaitsForBothItemsAndAFadeWithoutThemIsUsedUp) {
    // The Jester's table the case was written for: his first level has 50 health.
    OneTableChanged::installpinned("jester");
    // The reload must follow the pinned table's installation, or the Jester's levels would still
    // be those read before it.
    Gamedata::loadjesterdata();
    auto [p, m] = fight("Frog");
    elements::Floor& floor = floorof({{600, 400}, {900, 300}});
    at("preparefightthree_5");
    onevent("faded");
    EXPECT_EQ(step(), "preparefightthree_5");
    // The fade that came too early is gone from the log. Adding the items later is therefore not
    // enough, and the step needs a second fade to go on.
    EXPECT_TRUE(TutorialSwitches::state().eventlog.empty());
    for (const char* item : {"Bump", "Matchstick"})
        p->equipment.push_back(elements::Equipment::make(item));
    onevent("faded");
    EXPECT_EQ(step(), "preparefightthree_6");
    const auto nodes = Tutorial::sortednodes(floor);
    ASSERT_GE(nodes.size(), 2u);
    // The two node lists differ in order. Sorted by x they run 600, 900, 3000, so the Jester
    // stands at 900. In the floor's own order the hub comes first, so nodes[1] is the place at
    // 600, and that one becomes the stairs.
    EXPECT_EQ(nodes[1]->type, elements::DungeonBlockType::ENEMY);
    ASSERT_TRUE(nodes[1]->enemytemplate);
    EXPECT_EQ(nodes[1]->enemytemplate->name, "Jester");
    // A Jester the tutorial's hero can outlast; the dungeon's first Jester keeps his.
    EXPECT_EQ(nodes[1]->enemytemplate->health, 30);
    // The 30 belongs to the node's template alone; the first level still reads 50 afterwards.
    EXPECT_EQ(elements::JesterEnemy::gettemplate(1)->health, 50);
    EXPECT_EQ(floor.nodes[1]->type, elements::DungeonBlockType::STAIRS) << "the exit opened";
}

TEST_F(TutorialScript, TheDevelopersSpeedShortensTheEnemysWaits) {
    for (double speed : {1.0, 5.0}) {
        auto [p, m] = fight("Space Marine");
        BuildConfig::state().speed = speed;
        at("firstfight_playerturn_introducereroll9");
        onevent("playerendturn");
        EXPECT_TRUE(TutorialSwitches::state().wait_beforeendturn);
        EXPECT_EQ(cards(p, "Sword"), 0);
        // At speed 1 this runs 144 frames and at speed 5 it runs 28. The box must still be missing
        // then and be there 12 frames later, which pins the wait to a narrow window at both
        // speeds.
        seconds(2.4 / speed);
        EXPECT_NE(lastbox(), Lines{"Uh oh..."}) << speed;
        seconds(0.2);
        EXPECT_EQ(lastbox(), Lines{"Uh oh..."}) << speed;
        EXPECT_EQ(p->combatstatoffset, 0) << "the stats slid in within a second";
        // Without this the second round would find the "Uh oh..." of the first as its last box,
        // and the check that it has not come yet would fail.
        Tutorial::clearalltextboxes();
    }
}

TEST_F(TutorialScript, TheEndHandsTheRunOverWithTheFlagAndTheGreetings) {
    Tutorial::playwarriortutorial();
    // The fixture has already set tutorialactive, so the loop waits for a step name instead, again
    // with a bound of 600 updates.
    for (int i = 0; i < 600 && Tutorial::state().state.empty(); ++i) FadeControl::update();
    ASSERT_EQ(step(), "warrioropening");
    ASSERT_GE(states::Dungeon::state().floor.size(), 2u);
    const int floor = Game::state().currentfloor;
    auto& s = TutorialSwitches::state();
    // Both holds are switched on beforehand so that finding them off later proves that the ending
    // released them.
    s.wait_ondescend = s.debug_showtextboxesabovefade = true;
    // The opening leaves a delay of 0.5 s. If it stayed, the single tick below would only count it
    // down and never reach the step.
    Tutorial::state().delay = 0;
    at("finishtutorial5");
    tick();
    // An empty name means that the script has no further step.
    EXPECT_EQ(step(), "");
    EXPECT_EQ(Game::state().currentfloor, floor + 1) << "descended";
    EXPECT_TRUE(Savedata::checkflag("tutorialcomplete"));
    EXPECT_FALSE(s.wait_ondescend || s.debug_showtextboxesabovefade);
    EXPECT_TRUE(s.show_endturn && s.show_equipmentbutton);
    const auto greeting = Gamedata::getshopkeeperlines("shop_initial", 1);
    ASSERT_FALSE(greeting.empty());
    EXPECT_EQ(Tutorial::state().shoptext, greeting.front());
}

TEST_F(TutorialScript, EveryStepWithoutFightersOrFloorSkipsWhatItMissesAndTellsItOnce) {
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    for (const auto table : {TutorialSteps::firstmap(), TutorialSteps::firstfight(),
                             TutorialSteps::secondfight(), TutorialSteps::lastmap()})
        for (const TutorialSteps::Step& step : table) {
            at(step.name);
            // Each step gets every one of these events together with a click, whatever it waits
            // for, so that its code is reached without the test knowing its condition. The step
            // may move on in between; at() sets the next table entry regardless.
            for (const char* event : {"faded", "fadecomplete", "fightanimationfaded",
                                      "equipmentready", "equipmentused", "playerendturn"}) {
                tick(2);
                TutorialSwitches::reportevent(event);
            }
            seconds(2);
        }
    std::map<std::string, int> told;
    for (const auto& line : lines)
        if (line.find("Tutorial: no ") != std::string::npos) ++told[line];
    // Guards against an empty pass: without any such line, the loop below would check nothing.
    EXPECT_FALSE(told.empty());
    for (const auto& [line, n] : told) EXPECT_EQ(n, 1) << line;
}

} // namespace
