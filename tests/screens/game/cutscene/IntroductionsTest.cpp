/*
 * Writes small semicolon-separated introductions tables, loads them through Cutscene and checks
 * which lines come back for a character at an intensity. A row passes from the file into a record
 * in the shared Cutscene state, and a request then picks records by name and level. The last test
 * loads the game's own table instead, so it needs the real data folder and its assets set up
 * first.
 */
#include "CutsceneFixture.h"

#include "game/cutscene/Introduction.h"
#include "BuildPaths.h"

namespace {

class IntroductionsTest : public CutsceneFixture {
protected:
    void table(const std::string& text) {
        // The file has to be in place before the load, which fills the shared list that the
        // queries below read.
        cutscenefile("introductions.csv", text);
        Cutscene::loadintroductions();
    }
    static std::vector<std::string> texts(int intensity, const std::string& who) {
        std::vector<std::string> out;
        for (const auto& i : Cutscene::getintroductionlist(intensity, who)) out.push_back(i->text);
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST_F(IntroductionsTest, RowsBecomeRecordsByTheirHeaders) {
    // Columns in any order; an unknown one is left out; a blank row is a record too.
    table("state;introduction;other;class;intensity\n"
          "sly; Hello, you ~friend~ ;x; Ann ;2 levels\n"
          ";;;;\n"
          "normal;Both;x;Ann|Bo;1\n");
    const auto& all = Cutscene::state().introductions;
    ASSERT_EQ(all.size(), 3u);
    // Outer spaces are trimmed, each ~ becomes a double quote, and the comma survives because only
    // semicolons split cells. The intensity cell "2 levels" gives its leading number, 2.
    EXPECT_EQ(all[0]->text, "Hello, you \"friend\"");
    EXPECT_EQ(all[0]->character, "Ann");
    EXPECT_EQ(all[0]->intensity, 2);
    EXPECT_EQ(all[0]->state, "sly");
    EXPECT_EQ(all[1]->intensity, 0) << "blank row";
    EXPECT_EQ(all[1]->state, "") << "a present state column is read even when empty";
    EXPECT_EQ(texts(1, "Bo"), Strings{"Both"});
    EXPECT_EQ(texts(1, "Ann"), Strings{"Both"});
    EXPECT_TRUE(texts(1, "Ann ").empty()) << "names are matched exactly";
}

TEST_F(IntroductionsTest, ARequestFallsBackLevelByLevelButNeverUp) {
    table("class;intensity;introduction\nAnn;1;low\nBo;3;high\nAnn|Bo;1;shared\n");
    // Ann has nothing at 3 or 2, so level 1 answers with both its rows in file order; "Ann|Bo"
    // counts for either name.
    EXPECT_EQ(texts(3, "Ann"), (Strings{"low", "shared"}));
    EXPECT_TRUE(texts(2, "Cy").empty());
    EXPECT_EQ(texts(2, "Bo"), Strings{"shared"}) << "down to 1, never up to 3";
    // A level with a match ends the search, so the level 1 row "shared" is not mixed in.
    EXPECT_EQ(texts(3, "Bo"), Strings{"high"});
    EXPECT_FALSE(Cutscene::getintroduction(2, "Cy"));
    ASSERT_TRUE(Cutscene::getintroduction(3, "Bo"));
}

TEST_F(IntroductionsTest, AMissingStateColumnLeavesNormalAndReloadingFollowsTheFile) {
    table("class;intensity;introduction\nAnn;1;first\n");
    EXPECT_EQ(Cutscene::state().introductions.at(0)->state, "normal");
    cutscenefile("introductions.csv", "class;intensity;introduction\nAnn;1;second\n");
    // There is no direct load after the second write, so "second" can only come from this call.
    // The old row must also be gone, not joined by the new one.
    MyLocale::reloadalltext();
    EXPECT_EQ(texts(1, "Ann"), Strings{"second"}) << "a language change reloads the table";
}

TEST_F(IntroductionsTest, TheShippedTableHasLinesForEveryCharacterAndEnding) {
    kit::sys::BaseFolder::setFolder(std::filesystem::path(ROLLMIRE_DATA).parent_path().string() +
                                    "/");
    lumenkit::Data::initassets();
    Cutscene::loadintroductions();
    // Comparing the level matters because of the fallback: a character lacking level 3 rows would
    // still get a filled list, but with records of intensity 2 or 1.
    for (const char* who : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"})
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(Cutscene::getintroductionlist(level, who).at(0)->intensity, level) << who;
    for (const char* ending : {"ZizaRavaEpisodeWin", "JesterEpisodeWin",
                               "ZizaRavaAndJesterEpisodeWin", "ZizaRavaEndgameEpisodeWin"})
        EXPECT_FALSE(Cutscene::getintroductionlist(1, ending).empty()) << ending;
}

} // namespace
