/*
 * Checks the rules behind the front-end screens through the states' own functions and fields,
 * without reading a picture. Some tests hand plain values to functions such as testfight or
 * calcColumns and compare the answers. Others write a small install folder, load its sounds and
 * look at the asset lists and at jsonbug, the sentence that names a faulty table. The states they
 * touch are shared by the whole program, so a test sets the fields it depends on before it calls.
 */
#include "support/game/GameFixture.h"

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "audio/SoundAssets.h"
#include "game/script/Script.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Scene.h"
#include "states/frontend/Errorstate.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/StageBackdrop.h"

namespace {

class FrontEndScreensTest : public GameFixture {
protected:
    void TearDown() override {
        // Some tests leave LoadStuff or Errorstate as the current scene, so the scene is reset
        // before the base fixture comes down.
        lumenkit::Scene::state().reset();
        GameFixture::TearDown();
    }
};

// The value is all that follows the first equals sign, so "testequipment=a=b" gives "a=b". Quotes
// around it are dropped, the ending _upgraded becomes "+", and both _weakened and _downgraded
// become "-". Of two card arguments the later one wins, and without one the name is empty.
TEST_F(FrontEndScreensTest, TheTestFightsEquipmentComesFromTheLastCardArgument) {
    struct Case {
        std::vector<std::string> args;
        const char* name;
    };
    for (const Case& c : {
             Case{{}, ""},
             Case{{"mod=a"}, ""},
             Case{{"testequipment=Shield_upgraded"}, "Shield+"},
             Case{{"testequipment=Sword_weakened"}, "Sword-"},
             Case{{"testequipment=Sword_downgraded"}, "Sword-"},
             Case{{"testequipment=\"Iron Shield\""}, "Iron Shield"},
             Case{{"testequipment=Dagger", "testenemy=Frog"}, "Dagger"},
             Case{{"testenemy=Frog", "testequipment=a=b"}, "a=b"},
             Case{{"testenemy=Frog"}, ""},
             Case{{"testequipment=A", "testequipment=B"}, "B"},
         }) {
        // The message prints the number of arguments, because the first case has none and front()
        // on an empty vector is undefined.
        EXPECT_EQ(states::LoadStuff::testequipmentname(c.args), c.name) << c.args.size();
    }
}

// The card and the enemy come from their own arguments in either order; an enemy named
// alone is fought with the character's own cards, not with copies of a card of its name.
TEST_F(FrontEndScreensTest, TheTestFightsCardAndEnemyComeFromTheirOwnArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* equipment;
        const char* enemy;
        // Compared with quickstart, which is true just for the case that names an enemy and no
        // card.
        bool owncards;
    };
    // The last case names no enemy and still gets one: "Copycat" is the default opponent for a
    // card on its own.
    for (const Case& c : {
             Case{{"testequipment=Dagger", "testenemy=Frog"}, "Dagger", "Frog", false},
             Case{{"testenemy=Frog", "testequipment=Dagger"}, "Dagger", "Frog", false},
             Case{{"testenemy=Frog"}, "", "Frog", true},
             Case{{"testequipment=Dagger"}, "Dagger", "Copycat", false},
         }) {
        const auto fight = states::LoadStuff::testfight(c.args);
        EXPECT_EQ(fight.equipment, c.equipment) << c.args.front();
        EXPECT_EQ(fight.enemy, c.enemy) << c.args.front();
        EXPECT_EQ(fight.quickstart, c.owncards) << c.args.front();
        EXPECT_FALSE(fight.run) << c.args.front();
    }
}

TEST_F(FrontEndScreensTest, LanguageSelectionComesUntilAChoiceOfTheCurrentVersionIsSaved) {
    struct Case {
        bool selected;
        int version;
        bool translatormode;
        bool asked;
    };
    // The question is skipped for one combination: a choice made, at version 3, outside translator
    // mode. A choice of version 2 is asked again, and translator mode asks even when the choice is
    // current.
    for (const Case& c : {Case{false, 3, false, true}, Case{true, 2, false, true},
                          Case{true, 3, false, false}, Case{true, 3, true, true}})
        EXPECT_EQ(
            states::LoadStuff::languageselectionneeded(c.selected, c.version, c.translatormode),
            c.asked)
            << c.selected << c.version << c.translatormode;
    // A choice saved now is of the current version.
    Savedata::state().languageselected = true;
    // The flag is set before this call so that a made choice is what gets saved; the overload
    // without arguments then judges by the program's own settings.
    Savedata::savelanguagesettings();
    EXPECT_FALSE(states::LoadStuff::languageselectionneeded());
}

TEST_F(FrontEndScreensTest, ABrokenSoundTableIsNamedAndTheLoadingScreenStays) {
    // The text ends in the middle of an object, so the table is there but cannot be parsed.
    file("data/soundstuff/new_soundevents.json", "{ \"music\": ");
    file("data/soundstuff/soundvolumes.json", "{}");
    // Two dots in the name: the sound's key ends at the first one, giving "sfx/a" and not
    // "sfx/a.b".
    file("data/soundstuff/sfx/a.b.ogg");
    file("data/soundstuff/notes.json", "{}");
    file("data/soundstuff/new_soundevents_backup.json", "not read");
    // The change of scene is what reads the install folder, so the base folder points at the
    // test's own just for that call and is put back right after it.
    kit::sys::BaseFolder::setFolder(install.string() + "/");
    lumenkit::Scene::change(states::LoadStuff::reflection());
    kit::sys::BaseFolder::reset();
    EXPECT_NE(audio::SoundAssets::state().jsonbug.find("soundstuff/new_soundevents.json"),
              std::string::npos)
        << audio::SoundAssets::state().jsonbug;
    EXPECT_TRUE(logged("unrecognised json file \"notes.json\" in soundstuff/ is skipped"));
    EXPECT_FALSE(logged("backup"));
    EXPECT_EQ(audio::AudioControl::state().soundpaths.count("sfx/a"), 1u);
    // With a fault in jsonbug an update must not move on to another scene.
    states::LoadStuff::update();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::LoadStuff::reflection());
}

// Sorted lists of sounds and tables only; a link, an empty folder and other files are left
// out, and a table that is not there is named on the screen.
TEST_F(FrontEndScreensTest, TheSoundFolderIsListedSortedAndAMissingTableIsNamed) {
    // Two of the three required tables; equipmentsounds.json is left out so that its name is the
    // one reported.
    for (const char* table : {"new_soundevents.json", "soundvolumes.json"})
        file(std::string("data/soundstuff/") + table, "{}");
    file("data/soundstuff/sfx/zap.wav");
    file("data/soundstuff/Music/theme.ogg");
    file("data/soundstuff/voiceovers/val/a.ogg");
    file("data/soundstuff/readme.txt");
    std::filesystem::create_directories(install / "data/soundstuff/empty");
    // A sound that can be reached just through the link below, so it would turn up in the lists if
    // links were followed.
    file("outside/secret.ogg");
    std::filesystem::create_directory_symlink(install / "outside",
                                              install / "data/soundstuff/link");
    audio::SoundAssets::loadsounds((install / "data").string());
    const auto& s = audio::SoundAssets::state();
    // The order is by byte value, which puts the capital of "Music" before the lower-case names.
    EXPECT_EQ(s.assetlist, (std::vector<std::string>{
                               "soundstuff/Music/theme.ogg", "soundstuff/new_soundevents.json",
                               "soundstuff/sfx/zap.wav", "soundstuff/soundvolumes.json",
                               "soundstuff/voiceovers/val/a.ogg"}));
    // The five listed assets less zap.wav; the tables count here as well as the .ogg files.
    EXPECT_EQ(s.availablesoundslist.size(), 4u) << "no .wav";
    EXPECT_EQ(s.voicelist, std::vector<std::string>{"val"});
    EXPECT_EQ(s.totalloaded, 5);
    // The key is the path in lower case without its extension: "Music/theme.ogg" is found as
    // "music/theme".
    EXPECT_EQ(audio::AudioControl::state().soundpaths.count("music/theme"), 1u);
    EXPECT_EQ(s.jsonbug, "Sound table \"soundstuff/equipmentsounds.json\" is missing");
}

// What stands in a table's place is named as what it is, and nothing is read from it.
TEST_F(FrontEndScreensTest, ATableThatIsNoFileIsNamedAsWhatItIs) {
    const auto place = install / "data/soundstuff/soundvolumes.json";
    // Opening a FIFO that has no writer blocks, and /dev/zero never ends, so a loader that simply
    // opened the path would hang here instead of failing.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string fault;
    } cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0); }, "is a FIFO, not a file"},
        {"zero", [&] { std::filesystem::create_symlink("/dev/zero", place); },
         "is a link to /dev/zero, which is not followed"},
        {"folder", [&] { std::filesystem::create_directory(place); }, "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        for (const char* table : {"new_soundevents.json", "equipmentsounds.json"})
            file(std::string("data/soundstuff/") + table, "{}");
        // Clears what the previous case made, since a FIFO or a link cannot be created over an
        // existing entry. For a link, remove_all takes away the link itself and not its target.
        std::filesystem::remove_all(place);
        c.make();
        audio::SoundAssets::loadsounds((install / "data").string());
        EXPECT_EQ(audio::SoundAssets::state().jsonbug,
                  "Sound table \"soundstuff/soundvolumes.json\" " + c.fault)
            << c.what;
    }
    std::filesystem::remove_all(place);
}

TEST_F(FrontEndScreensTest, AnOversizedSoundTableIsNamedAndNotRead) {
    for (const char* table : {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"})
        file(std::string("data/soundstuff/") + table, "{}");
    const auto big = install / "data/soundstuff/soundvolumes.json";
    // One byte over the limit. Growing the file leaves a hole, so the test does not write four
    // megabytes.
    std::filesystem::resize_file(big, audio::SoundAssets::MAXTABLEBYTES + 1); // sparse
    audio::SoundAssets::loadsounds((install / "data").string());
    EXPECT_EQ(audio::SoundAssets::state().jsonbug,
              "Sound table \"soundstuff/soundvolumes.json\" cannot be read (" + big.string() +
                  " is larger than 4194304 bytes)");
}

TEST_F(FrontEndScreensTest, TheLanguageGridHasOneColumnToNineTwoToTwentyThenThree) {
    // The pairs stand on both sides of each step: 9 and 10, then 20 and 21.
    for (auto [n, cols] : {std::pair{1, 1}, {9, 1}, {10, 2}, {20, 2}, {21, 3}, {40, 3}})
        EXPECT_EQ(states::LanguageSelection::calcColumns(n), cols) << n;
}

TEST_F(FrontEndScreensTest, AnErrorReportShowsItsLinesAndTheDetailsAsWritten) {
    Script::state().errordescription = {"line 3: [red] is no name"};
    states::Errorstate::report({"headline", "file"});
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Errorstate::reflection());
    // The report's own lines come first, then an empty line, the heading and the details. Square
    // brackets in a detail become round ones, so that "[red]" is shown and not taken as markup.
    EXPECT_EQ(states::Errorstate::state().errortext,
              (std::vector<std::string>{"headline", "file", "", "[gray]Error details:[]",
                                        "line 3: (red) is no name"}));
    // A second report replaces the first; with no details nothing is added.
    Script::state().errordescription.clear();
    states::Errorstate::report({"second"});
    EXPECT_EQ(states::Errorstate::state().errortext, std::vector<std::string>{"second"});
    // The text was replaced but the counter was not: it has counted both reports.
    EXPECT_EQ(states::Errorstate::state().reports, 2);
    // The markup reads an underscore as a space: a drawn line keeps a file name's.
    const std::pair<std::string, std::string> drawn[] = {
        {"\"[yellow]data/text/generators/c_loop.txt[]\"",
         "\"[yellow]data/text/generators/c[underscore]loop.txt[]\""},
        {"[heart_small] a_b", "[heart_small] a[underscore]b"},
        {"plain", "plain"},
    };
    // An underscore inside a tag such as [heart_small] belongs to the tag's name and stays; the
    // ones in plain text are replaced.
    for (const auto& [line, shown] : drawn) EXPECT_EQ(states::Errorstate::drawn(line), shown);
}

TEST_F(FrontEndScreensTest, ALongErrorReportIsCutSoTheButtonStaysOnScreen) {
    using E = states::Errorstate;
    // No lines, a few, counts close to the limit and one far above it.
    for (int n : {0, 5, 12, 13, 40}) {
        SCOPED_TRACE(n);
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i));
        const auto shown = E::shown(lines);
        const int count = static_cast<int>(shown.size());
        EXPECT_EQ(count, std::min(n, E::MAXLINES));
        if (n > E::MAXLINES) {
            EXPECT_EQ(shown[E::MAXLINES - 2], lines[E::MAXLINES - 2]);
            // The last row is given up for the notice, so MAXLINES - 1 lines remain. One line too
            // many therefore hides two, and the notice says "2 more lines".
            EXPECT_NE(shown.back().find(std::to_string(n - E::MAXLINES + 1) + " more lines"),
                      std::string::npos);
        }
        const double buttony = E::firstliney(count) + E::LINEHEIGHT * count + E::BUTTONGAP;
        EXPECT_GE(E::firstliney(count), 0);
        // 152 is the button's height, so its lower edge must stay within the stage's 2160.
        EXPECT_LE(buttony + 152, 2160);
    }
    // Five lines sit from 696 down; none puts the button at 1116.
    EXPECT_EQ(E::firstliney(5), 696);
    EXPECT_EQ(E::firstliney(0) + E::BUTTONGAP, 1116);
}

TEST_F(FrontEndScreensTest, TheStageIsLitForTheFirstHalfOfEachCycle) {
    // A cycle lasts 600 and its lit half includes 300: 301 is the first dark value, 600 starts
    // over lit, and 901 is 301 into the second cycle.
    for (auto [ms, frame] :
         {std::pair{0, 1}, {300, 1}, {301, 0}, {599, 0}, {600, 1}, {900, 1}, {901, 0}})
        EXPECT_EQ(states::StageBackdrop::frameat(ms), frame) << ms;
}

} // namespace
