/*
 * Runs one mod's changes to the fighters table through the whole path from text to loaded
 * templates. The shipped CSV is merged with the mod's files under the game's parse rules, the
 * result is installed in place of the shipped table, and then the loader and the safety checks run
 * over it. The test passes only if no stage reports anything and both the added and the altered
 * fighter read back correctly.
 */
#include <gtest/gtest.h>

#include "elements/templates/FighterTemplate.h"
#include "modkit/Modkit.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/util/Util.h"
#include "support/game/DataFixture.h"
#include "support/game/OneTableChanged.h"
#include "BuildPaths.h"

namespace {

using modkit::util::Util;

using Table = OneTableChanged;

class ModdedFighters : public DataFixture {
protected:
    // The test's onError handler refers to a vector local to the test body, so the modkit state is
    // reset before the next test can report anything.
    void TearDown() override {
        modkit::Modkit::state().reset();
        DataFixture::TearDown();
    }
};

// The rules the game's mod start-up sets: unquoted cells, columns matched by name.
std::shared_ptr<modkit::format::ParseRules> gamerules() {
    auto rules = modkit::format::ParseRules::getDefault();
    auto csv = std::dynamic_pointer_cast<modkit::format::CSVParseFormat>(rules->get("csv"));
    csv->quotedCells = false;
    csv->lookForHeaders = true;
    return rules;
}

TEST_F(ModdedFighters, LoadTheAppendedFighterAndTheMergedCellsWithoutWarnings) {
    std::vector<modkit::ModkitError> reports;
    modkit::Modkit::state().onError = [&](const modkit::ModkitError& e) { reports.push_back(e); };
    const std::string data = ROLLMIRE_DATA;
    const std::string id = "data/text/fighters.csv";
    // The callback joins mod folder and path, so the merge reads the fixture's files from disk.
    const std::string text = Util::mergeAndAppendText(
        *Table::readfile(data + "/text/fighters.csv"), "assets/" + id,
        {std::string(ROLLMIRE_FIXTURES) + "/modkit/fighters"},
        [](const std::string& path, const std::string& mod) {
            return Table::readfile(mod + "/" + path);
        },
        *gamerules());
    EXPECT_TRUE(reports.empty());

    // The merged text must be in place before loadall reads the tables.
    Table::installshipped(id, text);
    quietly(Gamedata::loadall);
    quietly(Safetychecks::run);

    EXPECT_EQ(Gamedata::state().loadwarnings, std::vector<std::string>{});
    for (const auto& alert : Mods::state().alerts) EXPECT_NE(alert.title, "Safety Check Warnings:");
    EXPECT_FALSE(logged("Safety Check Warnings:"));
    const auto moss = Gamedata::getfightertemplate("Mossback");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->level, 2);
    EXPECT_EQ(moss->health, 14);
    EXPECT_EQ(moss->description, "Grows slowly; bites fast.");
    const auto wolf = Gamedata::getfightertemplate("Dire Wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->health, 40);
    EXPECT_EQ(wolf->dice, 5);
    // Beyond the merged cells the row is kept.
    EXPECT_EQ(wolf->equipment, (std::vector<std::string>{"Maul", "Claw"}));
    EXPECT_EQ(wolf->description, "The puppy grew up.");
    EXPECT_EQ(Gamedata::state().fightertemplates.size(), 68u);
}

} // namespace
