/*
 * Tests the safety checks that look for mistakes in data that has loaded without trouble. The
 * fixture installs tables with planted errors and loads them; collecting then gives the findings
 * as plain lists, and running turns those into alerts in the Mods state. Missing sounds are kept
 * apart from the warnings all the way through, with their own list, alert and switch. The last
 * test needs no game data, because splitting and wording work on lists of text alone.
 */
#include <gtest/gtest.h>

#include "support/game/DataFixture.h"

namespace {

class Checks : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The tables must be installed and loaded before any check runs, since the checks work on
        // the loaded data.
        installfixture("unsafe");
        quietly(Gamedata::loadall);
    }
};

TEST_F(Checks, FindEachPlantedMistake) {
    Safetychecks::Findings f = Safetychecks::collect();
    const std::vector<std::string> expected = {
        "Warning: \"Potion\" is both an equipment and item.",
        "Warning: \"Sword\" appears in equipment.csv twice.",
        "Warning: \"Flail?\" specifies alternate status trigger of \"fire\". This field should be "
        "blank. Alternate status equipment cannot have alternate status triggers - it causes an "
        "infinite loop.",
        "Warning: \"Flail?\" specifies alternate status trigger of \"fire\", but no alternate "
        "equipment \"Flail??\" exists.",
        "Warning: \"Giver\" calls giveequipment, but has no 'iffury' script, so could end up "
        "messing with equipment layouts.",
        "Warning: \"Rager\" can grant fury, but has no 'iffury' script, so could end up causing "
        "an infinite loop glitch.",
        "Warning: \"Lamp\" specifies alternate status trigger of \"ice\", but no alternate "
        "equipment \"Lamp?\" exists.",
        "Warning: \"Axe_upgraded\" has upgrade type of \"add1\", but is a modified piece of "
        "equipment, so it's supposed to be left blank.",
        "Warning: \"Axe_upgraded\" has weaken type of \"add2\", but is a modified piece of "
        "equipment, so it's supposed to be left blank.",
        "Warning: \"Axe_upgraded\" has witch spell cost of 2, but is a modified piece of "
        "equipment, so it shouldn't.",
        "Warning: \"Axe\" has _upgraded/_downgraded/_weakened versions, but the original does not "
        "exist.",
        "Warning: \"Club\" has an upgrade type of \"change_power\", but has no upgraded version.",
        "Warning: \"Club\" has a weaken type of \"change_power\", but has no downgraded version.",
        "Warning: \"Mace\" has a _weakened version. \nSince Mace's downgrade type is add1, it "
        "doesn't need one.",
        "Warning: \"Pike\" has a weaken type of \"change_poison\", but has no downgraded version.",
        "Warning: \"Pike\" has a _weakened version, but no _downgraded version. \nSince Pike's "
        "downgrade type is change_poison, a _downgraded version is required.",
        "Warning: \"Ogre\" has equipment named \"Nothing Here\", which doesn't exist.",
        "Warning: \"Ogre\" equipment \"Hammer\" doesn't have a gadget associated.",
        "Warning: \"Super Ogre\" has equipment named \"Ghost\", which doesn't exist.",
        "Warning: Generator file \"data/text/generators/witch_gen.scx\" is a Witch type "
        "generator, and refers to spell \"Sword\", which is not marked as a witch spell.",
        "Warning: Generator file \"data/text/generators/witch_gen.scx\" refers to equipment "
        "\"Phantom\", which doesn't exist.",
        "Warning: Generator file \"data/text/generators/jester_gen.scx\" is a Jester type "
        "generator, and refers to equipment \"Shrinker\", which reduces size on upgrading, but "
        "does not have a \"Shrinker_deckupgrade\" variation.",
        "Warning: In episode \"Broken\", cannot find equipment \"Phantom\", offered as a level up "
        "reward.",
        "Warning: In episode \"Broken\", player character doesn't have a limit break.",
        "Warning: In episode \"Broken\", cannot find limit break \"\" listed anywhere in "
        "items.csv.",
        "Warning: In episode \"Broken\", cannot find weakened limit break \"Missing\" listed "
        "anywhere in items.csv.",
    };
    // Only presence is checked here, not order; the total below catches findings that were not
    // planned.
    for (const std::string& w : expected)
        EXPECT_NE(std::find(f.warnings.begin(), f.warnings.end(), w), f.warnings.end()) << w;
    // Sword twice: one text at each of its two positions.
    EXPECT_EQ(std::count(f.warnings.begin(), f.warnings.end(), expected[1]), 2);
    // The list above holds 26 texts, so 28 warnings in all, the number the alert test counts on.
    EXPECT_EQ(f.warnings.size(), expected.size() + 2); // Sword's second text; Witch Hammer
    // A sound that is missing does not appear among the warnings.
    EXPECT_EQ(f.missingsounds, std::vector<std::string>{"Mute"});
}

TEST_F(Checks, ShowWarningsInAlertsOfTenAndTheMissingSoundsLast) {
    quietly(Safetychecks::run);
    const auto& alerts = Mods::state().alerts;
    // Ten to an alert: 28 warnings fill two and leave 8 for a third, and the single sounds alert
    // makes four.
    ASSERT_EQ(alerts.size(), 4u); // 28 warnings: 28..19, 18..9, 1..8, then the sounds
    EXPECT_EQ(alerts[0].title, "Safety Check Warnings:");
    EXPECT_EQ(alerts[0].lines.size(), 10u);
    EXPECT_EQ(alerts[2].lines.size(), 8u);
    EXPECT_EQ(alerts[3].title, "Missing SFX Warnings:");
    EXPECT_EQ(alerts[3].lines.size(), 1u);
    // Alerts from the earlier run are cleared, so each count below comes from one run only.
    Mods::state().reset();
    BuildConfig::state().launch_disablemissingsfxchecking = true;
    quietly(Safetychecks::run);
    // The three warning alerts stay; only the one for sounds is gone.
    EXPECT_EQ(Mods::state().alerts.size(), 3u);
    Mods::state().reset();
    // The sounds switch is still set from the step above, so here it is the warnings that must
    // disappear.
    BuildConfig::state().launch_disablesafetychecking = true;
    quietly(Safetychecks::run);
    EXPECT_TRUE(Mods::state().alerts.empty());
}

TEST(SafetycheckAlerts, SplitAndSoundLines) {
    std::vector<std::string> w;
    // Eleven is the smallest number that needs a second alert. The newest come first, so "11" to
    // "2" fill the first one and "1" is left for the second.
    for (int i = 1; i <= 11; ++i) w.push_back(std::to_string(i));
    auto alerts = Safetychecks::warningalerts(w);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].front(), "11");
    EXPECT_EQ(alerts[0].back(), "2");
    EXPECT_EQ(alerts[1], std::vector<std::string>{"1"});
    // Exactly ten must fit in one alert, with no empty second one after it.
    w.pop_back();
    EXPECT_EQ(Safetychecks::warningalerts(w).size(), 1u);
    // Nine names are too many to list in full: the last line stands for the one left over. The
    // lines are asserted to be ten before the last is read.
    std::vector<std::string> names(9, "Card");
    auto lines = Safetychecks::missingsoundlines(names);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back(), "... and 1 others.");
    // A match at position 0 means the line begins with this text; the rest of the wording is left
    // open.
    EXPECT_EQ(Safetychecks::missingsoundlines({"Solo"})[0].rfind("Warning: \"Solo\" doesn't", 0),
              0u);
}

} // namespace
