/*
 * Checks the plain-text report of a run, as a string and as a file. The fixture loads a small
 * floor, sets its node kinds by hand and makes a hero the current player, so the expected text is
 * known exactly. The report is read from shared game state, which the tests change directly before
 * asking for it.
 */
#include "model/elements/dungeon/FloorFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "elements/rewards/ItemContainer.h"
#include "game/app/RunReport.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"

namespace {

// A floor of three known kinds with the Warrior on it.
class RunReportTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        level("t_report", "0,EDITOR_PLAYER,1|1,EMPTY,2|2,EMPTY");
        auto f = load("t_report");
        const Kind kinds[] = {Kind::EMPTY, Kind::SHOP, Kind::STAIRS};
        // Stops at the shorter of the two lists, so a floor with fewer nodes is not overrun.
        for (std::size_t i = 0; i < f->nodes.size() && i < 3; ++i) f->nodes[i]->type = kinds[i];
        states::Dungeon::state().floor = {f};
        Game::state().currentfloor = 0;
        player = hero("Warrior");
        Game::set_player(player);
        Inventory::prepare();
        Inventory::reset();
    }
    void TearDown() override {
        Game::state().currentfloor = -1;
        FloorFixture::TearDown();
    }
    static int linesstarting(const std::string& text, const std::string& start) {
        std::istringstream in(text);
        int n = 0;
        // A match adds 1 and a miss 0. The " [" after the name keeps a longer word with the same
        // beginning from counting.
        for (std::string line; std::getline(in, line);) n += line.starts_with(start + " [");
        return n;
    }
    FighterPtr player;
};

TEST_F(RunReportTest, ListsGoldHitPointsEveryGridRowAndTheNodeKinds) {
    player->gold = 12;
    player->hp = 20;
    player->maxhp = 30;
    Inventory::state().backpack->addandcreate("Dagger", false, 0);
    const std::string text = RunReport::text();
    EXPECT_TRUE(text.starts_with("floor 1\ngold 12\nhp 20/30\n")) << text;
    // Cells are padded to twelve characters: "Dagger" gets six spaces and "null" eight.
    EXPECT_NE(text.find("backpack [Dagger      , null        ,"), std::string::npos) << text;
    EXPECT_EQ(linesstarting(text, "equipped"), Inventory::state().equipmentslots->height);
    EXPECT_EQ(linesstarting(text, "backpack"), Inventory::state().backpack->height);
    EXPECT_TRUE(text.ends_with("\nnodes EMPTY SHOP STAIRS\n")) << text;
}

TEST_F(RunReportTest, SaysSoWithoutAPlayerOrAFloor) {
    Game::set_player(nullptr);
    Game::state().currentfloor = -1;
    EXPECT_EQ(RunReport::text(), "floor 0\nno player\n");
    // The floor index is still -1 here, so the player is back but there are no nodes to list.
    // Index 0 prints as floor 1, and -1 as floor 0.
    Game::set_player(player);
    EXPECT_TRUE(RunReport::text().ends_with("\nnodes none\n"));
}

TEST_F(RunReportTest, WritesTheFileTheArgumentNamesAndOnlyThen) {
    const auto path = levels / "report.txt";
    // With no report argument there is nothing to do, which counts as success.
    EXPECT_TRUE(RunReport::writeifasked({"mod=x"}));
    EXPECT_FALSE(std::filesystem::exists(path));
    std::filesystem::create_directories(levels);
    ASSERT_TRUE(RunReport::writeifasked({"report=" + path.string()}));
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), RunReport::text());
    // The folder "no" does not exist, so the file cannot be opened; the failure comes back as
    // false and is logged.
    EXPECT_FALSE(RunReport::writeifasked({"report=" + (levels / "no" / "such.txt").string()}));
    EXPECT_TRUE(logged("Cannot write the report"));
}

} // namespace
