/*
 * Checks how the Jester's table of turns is read, level by level, and how it reaches the enemy
 * that is built from it. Tables are put together from one good row per level plus the rows under
 * test, then loaded in place of the shipped table. The loader sorts the turns into six levels in
 * Gamedata's state and reports bad rows there. Calling gettemplate for a level then makes the
 * fighter and fills the shared turn list, so the tests call it before they read that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/special/JesterEnemy.h"
#include "support/game/DataFixture.h"
#include "support/game/OneTableChanged.h"

namespace {

using elements::JesterEnemy;

const char* const kId = "data/text/jester.csv";
const char* const kJesterHeader = "state,level,health,fighter level,cards,dice,shuffled?,next\n";

// One good turn for each level up to upto.
std::string goodrows(int upto = 6) {
    std::string text;
    for (int n = 1; n <= upto; ++n) {
        // The name serves as both state and next, so the turn leads back to itself and raises no
        // warning: level 2 gives "j2,2,10,1,Snowflake,135,,j2".
        std::string s = "j";
        s += std::to_string(n);
        text += s + "," + std::to_string(n) + ",10,1,Snowflake,135,," + s + "\n";
    }
    return text;
}
// The good rows on lines 2 to 7.
std::string everylevel(int upto = 6) { return kJesterHeader + goodrows(upto); }

class JesterTable : public DataFixture {
protected:
    // An empty optional stands for a missing table; the other tables are the shipped ones, so card
    // names are checked against real cards.
    void load(const std::optional<std::string>& text) {
        OneTableChanged::installshipped(kId, text);
        quietly(Gamedata::loadall);
    }
};

// Each bad table names the file, the line and the problem; the good rows still load.
TEST_F(JesterTable, ABadTableIsReportedRowByRow) {
    struct Case {
        std::string rows;
        std::string warning;
    };
    const std::string skipped = " The row is skipped.";
    // Each row is a good one with a single thing wrong, so one warning is expected. A die is
    // written as the set of its digits and dice are split by bars, which is why "2x6" is named
    // alone out of "135|2x6". The last case is milder: an unknown next turn does not cost the row,
    // and the turn repeats itself.
    const std::vector<Case> cases = {
        {"x,1,abc,1,Snowflake,135,,x\n",
         "In jester.csv, line 8: column 3 (\"health\"): \"abc\" is not a whole number from 0 to "
         "9999." +
             skipped},
        {"x,1,10000,1,Snowflake,135,,x\n",
         "In jester.csv, line 8: column 3 (\"health\"): \"10000\" is not a whole number from 0 "
         "to 9999." +
             skipped},
        {"x,7,10,1,Snowflake,135,,x\n",
         "In jester.csv, line 8: column 2 (\"level\"): \"7\" is not a whole number from 1 to 6." +
             skipped},
        {"x,1,10,1,Snowflake|Nosuchcard,135,,x\n",
         "In jester.csv, line 8: column 5 (\"cards\"): there is no card named \"Nosuchcard\"." +
             skipped},
        {"x,1,10,1,Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop|Boop,135,,x\n",
         "In jester.csv, line 8: column 5 (\"cards\"): the list has 13 entries, at most 12 fit." +
             skipped},
        {"x,1,10,1,Snowflake,135|2x6,,x\n",
         "In jester.csv, line 8: column 6 (\"dice\"): the die \"2x6\" is not a set of the digits "
         "1 to 6." +
             skipped},
        {"x,1,10,1,Snowflake,7,,x\n",
         "In jester.csv, line 8: column 6 (\"dice\"): the die \"7\" is not a set of the digits 1 "
         "to 6." +
             skipped},
        {"x,1,10,1,,135,,x\n", "In jester.csv, line 8: the turn has no cards." + skipped},
        {"x,,10,1,Snowflake,135,,x\n",
         "In jester.csv, line 8: the row names no level (1 to 6)." + skipped},
        {"x,1,10,1,Snowflake,135\n",
         "In jester.csv, line 8: the row has 6 cells, the header has 8." + skipped},
        {"x,1,10,1,Snowflake,135,,nowhere\n",
         "In jester.csv, line 8: next \"nowhere\" names no turn of level 1. The turn repeats "
         "itself."},
    };
    for (const Case& c : cases) {
        load(everylevel() + c.rows);
        EXPECT_EQ(Gamedata::state().loadwarnings, std::vector<std::string>{c.warning}) << c.rows;
        // Six levels, none of them empty, show that the good rows outlive the bad one beside them.
        ASSERT_EQ(Gamedata::state().jesterlevels.size(), 6u);
        for (const auto& level : Gamedata::state().jesterlevels)
            EXPECT_FALSE(level.turns.empty()) << c.rows;
    }
}

TEST_F(JesterTable, ALevelWithoutTurnsOrHealthOrRoomIsReported) {
    // Stops at level 5, so level 6 is the one left without turns.
    load(everylevel(5));
    EXPECT_EQ(Gamedata::state().loadwarnings,
              std::vector<std::string>{"In jester.csv: level 6 has no turns. That Jester plays "
                                       "without a script."});
    // The empty health is refused because this row would open level 1. The good j1 that follows
    // then becomes the level's first row, so no second warning appears.
    load(kJesterHeader + std::string("j1,1,,1,Snowflake,135,,j1\n") + goodrows());
    EXPECT_EQ(Gamedata::state().loadwarnings,
              std::vector<std::string>{"In jester.csv, line 2: a level's first row needs a "
                                       "health of 1 or more. The row is skipped."});
    std::string full = everylevel();
    for (int i = 0; i < 16; ++i) full += "k,1,,,Boop,1,,j1\n";
    load(full);
    EXPECT_EQ(Gamedata::state().loadwarnings,
              std::vector<std::string>{"In jester.csv, line 23: level 1 already has 16 turns, "
                                       "the most it may have. The row is skipped."});
}

// No table at all: nothing breaks, and the Jester he then is plays without a script.
TEST_F(JesterTable, AMissingTableLeavesHimUnscripted) {
    load(std::nullopt);
    EXPECT_TRUE(logged("cannot find \"data/text/jester.csv\""));
    // A template still comes back, with health 1 and 3 dice, so a fight can be set up without the
    // table.
    const auto t = JesterEnemy::gettemplate(3);
    EXPECT_EQ(t->health, 1);
    EXPECT_EQ(t->dice, 3);
    EXPECT_TRUE(JesterEnemy::state().turnlist.empty());
    EXPECT_TRUE(logged("the Jester of level 3 has no turns in jester.csv"));
    // With an empty turn list the next turn is null, which a caller has to expect.
    EXPECT_EQ(JesterEnemy::getnextturn(), nullptr);
}

// What a row says is what his template and script hold.
TEST_F(JesterTable, TheTablesNumbersReachHisTemplate) {
    // These rows follow the good ones, so level 2 has three turns in table order: j2, two_a,
    // two_b. The spaces around two_a must be trimmed for two_b's next to find it.
    load(everylevel() +
         " two_a ,2,77,9,Boop|Bop,4|4|4|4,YES,two_b\ntwo_b,2,5,5,Liquorice,6,,two_a\n");
    EXPECT_TRUE(Gamedata::state().loadwarnings.empty());
    const auto t = JesterEnemy::gettemplate(2);
    EXPECT_EQ(t->health, 10); // the level's first row, line 3, gives them
    EXPECT_EQ(t->level, 1);
    // The level's turns have 1, 4 and 1 dice, and the template has 4, as many as the longest turn,
    // although health and level come from the first row.
    EXPECT_EQ(t->dice, 4);
    const auto& list = JesterEnemy::state().turnlist;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->state, "two_a");
    EXPECT_EQ(list[1]->equipment, (std::vector<std::string>{"Boop", "Bop"}));
    // A die with a single digit can come out one way, so these values are fixed; j2's "135" allows
    // several, and its dice are not compared.
    EXPECT_EQ(list[1]->dice, (std::vector<std::int32_t>{4, 4, 4, 4}));
    EXPECT_EQ(list[1]->nextturn, std::vector<std::string>{"two_b"});
    EXPECT_EQ(list[2]->equipment, std::vector<std::string>{"Liquorice"});
    EXPECT_EQ(list[2]->dice, std::vector<std::int32_t>{6});

    // Now the special rows come before the good ones, so "a" opens level 4 and its health of 77
    // and fighter level of 9 reach the template. Row "b" may leave both cells empty because it
    // comes second.
    load(kJesterHeader + std::string("a,4,77,9,Boop|Bop,4|4|4|4,YES,b\nb,4,,,Liquorice,6,,a\n") +
         goodrows());
    const auto four = JesterEnemy::gettemplate(4);
    EXPECT_EQ(four->health, 77);
    EXPECT_EQ(four->level, 9);
    EXPECT_EQ(four->dice, 4);
    // Three turns again (a, b and j4): gettemplate replaced the list left by level 2 and did not
    // add to it.
    EXPECT_EQ(JesterEnemy::state().turnlist.size(), 3u);
    EXPECT_EQ(JesterEnemy::state().turnlist[1]->equipment, std::vector<std::string>{"Liquorice"});
}

} // namespace
