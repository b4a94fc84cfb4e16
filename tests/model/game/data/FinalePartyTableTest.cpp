#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "elements/special/Monstermode.h"
#include "elements/templates/FighterTemplate.h"
#include "support/game/DataFixture.h"

namespace {

namespace fs = std::filesystem;
using elements::Monstermode;
using Names = std::vector<std::string>;

// The finale's table in a folder of its own, beside an equipment table of two cards and a
// characters table of one hero: only the Warrior's row is asked for.
class FinalePartyTable : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("rm_finaleparty_" + std::to_string(::getpid()));
        fs::create_directories(root / "data/text");
        write("equipment.csv", "name,category,size,slots\nSword,WEAPON,1,NORMAL\n"
                               "Shield,SHIELD,1,NORMAL\n");
        write("characters.csv", "character\nWarrior\n");
    }
    // The folder goes last, after the base fixture has finished with the data installed from it.
    void TearDown() override {
        DataFixture::TearDown();
        fs::remove_all(root);
    }
    // Binary mode keeps line ends as written on any platform. The stream is a temporary, so the
    // file is flushed and closed by the end of the statement, before a load reads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root / "data/text" / name, std::ios::binary) << text;
    }
    // An empty optional means that the table is missing. The old file is removed first, or a table
    // from the previous case would still be found; removing one that does not exist is no error.
    void load(const std::optional<std::string>& table) {
        fs::remove(root / "data/text/finaleparty.csv");
        if (table) write("finaleparty.csv", *table);
        install(root.string());
        quietly(Gamedata::loadall);
    }
    // Keeps the warnings that begin with the finale's text, as rfind at position 0 is a test of
    // the prefix. Anything else the checks find in these tiny tables is left out.
    static Names finalechecks() {
        Names out;
        for (const std::string& w : Safetychecks::collect().warnings)
            if (w.rfind("Warning: The finale's hero", 0) == 0) out.push_back(w);
        return out;
    }
    fs::path root;
};

const std::string kHeader = "name,health,dice,equipment\n";
const std::string kStandin = "Warning: The finale's hero \"Warrior\" has no row in "
                             "finaleparty.csv; it plays there with health 1, dice 1 and no cards.";

TEST_F(FinalePartyTable, EachBadTableIsNamedWithItsProblemAndTheHeroPlaysOn) {
    struct Case {
        const char* what;
        std::optional<std::string> table;
        Names warnings; // the load's
        std::string logline;
        std::int32_t health; // the Warrior's as a contestant
    };
    const std::string skipped = " The row is skipped.";
    const std::string line2 = "In finaleparty.csv, line 2: ";
    // One name plus twelve more makes 13 entries, one past the 12 that fit.
    std::string thirteen = "Sword";
    for (int i = 0; i < 12; ++i) thirteen += "|Sword";
    // The numbers sit just past their limits: 10000 against 9999 and 17 against 16. In "hero
    // twice" the first row wins, so health is 30 and not 24, and "warrior" counts as the same hero
    // as "Warrior". An unknown column costs nothing but itself, and the absent dice and equipment
    // columns raise no warning. The oversized table is 16777216 bytes of filler plus the 27 of the
    // header, so it is over the limit by the header alone.
    const std::vector<Case> cases = {
        {"health no number",
         kHeader + "Warrior,lots,3,Sword\n",
         {line2 + "column 2 (\"health\"): \"lots\" is not a whole number from 1 to 9999." +
          skipped},
         "",
         1},
        {"health too big",
         kHeader + "Warrior,10000,3,Sword\n",
         {line2 + "column 2 (\"health\"): \"10000\" is not a whole number from 1 to 9999." +
          skipped},
         "",
         1},
        {"dice too many",
         kHeader + "Warrior,24,17,Sword\n",
         {line2 + "column 3 (\"dice\"): \"17\" is not a whole number from 0 to 16." + skipped},
         "",
         1},
        {"cards too many",
         kHeader + "Warrior,24,3," + thirteen + "\n",
         {line2 + "column 4 (\"equipment\"): the list has 13 entries, at most 12 fit." + skipped},
         "",
         1},
        {"card unknown",
         kHeader + "Warrior,24,3,Sword|Ghost\n",
         {line2 + "column 4 (\"equipment\"): the card \"Ghost\" is not in equipment.csv." +
          skipped},
         "",
         1},
        {"hero unknown",
         kHeader + "Knight,24,3,Sword\n",
         {line2 +
          "\"Knight\" is none of the finale's heroes (Warrior, Thief, Robot, Inventor, "
          "Witch, Jester)." +
          skipped},
         "",
         1},
        {"hero twice",
         kHeader + "Warrior,30,3,Sword\nwarrior,24,3,Sword\n",
         {"In finaleparty.csv, line 3: the hero \"warrior\" has a row already, at line 2." +
          skipped},
         "",
         30},
        {"column unknown",
         "name,health,mood\nWarrior,30,sad\n",
         {"In finaleparty.csv, line 1: unknown column \"mood\". The column is ignored."},
         "",
         30},
        {"table missing", std::nullopt, {}, "cannot find \"data/text/finaleparty.csv\"", 1},
        {"table too big",
         kHeader + std::string(16u << 20, 'x'),
         {},
         "is larger than 16777216 bytes; it is not loaded.",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records would otherwise still hold the previous case's lines, and a log line could
        // be found that this load did not write.
        log.clear();
        printed.clear();
        load(c.table);
        EXPECT_EQ(Gamedata::state().loadwarnings, c.warnings);
        if (!c.logline.empty()) {
            EXPECT_TRUE(logged(c.logline));
        }
        EXPECT_EQ(finalechecks(), c.health == 1 ? Names{kStandin} : Names{});
        const auto contestant = Monstermode::createfightertemplate("Warrior");
        EXPECT_EQ(contestant->health, c.health);
    }
}

TEST_F(FinalePartyTable, TheRowsNumbersReachTheContestantAndTheParty) {
    // The spaces around 30 must be trimmed, and Sword is listed twice to show that order and
    // duplicates survive.
    load(kHeader + "Warrior, 30 ,5,Sword|Shield|Sword\n");
    EXPECT_TRUE(Gamedata::state().loadwarnings.empty());
    EXPECT_TRUE(finalechecks().empty());
    const Names cards = {"Sword", "Shield", "Sword"};
    const auto contestant = Monstermode::createfightertemplate("Warrior");
    EXPECT_EQ(contestant->health, 30);
    EXPECT_EQ(contestant->dice, 5);
    EXPECT_EQ(contestant->equipment, cards);
    // The table has no column for these words, so they must come from elsewhere even when a row
    // supplies the numbers.
    EXPECT_FALSE(contestant->firstwords.empty());
    // The list is found whatever the case of the name, but not under "The Warrior"; that longer
    // form is understood by add below, which still arrives at the row's health of 30.
    EXPECT_EQ(Monstermode::getplayerequiplist("warrior"), cards);
    EXPECT_TRUE(Monstermode::getplayerequiplist("The Warrior").empty());
    // The card list is shared static state; emptying it makes sure that the card found below is
    // the one added here.
    Monstermode::state().cardlist.clear();
    Monstermode::add("The Warrior", false);
    ASSERT_TRUE(Monstermode::getmonstermodecard("The Warrior"));
    EXPECT_EQ(Monstermode::getmonstermodecard("The Warrior")->hp, 30);
    EXPECT_EQ(Monstermode::getmonstermodecard("The Warrior")->maxhp, 30);
    // A hero left out plays as the stand-in.
    EXPECT_EQ(Monstermode::createfightertemplate("Thief")->health, 1);
    EXPECT_TRUE(Monstermode::getplayerequiplist("Thief").empty());
}

} // namespace
