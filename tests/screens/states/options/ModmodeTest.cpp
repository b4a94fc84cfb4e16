/*
 * Drives the mod screen through its static functions and checks what they leave in the shared
 * state, the popup and a temporary folder on disk. The fixture gives each test an empty mods root
 * and storage folder and resets the screen, mod list, application and restart state, since all of
 * these are process-wide. Tests either call a helper directly and compare its value, or set up mod
 * folders, call screeninit to scan them and run frames so that buttons, icons and inputs take
 * effect. Tests of a restart go through relaunch, which plays the end of the program without
 * ending the test process. Many tests are tables, where a new case is one more row.
 */
#include "support/game/UiFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/Class.h"
#include "game/app/ApplicationMain.h"
#include "game/data/Mods.h"
#include "game/ui/ExtendedGui.h"
#include "game/state/StageSize.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "BuildPaths.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Restart.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Scene.h"
#include "modkit/ModMetadata.h"
#include "modkit/util/SemanticVersion.h"
#include "states/frontend/ModalPopup.h"
#include "states/options/Modmode.h"
#include "states/options/RMModMetaData.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using states::Modmode;

// Whether another holder could take the storage lock now (flock locks of two opens clash
// even inside one process).
bool modmodeLockIsFree(const fs::path& path) {
    // O_CREAT makes a lock file that does not exist yet count as free. A path that can't be opened
    // at all counts as not free, so a wrong folder fails the test instead of passing it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) return false;
    // LOCK_NB makes a held lock answer at once instead of waiting for the holder, which here would
    // be this same process. Closing the descriptor lets a lock taken by the probe go again.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Gives each test a world of its own: a temporary base folder with storage and mods below it, and
// fresh screen state. The three result fields are filled by callbacks while a restart is played
// through, and read by the test afterwards.
class ModmodeTest : public UiFixture {
protected:
    // The folders have to exist before the storage and the mod list are pointed at them.
    // customModPath is set after Mods is reset, so that the reset cannot undo it.
    void SetUp() override {
        UiFixture::SetUp();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders. What an earlier process with the same id left behind is removed first.
        base = fs::temp_directory_path() / ("rollmire_modmode_" + std::to_string(getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "storage");
        fs::create_directories(base / "mods");
        root = (base / "mods").string();
        kit::sys::Storage::setFolder((base / "storage").string());
        Mods::state().reset();
        Mods::state().customModPath = root;
        Modmode::state().reset();
        ApplicationMain::state().reset();
        kit::sys::Restart::reset();
        // Keeps the exit code for relaunch to check.
        lumenkit::Core::state().onquit = [this](int code) { quitcode = code; };
    }
    // The launcher, the storage and the scene are let go before the folder they may refer to is
    // deleted, and the base fixture is taken down last, as it was set up first.
    void TearDown() override {
        kit::sys::Restart::reset();
        kit::sys::Storage::reset();
        lumenkit::Scene::state().reset();
        fs::remove_all(base);
        UiFixture::TearDown();
    }
    // A mod folder with a meta file.
    void mod(const std::string& id, const std::string& pack = "") {
        // Creates the folder and does not mind if it exists, so a test may add further files to
        // the same mod before or after.
        fs::create_directories(fs::path(root) / id);
        // For "alpha" the title becomes "T alpha". The file holds no id, so the id a test reads
        // back has to come from elsewhere than this text. The temporary stream closes at the end
        // of the statement, so the file is complete before the next call reads it.
        std::ofstream(fs::path(root) / id / "_modkit_meta.json")
            << R"({"title": "T )" << id << R"(", "api_version": "0.11.0", "mod_version": "1.0.0"})";
        // The pack file is written just for a non-empty text; without it the mod folder holds its
        // metadata alone.
        if (!pack.empty()) std::ofstream(fs::path(root) / id / "_modkit_pack.txt") << pack;
    }
    // The arguments the program would start again with, once this one has ended.
    std::optional<std::vector<std::string>> relaunch(void (*action)()) {
        // The optional tells two outcomes apart: no value means that nothing was launched, an
        // empty list means a launch without arguments.
        std::optional<std::vector<std::string>> got;
        // Stands in for the real start of a program. It looks at the saved settings and the
        // storage lock at the very moment of the launch, as checks made after relaunch returns
        // could not tell what came first.
        kit::sys::Restart::setLauncher([&](const std::string&, const std::vector<std::string>& a) {
            got = a;
            savedfirst = Savedata::state().writes > 0;
            lockfree = modmodeLockIsFree(base / "storage" / kit::sys::Storage::LOCKFILE);
            return true;
        });
        // The action may do no more than schedule the restart and ask to quit, so at this point
        // the exit code is 0 and the launcher has not been called.
        action();
        EXPECT_EQ(quitcode, 0);
        EXPECT_FALSE(got) << "nothing starts while this copy still runs";
        // Taking the lock here gives lockfree its meaning: had nobody held it, the probe in the
        // launcher would find it free whatever the exit did.
        kit::sys::Storage::lock(); // the program holds it until the very end
        // The same order as at a real end: exit first, then the scheduled start. The launcher is
        // called from the second step, while its references to this function's locals still hold.
        ApplicationMain::exit(0);
        ApplicationMain::restartifscheduled();
        return got;
    }
    // A click on the popup's button of that value, as its frame reports it.
    static void answer(const std::string& value) {
        // Copies the callback before calling it, because an answer may replace the popup that owns
        // it, as confirming the first of two overwrites does.
        const auto report = Modmode::state().popup->callback;
        report(dyn::Value(value));
    }
    fs::path base;
    std::string root;
    // Starts at -1 so that a 0 proves that a quit was asked for.
    int quitcode = -1;
    // Both flags are written by the launcher alone and mean nothing until relaunch has run.
    bool savedfirst = false;
    bool lockfree = false;
};

// The steps build on one another: each works on the list the step before it left, so a row added
// in the middle changes what the later rows must expect.
TEST_F(ModmodeTest, ClicksAddAndRemoveAndMovesStayInTheList) {
    struct Step {
        // A click ignores the step. For a move, -1 goes towards the front of the list and 1
        // towards its end.
        enum { CLICK, MOVE } kind;
        const char* id;
        int step;
        std::vector<std::string> after;
    };
    auto& s = Modmode::state();
    // Moving "a" by 1 in a, b, c gives b, a, c. Moves past either end and moves of an id not in
    // the list change nothing. The ids "a,b" and "x mod=y" are refused: the restart argument has
    // the form "mod=b,a", where a comma separates two mods.
    const Step steps[] = {
        {Step::CLICK, "a", 0, {"a"}},           {Step::CLICK, "b", 0, {"a", "b"}},
        {Step::CLICK, "c", 0, {"a", "b", "c"}}, {Step::MOVE, "a", -1, {"a", "b", "c"}},
        {Step::MOVE, "c", 1, {"a", "b", "c"}},  {Step::MOVE, "a", 1, {"b", "a", "c"}},
        {Step::MOVE, "x", 1, {"b", "a", "c"}},  {Step::CLICK, "a", 0, {"b", "c"}},
        {Step::CLICK, "a,b", 0, {"b", "c"}},    {Step::CLICK, "x mod=y", 0, {"b", "c"}},
    };
    for (const Step& st : steps) {
        if (st.kind == Step::CLICK)
            Modmode::toggleload(st.id);
        else
            Modmode::movemod(st.id, st.step);
        // The whole list is compared after each step, so an early mistake shows at its own step
        // and not just at the end.
        EXPECT_EQ(s.loadlist, st.after) << st.id << " " << st.step;
    }
    EXPECT_EQ(s.selectedmod, "x mod=y") << "a refused mod still shows its details";
}

TEST_F(ModmodeTest, LoadingRestartsWithTheOrderedListAfterSaving) {
    // The order is deliberately not alphabetical, so a list sorted on its way into the argument
    // would be noticed. Both ids travel in one argument.
    Modmode::state().loadlist = {"b", "a"};
    EXPECT_EQ(relaunch(Modmode::loadMods), std::vector<std::string>{"mod=b,a"});
    EXPECT_TRUE(savedfirst) << "the settings are saved before the new copy starts";
    EXPECT_TRUE(lockfree) << "the storage lock was let go before the new copy starts";
}

TEST_F(ModmodeTest, UnloadAllRestartsWithoutArguments) {
    // The empty list compared here differs from no value, so the test also fails if no restart
    // happens at all.
    EXPECT_EQ(relaunch(Modmode::unloadMods), std::vector<std::string>{});
}

TEST_F(ModmodeTest, EnteringListsTheInstalledModsAndKeepsTheLoadedOnes) {
    // The folders are made in reverse order of name, so the sorted list below cannot come from the
    // order of creation.
    mod("zeta");
    mod("alpha");
    // Marks alpha as loaded in the running game, which is separate from the load list: after
    // entering, the load list is empty while the active list is unchanged.
    Mods::state().active = {"alpha"};
    Modmode::screeninit();
    auto& s = Modmode::state();
    EXPECT_EQ(s.modlist, (std::vector<std::string>{"alpha", "zeta"}));
    // Stops the test here on a wrong size, as the lines below index into the list.
    ASSERT_EQ(s.modinfos.size(), 2u);
    EXPECT_EQ(s.modinfos[0]->meta->id, "alpha");
    EXPECT_FALSE(s.modinfos[0]->shared);
    EXPECT_TRUE(s.loadlist.empty());
    EXPECT_EQ(Mods::state().active, std::vector<std::string>{"alpha"});
    // Taken before the refresh, so old and new entry for the same mod are compared with nothing
    // changed on disk in between.
    const auto first = s.modinfos[0];
    Modmode::syncMods();
    EXPECT_NE(s.modinfos[0], first) << "each refresh makes new entries";
    // The buttons are read after a frame has run, since updateBrowse is what shows them and sets
    // whether they are active.
    frame(Modmode::updateBrowse);
    EXPECT_TRUE(s.button[4]->created) << "Unload All shows while mods are loaded";
    EXPECT_FALSE(s.button[4]->active) << "but waits for a load list";
    EXPECT_TRUE(displayobjects::TooltipManager::hastooltip(Modmode::UNLOADTIP))
        << "and its tooltip says so";
}

// A folder whose metadata is refused is listed after the mods, and a click on it shows why
// instead of loading it; a loaded mod's reports of this start come in the panel's lines.
TEST_F(ModmodeTest, ARefusedModIsListedWithItsProblemsAndSoAreALoadedModsReports) {
    // An empty callback takes the message boxes that refused metadata may raise; the last line of
    // the test puts the normal handling back.
    kit::sys::MessageBox::setCallback([](const std::string&, const std::string&) {});
    mod("alpha");
    fs::create_directories(fs::path(root) / "broken");
    std::ofstream(fs::path(root) / "broken" / "_modkit_meta.json") << "{ not json";
    // Puts a report in place by hand, as the start of the game would have left it for a loaded
    // mod.
    Mods::state().problems["alpha"] = {"WARNING (missing_icon): Could not find mod icon file"};
    Modmode::screeninit();
    auto& s = Modmode::state();
    EXPECT_EQ(s.modlist, (std::vector<std::string>{"alpha", "broken"}));
    // The click selects the mod although it does not enter the load list, and that selection is
    // what makes the panel show its problems.
    Modmode::toggleload("broken");
    EXPECT_TRUE(s.loadlist.empty());
    EXPECT_EQ(s.selectedmod, "broken");
    const auto lines = Modmode::problemlines("broken");
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match at the very start alone, which makes it a test for a prefix.
    // The rest of the message is left open, since it carries the parser's own words.
    EXPECT_EQ(lines[0].rfind("ERROR (parse_mod_meta)", 0), 0u) << lines[0];
    // This start's report first, then the scan's (no icon), wrapped at the panel's width.
    const auto alpha = Modmode::problemlines("alpha");
    // One line is the report set above, the other two are the scan's warning, broken so that the
    // quoted icon path stands whole on a line of its own.
    ASSERT_EQ(alpha.size(), 3u);
    EXPECT_EQ(alpha[0], "WARNING (missing_icon): Could not find mod icon file");
    EXPECT_EQ(alpha[2], "\"" + root + "/alpha/_modkit_icon.png\"");
    frame(Modmode::updateBrowse);
    EXPECT_EQ(s.selectedmod, "broken") << "its problems stay shown with an empty load list";
    kit::sys::MessageBox::reset();
}

TEST_F(ModmodeTest, ProblemsWrapAtTheirWidthAndLongWordsAreCut) {
    // "aa bb" is exactly 5 characters and fits, while adding " cc" would make 8. The blank at the
    // break belongs to neither line.
    EXPECT_EQ(Modmode::wrapped("aa bb cc", 5), (std::vector<std::string>{"aa bb", "cc"}));
    // A word of 8 letters at width 3 is cut into 3, 3 and 2, as it has no blank to break at.
    EXPECT_EQ(Modmode::wrapped("abcdefgh", 3), (std::vector<std::string>{"abc", "def", "gh"}));
    // A line break in the text ends the line however much room is left. An empty text gives no
    // lines at all, not one empty line.
    EXPECT_EQ(Modmode::wrapped("one\ntwo", 80), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(Modmode::wrapped("", 10).empty());
}

TEST_F(ModmodeTest, AFolderBreaksBeforeItsSlashesAndALongPartIsCut) {
    struct Case {
        const char* path;
        std::size_t width;
        std::vector<std::string> lines;
    };
    // At width 6, "/a/bb" takes 5 and adding "/ccc" would make 9, so the slash moves down with its
    // part. At width 9 "/my mods/" fits exactly, keeping its blank and its last slash. At width 4
    // the 11 characters of "/abcdefghij" are cut into 4, 4 and 3, and "/k" starts anew because
    // "hij/k" would be 5.
    const Case cases[] = {
        {"/a/bb/ccc", 20, {"/a/bb/ccc"}},
        {"/a/bb/ccc", 6, {"/a/bb", "/ccc"}},
        {"/home/me/my mods/", 9, {"/home/me", "/my mods/"}},
        {"/abcdefghij/k", 4, {"/abc", "defg", "hij", "/k"}},
        {"", 10, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Modmode::pathlines(k.path, k.width), k.lines) << k.path << " in " << k.width;
}

TEST_F(ModmodeTest, AFolderUnderHomeReadsFromTildeAndItsLinesStayInTheBoard) {
    const std::string longpath = "/home/me/" + std::string(90, 'x') + "/mods/a_very_long_mod_name";
    struct Case {
        std::string path, home, shown;
    };
    // The home folder has to match in whole parts: "/home/meadow" begins with the letters of
    // "/home/me" but is another folder. A slash at the end of the home path makes no difference,
    // and an empty home or "/" shortens nothing.
    const Case cases[] = {
        {"/home/me/.local/share/rollmire/mods", "/home/me", "~/.local/share/rollmire/mods"},
        {"/home/me/mods", "/home/me/", "~/mods"},
        {"/home/me", "/home/me", "~"},
        {"/home/meadow/mods", "/home/me", "/home/meadow/mods"},
        {"/srv/games/mods", "/home/me", "/srv/games/mods"},
        {"/srv/games/mods", "", "/srv/games/mods"},
        {"/srv/games/mods", "/", "/srv/games/mods"},
        {longpath, "/home/me", "~/" + std::string(90, 'x') + "/mods/a_very_long_mod_name"},
    };
    for (const Case& k : cases) {
        const std::string shown = Modmode::readablepath(k.path, k.home);
        EXPECT_EQ(shown, k.shown) << k.path << " under " << k.home;
        std::string joined;
        // The part of 90 letters is longer than a line, so this also covers cuts inside a part.
        // Joining the lines has to give the shown path again, which holds as long as breaking adds
        // and drops no character.
        for (const auto& line : Modmode::pathlines(shown, 40)) {
            EXPECT_LE(line.size(), 40u) << line;
            joined += line;
        }
        EXPECT_EQ(joined, shown) << "nothing of the path is lost on its lines";
    }
}

// The mods folder reads on one line where the board's width holds it, else breaks before
// its slashes into as few lines as fit, as even as they fall (no "/mods" alone).
TEST_F(ModmodeTest, AFolderTakesAsFewLinesAsTheWidthAllows) {
    const std::string path = "~/.local/share/Fenwhistle/rollmire/mods";
    struct Case {
        std::size_t room;
        std::vector<std::string> lines;
    };
    // The path has 39 characters. At 35 the first line could take 34 of them, up to "/rollmire",
    // but that would leave "/mods" alone, so the break comes earlier and gives 25 and 14. At 16
    // three lines are needed, as "/Fenwhistle/rollmire" would be 20.
    const Case cases[] = {
        {path.size(), {path}},
        {30, {"~/.local/share/Fenwhistle", "/rollmire/mods"}},
        {35, {"~/.local/share/Fenwhistle", "/rollmire/mods"}},
        {16, {"~/.local/share", "/Fenwhistle", "/rollmire/mods"}},
    };
    // The function asks the caller whether a line fits, so it does not itself know the unit of
    // width. Counting characters here keeps the expected lines independent of a font.
    for (const Case& k : cases)
        EXPECT_EQ(Modmode::fittedpath(
                      path, [&](const std::string& line) { return line.size() <= k.room; }),
                  k.lines)
            << k.room;
}

// The mods folder on one line: whole where it fits, else whole parts from its middle left
// out for "...", its first part and the last ones kept, the last part's end where even that
// is too long.
TEST_F(ModmodeTest, AFolderOnOneLineLeavesOutItsMiddle) {
    const std::string path = "~/.local/share/Fenwhistle/rollmire/mods";
    // The whole path is 39 long, so room for 38 already costs a part: without ".local" it is 36.
    // At 30 the shown text fits exactly. At 7 even "~/.../mods" with its 10 is too long, so the
    // first part goes too, and at 5 just two letters follow the dots.
    const std::pair<std::size_t, const char*> cases[] = {
        {path.size(), "~/.local/share/Fenwhistle/rollmire/mods"},
        {38, "~/.../share/Fenwhistle/rollmire/mods"},
        {30, "~/.../Fenwhistle/rollmire/mods"},
        {20, "~/.../rollmire/mods"},
        {11, "~/.../mods"},
        {7, "...mods"},
        {5, "...ds"},
    };
    for (const auto& [room, shown] : cases)
        EXPECT_EQ(Modmode::elidedpath(path, [&](const std::string& l) { return l.size() <= room; }),
                  shown)
            << room;
    // A name without slashes has no middle to leave out, so its end is kept: three dots and the
    // last five letters fill the 8 characters.
    EXPECT_EQ(
        Modmode::elidedpath("verylongname", [](const std::string& l) { return l.size() <= 8; }),
        "...gname");
}

// The mod screens' Russian asks the player in one register, the formal one: "Нажмите" and
// "Положите", where "Щёлкните" and the familiar "Положи" stood among them.
TEST_F(ModmodeTest, RussianModTextsAskInTheFormalRegister) {
    // The keys are the English texts exactly as the table holds them, so a change of wording there
    // has to be made here too.
    const std::pair<const char*, const char*> cases[] = {
        {"Click to add/remove", "Нажмите"},
        {"Click to inspect", "Нажмите"},
        {"Click to type", "Нажмите"},
        {"Click a mod on the left to add it here.", "Нажмите"},
        {"Click a mod in a list to see it here.", "Нажмите"},
        {"Put its folder in the mods folder:", "Положите"},
    };
    std::ifstream file(std::filesystem::path(ROLLMIRE_DATA) / "text" / "locale" / "ru" /
                       "strings.csv");
    std::map<std::string, std::string> russian;
    // A line is split at its first comma, so later commas stay in the translation. This works for
    // the keys above because none of them contains a comma. Lines without one are skipped.
    for (std::string line; std::getline(file, line);)
        if (const auto comma = line.find(','); comma != std::string::npos)
            russian[line.substr(0, comma)] = line.substr(comma + 1);
    for (const auto& [key, verb] : cases) {
        // The key is looked up before the map is indexed, as indexing would insert an empty text
        // for a missing one. If the file can't be opened, the map is empty and the first key fails
        // here.
        ASSERT_TRUE(russian.count(key)) << key;
        EXPECT_EQ(russian[key].rfind(verb, 0), 0u) << key << ": " << russian[key];
    }
}

TEST_F(ModmodeTest, PackLinesStopAtTheRoomThePanelHas) {
    // Pairs of mods in the pack and lines expected. Three mods and the heading make 4, and 49 mods
    // fill the 50 lines exactly. With 60 the last line becomes a count: the heading and 48 mods
    // come before it, and 60 - 48 leaves the 12 it names.
    const std::pair<int, std::size_t> cases[] = {{3, 4}, {49, 50}, {60, 50}};
    for (const auto& [entries, lines] : cases) {
        modkit::ModMetadata meta;
        meta.isModPack = true;
        // The pack's contents are optional in the metadata and have to be created before they are
        // filled. Mods and versions are two parallel lists, matched by index.
        meta.modPack.emplace();
        for (int i = 0; i < entries; ++i) {
            meta.modPack->mods.push_back("m");
            meta.modPack->mods.back() += std::to_string(i);
            meta.modPack->versions.push_back("1.0.0");
        }
        const auto got = Modmode::packlines(meta);
        ASSERT_EQ(got.size(), lines) << entries;
        EXPECT_EQ(got[0], "This is a Modpack. Contents:");
        EXPECT_EQ(got[1], " - m0, version 1.0.0");
        // Up to 49 mods the last line is a mod, so the count is looked for just above that.
        if (entries > 49) {
            EXPECT_EQ(got.back(), "... and 12 more");
        }
    }
}

TEST_F(ModmodeTest, TheModIdKeepsLowerLettersDigitsAndUnderscores) {
    // Capitals are lowered, not dropped, while blanks, punctuation and letters outside ASCII go. A
    // text with nothing usable gives an empty id, which is no error at this level.
    const std::pair<const char*, const char*> ids[] = {
        {"My Mod!", "mymod"}, {"a_B-9.é", "a_b9"}, {"!!!", ""}};
    for (const auto& [typed, id] : ids) EXPECT_EQ(Modmode::enforceAlphaNumericLowerCase(typed), id);
    fs::create_directories(fs::path(root) / "taken");
    // The checks apply to the cleaned id, not to the typed text: "Taken" meets the folder "taken",
    // "?" counts as empty, and 31 letters are cut to 30 and then accepted.
    const std::tuple<std::string, std::string, const char*, int> checks[] = {
        {"My Mod!", "mymod", "Looks good!", Modmode::WHITE},
        {std::string(31, 'q'), std::string(30, 'q'), "Looks good!", Modmode::WHITE},
        {"Taken", "taken", "a mod with that id already exists!", Modmode::RED},
        {"?", "", "mod id can't be empty", Modmode::RED}};
    auto& s = Modmode::state();
    for (const auto& [typed, id, message, colour] : checks) {
        Modmode::checkmodid(typed);
        EXPECT_EQ(s.newmodid, id);
        EXPECT_EQ(s.modidCheck, message) << typed;
        EXPECT_EQ(s.modidColor, colour) << typed;
    }
}

TEST_F(ModmodeTest, AVersionShowsTheParsersProblemBeforeItsColon) {
    // The expected text ends where the parser's message has its colon, which is why a blank is
    // left at the end of three of them. The message for an empty string has no colon and is shown
    // whole.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0", "needs major, minor, and patch versions! ", Modmode::RED},
        {"1.x.0", "couldn't parse minor version! ", Modmode::RED},
        {"01.0.0", "no leading zeroes allowed! ", Modmode::RED},
        {"", "string is empty!", Modmode::RED},
        {"1.2.3", "Looks good!", Modmode::WHITE}};
    auto& s = Modmode::state();
    for (const auto& [text, message, colour] : cases) {
        Modmode::checkversion(text);
        EXPECT_EQ(s.versionCheck, message) << text;
        EXPECT_EQ(s.versionColor, colour) << text;
        // The typed text is kept even when it is refused, so that the input does not lose what the
        // player is still typing.
        EXPECT_EQ(s.versionText, text);
    }
}

// The page checks the id and the version as they are typed: "Create!" never lights for a
// version still being typed wrong, and letters an id cannot hold go at once.
TEST_F(ModmodeTest, TheNewModPageChecksWhatIsTypedKeyByKey) {
    Modmode::screeninit();
    auto& s = Modmode::state();
    Modmode::newMod();
    // Read after the page is opened; the rows are spaced in button heights, so the clicks follow
    // if that height changes.
    const double bh = ExtendedGui::state().buttonheight;
    // A click into the input below the label at that height, on the 1920 x 1080 window; the
    // form's rows stand on its board from 150 in, the first 450 down, 1.45 buttons' heights
    // apart.
    const auto focus = [&](double labely) {
        // 170 lies 20 inside the board's left edge, and three quarters of a button height plus 20
        // leads from the label down into its input. Both are halved from the page's coordinates to
        // the pointer's.
        pointer(170 / 2.0, (labely + 0.75 * bh + 20) / 2.0);
        // The button has to be down while the frame runs, since the frame is what turns it into a
        // click, and is let go afterwards so that the next focus starts a new press.
        button(2);
        frame(Modmode::updateNewmod);
        button(0);
        // Without the focus the text set later would reach no input. ASSERT returns from the
        // function it stands in, so the lambda has to return nothing.
        ASSERT_TRUE(Gui::state().haskeyboardfocus.size());
    };
    const auto type = [&](const std::string& text) {
        // Replaces the whole buffer, so each call stands for the full content of the box, not for
        // letters added to it. The frame then runs the page's checks on it.
        lumenkit::Text::inputbuffer() = text;
        frame(Modmode::updateNewmod);
    };
    // Draws the page once before the first click, so that its inputs are there to be hit.
    frame(Modmode::updateNewmod);
    focus(450);
    type("My Mod!");
    EXPECT_EQ(s.newmodid, "mymod");
    EXPECT_EQ(lumenkit::Text::inputbuffer(), "mymod") << "the box holds the id as kept";
    EXPECT_EQ(s.modidCheck, "Looks good!");
    // The version's row is the fourth below the id's, each 1.45 button heights further down.
    focus(450 + 4 * 1.45 * bh);
    const auto& create = *s.button[7];
    // The id stays valid throughout, so the button follows the version alone. The last text,
    // "1.2.", makes sure that the button goes dark again after a good version had lit it.
    for (const auto& [typed, ok] :
         {std::pair{"1.x", false}, std::pair{"1.2.3", true}, std::pair{"1.2.", false}}) {
        type(typed);
        EXPECT_EQ(s.versionText, typed);
        EXPECT_EQ(s.versionColor == Modmode::WHITE, ok) << typed;
        EXPECT_EQ(create.active, ok) << typed << ": Create! lit while the box holds it";
    }
    // Checking an id and lighting the button must not create the folder already.
    EXPECT_FALSE(fs::exists(fs::path(root) / "mymod"));
}

TEST_F(ModmodeTest, CreateModWritesTheFolderUnderTheListedRoot) {
    struct Case {
        bool cc, mit;
        const char* licence;
    };
    // Covers both licences, none and the code licence alone, so the join of the two names and the
    // empty text are both tested.
    for (const Case c :
         {Case{true, true, "CC BY 4.0,MIT"}, Case{false, false, ""}, Case{false, true, "MIT"}}) {
        auto& s = Modmode::state();
        s.authorText = "Ann";
        s.descriptionText = "Does things";
        s.versionText = "1.2.3";
        s.checkedcclicense = c.cc;
        s.checkedmitlicense = c.mit;
        // Gives newcm, new and newm. The root is kept between the rounds, and an id used twice
        // would meet the folder of the round before.
        const std::string id = std::string("new") + (c.cc ? "c" : "") + (c.mit ? "m" : "");
        ASSERT_TRUE(Modmode::createMod(id));
        const fs::path dir = fs::path(root) / id;
        // The same files are expected whichever licences are ticked; the choice changes their
        // content, not their number.
        for (const char* f :
             {"_merge", "_append", "LICENSE.TXT", "ASSET_LICENSE.TXT", "CODE_LICENSE.TXT",
              "_modkit_meta.json", "_modkit_icon.png", "INSTRUCTIONS.TXT"})
            EXPECT_TRUE(fs::exists(dir / f)) << f;
        std::string text;
        ASSERT_TRUE(kit::sys::AtomicFile::read((dir / "LICENSE.TXT").string(), text));
        EXPECT_EQ(text.rfind("Copyright ", 0), 0u);
        EXPECT_NE(text.find(" Ann\r\n\r\nCode and script files"), std::string::npos) << text;
        EXPECT_EQ(text.find("<YEAR>"), std::string::npos);
        ASSERT_TRUE(kit::sys::AtomicFile::read((dir / "ASSET_LICENSE.TXT").string(), text));
        if (!c.cc) {
            EXPECT_TRUE(text.ends_with(" Ann\r\n\r\n<INSERT LICENSE HERE>")) << text;
        }
        ASSERT_TRUE(kit::sys::AtomicFile::read((dir / "_modkit_meta.json").string(), text));
        // Read back through the parser and not compared as text, so the test shows that the new
        // mod can be loaded and does not depend on the layout of the JSON.
        const auto meta = modkit::ModMetadata::fromJsonStr(text);
        ASSERT_TRUE(meta);
        EXPECT_EQ(meta->author, "Ann");
        EXPECT_EQ(meta->description, "Does things");
        EXPECT_EQ(meta->license, c.licence);
        EXPECT_EQ(meta->modVersion.toString(), "1.2.3");
        EXPECT_EQ(meta->apiVersion.toString(), "0.11.0");
        // Creating the mod also runs the id check again, which now finds the new folder and so
        // bars a second mod of the same id.
        EXPECT_EQ(s.modidCheck, "a mod with that id already exists!");
        EXPECT_EQ(s.modidColor, Modmode::RED);
    }
    // A relative path would end up here if the custom mods root were ignored.
    EXPECT_FALSE(fs::exists("mods/newcm")) << "nothing under the working folder";
}

TEST_F(ModmodeTest, ClearingFollowsNoLinkAndStaysInsideTheRoot) {
    // Stands beside the mods root, not below it, and holds a file that has to survive all three
    // calls.
    const fs::path outside = base / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "x";
    const fs::path victim = fs::path(root) / "victim";
    fs::create_directories(victim / "a" / "b");
    std::ofstream(victim / "a" / "b" / "f.txt") << "x";
    std::ofstream(victim / "g.txt") << "x";
    fs::create_directory_symlink(outside, victim / "link");
    EXPECT_EQ(Modmode::clearDirectory(outside.string()), 0);
    // This path begins with the root's text but leads out of it, so comparing the beginning of the
    // strings would not be enough to refuse it.
    EXPECT_EQ(Modmode::clearDirectory(root + "/../outside"), 0);
    // The count is of f.txt, g.txt and the link. The folders a, b and victim are removed as well
    // but not counted. The link itself is deleted and its target left alone.
    EXPECT_EQ(Modmode::clearDirectory(victim.string()), 3) << "two files and the link";
    EXPECT_FALSE(fs::exists(victim));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(ModmodeTest, CopyingTakesTheFilesAndLeavesLinksBehind) {
    const fs::path from = fs::path(root) / "from", to = fs::path(root) / "to";
    fs::create_directories(from / "sub");
    fs::create_directories(to);
    std::ofstream(from / "sub" / "f.txt") << "one";
    std::ofstream(base / "secret.txt") << "no";
    fs::create_symlink(base / "secret.txt", from / "secret.txt");
    // Just sub/f.txt is counted; its folder is created on the way. The link points to a file that
    // does exist, so it is left out for being a link and not for being broken.
    EXPECT_EQ(Modmode::copyDirectory(from.string(), to.string()), 1);
    EXPECT_TRUE(fs::exists(to / "sub" / "f.txt"));
    EXPECT_FALSE(fs::exists(to / "secret.txt"));
    // The target has to lie below the mods root, otherwise nothing is copied and the count is 0.
    EXPECT_EQ(Modmode::copyDirectory(from.string(), (base / "outside").string()), 0);
}

// The mod shown lists what its files do to the game's, by the folder each stands in, in path
// order and up to the lines the board holds; its own metadata, icon and links are no change.
// Its place in the load list is told, or that it has none.
TEST_F(ModmodeTest, TheModShownTellsWhatItChangesAndWhereItLoads) {
    mod("m");
    const fs::path m = fs::path(root) / "m";
    // One file for each of the three ways a mod can act: a plain path replaces, _merge merges and
    // _append appends.
    for (const char* file : {"data/text/fighters.csv", "_merge/data/text/episodes.csv",
                             "_append/data/text/jester.csv"}) {
        fs::create_directories((m / file).parent_path());
        std::ofstream(m / file) << "x";
    }
    std::ofstream(m / "_modkit_icon.png") << "x";
    std::ofstream(base / "secret.txt") << "no";
    fs::create_symlink(base / "secret.txt", m / "data" / "secret.txt");
    mod("big");
    fs::create_directories(fs::path(root) / "big" / "data");
    // Two files more than the board has lines, so that the limit is passed whatever its value is.
    for (std::size_t i = 0; i < Modmode::CHANGELINES + 2; ++i)
        std::ofstream(fs::path(root) / "big" / "data" / ("f" + std::to_string(i) + ".csv")) << "x";
    // In a player's words, each part once, its files' lines under it for the author in path
    // order, the linked file and the mod's own icon left out.
    const auto parts = Modmode::changedparts("m");
    // Sorted by full path the files are _append, _merge, then data, as an underscore sorts before
    // a small letter. The parts come in the order of their first file, and the last file joins the
    // first part, which is why the appended file stands before the replaced one.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].part, "Heroes and enemies");
    EXPECT_EQ(parts[0].files, (std::vector<std::string>{"Appends to data/text/jester.csv",
                                                        "Replaces data/text/fighters.csv"}));
    EXPECT_EQ(parts[1].part, "Episodes and dungeons");
    EXPECT_EQ(parts[1].files, std::vector<std::string>{"Merges into data/text/episodes.csv"});
    // Parts and files together take the same room as the plain lines, the rest counted.
    const auto bigparts = Modmode::changedparts("big");
    ASSERT_EQ(bigparts.size(), 1u);
    EXPECT_EQ(bigparts[0].part, "Other files");
    // The part's heading takes one line and the count another. Of CHANGELINES + 2 files,
    // CHANGELINES - 2 are therefore named, which leaves the 4 in the last line.
    EXPECT_EQ(bigparts[0].files.size() + 1, Modmode::CHANGELINES);
    EXPECT_EQ(bigparts[0].files.back(), "... and 4 more files");
    EXPECT_EQ(bigparts[0].files.front(), "Replaces data/f0.csv");
    // A part that would start past the room is counted in the last part's line instead.
    mod("mixed");
    // Five files and two pictures make two parts, which with their headings would need nine lines.
    for (const char* file : {"data/a.csv", "data/b.csv", "data/c.csv", "data/d.csv", "data/e.csv",
                             "data/graphics/f.png", "data/graphics/g.png"}) {
        fs::create_directories((fs::path(root) / "mixed" / file).parent_path());
        std::ofstream(fs::path(root) / "mixed" / file) << "x";
    }
    const auto mixed = Modmode::changedparts("mixed");
    // Counts lines as the board does, one for each heading and one for each file line.
    std::size_t shown = 0;
    for (const auto& p : mixed) shown += 1 + p.files.size();
    EXPECT_LE(shown, Modmode::CHANGELINES);
    EXPECT_EQ(mixed.back().files.back().rfind("... and ", 0), 0u) << mixed.back().files.back();
    Modmode::state().loadlist = {"big", "m"};
    // The place is counted from 1, so the second entry of two reads "2 of 2".
    EXPECT_EQ(Modmode::loadplace("m"), "Loads 2 of 2");
    EXPECT_EQ(Modmode::loadplace("other"), "Not in the load list");
}

// Each part in words, and the emblem a crest of a mod without a picture carries for it.
TEST_F(ModmodeTest, EachFileReadsAsThePartOfTheGameItChanges) {
    struct Case {
        const char *file, *part, *emblem;
    };
    // The leading _merge or _append does not matter for the part, but the folders below data/text
    // do: the same strings.csv under locale is a translation. What matches no known place, such as
    // notes.txt, falls to the last part.
    const Case cases[] = {
        {"data/text/modsettings.json", "Cheats and test settings", "gear"},
        {"_merge/data/text/equipment.csv", "Cards and items", "sword"},
        {"data/text/generators/warrior_1.scx", "Episodes and dungeons", "book"},
        {"data/text/locale/de/strings.csv", "Texts and translations", "cloud"},
        {"data/graphics/cards/sword.png", "Pictures", "leaf"},
        {"data/soundstuff/soundvolumes.json", "Sounds and music", "wind"},
        {"_append/data/text/scripts/swing.rmscript", "How cards and enemies behave", "bolt"},
        {"notes.txt", "Other files", "dice"},
    };
    int n = 0;
    for (const auto& [file, part, emblem] : cases) {
        // Each file gets a mod of its own, so that exactly one part can come back. The metadata
        // that mod() writes is not counted as a change.
        const std::string id = "p" + std::to_string(n++);
        mod(id);
        const fs::path path = fs::path(root) / id / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
        const auto parts = Modmode::changedparts(id);
        ASSERT_EQ(parts.size(), 1u) << file;
        EXPECT_EQ(parts[0].part, part) << file;
        EXPECT_EQ(parts[0].emblem, std::string("ui/emblems/") + emblem) << file;
        // The emblem is a picture's name without folder or ending, so a misspelled one would go
        // unnoticed until drawn. The check looks for the real file in the game's data.
        EXPECT_TRUE(
            fs::exists(std::string(ROLLMIRE_DATA) + "/graphics/" + parts[0].emblem + ".png"))
            << parts[0].emblem;
    }
}

// The facts a mod's author left out are not shown as empty fields.
TEST_F(ModmodeTest, AModsFactsLeaveOutWhatItsAuthorDidNotGive) {
    modkit::ModMetadata meta;
    meta.modVersion = modkit::util::SemanticVersion::fromString("1.2.0");
    meta.apiVersion = modkit::util::SemanticVersion::fromString("0.11.0");
    // Author and licence are still empty here and give no line. Once set they take fixed places,
    // the author first and the licence between the two versions.
    EXPECT_EQ(Modmode::facts(meta),
              (std::vector<std::string>{"Version: 1.2.0", "For Mod API version: 0.11.0"}));
    meta.author = "Me";
    meta.license = "MIT";
    EXPECT_EQ(Modmode::facts(meta),
              (std::vector<std::string>{"Author: Me", "Version: 1.2.0", "License: MIT",
                                        "For Mod API version: 0.11.0"}));
    // The licences New Mod joins with a bare comma read as a list, however they were written.
    for (const char* written : {"CC BY 4.0,MIT", "CC BY 4.0, MIT", " CC BY 4.0 ,MIT"}) {
        meta.license = written;
        // With an author and a version before it, the licence is the third line. Blanks around the
        // comma and at the ends are dropped, and one is put after the comma.
        EXPECT_EQ(Modmode::facts(meta)[2], "License: CC BY 4.0, MIT") << written;
    }
}

// A mod without an icon of its own shows its title's initials: two words' first letters,
// Latin ones as capitals, other scripts' as they are.
TEST_F(ModmodeTest, AModWithoutItsOwnIconIsNamedByItsInitials) {
    // An underscore parts words as a blank does, and repeated or outer blanks make no empty word.
    // Words after the second are ignored. "É" takes two bytes in UTF-8 and has to be kept whole,
    // so a first letter is more than a first byte.
    const std::pair<const char*, const char*> cases[] = {{"Thorn Whip", "TW"},
                                                         {"hardy frogs and more", "HF"},
                                                         {"solo", "S"},
                                                         {"sharper_sword", "SS"},
                                                         {"Éclair Blade", "ÉB"},
                                                         {"  spaced  out ", "SO"},
                                                         {"", ""}};
    for (const auto& [title, initials] : cases)
        EXPECT_EQ(Modmode::initials(title), initials) << title;
}

// Its crest is picked by its id: the same one on every start, a picture the build drew, and
// other ids on other crests (not one colour for all).
TEST_F(ModmodeTest, AModWithoutItsOwnIconHasTheCrestItsIdPicks) {
    std::set<std::string> crests;
    for (const char* id : {"thornwhip", "sharpersword", "hardyfrogs", "a", "b", "c", "mymod"}) {
        const std::string crest = Modmode::crestof(id);
        // Asks a second time for the same id; a choice drawn at random or by order of calls would
        // differ here.
        EXPECT_EQ(Modmode::crestof(id), crest) << id;
        EXPECT_TRUE(fs::exists(std::string(ROLLMIRE_DATA) + "/graphics/" + crest + ".png"))
            << crest;
        crests.insert(crest);
    }
    // Two ids may share a crest, so the seven ids are not required to give seven; fewer than four
    // would mean that they hardly spread.
    EXPECT_GE(crests.size(), 4u);
}

TEST_F(ModmodeTest, TheRecordIsMadeByNameAndKeepsOnlyMetadata) {
    const auto& cls = states::RMModMetaData::reflection();
    auto meta = std::make_shared<modkit::ModMetadata>();
    meta->id = "a";
    // The metadata goes in as a dynamic value, in the way a class created through its reflection
    // receives its arguments.
    const std::vector<dyn::Value> args{dyn::Value::instance(meta)};
    const dyn::Value made = cls.create(args);
    const auto record = states::RMModMetaData::from(made);
    ASSERT_TRUE(record);
    // Compares pointers: the record refers to the very object passed in, not to a copy.
    EXPECT_EQ(record->meta, meta);
    EXPECT_FALSE(record->isAuthor);
    // An argument of another type does not make the creation fail. The record exists and its
    // metadata is null, so users of a record have to allow for that.
    const std::vector<dyn::Value> number{dyn::Value(1)};
    const auto other = states::RMModMetaData::from(cls.create(number));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->meta, nullptr);
    // A value that holds some other class gives null instead of a record.
    EXPECT_EQ(states::RMModMetaData::from(dyn::Value::instance(meta)), nullptr);
}

TEST_F(ModmodeTest, PathsSplitAndCompareByTheirParts) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Modmode::splitPath("a\\b/c"), (Parts{"a", "b", "c"}));
    // The slash at the start gives an empty first part, which keeps an absolute path apart from a
    // relative one. Doubled and trailing slashes give no part.
    EXPECT_EQ(Modmode::splitPath("/a//b/"), (Parts{"", "a", "b"}));
    EXPECT_EQ(Modmode::enforceSlashRule("a\\b/c"), "a/b/c");
    EXPECT_EQ(Modmode::getParentFolder("a\\b\\c.txt"), "a/b");
    // A path without any folder comes back unchanged, not as an empty text.
    EXPECT_EQ(Modmode::getParentFolder("c.txt"), "c.txt");
    // The result is true when the first path lies below the second. A path is not inside itself,
    // and backslashes count as slashes.
    const std::tuple<const char*, const char*, bool> contains[] = {
        {"C:/x/mods/a/b.txt", "C:/x/mods/a", true},
        {"C:/x/mods/a", "C:/x/mods/a", false},
        {"C:/x/mods", "C:/x/mods/a", false},
        {"C:/x/other/b.txt", "C:/x/mods", false},
        {"C:\\x\\mods\\a", "C:/x", true}};
    for (const auto& [a, b, inside] : contains) EXPECT_EQ(Modmode::aContainsB(a, b), inside) << a;
    // The parts are compared from the front and end at the first difference, here c against d.
    EXPECT_EQ(Modmode::getCommonAncestors("a/b/c", "a/b/d/e"), (Parts{"a", "b"}));
}

TEST_F(ModmodeTest, ListingsComeInNameOrderContentsBeforeTheirFolder) {
    const fs::path m = fs::path(root) / "m";
    fs::create_directories(m / "b" / "c");
    std::ofstream(m / "b" / "c" / "x.txt") << "x";
    std::ofstream(m / "a.txt") << "a";
    std::ofstream(m / "z.txt") << "z";
    // The link leads to a folder that holds this one again, so a listing that entered links would
    // go round in circles.
    fs::create_directory_symlink(base, m / "link");
    const std::string dir = m.string();
    using Paths = std::vector<std::string>;
    EXPECT_EQ(Modmode::getAllFilesFromDir(dir, true),
              (Paths{"a.txt", "b/c/x.txt", "link", "z.txt"}))
        << "a linked folder is listed, not entered";
    // A folder follows its contents, as in b/c/x.txt, b/c, b, so whoever deletes in this order
    // finds each folder already emptied.
    EXPECT_EQ(Modmode::getAllFilesAndFoldersFromDir(dir, true),
              (Paths{"a.txt", "b/c/x.txt", "b/c", "b", "link", "z.txt"}));
    // With both flags off the listing stays in the top folder and gives full paths instead of
    // relative ones.
    EXPECT_EQ(Modmode::getAllFilesFromDir(dir, false, false),
              (Paths{dir + "/a.txt", dir + "/link", dir + "/z.txt"}));
    EXPECT_EQ(Modmode::getRelativePath(dir + "/b/c/x.txt", dir + "/b"), "c/x.txt");
    EXPECT_EQ(Modmode::getRelativePath(dir + "/gone.txt", dir), "") << "no such file";
    // Two different answers for two failures: a missing file gives an empty text, a path that is
    // not below the folder comes back as it was.
    EXPECT_EQ(Modmode::getRelativePath(base.string(), dir), base.string()) << "not below";
    EXPECT_FALSE(Modmode::isDirectoryEmpty(dir));
    fs::create_directories(m / "empty");
    EXPECT_TRUE(Modmode::isDirectoryEmpty((m / "empty").string()));
    // A folder that does not exist counts as empty, so the answer alone does not prove that it is
    // there.
    EXPECT_TRUE(Modmode::isDirectoryEmpty((m / "none").string()));
}

TEST_F(ModmodeTest, ChangedMetadataIsSavedInTheModsFolder) {
    modkit::ModMetadata meta;
    meta.apiVersion = modkit::util::SemanticVersion::fromString("0.11.0");
    meta.modVersion = modkit::util::SemanticVersion::fromString("1.0.0");
    // The capital is on purpose: the folder read below is "later", so the id is lowered for the
    // path.
    meta.id = "Later";
    meta.title = "Later On";
    meta.author = "Ann";
    ASSERT_TRUE(Modmode::saveModMeta(meta));
    std::string text;
    ASSERT_TRUE(kit::sys::AtomicFile::read(root + "/later/_modkit_meta.json", text));
    const auto back = modkit::ModMetadata::fromJsonStr(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, "Later On");
    EXPECT_EQ(back->author, "Ann");
    // A plain file of that name makes it impossible to create the folder, which forces the failure
    // without touching any permissions.
    std::ofstream(fs::path(root) / "blocked") << "a file where the folder would go";
    meta.id = "blocked";
    EXPECT_FALSE(Modmode::saveModMeta(meta));
    // Stops here if there is no popup, as the next line reads through it. The second text is the
    // message, the first its heading.
    ASSERT_TRUE(Modmode::state().popup);
    EXPECT_NE(Modmode::state().popup->texts[1].find("blocked"), std::string::npos)
        << "the popup names the path";
}

TEST_F(ModmodeTest, ConfirmingAnOverwriteMakesTheLocalModACopyOfTheDownload) {
    const fs::path install = fs::path(root) / "download", local = fs::path(root) / "mine";
    fs::create_directories(install / "data");
    std::ofstream(install / "data" / "new.txt") << "new";
    // The download's own metadata is an empty object, so the title found later in the local mod
    // can only come from the record in the prompt.
    std::ofstream(install / "_modkit_meta.json") << "{}";
    fs::create_directories(local);
    std::ofstream(local / "old.txt") << "old";
    auto cloud = std::make_shared<modkit::ModMetadata>();
    cloud->apiVersion = modkit::util::SemanticVersion::fromString("0.11.0");
    cloud->modVersion = modkit::util::SemanticVersion::fromString("2.0.0");
    cloud->id = "mine";
    cloud->title = "From The Store";
    // A reference to the screen's own queue, so that what the popup's answers remove from it shows
    // here.
    auto& queue = Modmode::state().overwritePrompts;
    const auto prompt = [&](const std::string& to) {
        return Modmode::OverwritePrompt{std::make_shared<states::RMModMetaData>(cloud),
                                        install.string(), to};
    };
    Modmode::screeninit();
    queue = {prompt(local.string()), prompt((fs::path(root) / "second").string())};
    Modmode::promptOverwrite(queue);
    ASSERT_TRUE(Modmode::state().popup);
    EXPECT_EQ(Modmode::state().popup->texts[0], "Overwrite \"mine\"?");
    EXPECT_EQ(Modmode::state().popup->texts[1],
              install.string() + "<N><N>--><N><N>" + local.string());
    answer("cancel");
    EXPECT_EQ(queue.size(), 2u) << "cancel keeps the entry first";
    Modmode::promptOverwrite(queue);
    answer("okay");
    // The local folder is emptied before the copy, not merged with it, otherwise files that the
    // download no longer has would stay.
    EXPECT_FALSE(fs::exists(local / "old.txt"));
    EXPECT_TRUE(fs::exists(local / "data" / "new.txt"));
    std::string text;
    // Read after the copy: the metadata from the prompt has replaced the "{}" that came along with
    // the other files.
    ASSERT_TRUE(kit::sys::AtomicFile::read((local / "_modkit_meta.json").string(), text));
    const auto written = modkit::ModMetadata::fromJsonStr(text);
    ASSERT_TRUE(written) << text;
    EXPECT_EQ(written->title, "From The Store");
    // Confirming takes the finished entry off the queue and opens the question for the next one by
    // itself, without another call from here.
    ASSERT_EQ(queue.size(), 1u);
    ASSERT_TRUE(Modmode::state().popup) << "the next one is asked";
    EXPECT_NE(Modmode::state().popup->texts[1].find("second"), std::string::npos);
    EXPECT_FALSE(Modmode::state().button[0]->active) << "the screen waits under the question";
    answer("cancel");
    EXPECT_TRUE(Modmode::state().button[0]->active);
}

// An icon is decoded the first time its mod is inspected; a bad one shows nothing and is
// told once, however many frames inspect it.
TEST_F(ModmodeTest, AModsIconIsDecodedOnceAndABadOneToldOnce) {
    mod("good");
    mod("bad");
    fs::copy_file(std::string(ROLLMIRE_FIXTURES) + "/mods/rm_appendmerge/_modkit_icon.png",
                  fs::path(root) / "good" / "_modkit_icon.png");
    std::ofstream(fs::path(root) / "bad" / "_modkit_icon.png") << "not a picture";
    Modmode::screeninit();
    auto& s = Modmode::state();
    // Counts by searching the log afresh on each call, so the same lambda shows that later frames
    // add no second warning.
    const auto warnings = [this] {
        return std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
            return line.find("Mod icon:") != std::string::npos;
        });
    };
    // Each clicked into the load list, the last one clicked shown on its board.
    Modmode::toggleload("bad");
    // Three frames, since one would not show whether the failed decoding is tried again.
    for (int i = 0; i < 3; ++i) frame(Modmode::updateBrowse);
    EXPECT_EQ(warnings(), 1);
    EXPECT_FALSE(s.icon) << "no icon for a bad picture";
    Modmode::toggleload("good");
    for (int i = 0; i < 3; ++i) frame(Modmode::updateBrowse);
    ASSERT_TRUE(s.icon);
    EXPECT_EQ(s.currenticonname, "_modkit_icon_good");
    // In the frame at the top right of the detail board's content, inside its padding, as
    // large as a crest and centred in it as a crest is, whatever size its author drew it.
    const double width = lumenkit::Gfx::imagewidth("_modkit_icon_good") * s.icon->get_scale();
    const double height = lumenkit::Gfx::imageheight("_modkit_icon_good") * s.icon->get_scale();
    // Without this a picture that is missing would have no size and the comparisons below would
    // say little.
    ASSERT_GT(width, 0);
    // The longer side is scaled to the crest's size and the shorter one follows, so the picture
    // keeps its proportions.
    EXPECT_DOUBLE_EQ(std::max(width, height), Modmode::CRESTSIZE);
    const double right =
        StageSize::current().width - Modmode::BOARDMARGIN - displayobjects::TitledPanel::PADDING;
    const double top = Modmode::BOARDTOP + displayobjects::TitledPanel::SHORTHEADER + 20;
    // The icon's position is its top left corner, so half its size is added to compare its centre
    // with that of the frame.
    EXPECT_DOUBLE_EQ(s.icon->x + width / 2, right - Modmode::ICONFRAME / 2);
    EXPECT_DOUBLE_EQ(s.icon->y + height / 2, top + Modmode::ICONFRAME / 2);
    EXPECT_EQ(warnings(), 1);
    // A mod still carrying the game's default badge has no icon of its own: its initials
    // stand in its place, where every mod showed the same badge.
    // (The good picture stands in for the badge here.)
    std::ifstream good(fs::path(root) / "good" / "_modkit_icon.png", std::ios::binary);
    // The badge is recognised by the bytes of its file, so the stream is opened as binary to read
    // them unchanged.
    s.defaulticon = std::string(std::istreambuf_iterator<char>(good), {});
    mod("plain");
    fs::copy_file(fs::path(root) / "good" / "_modkit_icon.png",
                  fs::path(root) / "plain" / "_modkit_icon.png");
    // Enters the screen again, because the folder "plain" was made after the last scan and is not
    // listed yet.
    Modmode::screeninit();
    Modmode::toggleload("plain");
    for (int i = 0; i < 3; ++i) frame(Modmode::updateBrowse);
    EXPECT_NE(s.currenticonname, "_modkit_icon_plain");
    // Either there is no icon at all or the one shown before has been taken off the screen; both
    // are accepted.
    EXPECT_FALSE(s.icon && s.icon->attached);
    s.defaulticon.reset();
}

} // namespace
