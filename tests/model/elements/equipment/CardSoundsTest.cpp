/*
 * Checks that the shipped data names a sound for what the game plays. Both tests parse the event
 * table through one helper; the first looks up a fixed list of names, the second builds a name for
 * each boss from the fighters table. They read the real data folder, so a change to that data
 * alone can make them fail.
 */
#include "lumenkit/S.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Parses the file afresh on each call. A missing file leaves the text empty, and parsing that
// throws, so the test fails instead of seeing an empty table.
nlohmann::json shippedevents() {
    std::ifstream in(std::string(ROLLMIRE_DATA) + "/soundstuff/new_soundevents.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every sound event cards and dice play by name is in the shipped event table.
TEST(CardSoundsTest, EveryEventCardsAndDicePlayExists) {
    const auto events = shippedevents();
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

// A boss floor starts the music named after its boss; the finale's host has her own.
TEST(CardSoundsTest, EveryBossHasItsFloorMusic) {
    const auto events = shippedevents();
    std::ifstream table(std::string(ROLLMIRE_DATA) + "/text/fighters.csv");
    std::string line;
    // The header row is read and dropped.
    std::getline(table, line);
    int bosses = 0;
    while (std::getline(table, line)) {
        const auto cells = lumenkit::S::split(line, ",");
        // The size check comes first, so a short row is skipped before cell 7 is read.
        if (cells.size() < 8 || cells[7] != "YES" || cells[0] == "Ziza Rava") continue;
        ++bosses;
        EXPECT_TRUE(events.contains("music_boss_" + lumenkit::S::lowercase(cells[0]))) << cells[0];
    }
    // Without this floor, a missing or reshaped table would run the loop over no bosses and pass.
    EXPECT_GE(bosses, 5);
}

} // namespace
