/*
 * Checks the sound tables in the data folder against the .ogg files beside them, against each
 * other and against the names that game code asks for. The event table is the hub: names come from
 * a fixed list, from the game's own name builders, from the equipment table and from a scan of the
 * sources, and each is looked up in it. Nothing is played here; a test parses the tables it needs,
 * walks them and reports the entry that fails. Most checks are EXPECTs, so one run lists all the
 * broken names it reaches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/Game.h"
#include "states/dungeon/Dungeon.h"
#include "BuildPaths.h"
#include "support/game/TextPattern.h"

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// Sound paths in the tables are relative to this folder and carry no extension, so the tests
// append ".ogg" themselves.
const fs::path SOUNDS = fs::path(ROLLMIRE_DATA) / "soundstuff";

// A table that cannot be opened leaves the text empty, and parsing empty text throws, so a missing
// file fails the test instead of passing as a table without entries.
Json table(const char* name) {
    std::ifstream in(SOUNDS / name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Looks at the folder's direct entries alone, and the extension must match exactly: a folder that
// holds nothing but subfolders gives false.
bool hasfiles(const fs::path& folder) {
    std::error_code ec;
    // The error_code forms report trouble through ec instead of throwing. A folder that does not
    // exist yields the end iterator, so the loop is skipped and the answer is false.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".ogg") return true;
    return false;
}

// Every sound a command names, and every folder it plays, is built into the data folder.
TEST(SoundDataTest, EveryCommandFindsItsSounds) {
    const Json events = table("new_soundevents.json");
    // An ASSERT, because the loop below takes the keys as event names; on an array, items() would
    // hand out indexes instead.
    ASSERT_TRUE(events.is_object());
    for (const auto& [name, event] : events.items()) {
        // Compares the name with a lower-case copy of itself: "DiceRoll" would be held against
        // "diceroll" and fail, while digits and underscores pass unchanged.
        EXPECT_EQ(name, [&] {
            std::string lower = name;
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, hence the cast to unsigned char.
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lower;
        }()) << "event names are lower case";
        // The empty array as a fallback lets an event without this kind of command pass with
        // nothing to check.
        for (const auto& play : event.value("playsounds", Json::array())) {
            // The keys "file", "random" and "folder" are tested independently, so a command that
            // carries several has them all checked. A file of "sfx/click" needs sfx/click.ogg
            // under the sound folder.
            if (play.contains("file")) {
                EXPECT_TRUE(fs::exists(SOUNDS / (play["file"].get<std::string>() + ".ogg")))
                    << name;
            }
            for (const auto& file : play.value("random", Json::array()))
                EXPECT_TRUE(fs::exists(SOUNDS / (file.get<std::string>() + ".ogg"))) << name;
            // The folder must hold at least one .ogg directly; that it exists is not enough.
            if (play.contains("folder")) {
                EXPECT_TRUE(hasfiles(SOUNDS / play["folder"].get<std::string>())) << name;
            }
        }
        // An event may start others. The target can stand before or after it in the table, as the
        // whole table is already loaded.
        for (const auto& other : event.value("playevents", Json::array()))
            EXPECT_TRUE(events.contains(other["event"].get<std::string>())) << name;
    }
}

// The names later screens play by name, and every kind of command, range and channel.
TEST(SoundDataTest, TheTableCoversTheNamesAndKindsThatArePlayed) {
    const Json events = table("new_soundevents.json");
    // These names are a required subset: the table may hold more events without failing here.
    for (const char* name : {"stopallmusic",
                             "buttonclick",
                             "buttonclick_special",
                             "returntodungeon",
                             "music_characterselect",
                             "music_titlescreen",
                             "music_combat1",
                             "music_challengescreen",
                             "selectcharacter",
                             "lowhealthhit",
                             "enemywins",
                             "diceroll",
                             "cardappear",
                             "clicked_nextturn",
                             "entercombat",
                             "entercombat_jester",
                             "entercombat_zizarava",
                             "entercombat_zizarava_phase2",
                             "entercombat_zizarava_phase5",
                             "entershop",
                             "audience_cheer",
                             "audience_ohhhhh",
                             "placedice",
                             "pickupgold",
                             "levelup",
                             "keypress",
                             "jester_snap",
                             "jackpot_autoroll",
                             "jackpot_increasecounter",
                             "jackpot_reducecounter",
                             "roboterror",
                             "roboterrorpenalty",
                             "_diceburn",
                             "_dicefreeze",
                             "chat_val_voice",
                             "chat_zizarava_voice",
                             "chat_ned_voice",
                             "chat_yolanda_voice",
                             "lowhealth_start",
                             "lowhealth_end",
                             "atmos_dungeon",
                             "atmos_library",
                             "atmos_boss",
                             "characterselect_sequence",
                             "defeatplayer",
                             "defeatmonster",
                             "footsteps_long",
                             "footsteps_short",
                             "ondescend",
                             "upgradeequipment",
                             "useitem",
                             "flee",
                             "_curse",
                             "_damage",
                             "_fire",
                             "_heal",
                             "_lock",
                             "_magic",
                             "_shock",
                             "_takedamage",
                             "equipmentisdowngraded",
                             "equipmentisfury",
                             "equipmentisupgraded",
                             "fleebacktodungeon",
                             "hideinnate",
                             "showinnate",
                             "music_victory",
                             "music_victoryboss",
                             "pickupblinddice",
                             "pickupburningdice",
                             "pickupdice",
                             "remove_shock_from_equipment",
                             "take_damage_from_poison_status",
                             "use_dodge_status_to_avoid",
                             "vanish_applied_to_dice"})
        EXPECT_TRUE(events.contains(name)) << name;
    // The sets collect what the table really uses and are compared for equality at the end, so a
    // kind, range or channel that is new to the table fails just as a lost one does.
    std::set<std::string> kinds, ranges, channels;
    for (const auto& [name, event] : events.items())
        for (const auto& [kind, list] : event.items()) {
            // Each key of an event counts as a command kind, so a stray key such as a note would
            // also show up in the comparison.
            kinds.insert(kind);
            for (const auto& command : list) {
                for (const char* range : {"volume", "pitch", "panning"})
                    if (command.contains(range)) ranges.insert(range);
                // dump() gives the JSON text of the value: the number 0 becomes 0, but a string
                // "0" keeps its quotes and would not match the expected set.
                if (command.contains("channel")) channels.insert(command["channel"].dump());
                if (command.value("sequential", false)) ranges.insert("sequential");
                // "randomlist" and "sequential" share the set with the three numeric ranges.
                // "randomlist" is a marker made up here for a "random" key that holds an array; it
                // is not itself a key of the table.
                if (command.contains("random") && command["random"].is_array())
                    ranges.insert("randomlist");
            }
        }
    EXPECT_EQ(kinds, (std::set<std::string>{"changeparams", "playevents", "playsounds",
                                            "resetsequentials", "stopsounds"}));
    EXPECT_EQ(ranges,
              (std::set<std::string>{"panning", "pitch", "randomlist", "sequential", "volume"}));
    EXPECT_EQ(channels, (std::set<std::string>{"0", "1", "2"}));
}

// The names the game makes as it goes: floor music and area atmospheres.
TEST(SoundDataTest, TheTableHasEveryEventTheGameMakesUpANameFor) {
    const Json events = table("new_soundevents.json");
    // Songs from both lists and the atmosphere names go into one vector. A name that turns up
    // twice is harmless, since it is just looked up twice.
    std::vector<std::string> names = Game::getsonglist(-1);
    for (const std::string& song : Game::getsonglist(7)) names.push_back(song);
    // Both ends are included, so this adds fifteen names, from style -1 to style 13.
    for (std::int32_t style = -1; style <= 13; ++style)
        names.push_back(states::Dungeon::getatmosphereeventname(style));
    for (const std::string& name : names) EXPECT_TRUE(events.contains(name)) << name;
}

// Each entry of both groups must give a sound for both sides, because the side is read without a
// fallback. The values are event names, not file paths.
TEST(SoundDataTest, EquipmentSoundsNameExistingEvents) {
    const Json events = table("new_soundevents.json");
    const Json equipment = table("equipmentsounds.json");
    for (const char* group : {"equipment", "item"})
        for (const auto& [name, sounds] : equipment[group].items())
            for (const char* side : {"player_sound", "enemy_sound"})
                EXPECT_TRUE(events.contains(sounds[side].get<std::string>())) << name;
    // Here the keys are sound files without their extension, not events; the volume values
    // themselves are not examined.
    const Json volumes = table("soundvolumes.json");
    for (const auto& [name, value] : volumes.items())
        EXPECT_TRUE(fs::exists(SOUNDS / (name + ".ogg"))) << name;
}

// Every event the source plays by a whole name (a call of play, sfx or playsound on a text
// in quotes) is in the table; names the code builds from parts are checked above.
TEST(SoundDataTest, EveryEventTheSourcePlaysByNameExists) {
    const Json events = table("new_soundevents.json");
    // The closing quote must be followed at once by the bracket, so play("diceroll") matches while
    // play("chat_" + who) does not. The leading \b keeps a function such as replay( from counting
    // as play(.
    const TextPattern played(R"re(\b(?:play|sfx|playsound)\("([a-z_0-9]+[a-z0-9])"\))re");
    const fs::path src = fs::path(ROLLMIRE_FIXTURES) / ".." / ".." / "src";
    int names = 0;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        // Only .cpp files are searched, so a call written in a header is not covered.
        if (e.path().extension() != ".cpp") continue;
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const auto& m : played.matches(text)) {
            const std::string& name = m[1];
            // The fight's low-health warning steps through a function of its own.
            if (name == "start" || name == "end") continue;
            // Counts calls, not distinct names: one event played in three places adds three.
            ++names;
            EXPECT_TRUE(events.contains(name)) << name << " in " << e.path().filename();
        }
    }
    // Guards the scan itself. If the pattern stopped matching, the loop would check nothing and
    // the test would still pass without this lower bound.
    EXPECT_GT(names, 50);
}

} // namespace
