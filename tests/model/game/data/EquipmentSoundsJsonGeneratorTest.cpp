/*
 * Checks how a card's name, script and description are turned into a timed list of sound events,
 * and how those lists become two JSON texts. The early tests call the generator's static steps one
 * at a time on rows made in memory: reading rows, choosing events, then laying out text. The last
 * test drives the whole run against the real data folder and a temporary output folder. That run
 * goes through shared static state (log callback, output folder, asset source, generator state),
 * which the test sets first and puts back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "support/kit/TempFolder.h"
#include "utils/DesktopFile.h"
#include "game/data/EquipmentSoundsJsonGenerator.h"
#include "BuildPaths.h"

namespace {

using utils::EquipmentData;
using G = utils::EquipmentSoundsJsonGenerator;
using Strings = std::vector<std::string>;

// Fills the three fields that the choice of events is tested on; the other fields keep their
// defaults, so a test that needs an inactive row or an attached script sets that itself.
EquipmentData card(const std::string& name, const std::string& script,
                   const std::string& description = "") {
    EquipmentData e;
    e.name = name;
    e.script = script;
    e.description = description;
    return e;
}

// Drops the timing half of the result, so the table of cases below compares names and order alone.
Strings events(const EquipmentData& e) { return G::getequipscript(e)->events; }

TEST(EquipmentSounds, EventsFollowTheCardsNameAndWords) {
    struct Case {
        EquipmentData card;
        Strings expected;
    };
    // The cases differ in small ways to show which input decides. The same attack(d) gives
    // "_damage" for Backfire, "_thinghappens" for Frost Crystallizer, nothing once the script also
    // calls sfx, nothing for an empty name, and "useitem" when the description reads "No effect at
    // all". Likewise drain(d) gains a leading "_magic" for Fire Spell but not for Pierce Spell.
    // Cycle shows that a repeated event is kept twice.
    const Case cases[] = {
        {card("Bronze Sword", "attack(d); inflict(WEAKEN);"), {"_metals", "_damage", "_weaken"}},
        {card("Backfire", "attack(d); inflict(FIRE);"), {"_damage", "_curse"}},
        {card("Frost Crystallizer", "attack(d);"), {"_thinghappens"}},
        {card("Bronze Sword", "attack(d); sfx('x');"), {}},
        {card("Potion", "attackself(d);"), {"_heal"}},
        {card("Hex Staff", "jinx('x'); inflict(FIRE);"), {"_magic", "_thinghappens"}},
        {card("Gift", "giveequipment('A');"), {"useitem"}},
        {card("Odd", "attack(d);", "No effect at all"), {"useitem"}},
        {card("", "attack(d);"), {}},
        {card("Cycle", "inflictself(RECYCLE); inflictself(EXTRATURN);"), {"_recycle", "_recycle"}},
        {card("Pierce Spell", "drain(d);"), {"_drain"}},
        {card("Fire Spell", "drain(d);"), {"_magic", "_drain"}},
        {card("Bear Potion", "inflictself(FURY);"), {"roar"}},
    };
    for (const Case& c : cases) EXPECT_EQ(events(c.card), c.expected) << c.card.name;
    // Three events start 0.1 apart. The vectors compare with exact double equality, so a change in
    // how the delays are summed can fail here even if the sounds are practically as late.
    const auto timed = G::getequipscript(cases[0].card)->timing;
    EXPECT_EQ(timed, (std::vector<double>{0, 0.1, 0.2}));
}

TEST(EquipmentSounds, EventsStayInOrderOfDelay) {
    // Events are added out of order, with two pairs of equal delays. "second" (0) must land behind
    // "first" (0) yet ahead of "middle" (0.1), so insertion sorts by delay and keeps the order of
    // calls on a tie.
    utils::EquipmentScript s;
    s.addevent("late", 0.2);
    s.addevent("first", 0);
    s.addevent("middle", 0.1);
    s.addevent("second", 0);
    s.addevent("later", 0.2);
    EXPECT_EQ(s.events, (Strings{"first", "second", "middle", "late", "later"}));
}

TEST(EquipmentSounds, SpreadsheetRowsAndTheirActiveFlag) {
    // One row for each outcome: Bronze Sword has a script and an empty SFX cell, Loud has its SFX
    // cell filled, and Quiet has no script. The spaces around the first name and the bar in its
    // description test the clean-up of cells.
    const auto table = lumenkit::Data::parse2dcsv("Name,Description,script: on execute,SFX\n"
                                                  " Bronze Sword ,Cut|deep,attack(d);,\n"
                                                  "Loud,Bang,attack(d);,boom\n"
                                                  "Quiet,Nothing,,\n");
    const auto rows = G::readrows(table);
    // Inactive rows stay in the list, so the count is three; the check is an ASSERT because the
    // lines below index the rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Bronze Sword");
    EXPECT_EQ(rows[0].description, "Cut deep");
    EXPECT_TRUE(rows[0].active);
    EXPECT_FALSE(rows[1].active);
    EXPECT_FALSE(rows[2].active);
}

TEST(EquipmentSounds, BothFilesTheirLayout) {
    std::vector<EquipmentData> rows = {card("Bronze Sword", "attack(d); inflict(WEAKEN);"),
                                       card("Loud", "attack(d);")};
    // The events are attached by hand because soundevents lays out what the row already carries.
    // The second row is inactive and gets no script, which leads to the empty lists expected
    // below.
    rows[0].equipscript = G::getequipscript(rows[0]);
    rows[1].active = false;
    // A delay of 0 is left out of the text, while 0.1 and 0.2 are written. The enemy's entry has
    // the same timing but plays "_takedamage" where the player's has "_damage". The result is a
    // run of entries that each end in a comma, without enclosing braces.
    EXPECT_EQ(G::soundevents(rows), "\"equipment_Bronze Sword_player\": {\n"
                                    "  \"playevents\": [{\n"
                                    "    \"event\": \"_metals\"\n"
                                    "  }, {\n"
                                    "    \"delay\": 0.1,\n"
                                    "    \"event\": \"_damage\"\n"
                                    "  }, {\n"
                                    "    \"delay\": 0.2,\n"
                                    "    \"event\": \"_weaken\"\n"
                                    "  }]\n"
                                    "},\n"
                                    "\"equipment_Bronze Sword_enemy\": {\n"
                                    "  \"playevents\": [{\n"
                                    "    \"event\": \"_metals\"\n"
                                    "  }, {\n"
                                    "    \"delay\": 0.1,\n"
                                    "    \"event\": \"_takedamage\"\n"
                                    "  }, {\n"
                                    "    \"delay\": 0.2,\n"
                                    "    \"event\": \"_weaken\"\n"
                                    "  }]\n"
                                    "},\n"
                                    "\"equipment_Loud_player\": {\n"
                                    "  \"playevents\": []\n"
                                    "},\n"
                                    "\"equipment_Loud_enemy\": {\n"
                                    "  \"playevents\": []\n"
                                    "},\n");
    // Unlike the events text, the map is a complete object, and an inactive card still gets its
    // two sound names in it.
    EXPECT_EQ(G::equipmentmap({rows[1]}), "{\n"
                                          "  \"equipment\": {\n"
                                          "    \"Loud\": {\n"
                                          "      \"enemy_sound\": \"equipment_Loud_enemy\",\n"
                                          "      \"player_sound\": \"equipment_Loud_player\"\n"
                                          "    }\n"
                                          "  }\n"
                                          "}\n");
}

TEST(EquipmentSounds, ARunWritesBothFilesAndAFailedWriteIsLogged) {
    testsupport::TempFolder folder;
    Strings logged;
    // The callback refers to the local list, so it must be gone before the test returns; the reset
    // at the end sees to that. The checks here are EXPECTs, which let a failing test run on to the
    // resets.
    kit::log::Log::setCallback([&](std::string_view l) { logged.emplace_back(l); });
    utils::DesktopFile::setfolder((folder / "desk").string());
    const std::string data = ROLLMIRE_DATA;
    // Asset ids begin with "data/", so the source must be rooted one folder higher. The last five
    // characters are cut by length, which needs a path ending in "/data": "/x/data" becomes "/x".
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(
        data.substr(0, data.size() - std::string("/data").size())));
    lumenkit::Data::initassets();
    G::run();
    EXPECT_TRUE(std::ifstream(folder / "desk" / "new_soundevents.json").good());
    std::ifstream map(folder / "desk" / "equipmentsounds.json");
    std::stringstream text;
    text << map.rdbuf();
    EXPECT_NE(text.str().find("\"Rusty Sword\": {"), std::string::npos);
    EXPECT_NE(
        std::find(logged.begin(), logged.end(), "File saved to desktop: equipmentsounds.json"),
        logged.end());

    // A plain file now stands where the output folder should be, so nothing can be created beneath
    // it and both writes must fail.
    std::ofstream(folder / "file") << "x";
    utils::DesktopFile::setfolder((folder / "file").string());
    logged.clear();
    G::run();
    // Two errors, one for each output, show that the first failed write does not stop the second.
    // The list was cleared before the run, so lines from the good run cannot count.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.starts_with("Error saving"); }),
              2);
    utils::DesktopFile::setfolder("");
    G::state().reset();
    lumenkit::Data::setinstallsource(nullptr);
    lumenkit::Data::state().reset();
    kit::log::Log::reset();
}

} // namespace
