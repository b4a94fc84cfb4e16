/*
 * Loads the sound event table from the data folder and checks that a handwritten list of event
 * names appears among its keys. The names are copied here, so a new event has to be added to the
 * list to be covered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Every sound event cards and dice play by name is in the shipped event table.
TEST(CardSoundsTest, EveryEventCardsAndDicePlayExists) {
    // A file that cannot be opened leaves the text empty, and parsing that throws, which fails the
    // test. Missing names are reported with EXPECT, so one run lists them all. Just the key is
    // checked, not what it holds.
    std::ifstream in(std::string(ROLLMIRE_DATA) + "/soundstuff/new_soundevents.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto events = nlohmann::json::parse(text.str());
    for (const char* name : {"_curse",
                             "_poison",
                             "_lock",
                             "_fire",
                             "_magic",
                             "_diceburn",
                             "_dicefreeze",
                             "countdowntick_above3",
                             "countdowntick_3",
                             "countdowntick_2",
                             "countdowntick_1",
                             "equipmentisfury",
                             "equipmentisupgraded",
                             "equipmentisdowngraded",
                             "use_dodge_status_to_avoid",
                             "remove_shock_from_equipment",
                             "apply_shock_to_equipment",
                             "apply_silence_to_equipment",
                             "apply_weaken_to_equipment",
                             "vanish_applied_to_dice",
                             "pickupdice",
                             "pickupblinddice",
                             "pickupburningdice"})
        EXPECT_TRUE(events.contains(name)) << name;
}

} // namespace
