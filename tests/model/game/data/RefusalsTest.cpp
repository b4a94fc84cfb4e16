/*
 * Loads a set of deliberately faulty tables and checks how the loader copes with them. The fixture
 * installs and loads the "bad" tables before each test, so the bodies mostly just inspect the
 * resulting game data state. The warnings gathered during that load are compared with an exact
 * list, then the surviving rows are checked value by value. The last two tests load again, once
 * for single tables and once with the tables gone, to show that old results are replaced and not
 * added to.
 */
#include <gtest/gtest.h>

#include "dyn/Error.h"
#include "support/game/DataFixture.h"

namespace {

// Every refused row of the fixture tables is reported with its file, line and reason,
// skipped, and the rows around it load.
class Refusals : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installfixture("bad");
        quietly(Gamedata::loadall);
    }
};

TEST_F(Refusals, EachRefusalGivesItsMessage) {
    // The list is compared as a whole, so wording and order both count: tables in the order they
    // are reported, lines ascending within each. A new faulty row in the fixture needs its message
    // at the matching place here.
    const std::vector<std::string> expected = {
        "In equipment.csv, line 1: unknown column \"mystery\". The column is ignored.",
        "In equipment.csv, line 3: Error: Equipment \"Giant Stick\" can only be size 1 or 2. "
        "Size 3 is not allowed. The row is skipped.",
        "In equipment.csv, line 4: In equipment.csv, I don't know what slottype \"WITCH\" is. "
        "The row is skipped.",
        "In equipment.csv, line 5: In equipment.csv, I don't know what slottype \" BOGUS\" is. "
        "The row is skipped.",
        "In equipment.csv, line 6: Error: Blank rows at end (or some other spreadsheet error) in "
        "equipment.csv file. The row is skipped.",
        "In equipment.csv, line 7: the row has 4 cells, the header has 8. The row is skipped.",
        // Blank lines are one kind: reported once, counted.
        "In equipment.csv, line 8: blank line. The row is skipped. The same on 1 more line, up to "
        "line 11.",
        "In equipment.csv, line 9: error: in equipment.csv, witch spell slot is non-zero, but "
        "can't find any associated equipment for it. The row is skipped.",
        "In fighters.csv, line 3: the row has 5 cells, the header has 4. The row is skipped.",
        "In items.csv, line 3: Error reading from \"items.csv\". The row is skipped.",
        "In items.csv, line 4: Error: Cannot create an action with no name. The row is skipped.",
        "In episodes.csv, line 3: In episodes.csv, I don't know what layout \"deck\" is. The row "
        "is skipped.",
        "In episodes.csv, line 4: the cutscene \"../../secrets\" would lead outside the data "
        "folder. The row is skipped.",
        "In episodes.csv, line 5: the generator \"/etc/passwd\" would lead outside the data "
        "folder. The row is skipped.",
        "In remix.csv, line 3: Error reading from \"remix.csv\". The row is skipped.",
        "In statuseffects.csv, line 3: Error reading from \"statuseffects.csv\". The row is "
        "skipped.",
        "In cutscenes/shopkeepers.csv, line 3: Error reading from \"cutscenes/shopkeepers.csv\". "
        "The row is skipped.",
        "In challenges.csv, line 4: Error reading from \"challenges.csv\". The row is skipped.",
        "In credits.csv, line 3: Error reading from \"credits.csv\". The row is skipped.",
    };
    EXPECT_EQ(Gamedata::state().loadwarnings, expected);
    for (const std::string& w : expected) EXPECT_TRUE(logged(w)) << w;
    // The same texts head the safety checks' list.
    Safetychecks::Findings f = Safetychecks::collect();
    // Must be an ASSERT: the range built below would run past the end of a shorter list.
    ASSERT_GE(f.warnings.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(f.warnings.begin(), f.warnings.begin() + expected.size()),
              expected);
}

TEST_F(Refusals, TheRowsAroundARefusalLoad) {
    const Gamedata::State& s = Gamedata::state();
    // Only the rows before and after the refused ones remain, in file order.
    EXPECT_EQ(s.completeequipmentlist, (std::vector<std::string>{"Stick", "Last Stick"}));
    EXPECT_TRUE(s.spelltemplates.empty()); // the refused row's spell is not kept
    // Equipment is found whatever the case: the list holds "Last Stick". Credits, checked at the
    // end of this test, are matched exactly, so "someone" does not find "Someone".
    EXPECT_EQ(Gamedata::getequipmenttemplate("last stick")->slots.size(), 1u);
    EXPECT_EQ(s.fighterlist, (std::vector<std::string>{"Rat", "Mole"}));
    const auto& episodes = Gamedata::getchar("Warrior")->episodes;
    ASSERT_EQ(episodes.size(), 2u);
    EXPECT_EQ(episodes[0]->episodename, "Good One");
    EXPECT_EQ(episodes[1]->generator, (std::vector<std::string>{"warrior_2", "warrior_3"}));
    EXPECT_EQ(episodes[1]->layout, elements::EquipmentLayout::EQUIPMENT);
    EXPECT_EQ(s.itemlist, (std::vector<std::string>{"Rage", "Calm"}));
    auto calm = Gamedata::getitemtemplate("Calm");
    // Requirements and their values are parallel lists: "dice" goes with 1 and "mana" with 0.
    EXPECT_EQ(calm->requirements, (std::vector<std::string>{"dice", "mana"}));
    EXPECT_EQ(calm->requirementvalue, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Gamedata::getremixtemplate("Spicy")->description,
              (std::vector<std::string>{"Hot.", "Very hot."}));
    EXPECT_TRUE(Gamedata::getstatustemplate("fire")->stacks);
    EXPECT_FALSE(Gamedata::getstatustemplate("ice")->stacks);
    // The speaker's name also matches in either case. The second argument picks out the lines, and
    // -1 and 0 each give two here.
    EXPECT_EQ(Gamedata::getshopkeeperlines("SHOPKEEPER", -1),
              (std::vector<std::string>{"Hello, you.", "Buy something!"}));
    EXPECT_EQ(Gamedata::getshopkeeperlines("shopkeeper", 0).size(), 2u); // "x" reads 0
    ASSERT_EQ(s.challengetemplates.size(), 1u);
    const auto& rat = s.challengetemplates[0];
    EXPECT_EQ(rat->challenge, "challenge_firstturn");
    ASSERT_EQ(rat->facts.size(), 2u);
    EXPECT_EQ(rat->facts[1]->header, "Tail");
    EXPECT_EQ(rat->facts[1]->text, "Long");
    EXPECT_NE(Gamedata::getcredit("Someone"), nullptr);
    EXPECT_EQ(Gamedata::getcredit("someone"), nullptr);
}

TEST_F(Refusals, AReloadReportsEachTableOnce) {
    // Taken as a copy, since the reload below changes the list itself.
    const std::vector<std::string> first = Gamedata::state().loadwarnings;
    quietly([] {
        Gamedata::loadequipmentdata();
        Gamedata::loadcredits();
    });
    const auto& again = Gamedata::state().loadwarnings;
    // Loading a table again replaces its earlier warnings. If they were added instead, the total
    // would grow and the first equipment message would be counted twice. Only the count is
    // compared, so the order after a partial reload is left open.
    EXPECT_EQ(again.size(), first.size());
    EXPECT_EQ(std::count(again.begin(), again.end(), first[0]), 1);
}

TEST_F(Refusals, AMissingTableIsLoggedAndReadsEmpty) {
    // SetUp has already loaded the "bad" tables, so the empty results below also show that a
    // reload drops the earlier contents.
    installfixture("none");
    quietly(Gamedata::loadall);
    EXPECT_TRUE(logged("ERROR: In load2dcsv, cannot find \"data/text/equipment.csv\"."));
    EXPECT_TRUE(Gamedata::state().equipmenttemplates.empty());
    // A missing table goes to the log only; the warnings list is for rows and columns that were
    // read and refused.
    EXPECT_TRUE(Gamedata::state().loadwarnings.empty());
    // Asking for an unknown spell throws, unlike an unknown credit, which gives null.
    EXPECT_THROW(Gamedata::getspelltemplate("Hex"), dyn::Error);
}

} // namespace
