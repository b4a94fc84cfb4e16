/*
 * Checks how the tutorial starts and how its map steps treat the floor, on small floors whose node
 * places are known exactly. Starts are driven through fadeframes(), which moves clock, timers and
 * fade together, while map steps are set by name and run by calling Tutorial::update() directly.
 * Floor, scene changes, events and textboxes are read from static states, so tests that repeat a
 * case reset those states between rounds.
 */
#include "CutsceneFixture.h"

#include "elements/dungeon/Floor.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "states/dungeon/Dungeon.h"

namespace {

using elements::DungeonBlockType;
using elements::Floor;
using elements::GraphNode;

// The tutorial on a small hand-made floor: nodes at the given places, each linked to a
// hub far to the right unless it is listed as alone.
class TutorialStart : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be asked for
        // here before going on.
        if (HasFatalFailure()) return;
        Tutorial::init();
    }
    void TearDown() override {
        // Calls still waiting in the shared timers would otherwise run during a later test.
        kit::app::Timers::shared().clear();
        FadeControl::disablefade();
        CutsceneFixture::TearDown();
    }
    Floor& tutorialfloor(const std::vector<std::pair<double, double>>& places,
                         std::vector<std::size_t> alone = {}) {
        auto floor = Floor::make();
        for (const auto& [x, y] : places) floor->addnode(x, y, DungeonBlockType::EMPTY);
        // The hub is added last, so nodes[i] is places[i] and the numbers in alone index both
        // lists.
        auto hub = floor->addnode(3000, 900, DungeonBlockType::EMPTY);
        for (std::size_t i = 0; i < places.size(); ++i)
            if (std::find(alone.begin(), alone.end(), i) == alone.end())
                Floor::connect(*floor->nodes[i], *hub);
        states::Dungeon::state().floor = {floor};
        return *floor;
    }
    static std::vector<std::pair<double, double>> xy(const std::vector<GraphNode*>& nodes) {
        std::vector<std::pair<double, double>> out;
        for (const GraphNode* n : nodes) out.emplace_back(n->x, n->y);
        return out;
    }
    void fadeframes(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so calls that fall due in this frame run before the fade is
            // updated.
            step();
            kit::app::Timers::shared().runDue();
            FadeControl::update();
        }
    }
};

using Places = std::vector<std::pair<double, double>>;

TEST_F(TutorialStart, NodesAreTakenByXThenYAndTheFirstOfTheLeftmostStarts) {
    // Node 0 at x 100 has no link, so both results leave it out. The two nodes at x 600 show the
    // difference between them: sorting puts y 200 first, while the start is the one added first,
    // at y 400.
    Floor& floor = tutorialfloor({{100, 50}, {800, 100}, {600, 400}, {600, 200}}, {0});
    EXPECT_EQ(xy(Tutorial::sortednodes(floor)),
              (Places{{600, 200}, {600, 400}, {800, 100}, {3000, 900}}));
    ASSERT_TRUE(Tutorial::leftmoststart(floor));
    EXPECT_EQ(Tutorial::leftmoststart(floor)->y, 400) << "unlinked nodes never start; ties: first";
}

TEST_F(TutorialStart, OpeningTheExitMakesTheSecondNodeStairsLinkedToTheStart) {
    // The second node begins without links, so the one connection found later must have been made
    // by changemap().
    Floor& floor = tutorialfloor({{600, 400}, {1500, 300}}, {1});
    GraphNode& second = *floor.nodes[1];
    Tutorial::changemap(3);
    EXPECT_EQ(second.type, DungeonBlockType::STAIRS);
    ASSERT_EQ(second.connections.size(), 1u);
    EXPECT_EQ(second.connections[0], floor.nodes[0].get()) << "the start, at 600";
    // A floor with a single node has no second one to turn into stairs, and the call must leave it
    // untouched.
    auto single = Floor::make();
    single->addnode(600, 400, DungeonBlockType::EMPTY);
    states::Dungeon::state().floor = {single};
    Tutorial::changemap(3);
    EXPECT_EQ(single->nodes[0]->type, DungeonBlockType::EMPTY);
    EXPECT_TRUE(single->nodes[0]->connections.empty());
}

TEST_F(TutorialStart, InTestModeTheStartLeadsBackToTheTitleOnceEvenWhenAskedTwice) {
    states::ViewCutscene::state().cutscenetestmode = true;
    Tutorial::playwarriortutorial();
    // The second request arrives while the first one's fade is running, and it must not add
    // another scene change.
    Tutorial::playwarriortutorial();
    fadeframes(240);
    EXPECT_EQ(states::ViewCutscene::state().scenechanges, std::vector<std::string>{"states.Title"});
    EXPECT_FALSE(states::ViewCutscene::state().cutscenetestmode);
    EXPECT_FALSE(Tutorial::state().tutorialactive);
}

TEST_F(TutorialStart, AStartFromAScreenHeldBlackFadesButOneDuringAFadeIsDropped) {
    struct Case {
        // The signature is that of fadein and fadeout, so their addresses fit directly. cuttoblack
        // is wrapped in a lambda to match it.
        void (*before)(dyn::FunctionPtr, FadeControl::Args);
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {nullptr, {"states.Title"}},
        {[](dyn::FunctionPtr, FadeControl::Args) { FadeControl::cuttoblack(); }, {"states.Title"}},
        {&FadeControl::fadein, {}},
        {&FadeControl::fadeout, {}},
    };
    for (const Case& c : cases) {
        FadeControl::disablefade();
        states::ViewCutscene::state().scenechanges.clear();
        // A start that goes through clears the test mode, so it has to be set anew for each case.
        states::ViewCutscene::state().cutscenetestmode = true;
        if (c.before) c.before(nullptr, std::nullopt);
        Tutorial::playwarriortutorial();
        fadeframes(240);
        EXPECT_EQ(states::ViewCutscene::state().scenechanges, c.changes);
    }
}

TEST_F(TutorialStart, ACutsceneStartsTheTutorialByName) {
    states::ViewCutscene::state().cutscenetestmode = true;
    Cutscene::runstring("Tutorial.playwarriortutorial();\n");
    fadeframes(240);
    EXPECT_EQ(reports(), 0);
    EXPECT_EQ(states::ViewCutscene::state().scenechanges, std::vector<std::string>{"states.Title"});
}

TEST_F(TutorialStart, TheOpeningPointsAtTheChestAndWaitsForItsScreen) {
    Floor& floor = tutorialfloor({{600, 400}, {1500, 300}});
    floor.nodes[1]->type = DungeonBlockType::ITEM;
    // A camera offset other than zero shows that it is added to the node's place: the arrow lands
    // at x 1500 + 10 = 1510 and y 300 + 20 - 150 = 170, the box at y 300 + 20 - 275 = 45.
    floor.camerax = 10;
    floor.cameray = 20;
    auto& s = Tutorial::state();
    s.tutorialactive = true;
    s.state = "warrioropening";
    Tutorial::update();
    ASSERT_EQ(s.textboxes.size(), 6u) << "four puffs, the arrow, the box";
    EXPECT_EQ(s.textboxes[4]->contents, std::vector<std::string>{"down"});
    EXPECT_EQ(s.textboxes[4]->x, 1510);
    EXPECT_EQ(s.textboxes[4]->y, 320 - 150);
    EXPECT_EQ(s.textboxes[5]->y, 320 - 275);
    EXPECT_EQ(s.textboxes[5]->type, TextboxCommand::TIMEDBOX) << "the script closes it";
    EXPECT_EQ(s.state, "waitforequipment");
    Tutorial::update();
    TutorialSwitches::reportevent("faded");
    Tutorial::update();
    EXPECT_TRUE(s.textboxes.empty());
    EXPECT_EQ(s.state, "collectsword");
}

TEST_F(TutorialStart, AFloorWithoutAChestSkipsTheArrowAndSaysSoOnce) {
    tutorialfloor({{600, 400}});
    auto& s = Tutorial::state();
    s.tutorialactive = true;
    for (int i = 0; i < 2; ++i) {
        // The step is set back by hand so that it meets the missing chest twice. Each round adds
        // four puffs, which makes eight, and neither adds an arrow or a box.
        s.state = "warrioropening";
        Tutorial::update();
    }
    EXPECT_EQ(s.textboxes.size(), 8u) << "smoke only";
    EXPECT_EQ(s.state, "waitforequipment");
    EXPECT_EQ(s.missed.count("chest"), 1u);
}

TEST_F(TutorialStart, TheFirstFightsEnemyAppearsOnTheStartAfterTheChest) {
    Floor& floor = tutorialfloor({{600, 400}});
    auto& s = Tutorial::state();
    s.tutorialactive = true;
    s.state = "preparefirstfight";
    Tutorial::update();
    EXPECT_EQ(s.state, "preparefirstfight") << "waits for the pick-up screen to close";
    TutorialSwitches::reportevent("fadecomplete");
    Tutorial::update();
    EXPECT_EQ(s.state, "preparefirstfightanimation");
    EXPECT_EQ(s.textboxes.size(), 4u) << "smoke first";
    steps(12);
    // The arrow and the box come from a timed call, so the clock must move on and the due calls
    // must run before they can be counted.
    kit::app::Timers::shared().runDue();
    EXPECT_EQ(s.textboxes.size(), 6u) << "then the arrow and the box";
    (void)floor;
}

TEST_F(TutorialStart, TheStairsTellTheTutorialInsteadOfDescendingWhileItWaits) {
    Floor& floor = tutorialfloor({{600, 400}, {1500, 300}});
    auto stairs = floor.nodes[1];
    stairs->type = DungeonBlockType::STAIRS;
    TutorialSwitches::state().wait_ondescend = true;
    TutorialSwitches::listenforevent("nothing");
    Game::state().currentfloor = 0;
    bool finished = false;
    floor.activatenode(stairs, [&finished] { finished = true; });
    fadeframes(240);
    // The callback must still come although nobody descends, since the caller waits for it to know
    // that the node is done.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(TutorialSwitches::listenforevent("ondescend"));
    EXPECT_EQ(Game::state().currentfloor, 0) << "no descent";
}

} // namespace
