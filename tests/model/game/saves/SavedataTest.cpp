/*
 * Runs Savedata against real slot files, from single reads and writes through flags, progress and
 * settings to merging and the recovery of damaged files. The tests prepare files with put, look at
 * them with bytes, and check reports through logged and alerts. Savedata, Gamedata, Screen and the
 * audio channels keep shared state, which the tests set directly. To prove that a value comes from
 * disk, a test saves it, calls Savedata::reset, often spoils the copy in memory, and loads again.
 */
#include "game/saves/Savedata.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "audio/AudioChannels.h"
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "game/ui/Screen.h"
#include "kit/sys/Storage.h"
#include "support/game/SavesFixture.h"
#include "BuildPaths.h"

namespace {

using Slot = Savedata::Slot;
using SavedataTest = SavesFixture;

TEST_F(SavedataTest, ASlotIsCompactJsonOfTextsWithATimestamp) {
    Slot slot = {{"fullscreen", "1"}, {"quote", "a \"b\""}};
    // The .json ending is optional in a slot name: this writes the same file that slotpath gives
    // for the bare name.
    Savedata::writesave("rollmiresettings.json", slot);
    EXPECT_EQ(slot["timestamp"], Savedata::timestamp()) << "the map handed in is stamped too";
    // The file is compared byte for byte, so extra white space or another escaping of the inner
    // quotes fails here.
    EXPECT_EQ(bytes(slotpath("rollmiresettings")),
              R"({"fullscreen":"1","quote":"a \"b\"","timestamp":")" + Savedata::timestamp() +
                  R"("})");
    // Both names are empty once the ending is taken off. Neither may count as a write, so the
    // counter below stays at the one made above.
    for (const char* empty : {"", ".json"}) {
        Slot nothing;
        Savedata::writesave(empty, nothing);
    }
    EXPECT_EQ(Savedata::state().writes, 1);
    // Members of other kinds read as their text forms; null is an empty slot.
    put(slotpath("other"), R"({"n":3,"f":0.5,"b":true,"z":null,"a":[1,2]})");
    // A null inside the object stays as the text "null" and an array as its compact JSON; a null
    // in place of the whole object gives no members at all.
    EXPECT_EQ(Savedata::readsave("other"),
              (Slot{{"a", "[1,2]"}, {"b", "true"}, {"f", "0.5"}, {"n", "3"}, {"z", "null"}}));
    put(slotpath("other"), "null");
    EXPECT_TRUE(Savedata::readsave("other").empty());
}

TEST_F(SavedataTest, TimestampsAreLocalTimeInTheFixedForm) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 119 and 7 mean August 2019.
    t.tm_year = 119, t.tm_mon = 7, t.tm_mday = 21, t.tm_hour = 14, t.tm_min = 3, t.tm_sec = 59;
    // A negative value lets mktime work out daylight saving itself; a fixed 0 or 1 could move the
    // hour in some time zones.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    // Replaces the clock with a fixed moment. It was made from local time and is printed as local
    // time, so the expected text does not depend on the machine's zone.
    Savedata::state().now = [when] { return when; };
    EXPECT_EQ(Savedata::timestamp(), "2019-08-21 14:03:59");
}

TEST_F(SavedataTest, TypedReadsTakeTheLeadingValue) {
    Savedata::setsavefile("typed");
    Slot& slot = *Savedata::state().currdata;
    // Fills the cached slot directly, so the typed reads are tested without a file being written.
    slot = {{"n", "12abc"}, {"word", "abc"}, {"hex", "0x1F"}, {"neg", "-4"},
            {"empty", ""},  {"T", "TRUE"},   {"yes", "yes"},  {"half", "0.5x"}};
    struct Case {
        const char* key;
        std::int32_t i;
        bool b;
    };
    // The numbers expected here go with the fallbacks 9 and true. An empty or missing text gives
    // the fallback, but a text that cannot be parsed does not: "abc" reads as 0, not 9. "12abc"
    // stops at the a and gives 12, and "0x1F" is read as hexadecimal, 31. loadbool accepts TRUE in
    // capitals, while "yes" is false.
    for (const Case& c : {Case{"n", 12, false}, Case{"word", 0, false}, Case{"hex", 31, false},
                          Case{"neg", -4, false}, Case{"empty", 9, true}, Case{"missing", 9, true},
                          Case{"T", 0, true}, Case{"yes", 0, false}}) {
        EXPECT_EQ(Savedata::loadint(c.key, 9), c.i) << c.key;
        EXPECT_EQ(Savedata::loadbool(c.key, true), c.b) << c.key;
    }
    EXPECT_EQ(Savedata::loadfloat("half"), 0.5);
    // Without a leading number loadfloat gives NaN, where loadint gives 0. NaN is unequal even to
    // itself, hence isnan.
    EXPECT_TRUE(std::isnan(Savedata::loadfloat("word")));
    EXPECT_FALSE(Savedata::saveexists("missing"));
}

TEST_F(SavedataTest, TheCacheKeepsItsSlotUntilAskedToReload) {
    Savedata::setsavefile("cache");
    Savedata::savevalue("k", "old");
    // Changes the file behind the cache. Naming the current slot again must not notice it; the
    // second argument true forces the file to be read.
    put(slotpath("cache"), R"({"k":"new"})");
    Savedata::setsavefile("cache");
    EXPECT_EQ(Savedata::loadvalue("k", ""), "old");
    Savedata::setsavefile("cache", true);
    EXPECT_EQ(Savedata::loadvalue("k", ""), "new");
    Savedata::deletesave("cache");
    EXPECT_FALSE(std::filesystem::exists(slotpath("cache")));
    // Taken after the delete, so the comparison covers the savevalue call alone.
    const int writes = Savedata::state().writes;
    Savedata::savevalue("k", "after");
    EXPECT_EQ(Savedata::state().writes, writes) << "no slot is current after the delete";
}

// The immutable flag makes a folder refuse new files and removals, for root as well.
bool freeze(const std::string& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags already on the folder are kept; just the immutable bit is set or cleared.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // If opening the folder or reading its flags failed, this call is skipped, since flags would
    // then not hold the folder's real bits. The false result lets the caller skip its test where
    // the system does not allow the flag.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
    return done;
}

TEST_F(SavedataTest, ADeleteInAReadOnlyFolderEmptiesAWritableSlot) {
    put(slotpath("continuesave"), R"({"data":"run"})");
    const std::string folder = kit::sys::Storage::folder();
    kit::sys::Storage::reset();
    kit::sys::Storage::setFolder(folder);
    // With the lock file gone before the freeze, none exists and none can be created while
    // deletesave runs.
    std::filesystem::remove(folder + kit::sys::Storage::LOCKFILE);
    if (!freeze(folder, true)) GTEST_SKIP() << "the folder cannot be made read-only here";
    // The folder refuses the removal, but the file itself can still be written, so the slot is
    // emptied to {} instead.
    Savedata::deletesave("continuesave");
    // Lifted straight after the call, because a folder with this flag cannot be cleaned up, even
    // by root.
    freeze(folder, false);
    EXPECT_EQ(bytes(slotpath("continuesave")), "{}");
    EXPECT_TRUE(Savedata::readsave("continuesave").empty()) << "the deleted run loads no more";
}

// By name a fallback of any kind comes back as it was given, a stored text as text.
TEST_F(SavedataTest, ByNameLoadvalueKeepsTheFallbacksKind) {
    const dyn::Class& cls = Savedata::reflection();
    Savedata::setsavefile("byname");
    // Put into the cached slot without a write, as just the lookup matters here.
    Savedata::state().currdata->insert({"n", "3"});
    using V = dyn::Value;
    EXPECT_EQ(cls.callStatic("loadvalue", std::vector<V>{V("missing"), V(5)}).asInt(), 5);
    EXPECT_TRUE(cls.callStatic("loadvalue", std::vector<V>{V("missing"), V()}).isNull());
    EXPECT_EQ(cls.callStatic("loadvalue", std::vector<V>{V("n"), V(5)}).asString(), "3");
    EXPECT_TRUE(cls.getStatic("currdata").isMap());
}

// By name the typed reads keep their fallback, and the maps handed in are the ones changed:
// writesave stamps it, joinmaps merges into the newer one.
TEST_F(SavedataTest, ByNameTypedReadsAndMapsBehaveAsTheirCppForms) {
    const dyn::Class& cls = Savedata::reflection();
    using V = dyn::Value;
    Savedata::setsavefile("byname");
    Savedata::state().currdata->insert({{"n", "12abc"}, {"empty", ""}, {"b", "TRUE"}});
    auto call = [&cls](const char* op, const char* key, V fallback) {
        return cls.callStatic(op, std::vector<V>{V(key), std::move(fallback)});
    };
    // Each row is the method, the key, the fallback and the expected result. A null fallback turns
    // into the zero of the type asked for, 0 or false, and a stored text beats the fallback:
    // "12abc" gives 12 although 7 was offered.
    const std::tuple<const char*, const char*, V, V> reads[] = {
        {"loadint", "missing", V(7), V(7)},
        {"loadint", "empty", V(7), V(7)},
        {"loadint", "n", V(7), V(12)},
        {"loadint", "missing", V(), V(0)},
        {"loadbool", "missing", V(true), V(true)},
        {"loadbool", "b", V(false), V(true)},
        {"loadbool", "missing", V(), V(false)},
        {"loadfloat", "missing", V(2.5), V(2.5)},
        {"loadfloat", "n", V(2.5), V(12.0)},
    };
    // Both sides are turned into text so that one comparison serves integers, flags and floats.
    for (const auto& [op, key, fallback, expected] : reads)
        EXPECT_EQ(dyn::Std::string(call(op, key, fallback)), dyn::Std::string(expected))
            << op << " " << key;

    // The value is const, but it refers to a shared map whose contents can still change. That is
    // how the stamp set inside writesave becomes visible here.
    const V map = V::map();
    map.asDict().set("k", V("v"));
    cls.callStatic("writesave", std::vector<V>{V("byname2"), map}, dyn::Access::Host);
    EXPECT_EQ(map.asDict().get("timestamp").asString(), Savedata::timestamp());
    EXPECT_EQ(Savedata::readsave("byname2").at("k"), "v");

    // Three cases in one merge: a counter in both maps keeps the larger number, 5 over 2, a key
    // found just in the older map is added, and the version of the newer map stays.
    const V older = V::map(), newer = V::map();
    older.asDict().set("jesterquest", V("5"));
    older.asDict().set("only", V("old"));
    newer.asDict().set("jesterquest", V("2"));
    newer.asDict().set("version", V("v1.2"));
    const V joined = cls.callStatic("joinmaps", std::vector<V>{older, newer});
    EXPECT_TRUE(joined.identical(newer)) << "the newer map itself, changed in place";
    EXPECT_EQ(newer.asDict().get("jesterquest").asString(), "5");
    EXPECT_EQ(newer.asDict().get("only").asString(), "old");
    EXPECT_EQ(newer.asDict().get("version").asString(), "v1.2");
}

TEST_F(SavedataTest, NamesThatLeaveTheFolderAreRefused) {
    // A step upwards, a subfolder, the parent itself and an absolute path. fname answers each with
    // an empty name, and then writesave writes nothing and readsave finds nothing.
    for (const char* name : {"../x", "a/b", "..", "/etc/passwd"}) {
        EXPECT_EQ(Savedata::fname(name), "") << name;
        Slot slot = {{"k", "v"}};
        Savedata::writesave(name, slot);
        EXPECT_TRUE(Savedata::readsave(name).empty());
    }
    EXPECT_EQ(Savedata::state().writes, 0);
    EXPECT_TRUE(logged("ERROR: the slot \"a/b\" was not saved: its name leaves the storage folder"))
        << "the report names the slot";
    EXPECT_NE(Savedata::fname("rollmire"), "");
    // An ordinary file given as the storage folder cannot hold slots whatever rights the user has,
    // so this failure also occurs for root.
    const std::string file = slotpath("notafolder");
    put(file, "x");
    kit::sys::Storage::setFolder(file);
    Slot slot = {{"k", "v"}};
    Savedata::writesave("rollmire", slot);
    EXPECT_TRUE(logged("ERROR: the slot \"rollmire\" was not saved: no storage folder"))
        << "with no folder the report still names the slot";
}

TEST_F(SavedataTest, TheProgressSlotHoldsLowerCasedKeysAndComesBack) {
    auto warrior = character("Warrior");
    auto tower = episode(*warrior, "Dark Tower", 1, 2, "Intro_Tower");
    episode(*warrior, "Second", 2);
    Savedata::loadprogress();
    EXPECT_EQ(Savedata::readsave("rollmire"),
              (Slot{{"version", "v1.2"}, {"timestamp", Savedata::timestamp()}}))
        << "a first start writes the version alone";
    warrior->playedas = true;
    tower->progress->set("loss", dyn::Value(1));
    Savedata::setflag("cutscene_Intro_Tower");
    Savedata::setflagint("jesterquest", 4);
    // This name is not in the flag list. It can be set in memory but is not saved, so it is gone
    // after the reload below.
    Savedata::setflag("untracked");
    Savedata::reallysaveprogressrightnow();
    const Slot saved = Savedata::readsave("rollmire");
    // Character and episode names are lower-cased in their keys, while a cutscene key keeps its
    // capitals. A tracked flag that was not set is still written, as "false", even when it is a
    // counter like numberofgames.
    const std::pair<const char*, const char*> keys[] = {{"warrior_playedas", "true"},
                                                        {"episode_warrior_dark tower", "true"},
                                                        {"episode_warrior_dark tower_win", "2"},
                                                        {"episode_warrior_dark tower_loss", "1"},
                                                        {"episode_warrior_second_win", "0"},
                                                        {"cutscene_Intro_Tower", "true"},
                                                        {"jesterquest", "4"},
                                                        {"numberofgames", "false"},
                                                        {"version", "v1.2"}};
    for (const auto& [key, value] : keys) EXPECT_EQ(saved.at(key), value) << key;
    EXPECT_FALSE(saved.count("untracked"));
    // Eight is one playedas key, three keys for each of the two episodes and one cutscene key; 67
    // is the length of the flag list.
    EXPECT_EQ(saved.size(), 8u + 67u + 2u)
        << "the keys above, the tracked flags, version, timestamp";

    // Memory is cleared and both objects are put back to their starting state, so the values
    // checked after loadprogress must come from the file.
    Savedata::reset();
    warrior->playedas = false;
    tower->progress = Episode::newprogress();
    Savedata::loadprogress();
    EXPECT_TRUE(warrior->playedas);
    EXPECT_EQ(tower->progress->get("win").toInt(), 2);
    EXPECT_EQ(tower->progress->get("loss").toInt(), 1);
    EXPECT_TRUE(Savedata::checkflag("cutscene_Intro_Tower"));
    EXPECT_EQ(Savedata::getflagint("jesterquest"), 4);
    EXPECT_FALSE(Savedata::checkflag("untracked"));
}

TEST_F(SavedataTest, FlagsReadAndWriteAsTexts) {
    EXPECT_FALSE(Savedata::checkflag("tutorialcomplete"));
    EXPECT_EQ(Savedata::checkflagvalue("tutorialcomplete"), "false");
    EXPECT_EQ(Savedata::getflagint("specialguest", 5), 0) << "no map yet";
    // From here on a flag map exists, which is why the same getflagint call that gave 0 above
    // gives its fallback below. Setting a text this way does not ask for a save, unlike setflag.
    Savedata::setflagvalue("tutorialcomplete", "TRUE");
    EXPECT_FALSE(Savedata::checkflag("tutorialcomplete")) << "only exactly true is set";
    EXPECT_FALSE(Savedata::state().requestsaveatnextfade);
    // This read has a side effect: a missing number is stored with its default, so a later reader
    // sees "5".
    EXPECT_EQ(Savedata::getflagint("specialguest", 5), 5);
    EXPECT_EQ(Savedata::checkflagvalue("specialguest"), "5") << "the default was stored";
    // With false as the second argument clearing asks for no save, so the request seen next can
    // come only from setflag.
    Savedata::clearflag("tutorialcomplete", false);
    EXPECT_FALSE(Savedata::state().requestsaveatnextfade);
    Savedata::setflag("tutorialcomplete");
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
    EXPECT_EQ(Savedata::getflaglist().size(), 67u);
    EXPECT_EQ(Savedata::getflaglist().back(), "specialguest");
    // A text that is neither "true" nor "false" flips to "true".
    EXPECT_EQ(Savedata::flipstringbool("nope"), "true");
}

TEST_F(SavedataTest, TenRequestsMakeOneWriteAndQuittingWritesTheRest) {
    character("Warrior");
    Savedata::loadprogress();
    // Taken after loadprogress, which itself writes on a first start.
    const int first = Savedata::state().writes;
    for (int i = 0; i < 10; ++i) Savedata::saveprogress();
    Savedata::savepending();
    // The first call has used up the request, so this one must write nothing.
    Savedata::savepending();
    EXPECT_EQ(Savedata::state().writes, first + 1);
    // The flag just leaves a request behind; savebeforequit has to turn it into a write, and after
    // the reset the file is the one place where the value can be found.
    Savedata::setflag("tutorialcomplete");
    Screen::savebeforequit();
    Savedata::reset();
    EXPECT_EQ(Savedata::readsave("rollmire").at("tutorialcomplete"), "true");
}

TEST_F(SavedataTest, EnemyCountersAreWrittenOnceUnderLowerCaseNames) {
    auto bee = std::make_shared<elements::templates::FighterTemplate>();
    bee->name = "Queen Bee";
    bee->lastwordprogress = 3;
    Gamedata::state().fightertemplates.push_back(bee);
    // A counter for an enemy without a template here, to show that saving adds to the slot instead
    // of replacing it.
    put(slotpath("enemyprogress"), R"({"gone":"2"})");
    Savedata::saveenemylastwordsprogress();
    Savedata::savepending();
    EXPECT_EQ(Savedata::state().writes, 1);
    const Slot saved = Savedata::readsave("enemyprogress");
    EXPECT_EQ(saved.at("queen bee"), "3");
    EXPECT_EQ(saved.at("gone"), "2") << "keys of removed enemies stay";
    // Set to 0 so that the 3 found after loading can come only from the file. Loading has to find
    // "Queen Bee" under its lower-case key.
    bee->lastwordprogress = 0;
    Savedata::reset();
    Savedata::loadenemylastwordsprogress();
    EXPECT_EQ(bee->lastwordprogress, 3);
}

TEST_F(SavedataTest, MergingKeepsProgressThatEitherCopyHas) {
    const Slot older = {{"challenge_dagger", "true"}, {"jesterquest", "3"}, {"only", "old"}};
    const Slot newer = {{"challenge_dagger", "false"}, {"jesterquest", "2"}, {"version", "v1.2"}};
    EXPECT_EQ(Savedata::joinmaps(older, newer), (Slot{{"challenge_dagger", "true"},
                                                      {"jesterquest", "3"},
                                                      {"only", "old"},
                                                      {"version", "v1.2"}}));
    // Each row is the key, the older text, the newer text and the result; the form of the key
    // picks the rule. Yes/no keys are true if either copy says exactly "true", so "TRUE" with "no"
    // gives "false". Counters keep the larger number and take an unreadable text as 0: "x" with
    // "4" gives "4", "x" with "y" gives "0". Version and timestamp come from the newer copy, even
    // where its text sorts lower.
    const std::tuple<const char*, const char*, const char*, const char*> keys[] = {
        {"accepted_x", "true", "false", "true"}, {"warrior_playedas", "false", "true", "true"},
        {"episode_a_b_win", "5", "2", "5"},      {"episode_a_b_loss", "x", "y", "0"},
        {"episode_a_b_loss", "x", "4", "4"},     {"episode_a_b", "false", "false", "false"},
        {"numberofgames", "7", "x", "7"},        {"tutorialcomplete", "TRUE", "no", "false"},
        {"version", "v1.1", "v1.2", "v1.2"},     {"timestamp", "b", "a", "a"},
    };
    for (const auto& [key, o, n, merged] : keys)
        EXPECT_EQ(Savedata::reconcilekeys(key, o, n), merged) << key << " " << o << " " << n;
}

TEST_F(SavedataTest, ARemoteCopyMergesIntoTheLocalSlot) {
    put(slotpath("rollmire"), R"({"jesterquest":"2","timestamp":"2020-01-01 00:00:00","a":"l"})");
    // The timestamps decide which copy is newer, here the remote one, so its text for a wins. The
    // empty remote file creates no local slot, and the one that is not JSON is set aside byte for
    // byte.
    Savedata::reconcilefiles(
        {{"rollmire.json", R"({"jesterquest":"5","timestamp":"2021-01-01 00:00:00","a":"r"})"},
         {"enemyprogress.json", ""},
         {"rollmiresettings.json", "not json"}});
    const Slot merged = Savedata::readsave("rollmire");
    EXPECT_EQ(merged.at("jesterquest"), "5");
    EXPECT_EQ(merged.at("a"), "r") << "the newer copy's text wins";
    EXPECT_FALSE(std::filesystem::exists(slotpath("enemyprogress")));
    EXPECT_EQ(bytes(slotpath("rollmiresettings") + ".unmerged"), "not json");
    Savedata::cloudsync();
    EXPECT_TRUE(logged("Steam Cloud init: Failed"));
    EXPECT_TRUE(logged("Steam Cloud enabled: false"));
}

// A copy of a version this program does not know is neither merged nor passed over: it is
// kept beside the slot, told once, and the local slot stays as it was.
TEST_F(SavedataTest, ARemoteCopyOfAnUnknownVersionIsKeptAndReported) {
    const std::string local = R"({"jesterquest":"2","version":"v1.2"})";
    put(slotpath("rollmire"), local);
    const std::string future = R"({"jesterquest":"9","version":"v2.0"})";
    Savedata::reconcilefiles({{"rollmire.json", future}});
    EXPECT_EQ(bytes(slotpath("rollmire")), local);
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unmerged"), future);
    EXPECT_TRUE(logged("unknown version \"v2.0\""));
    EXPECT_EQ(alerts.size(), 1u);
    // The same copy arriving again gets a numbered name of its own and raises no second alert.
    Savedata::reconcilefiles({{"rollmire.json", future}});
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unmerged.2"), future) << "the first copy stays";
    EXPECT_EQ(alerts.size(), 1u) << "told once";
}

TEST_F(SavedataTest, AWriteKeepsThePreviousFile) {
    Savedata::setsavefile("rollmiresettings");
    Savedata::savevalue("fullscreen", "0");
    // savevalue writes at once, so this is the complete file as it stood before the second change,
    // timestamp included.
    const std::string first = bytes(slotpath("rollmiresettings"));
    Savedata::savevalue("fullscreen", "1");
    EXPECT_EQ(bytes(slotpath("rollmiresettings") + ".prev"), first);
}

TEST_F(SavedataTest, AGarbledProgressFileIsKeptAsideToldOnceAndNeverWrittenOver) {
    character("Warrior");
    // Damaged in two ways: JSON allows no raw control character inside a string, and neither the
    // string nor the object is closed. The \x01 escape ends before the u, which is not a
    // hexadecimal digit.
    const std::string garbled = "{\"tutorialcomplete\":\"tr\x01ue";
    put(slotpath("rollmire"), garbled);
    Savedata::loadprogress();
    EXPECT_TRUE(logged("ERROR : " + slotpath("rollmire")));
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unreadable"), garbled) << "a byte-equal copy";
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(Savedata::checkflag("tutorialcomplete")) << "a clean profile";
    EXPECT_EQ(Savedata::readsave("rollmire").at("version"), "v1.2");
    // A second damaged file of the same slot is kept beside the first, and told no more.
    put(slotpath("rollmire"), "[1]");
    // "[1]" is valid JSON but not an object, so it counts as damaged as well. The argument true
    // makes the slot be read again although it may be cached.
    Savedata::setsavefile("rollmire", true);
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unreadable.2"), "[1]");
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unreadable"), garbled);
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(SavedataTest, ASoundPreviousCopyIsReadInsteadOfADamagedFile) {
    put(slotpath("rollmire") + ".prev", R"({"tutorialcomplete":"true","version":"v1.2"})");
    // This file parses, but its version is unknown, which is enough to have it set aside and the
    // .prev copy read in its place.
    put(slotpath("rollmire"), R"({"version":"v9.9"})");
    Savedata::loadprogress();
    EXPECT_TRUE(logged("unknown version \"v9.9\""));
    EXPECT_TRUE(Savedata::checkflag("tutorialcomplete"));
    EXPECT_EQ(bytes(slotpath("rollmire") + ".unreadable"), R"({"version":"v9.9"})");
}

TEST_F(SavedataTest, AnOlderFormIsUpgradedStepByStep) {
    auto& upgrades = SlotFile::state().upgrades;
    // A step names the version it starts from, the version it leads to and the change to the slot.
    // This one moves a value to a new key and removes the old key; it goes in front of the steps
    // already there.
    upgrades.insert(upgrades.begin(), {"v1.1", "v1.2", [](Slot& slot) {
                                           slot["warrior_playedas"] = slot["warrior_played"];
                                           slot.erase("warrior_played");
                                       }});
    put(slotpath("rollmire"), bytes(std::string(ROLLMIRE_FIXTURES) + "/saves/rollmire_v1_1.json"));
    auto warrior = character("Warrior");
    Savedata::loadprogress();
    EXPECT_TRUE(warrior->playedas);
    EXPECT_TRUE(Savedata::checkflag("tutorialcomplete"));
    EXPECT_FALSE(std::filesystem::exists(slotpath("rollmire") + ".unreadable"));
    EXPECT_TRUE(alerts.empty());
}

// Profiles of earlier releases hold the same keys: they are read as they are, not set aside.
TEST_F(SavedataTest, SlotsOfOlderVersionsAreReadAndKept) {
    auto warrior = character("Warrior");
    for (const std::string version : {"v1.0", "v1.1"}) {
        // The stamp leaves the JSON object open after a comma; the texts below add the remaining
        // members and the closing brace.
        const std::string stamp = R"({"version":")" + version + R"(",)";
        put(slotpath("rollmire"),
            stamp + R"("warrior_playedas":"true","tutorialcomplete":"true"})");
        put(slotpath("rollmiresettings"), stamp + R"("fullscreen":"1"})");
        put(slotpath("continuesave"), stamp + R"("data":"run"})");
        // Without this the second version could be answered from what the first round loaded.
        Savedata::reset();
        warrior->playedas = false;
        Savedata::loadprogress();
        EXPECT_TRUE(warrior->playedas) << version;
        EXPECT_TRUE(Savedata::checkflag("tutorialcomplete")) << version;
        Savedata::loadsettings();
        EXPECT_EQ(Savedata::state().fullscreen, 1) << version;
        EXPECT_EQ(Savedata::readsave("continuesave").at("data"), "run") << version;
        for (const char* slot : {"rollmire", "rollmiresettings", "continuesave"})
            EXPECT_FALSE(std::filesystem::exists(slotpath(slot) + ".unreadable")) << slot;
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(SavedataTest, SettingsAndLanguageComeBackAfterAStart) {
    // Indexing creates the entry, which is enough for a language to count as present in this
    // build.
    MyLocale::state().locales["en"];
    MyLocale::state().locales["fr"];
    audio::AudioChannels::state().reset();
    audio::AudioChannels::addchannel(audio::AudioChannels::MUSIC);
    // A quarter is exact in binary, so the volume can be compared for equality after its trip
    // through text.
    audio::AudioChannels::getchannel(1).set_volume(0.25);
    Savedata::state().language = "fr";
    Savedata::state().languageselected = true;
    Savedata::savesettings();
    Savedata::savelanguagesettings();
    const Slot settings = Savedata::readsave("rollmiresettings");
    EXPECT_EQ(settings.at("volume_music"), "0.25");
    EXPECT_EQ(settings.at("use4kassets"), "0");
    Savedata::reset();
    // Volume and asset choice are set to other values first, so that loading has to put the saved
    // ones back.
    audio::AudioChannels::getchannel(1).set_volume(1);
    Screen::state().use4kassets = true;
    Savedata::loadsettings();
    Savedata::loadlanguagesettings();
    EXPECT_EQ(audio::AudioChannels::getchannel(1).get_volume(), 0.25);
    EXPECT_FALSE(Screen::state().use4kassets);
    EXPECT_EQ(Savedata::state().language, "fr");
    EXPECT_TRUE(Savedata::state().languageselected);
    EXPECT_EQ(Savedata::state().languageversion, 3);
    // The saved choice is still "fr", but the language is now missing, so loading must fall back
    // to English and log it.
    MyLocale::state().locales.erase("fr");
    Savedata::loadlanguagesettings();
    EXPECT_EQ(Savedata::state().language, "en");
    EXPECT_TRUE(logged("fr is not present in this build, switching back to english"));
    // The channels are shared by the whole process; clearing them keeps this one from reaching
    // later tests.
    audio::AudioChannels::state().reset();
}

TEST_F(SavedataTest, ResetAndUnlockEverything) {
    auto thief = character("Thief");
    auto e = episode(*thief, "Heist", 1, 3, "heist");
    Savedata::setflag("cutscene_heist");
    Savedata::unlockallprogress();
    EXPECT_TRUE(thief->playedas);
    EXPECT_EQ(e->progress->get("win").toInt(), 1);
    // Unlocking gives each sort of flag its own value: this counter gets a number, numberofgames
    // stays at "0", and a yes/no flag becomes "true".
    EXPECT_EQ(Savedata::checkflagvalue("jesterquest"), "7");
    EXPECT_EQ(Savedata::checkflagvalue("numberofgames"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("tutorialcomplete"), "true");
    Savedata::resetprogress();
    EXPECT_FALSE(thief->playedas);
    EXPECT_EQ(e->progress->get("win").toInt(), 0);
    // Resetting puts counters back to "0" and yes/no flags to "false".
    EXPECT_EQ(Savedata::checkflagvalue("specialguest"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("challenge_dagger"), "false");
    EXPECT_TRUE(Savedata::checkflag("cutscene_heist")) << "cutscenes are not touched";
    Savedata::resetcutscenes();
    EXPECT_FALSE(Savedata::checkflag("cutscene_heist"));
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
}

} // namespace
