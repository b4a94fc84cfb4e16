/*
 * Pins down how odd table cells are read, using a small fixture set instead of the game's own
 * tables. The fixture tests load the "edges" data through Gamedata::loadall and look at the
 * templates that come out. The last test hands text straight to TableReader::parse and needs no
 * files. Together they fix which oddities are tolerated, which are kept as written and which are
 * reported.
 */
#include <gtest/gtest.h>

#include "game/data/TableReader.h"
#include "support/game/DataFixture.h"

namespace {

class TableEdges : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The fixture data must be in place before loadall runs.
        installfixture("edges");
        quietly(Gamedata::loadall);
    }
};

TEST_F(TableEdges, EquipmentColumnsApplyLeftToRight) {
    auto sword = Gamedata::getequipmenttemplate("Sword");
    ASSERT_NE(sword, nullptr); // a header in capitals is known; carriage returns are dropped
    EXPECT_EQ(sword->script, "attack(d);inflict(FIRE);");
    EXPECT_EQ(sword->category, elements::ItemCategory::ITEM); // "weapon" is not a category
    EXPECT_EQ(sword->equipmentcol, 3); // blank colour left of the category: the default's
    EXPECT_EQ(sword->size, 2);
    EXPECT_EQ(sword->castdirection, 3);
    EXPECT_TRUE(sword->onceperbattle);
    EXPECT_EQ(sword->upgradetype, "add1");
    auto bolt = Gamedata::getequipmenttemplate("Bolt");
    EXPECT_EQ(bolt->castdirection, -1);
    EXPECT_FALSE(bolt->onceperbattle);
    EXPECT_EQ(bolt->needstotal, 7);
    ASSERT_EQ(Gamedata::state().spelltemplates.size(), 1u);
    EXPECT_EQ(Gamedata::state().spelltemplates[0]->color, 3);
    // The whole list is compared, so the unknown category has to be reported and the other odd
    // cells of this data must load without a warning.
    EXPECT_EQ(Gamedata::state().loadwarnings,
              std::vector<std::string>{"In equipment.csv, line 2: column 3 (\"category\"): I "
                                       "don't know what category \"weapon\" is. The card keeps "
                                       "its default category."});
}

TEST_F(TableEdges, FighterCells) {
    const Gamedata::State& s = Gamedata::state();
    // Blanks around a name are kept, so " Rat " is a different name from "Rat".
    EXPECT_EQ(s.fighterlist, (std::vector<std::string>{" Rat ", "Bat"}));
    auto rat = s.fightertemplates[0];
    EXPECT_TRUE(rat->rare);      // any case counts for rare
    EXPECT_FALSE(rat->hassuper); // but not for the other flags
    // An empty last entry stays in the equipment list, whereas the innate list below has no
    // entries at all.
    EXPECT_EQ(rat->equipment, (std::vector<std::string>{"Gnaw", "Claw", ""}));
    EXPECT_TRUE(rat->innate.empty());
    EXPECT_EQ(rat->combatanimationoffset->x, 4);
    EXPECT_EQ(rat->combatanimationoffset->y, 0);
    EXPECT_EQ(rat->lastwords1, "Oh, \"no\"");
    EXPECT_EQ(rat->level, 1); // " level" with a blank is no known header
    auto bat = s.fightertemplates[1];
    EXPECT_TRUE(bat->rare);
    EXPECT_TRUE(bat->hassuper);
    EXPECT_EQ(bat->innate, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bat->chatstyle, "looping");
}

TEST_F(TableEdges, RemixCells) {
    // The lookup ignores case but is given the blanks, which belong to the name.
    auto spin = Gamedata::getremixtemplate(" spin ");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->name, " Spin ");
    EXPECT_EQ(spin->imageoffset->x, 3);
    // The same cell is kept twice: whole, and split at the bar with the blanks around it removed.
    EXPECT_EQ(spin->fulldescription, "one | two");
    EXPECT_EQ(spin->description, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(spin->rulechange, "Rules.bonusdamage = 1;Rules.remix = true;");
    EXPECT_TRUE(spin->applyoncontinue); // no such column
}

// A plain TEST, since parse takes its text and a file name as arguments and needs no loaded data.
TEST(TableReader, LinesAndCells) {
    EXPECT_TRUE(TableReader::parse("", "x.csv").headers.empty());
    auto headeronly = TableReader::parse("a,b\n", "x.csv");
    EXPECT_EQ(headeronly.headers, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(headeronly.rows.empty());
    auto t = TableReader::parse("A;b\r\n1;2\n\n3;4;5\n6;7", "x.csv", ';');
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].line, 5);
    EXPECT_EQ(t.rows[1].cells, (std::vector<std::string>{"6", "7"}));
    ASSERT_EQ(t.problems.size(), 2u);
    EXPECT_EQ(t.problems[0].line, 3);
    EXPECT_EQ(t.problems[1].reason, "the row has 3 cells, the header has 2.");
}

} // namespace
