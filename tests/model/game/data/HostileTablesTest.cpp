/*
 * Loads a fixture full of faulty tables and checks that the loader and the safety checks name each
 * expected fault. Loading happens once per test in SetUp, and the tests then read the results from
 * Gamedata's shared state. Three levels of fault are told apart: a bad number or count drops the
 * row, an unknown category or a broken script keeps the row and reports the cell, and a name that
 * points nowhere comes to light when the safety checks compare the loaded tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "audio/AudioEvent.h"
#include "support/game/DataFixture.h"

namespace {

// The fixture's bad cells: each row is refused, or loads with its fault reported, and each
// message names the file, the line and the column.
class HostileTables : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installfixture("hostile");
        quietly(Gamedata::loadall);
    }
    // Compares whole lines, so a changed word, line number or column in a message fails the test.
    static bool has(const std::vector<std::string>& list, const std::string& line) {
        return std::find(list.begin(), list.end(), line) != list.end();
    }
};

TEST_F(HostileTables, BadNumbersAndCountsRefuseTheirRow) {
    const std::string skipped = " The row is skipped.";
    // Covers text, a negative number, a number too large for 32 bits, and values or counts over
    // the limit: 17 dice against 16, 13 cards against 12, 17 innates against 16. The common ending
    // is added in the loop below, since these faults share one result.
    const std::vector<std::string> expected = {
        "In fighters.csv, line 3: column 3 (\"health\"): \"abc\" is not a whole number from 1 to "
        "9999.",
        "In fighters.csv, line 4: column 3 (\"health\"): \"-5\" is not a whole number from 1 to "
        "9999.",
        "In fighters.csv, line 5: column 3 (\"health\"): \"99999999999\" is not a whole number "
        "from 1 to 9999.",
        "In fighters.csv, line 6: column 4 (\"dice\"): \"17\" is not a whole number from 0 to 16.",
        "In fighters.csv, line 7: column 5 (\"equipment\"): the list has 13 entries, at most 12 "
        "fit.",
        "In fighters.csv, line 8: column 6 (\"innate\"): the list has 17 entries, at most 16 fit.",
        "In episodes.csv, line 3: column 7 (\"health\"): \"lots\" is not a whole number from 1 to "
        "9999.",
        "In equipment.csv, line 3: column 4 (\"slots\"): a card has at most 6 slots.",
    };
    for (const std::string& e : expected)
        EXPECT_TRUE(has(Gamedata::state().loadwarnings, e + skipped)) << e;
    EXPECT_EQ(Gamedata::state().fighterlist, (std::vector<std::string>{"Rat", "Typo"}));
    EXPECT_EQ(Gamedata::getchar("Knight")->episodes.size(), 2u);
    EXPECT_EQ(Gamedata::getfightertemplate("Rat")->health, 10);
    // An unknown category is reported; the card keeps the default one.
    EXPECT_TRUE(has(Gamedata::state().loadwarnings,
                    "In equipment.csv, line 4: column 2 (\"category\"): I don't know what "
                    "category \"WEAPONN\" is. The card keeps its default category."));
    // ITEM is the default that the card falls back to when its category is not known.
    EXPECT_EQ(Gamedata::getequipmenttemplate("Typo")->category, elements::ItemCategory::ITEM);
}

TEST_F(HostileTables, ScriptCellsThatDoNotParseAreReportedAndCounted) {
    const std::vector<std::string> expected = {
        // The row's name first, then the column, then the script's own line and column.
        "In equipment.csv, line 5: \"Broken\", column 6 (\"script: on execute\"): the script "
        "does not parse, at line 1, column 9: Unexpected \";\". The script will not run.",
        "In fighters.csv, line 9: \"Typo\", column 7 (\"script: on start turn\"): the script "
        "does not parse, at line 1, column 8: Unexpected \"<eof>\". The script will not run.",
        "In episodes.csv, line 4: \"Knight\", column 10 (\"script: start game\"): the script "
        "does not parse, at line 1, column 8: Unexpected \";\". The script will not run.",
    };
    for (const std::string& e : expected) EXPECT_TRUE(has(Gamedata::state().loadwarnings, e)) << e;
    // The lookups above prove that the three messages are there; the equal count proves that no
    // other script in the fixture was taken for broken.
    EXPECT_EQ(Gamedata::state().scriptsyntaxerrors.size(), expected.size());
    // The rows load: only their scripts are broken.
    EXPECT_TRUE(Gamedata::getequipmenttemplate("Broken"));
}

TEST_F(HostileTables, TheSafetyChecksReportEveryNameThatPointsNowhere) {
    auto& sound = audio::AudioControl::state();
    auto swish = std::make_shared<audio::AudioEvent>("swish");
    // The event names two files, and just one of them gets a path below. That gives one good and
    // one missing file inside the same event, so the check has to look at each file and not at the
    // event as a whole.
    swish->parse({{"playsounds", {{{"file", "sounds/swish"}}, {{"file", "sounds/gone"}}}}});
    // The tables loaded in SetUp supply the other faults; the sound state is filled by hand, and
    // it must be in place before the checks are collected.
    sound.eventmap["swish"] = swish;
    sound.soundpaths["sounds/swish"] = "data/sounds/swish.ogg";
    const std::vector<std::string> warnings = Safetychecks::collect().warnings;
    const std::vector<std::string> expected = {
        "Warning: In episode \"Lost\", the generator script "
        "\"data/text/generators/no_such_gen.scx\" does not exist.",
        "Warning: In episode \"Lost\", the player's card \"Phantom\" does not exist.",
        "Warning: Generator file \"data/text/generators/broken_gen.scx\" does not parse, at line "
        "2, column 13: Unexpected \";\".",
        "Warning: The credit \"Team, Code\" names the enemy \"Robot\", which is no fighter.",
        "Warning: \"Noisy\" plays the sound event \"no_such_event\", which does not exist.",
        "Warning: The sound event \"swish\" plays the sound file \"sounds/gone\", which does not "
        "exist.",
    };
    for (const std::string& e : expected) EXPECT_TRUE(has(warnings, e)) << e;
    // The other half of the test: names that do exist must not turn up in a warning. The quotes
    // keep "Sword" and "Rat" from matching inside longer names, and "sounds/" is needed because
    // the event's own name, "swish", rightly appears in the warning about its missing file.
    for (const char* fine : {"knight_gen", "\"Sword\"", "\"Rat\"", "sounds/swish\""})
        for (const std::string& w : warnings) EXPECT_EQ(w.find(fine), std::string::npos) << w;
}

} // namespace
