#include "screens/states/runsetup/RunSetupShots.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioChannels.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "dyn/Dict.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Data.h"
#include "lumenkit/Input.h"
#include "states/frontend/Credits.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/Title.h"
#include "states/options/EditorRiser.h"
#include "states/options/Editormode.h"
#include "elements/fighter/Fighter.h"
#include "displayobjects/sprites/AnimatedAESprite.h"
#include "game/state/Game.h"
#include "states/options/Modmode.h"
#include "game/data/Mods.h"
#include "states/options/Settings.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/runsetup/Episodestate.h"
#include "states/viewers/ViewCutscene.h"
#include "kit/log/Log.h"
#include "support/game/ButtonLabels.h"
#include "support/game/ScreenLayout.h"

namespace {
// A framed list row's text starts this far (in the stage) past its left edge: its crest, the
// crest's inset and the gap after it.
constexpr double CRESTTEXT = 135;

using namespace states;

// Each front-end screen of the shipped game at a 1280 x 720 window: every text a player reads
// at least 12 pixels tall, none covered by another text or a picture drawn over it, and
// nothing off the window. Its shot goes under the build's test/shots/runsetup/layout_NAME.png.
class FrontScreensLayoutGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        // The shipped languages and their fonts, not the fixture's built-in one, and the
        // buttons as wide as the game's.
        MyLocale::init("en");
        ExtendedGui::init();
        // The size markup ("[260%]") the headings use, as the program reads it.
        Symbol::init();
        ASSERT_EQ(MyLocale::state().currentlanguage, "en");
    }
    void TearDown() override {
        lumenkit::Input::reset();
        RunSetupShots::TearDown();
    }
};

struct ScreenCase {
    const char* name;
    std::function<void()> enter;
    int frames;
    double pointerx = 10, pointery = 10; // logical
    // Words of textures a check leaves out: art meant to overlap, named with why.
    std::vector<std::string> ignored = {};
    std::string shows = ""; // a line the case is there to measure
    // Drawn after the screen each frame: the options overlay.
    std::function<void()> over = {};
};

// The options page over the title, its volumes' channels there to set.
void openoptions() {
    for (int c = 0; c < 4; ++c) audio::AudioChannels::addchannel(c, 1.0);
    lumenkit::Scene::change(Title::reflection());
    Settings::init();
    Settings::state().showsettingsmenu = true;
}

// A mods folder of this test's own.
std::filesystem::path layoutmods() {
    return std::filesystem::temp_directory_path() /
           ("rollmire_layoutmods_" + std::to_string(::getpid()));
}

// This test's mods folder, holding the mod "listedmod", as the game's mods folder.
void installlistedmod() {
    const auto root = layoutmods();
    std::filesystem::create_directories(root / "listedmod");
    std::ofstream(root / "listedmod" / "_modkit_meta.json")
        << R"({"title": "Listed", "api_version": "0.11.0", "mod_version": "1.0.0"})";
    // A file of its own, for the line naming what it changes.
    std::filesystem::create_directories(root / "listedmod" / "data" / "text");
    std::ofstream(root / "listedmod" / "data" / "text" / "modsettings.json") << "{}";
    Mods::state().customModPath = root.string();
}

// The editor opened on one of its pages.
std::function<void()> editorat(const char* page) {
    return [page] {
        lumenkit::Scene::change(Editormode::reflection());
        Editormode::changecurrentscene(page);
    };
}

void played(std::initializer_list<const char*> names) {
    for (const char* n : names) Gamedata::getchar(n)->playedas = true;
}

// In every translated language: a text that grows past its room covers another or leaves
// the window, and the failure names the language, the screen and the text.
TEST_F(FrontScreensLayoutGlTest, EveryTextReadableUncoveredAndOnTheWindow) {
    states::ViewCutscene::reflection();
    const bool thiefavailable = Gamedata::getchar("Thief")->available;
    const ScreenCase cases[] = {
        {"language", [] { lumenkit::Scene::change(LanguageSelection::reflection()); }, 40},
        {"title", [] { lumenkit::Scene::change(Title::reflection()); }, 90},
        {"titleplayed",
         [] {
             played({"Warrior", "Thief", "Robot"});
             lumenkit::Scene::change(Title::reflection());
         },
         90},
        {"credits", [] { lumenkit::Scene::change(Credits::reflection()); }, 60},
        {"mods", [] { lumenkit::Scene::change(Modmode::reflection()); }, 30},
        // A mods folder with a mod: its id, a row of the list, reads at 12 pixels too.
        {"modrows",
         [] {
             installlistedmod();
             lumenkit::Scene::change(Modmode::reflection());
         },
         30,
         10,
         10,
         {},
         "listedmod"},
        // The New Mod page: its labels, the typed version and the licences' checkboxes.
        {"modsnew",
         [] {
             lumenkit::Scene::change(Modmode::reflection());
             Modmode::newMod();
         },
         30,
         10,
         10,
         {},
         "Include MIT License (for code/scripts)"},
        // A mod clicked into the load list and shown on the detail board.
        {"modsinspect",
         [] {
             installlistedmod();
             lumenkit::Scene::change(Modmode::reflection());
             Modmode::toggleload("listedmod");
         },
         30,
         10,
         10,
         {},
         "Listed"},
        // The editor's warning, then its set-up page past it (the editor keeps its page
        // between visits).
        {"editor", editorat("intro"), 30, 10, 10, {}, "Proceed at your own peril!"},
        {"editorpage", editorat("combat"), 30, 10, 10, {}, "No enemy chosen"},
        // Its page of the enemies by level.
        {"editorenemies", editorat("enemyselect"), 30, 10, 10, {}, "Baby Squid"},
        {"select",
         [] {
             played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
             lumenkit::Scene::change(CharacterSelect::reflection());
         },
         240},
        // Two heroes played: the box telling how the episodes open stands where the sign
        // will.
        {"selectfew",
         [] {
             played({"Warrior", "Thief"});
             lumenkit::Scene::change(CharacterSelect::reflection());
         },
         240,
         10,
         10,
         {},
         "[lock] To unlock EPISODES:"},
        // The Thief open to play and never played: "New!" bobs over its icon.
        {"selectnew",
         [] {
             played({"Warrior"});
             Gamedata::getchar("Thief")->available = true;
             lumenkit::Scene::change(CharacterSelect::reflection());
         },
         240,
         10,
         10,
         {},
         "New!"},
        // The pointer on the third episode's plaque: its tooltip hangs under the sign's foot,
        // where under the plaque it covered the fifth one's title.
        {"selecttooltip",
         [] {
             played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
             lumenkit::Scene::change(CharacterSelect::reflection());
         },
         240,
         3840 - 1320 + 225,
         630 + 280 + 126,
         {},
         "Not Yet Won"},
        {"doors",
         [] {
             Episodestate::state().character = Gamedata::state().charactertemplates.front();
             lumenkit::Scene::change(Episodestate::reflection());
         },
         120},
        // The pointer on door 1: its tooltip and the episode's description.
        {"doorhovered",
         [] {
             Episodestate::state().character = Gamedata::state().charactertemplates.front();
             lumenkit::Scene::change(Episodestate::reflection());
         },
         120, 124 + 120 + 239, 548 + 85 + 373},
        // The options' panel over the title: its labels, values and buttons.
        {"options", openoptions, 60, 10, 10, {}, "Main volume:", &Settings::endframe},
        // On locked door 4: its lock line and condition, no episode's name.
        {"doorlocked",
         [] {
             Episodestate::state().character = Gamedata::state().charactertemplates.front();
             lumenkit::Scene::change(Episodestate::reflection());
         },
         120, 1825 + 120 + 239, 548 + 85 + 373},
    };
    const auto languages = translatedlanguages();
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& lang : languages)
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE("language " + lang + ", screen " + c.name);
            ASSERT_TRUE(MyLocale::changeto(lang, false));
            c.enter();
            const auto shot = frames(
                [&c] {
                    lumenkit::Scene::update();
                    if (c.over) c.over();
                },
                c.frames, c.pointerx, c.pointery);
            save(shot, std::string("layout_") + (lang == "en" ? "" : lang + "_") + c.name);
            const auto layout =
                ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
            EXPECT_FALSE(layout.texts().empty());
            bool shown = c.shows.empty();
            for (const auto& b : layout.texts())
                shown = shown || b.what == MyLocale::translate(c.shows);
            EXPECT_TRUE(shown) << c.shows;
            // Whole 12 pixels, without the half pixel of rounding: the game font's plain lines
            // (the notes, the language list, the descriptions, the episodes' state) measured 11.7.
            EXPECT_EQ(layout.smalltexts(12.5), "");
            EXPECT_EQ(layout.problems(c.ignored), "");
            // Each button's label on its plate, shrunk to it where a translation runs long; in
            // English its letters 15 pixels tall (they stood 13), but for the title's dimmed
            // under the options.
            const int leastink = lang == "en" && !c.over ? 15 : 0;
            EXPECT_EQ(ButtonLabels::read(layout, shot, leastink).faults, "");
            layout.dumpwhenasked();
            // The next screen starts on an empty stage, whatever this one leaves.
            lumenkit::Scene::change(Title::reflection());
            Screen::forcestageclear();
            Art::clearupdisplayobjects();
            for (const char* n : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"})
                Gamedata::getchar(n)->playedas = false;
            Gamedata::getchar("Thief")->available = thiefavailable;
            Mods::state().customModPath.reset();
            Settings::init();
            audio::AudioChannels::state().channels.clear();
        }
    MyLocale::changeto("en", false);
    std::filesystem::remove_all(layoutmods());
}

// The mod manager's three boards side by side under the buttons' row, each titled at one
// height, its rows padded in from its edge: an installed mod's row reads as large as the
// readable face, the mod shown lit in the list by a gold rim, its title and lines inside the
// detail board under its heading, "Move Up" left of "Move Down". The headers and rows stood at
// the window's left edge, the heading of the mod shown lower than the others and centred
// over its panel, the mod's row unlit, "Move Down" left of "Move Up", and the lists' dark
// backings ran down to the floor with a light line between them.
TEST_F(FrontScreensLayoutGlTest, TheModManagerStandsOnThreeTitledBoards) {
    installlistedmod();
    lumenkit::Scene::change(Modmode::reflection());
    frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
    Modmode::toggleload("listedmod");
    const auto shot = frames([] { lumenkit::Scene::update(); }, 10, 10, 10);
    save(shot, "mods_rows");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    layout.dumpwhenasked();
    const auto box = [&layout](const std::string& text) {
        for (const auto& b : layout.texts())
            if (b.what == text) return b;
        ADD_FAILURE() << "not drawn: " << text;
        return ScreenLayout::Box{};
    };
    const auto installed = box("Installed Mods"), toload = box("Mods to load"),
               shown = box("Selected Mod");
    // The mod's title names its row, its folder's name small under it; the same title
    // heads the detail board.
    ScreenLayout::Box row, title;
    for (const auto& b : layout.texts())
        if (b.what == "Listed") (b.x < toload.x ? row : title) = b;
    const auto id = box("listedmod");
    // The title, the folder's name under it, the tag of a mod to load and the file the mod
    // changes all in the readable face: the name, the tag and the file stood at 11 pixels.
    for (const auto& small : {row, id, box("Added"), box("Replaces data/text/modsettings.json")}) {
        EXPECT_GE(ScreenLayout::face(small) + 0.5, MyLocale::READABLESIZE / 3) << small.what;
    }
    // What a player reads to use the lists at the choices' 15 pixels: the folder's name, the
    // boards' subtitles, the file a mod changes and the guides stood at 13 and 14.
    for (const auto& quiet : {id, box("Click to add/remove"), box("Click to inspect"),
                              box("Replaces data/text/modsettings.json"), box("Load order")})
        EXPECT_GE(ScreenLayout::face(quiet) + 0.5, MyLocale::CHOICESIZE / 3) << quiet.what;
    EXPECT_GE(id.y, row.bottom() - 1) << "the folder's name under the title";
    EXPECT_NEAR(id.x, row.x, 1);
    for (const auto& heading : {installed, toload, shown, title}) {
        SCOPED_TRACE(heading.what);
        // In the display face, their letters 14 pixels tall or more: they stood at 11.
        EXPECT_GE(ScreenLayout::inkrows(shot, heading, 0xFFFFFF), 14);
        EXPECT_GE(heading.x, 40) << "in from the window's edge";
        if (heading.y != title.y) {
            EXPECT_NEAR(heading.y, installed.y, 1) << "at the other headings' height";
        }
    }
    EXPECT_LT(installed.right(), toload.x);
    EXPECT_LT(toload.right(), shown.x);
    EXPECT_GE(row.x, installed.x) << "the row under its heading";
    EXPECT_GT(row.y, installed.bottom());
    EXPECT_GE(title.x, shown.x);
    EXPECT_GT(title.y, shown.bottom());
    EXPECT_LT(box("Move Down").x, box("Move Up").x) << "down on the left, up on the right";
    // The lit row rimmed in gold on the board's dark (in the logical stage, left of its
    // text and its crest), as the game's other picks are: it stood on a flat bright blue band.
    const double middle = 3 * (row.y + row.height / 2);
    const auto band = at(shot, 3 * row.right() + 20, middle),
               rim = at(shot, 3 * row.x - CRESTTEXT + 4, middle);
    EXPECT_LT(channel(band, 0) + channel(band, 1) + channel(band, 2), 3 * 100)
        << "dark " << std::hex << band;
    EXPECT_LT(channel(band, 2), channel(band, 0) + 40) << "not blue " << std::hex << band;
    EXPECT_GT(channel(rim, 0), 200) << "gold " << std::hex << rim;
    EXPECT_GT(channel(rim, 1), 170) << "gold " << std::hex << rim;
    EXPECT_LT(channel(rim, 2), 170) << "gold " << std::hex << rim;
    // Under the boards the floor is the backdrop's, with no line of a list's edge on it.
    for (const double x : {960.0, 963.0, 1929.0}) {
        const auto edge = at(shot, x, 2110), beside = at(shot, x + 40, 2110);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(channel(edge, c), channel(beside, c), 24) << x;
    }
    lumenkit::Scene::change(Title::reflection());
    Screen::forcestageclear();
    Art::clearupdisplayobjects();
    Mods::state().customModPath.reset();
    std::filesystem::remove_all(layoutmods());
}

// The mods folder as a player reads it, in every language: from "~" under the home folder,
// on one line inside its board (its middle left out), in the guide's grey ink; and the New
// Mod page's guide whole inside its board. The folder stood whole from the root in warning
// yellow, then broken across lines.
TEST_F(FrontScreensLayoutGlTest, ModFoldersReadFromHomeInTheBoardsInk) {
    const auto home = layoutmods() / "home";
    const auto root = home / "games and their saves" / "rollmire's own folder" / "mods";
    std::filesystem::create_directories(root);
    const char* before = std::getenv("HOME");
    const std::string kept = before ? before : "";
    setenv("HOME", home.c_str(), 1);
    // The brightest pixel of a text's box on the shot: its ink.
    const auto inkof = [](const kit::gpu::Bitmap& shot, const ScreenLayout::Box& b) {
        std::uint32_t ink = 0;
        int best = -1;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.bottom()); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.right()); ++x) {
                const auto rgba = shot.pixel(x, y);
                const int sum = channel(rgba, 0) + channel(rgba, 1) + channel(rgba, 2);
                if (sum > best) best = sum, ink = rgba;
            }
        return ink;
    };
    const double boardright = (Modmode::BOARDMARGIN + Modmode::LISTWIDTH) / 3;
    const double formright = (StageSize::current().width - Modmode::BOARDMARGIN) / 3;
    const double formbottom = (StageSize::current().height - 120) / 3;
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        Mods::state().customModPath = root.string();
        lumenkit::Scene::change(Modmode::reflection());
        auto shot = frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
        auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        bool fromhome = false;
        int pathlines = 0;
        for (const auto& b : layout.texts()) {
            // A translation's commas print as commas, not escaped into the tables' "[;]".
            EXPECT_EQ(b.what.find("[openbracket];]"), std::string::npos) << b.what;
            if (!b.what.starts_with("~") && !b.what.starts_with("/")) continue;
            SCOPED_TRACE(b.what);
            ++pathlines;
            // On one line, its middle left out where the board is too narrow for it.
            fromhome = fromhome || (b.what.starts_with("~/") && b.what.ends_with("/mods"));
            EXPECT_LE(b.right(), boardright);
            const auto ink = inkof(shot, b);
            EXPECT_GE(channel(ink, 2) + 16, channel(ink, 0))
                << "grey, not yellow " << std::hex << ink;
        }
        EXPECT_TRUE(fromhome);
        EXPECT_EQ(pathlines, 1);
        // The longest check the id's line shows.
        Modmode::state().modidCheck = "a mod with that id already exists!";
        Modmode::newMod();
        shot = frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
        save(shot, std::string("modsnew_guide_") + lang);
        layout = ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        const auto drawn = [&layout](const std::string& key) {
            for (const auto& b : layout.texts())
                if (b.what == MyLocale::translate(key)) return b;
            ADD_FAILURE() << "not drawn: " << key;
            return ScreenLayout::Box{};
        };
        // The boxes' hints at the body text's size (they stood at 13 pixels); the id's check
        // on its label's line, clear of it; the licences in the form's right column.
        EXPECT_GE(ScreenLayout::face(drawn("Click to type")) + 0.5, MyLocale::NOTESIZE / 3);
        const auto idlabel = drawn("Mod ID (folder name)");
        const auto check = drawn("a mod with that id already exists!");
        EXPECT_NEAR(check.y, idlabel.y, 8);
        EXPECT_GT(check.x, idlabel.right() + 10);
        for (const char* licence :
             {"Include CC-BY 4.0 License (for assets)", "Include MIT License (for code/scripts)"}) {
            const auto b = drawn(licence);
            EXPECT_GT(b.x, check.right()) << licence;
            EXPECT_LE(b.right(), formright) << licence;
        }
        Modmode::state().modidCheck.clear();
        const std::string heading = MyLocale::translate("Create! makes this folder:");
        // The guide's lines start where its folder's path does (a heading's opening quote
        // stands in by its own bearing), all inside the form's board.
        double left = -1, headingbottom = 0, lastbottom = 0;
        for (const auto& b : layout.texts()) {
            if (b.what == heading) headingbottom = b.bottom();
            if (left < 0 && headingbottom > 0 && b.what.starts_with("~")) left = b.x;
        }
        ASSERT_GT(headingbottom, 0) << heading;
        ASSERT_GE(left, 0) << "the folder's path under the heading";
        std::string guide;
        for (const auto& b : layout.texts()) {
            if (std::abs(b.x - left) > 4 || b.y < headingbottom) continue;
            SCOPED_TRACE(b.what);
            EXPECT_LE(b.right(), formright);
            lastbottom = std::max(lastbottom, b.bottom());
            guide += b.what;
        }
        EXPECT_LT(lastbottom, formbottom) << "the guide inside its board";
        std::erase(guide, ' ');
        std::string last = MyLocale::translate("INSTRUCTIONS.TXT in the folder tells the rest.");
        std::erase(last, ' ');
        EXPECT_TRUE(guide.ends_with(last)) << "its last line drawn whole: " << guide;
        lumenkit::Scene::change(Title::reflection());
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
    }
    before ? setenv("HOME", kept.c_str(), 1) : unsetenv("HOME");
    MyLocale::changeto("en", false);
    Mods::state().customModPath.reset();
    std::filesystem::remove_all(layoutmods());
}

// An empty mods folder: each board says in its place what is missing and how to fill it.
// The lists stood empty and the detail panel held its heading alone.
TEST_F(FrontScreensLayoutGlTest, EmptyModBoardsSayWhatToDo) {
    std::filesystem::create_directories(layoutmods());
    Mods::state().customModPath = layoutmods().string();
    lumenkit::Scene::change(Modmode::reflection());
    frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    const auto drawn = [&layout](const std::string& text) {
        for (const auto& b : layout.texts())
            if (b.what == text) return b;
        ADD_FAILURE() << "not drawn: " << text;
        return ScreenLayout::Box{};
    };
    // Each notice under its board's heading and between its edges.
    const std::pair<const char*, const char*> notices[] = {
        {"Installed Mods", "No mods installed"},
        {"Mods to load", "No mods to load yet"},
        {"Selected Mod", "No mod selected"},
    };
    for (const auto& [heading, notice] : notices) {
        SCOPED_TRACE(notice);
        const auto head = drawn(heading), said = drawn(notice);
        EXPECT_GT(said.y, head.bottom());
        EXPECT_GT(said.x, head.x);
    }
    EXPECT_EQ(layout.problems(), "");
    lumenkit::Scene::change(Title::reflection());
    Screen::forcestageclear();
    Art::clearupdisplayobjects();
    Mods::state().customModPath.reset();
    std::filesystem::remove_all(layoutmods());
}

// The editor's warning stands on a board in the middle of the stage in type of 14 pixels or
// more, "I understand!" as large: it was 11 pixels tall, straight on the curtain.
TEST_F(FrontScreensLayoutGlTest, TheEditorsWarningStandsOnABoardInLargeType) {
    lumenkit::Scene::change(Editormode::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
    save(shot, "editor_welcome");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    EXPECT_EQ(layout.smalltexts(13.5), "");
    bool ticked = false;
    for (const auto& b : layout.texts()) {
        if (b.what != "Beware. This spoils THE WHOLE game.") {
            ticked = ticked || b.what == "I understand!";
            continue;
        }
        // The board's dark face left of the line, where the curtain's light showed.
        const auto face = at(shot, 3 * b.x - 60, 3 * (b.y + b.height / 2));
        EXPECT_LT(channel(face, 0) + channel(face, 1) + channel(face, 2), 3 * 90)
            << std::hex << face;
    }
    EXPECT_TRUE(ticked) << "the checkbox's label is drawn";
    lumenkit::Scene::change(Title::reflection());
    Screen::forcestageclear();
    Art::clearupdisplayobjects();
}

// Every enemy of the first and the last level stands on the editor's riser as tall as a hero
// (or as wide as the board lets it), its feet just over the Change button, and keeps that
// size frame after frame: a small enemy stood at two thirds of the Warrior inside its own
// spotlight, a big one over the board's edges.
TEST_F(FrontScreensLayoutGlTest, TheEditorsEnemiesStandAsTallAsItsHero) {
    editorat("combat")();
    ASSERT_TRUE(Editormode::choosecharacter("Warrior"));
    const auto& levels = Editormode::state().levelenemies;
    ASSERT_EQ(levels.size(), 6u);
    const auto update = [] { lumenkit::Scene::update(); };
    const double change = StageSize::current().heightmid + 150;
    for (const auto* level : {&levels.front(), &levels.back()}) {
        for (const auto& name : *level) {
            SCOPED_TRACE(name);
            Editormode::chooseenemy(name);
            frames(update, 3, 10, 10);
            const auto m = Game::monster();
            ASSERT_TRUE(m && m->graphic);
            if (m->drawnheight <= 0) continue; // a still picture keeps its own size
            const double height = m->drawnheight, width = m->drawnwidth;
            EXPECT_TRUE(std::abs(height - EditorRiser::HEIGHT) < 1 ||
                        std::abs(width - EditorRiser::MOSTWIDTH) < 1)
                << height << " x " << width;
            EXPECT_LT(height, EditorRiser::HEIGHT + 1);
            EXPECT_LT(width, EditorRiser::MOSTWIDTH + 1);
            const auto* body = dynamic_cast<displayobjects::AnimatedAESprite*>(m->graphic.get());
            ASSERT_TRUE(body);
            const double feet = body->y + m->drawntop + m->drawnheight;
            EXPECT_GT(feet, change - 150);
            EXPECT_LT(feet, change);
            frames(update, 3, 10, 10);
            EXPECT_NEAR(m->drawnheight, height, 1e-6) << "it grows on each frame";
        }
    }
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    lumenkit::Scene::change(Title::reflection());
    Screen::forcestageclear();
    Art::clearupdisplayobjects();
}

// The front screens' choices, headings and notes at the sizes they are read at (a measured
// face runs a pixel or so over its type's size): the language list, the editor's warning and
// the ticked boxes' labels in 15 pixels of type, where they stood at 12 to 14 (the editor's
// one box in the headings' 20, where it stood at 15); the editor's help and the line under its
// locked Start at 16, the boxes' notes at 14, where they stood at 12; the options' heading in the
// header face's 20, where it stood at 14; the version line a quiet line in the body face at a run's
// reading size, where it stood at four fifths of the small face; the signs' headings as large as
// the button labels over them, where they stood at 14; the editor's as told in its case.
TEST_F(FrontScreensLayoutGlTest, TheFrontScreensChoicesAndHeadingsReadLarge) {
    Symbol::init(); // the version line's separator
    const struct {
        const char* name;
        std::function<void()> enter;
        int frames;
        std::vector<std::pair<std::string, double>> least; // a text's start, its least face
        std::function<void()> over = {};
    } cases[] = {
        {"language",
         [] { lumenkit::Scene::change(LanguageSelection::reflection()); },
         5,
         {{"[yellow]English", 15}, {"Deutsch", 15}, {"Start Windowed", 15}}},
        {"editor",
         editorat("intro"),
         30,
         {{"Beware. This spoils THE WHOLE game.", 16.5},
          {"I understand!", 22},
          {"Here you set up", 18},
          {"Tick the box above", 18}}},
        {"modsnew",
         [] {
             lumenkit::Scene::change(Modmode::reflection());
             Modmode::newMod();
         },
         30,
         {{"Include MIT License (for code/scripts)", 15}, {"Click to type", 14}}},
        // The editor's boards name their fighters, or that none is chosen, in the headings'
        // 20 pixels, where they stood at 12 and then 16; their hints and the line where
        // "Fight!" will stand in the notes' 16, where the hints stood at 15; its top bar's
        // title as large as the buttons' labels.
        {"editorpage",
         editorat("combat"),
         30,
         {{"No player chosen", 20},
          {"No enemy chosen", 20},
          {"Editor", 19},
          {"Pick one of the six heroes", 18},
          {"Choose a player", 18}}},
        {"options", openoptions, 60, {{"Settings", 20}, {"v1.2", 15}}, &Settings::endframe},
        {"select",
         [] {
             played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
             lumenkit::Scene::change(CharacterSelect::reflection());
         },
         240,
         {{"Warrior", 19}, {"Episodes", 19}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        frames(
            [&c] {
                lumenkit::Scene::update();
                if (c.over) c.over();
            },
            c.frames, 10, 10);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        for (const auto& [start, least] : c.least) {
            bool drawn = false;
            for (const auto& b : layout.texts()) {
                if (!b.what.starts_with(start)) continue;
                drawn = true;
                EXPECT_GE(ScreenLayout::face(b) + 0.5, least) << b.what;
            }
            EXPECT_TRUE(drawn) << start;
        }
        lumenkit::Scene::change(Title::reflection());
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
        for (const char* n : {"Warrior", "Thief", "Robot", "Inventor", "Witch"})
            Gamedata::getchar(n)->playedas = false;
        Settings::init();
        audio::AudioChannels::state().channels.clear();
    }
}

// The character select's Title button hangs between the sign's two ropes: each rope shows the
// same from the top of the window down to the sign, where the button at the corner hid the left
// one over its height.
TEST_F(FrontScreensLayoutGlTest, TheTitleButtonLeavesTheSignsRopesInSight) {
    played({"Warrior"});
    lumenkit::Scene::change(CharacterSelect::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 240, 10, 10);
    save(shot, "select_ropes");
    const auto channels = [](std::uint32_t rgba) {
        return std::array<int, 3>{int(rgba >> 24 & 0xFF), int(rgba >> 16 & 0xFF),
                                  int(rgba >> 8 & 0xFF)};
    };
    // Logical places of the ropes, at the window's top and at the button's middle row.
    for (const double x : {435.0, 1230.0}) {
        SCOPED_TRACE(x);
        const auto top = channels(at(shot, x, 30)), row = channels(at(shot, x, 186));
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(row[c], top[c], 24) << c;
    }
    Gamedata::getchar("Warrior")->playedas = false;
}

// The doors' "Episodes" board hangs whole on two long chains well below the window's top, in
// the band over the doors, and the tooltip of a door under it keeps clear of it: the board's
// top edge sat on the window's top, no chain in sight, and a lower door tooltip's top touched
// the board's foot. Door 3 is the last open one under the board: a locked door has no tooltip,
// its panel tells the lock.
TEST_F(FrontScreensLayoutGlTest, TheEpisodesBoardHangsWholeAboveTheTooltips) {
    Episodestate::state().character = Gamedata::state().charactertemplates.front();
    lumenkit::Scene::change(Episodestate::reflection());
    const auto spot = Episodestate::state().doorshotspots.at(2);
    const auto shot = frames([] { lumenkit::Scene::update(); }, 120, spot.x + spot.width / 2,
                             spot.y + spot.height / 2);
    save(shot, "doors_board");
    const auto cream = [](std::uint32_t rgba) {
        return channel(rgba, 0) > 225 && channel(rgba, 1) > 215 && channel(rgba, 2) > 180;
    };
    const auto dark = [](std::uint32_t rgba) {
        return channel(rgba, 0) + channel(rgba, 1) + channel(rgba, 2) < 3 * 90;
    };
    // A chain's link, its ink or its brass, not the valance's red behind it.
    const auto link = [&](std::uint32_t rgba) {
        return dark(rgba) ||
               (channel(rgba, 0) > channel(rgba, 1) && channel(rgba, 1) > channel(rgba, 2) + 20);
    };
    // Logical places, three to a pixel of the 1280 x 720 window.
    EXPECT_TRUE(cream(at(shot, 1410, 360))) << "the board";
    for (const double y : {6.0, 45.0})
        EXPECT_FALSE(cream(at(shot, 1920, y))) << "above the board at " << y;
    for (const double y : {45.0, 75.0})
        EXPECT_TRUE(link(at(shot, 1459, y))) << y << " " << std::hex << at(shot, 1459, y);
    // Over door 3, down the board: the board, the stage between, the tooltip.
    EXPECT_TRUE(cream(at(shot, 1614, 372))) << "the board over door 3";
    EXPECT_FALSE(cream(at(shot, 1614, 600)) || dark(at(shot, 1614, 600))) << "the gap";
    EXPECT_TRUE(dark(at(shot, 1440, spot.y - 90))) << "the tooltip";
}

// A hovered door's description and rules sit inside the panel under the doors with room to
// its rim, in every language: the third rule line of a door ran onto the panel's rim.
TEST_F(FrontScreensLayoutGlTest, TheDoorsLinesSitInsideTheirPanel) {
    constexpr double PAD = 16; // window pixels: the rim and a little air
    const double doorx[] = {124, 694, 1255};
    for (const std::string& lang : translatedlanguages())
        for (const double x : doorx) {
            SCOPED_TRACE("language " + lang + ", door at " + std::to_string(x));
            ASSERT_TRUE(MyLocale::changeto(lang, false));
            Episodestate::state().character = Gamedata::state().charactertemplates.front();
            lumenkit::Scene::change(Episodestate::reflection());
            const auto spot = Episodestate::state().doorshotspots.at(0);
            frames([] { lumenkit::Scene::update(); }, 120, x + 120 + 239, spot.y + spot.height / 2);
            const auto layout =
                ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
            auto& panel = *Episodestate::state().infopanel;
            const double k = 1280.0 / StageSize::current().width;
            const double left = panel.x * k, top = panel.y * k;
            const double right = left + panel.get_width() * k;
            const double bottom = top + panel.get_height() * k;
            int inside = 0;
            for (const auto& b : layout.texts()) {
                if (b.y < top) continue;
                ++inside;
                EXPECT_GE(b.x, left + PAD) << b.what;
                EXPECT_LE(b.right(), right - PAD) << b.what;
                EXPECT_LE(b.bottom(), bottom - PAD) << b.what;
            }
            EXPECT_GE(inside, 4) << "the name, a line, \"Rules\" and a rule";
            Screen::forcestageclear();
            Art::clearupdisplayobjects();
        }
    MyLocale::changeto("en", false);
}

// The character select's two arrows stand level, where their presses and click boxes are: the
// left one, the right one turned, was drawn a third of its height higher; and both keep off the
// signs' outer edges, which they overlapped.
TEST_F(FrontScreensLayoutGlTest, TheCharacterArrowsStandLevel) {
    lumenkit::Scene::change(CharacterSelect::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 60, 10, 10);
    save(shot, "select_arrows");
    const auto red = [](std::uint32_t rgba) {
        return channel(rgba, 0) > 120 &&
               channel(rgba, 0) > 2 * std::max(channel(rgba, 1), channel(rgba, 2));
    };
    // Logical rows across the right arrow's shaft, at its place and the left one's, and the
    // signs' edges beside them.
    for (const double y : {1140.0, 1170.0, 1200.0}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(red(at(shot, 3630, y))) << "the right arrow " << std::hex << at(shot, 3630, y);
        EXPECT_TRUE(red(at(shot, 160, y))) << "the left arrow " << std::hex << at(shot, 160, y);
        for (const double edge : {272.0, 3556.0})
            EXPECT_FALSE(red(at(shot, edge, y)))
                << "an arrow over the sign at " << edge << " " << std::hex << at(shot, edge, y);
    }
}

// A tooltip of the episodes sign, the pointer on a slot of its right column, stays inside the
// sign: following the pointer it reached over the next-character arrow.
TEST_F(FrontScreensLayoutGlTest, TheSignsTooltipsLeaveTheArrowInSight) {
    // Five heroes played open the episodes sign.
    played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
    lumenkit::Scene::change(CharacterSelect::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 90, 3160, 1035);
    save(shot, "select_tooltip");
    const auto red = [](std::uint32_t rgba) {
        return channel(rgba, 0) > 120 &&
               channel(rgba, 0) > 2 * std::max(channel(rgba, 1), channel(rgba, 2));
    };
    const auto cream = [](std::uint32_t rgba) {
        return channel(rgba, 0) > 225 && channel(rgba, 1) > 215 && channel(rgba, 2) > 180;
    };
    EXPECT_FALSE(cream(at(shot, 2900, 1280))) << "the tooltip is shown, over the sign";
    for (const double y : {1140.0, 1170.0, 1200.0})
        EXPECT_TRUE(red(at(shot, 3630, y)))
            << "the arrow at " << y << " " << std::hex << at(shot, 3630, y);
    for (const char* hero : {"Warrior", "Thief", "Robot", "Inventor", "Witch"})
        Gamedata::getchar(hero)->playedas = false;
}

// The episodes sign shows each of the hero's six episodes as a plaque of a grid of two
// columns and three rows inside its cream face: its level and, while open, its title; the won
// one starred; a locked one shows its large lock without its title. The sign showed grey
// boxes and dice.
TEST_F(FrontScreensLayoutGlTest, TheEpisodesSignShowsEveryEpisodeOnAPlaque) {
    played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
    const auto hero = Gamedata::getchar("Warrior");
    std::shared_ptr<elements::templates::EpisodeTemplate> first;
    for (const auto& e : hero->episodes)
        if (e && e->level == 1) first = e;
    ASSERT_TRUE(first);
    const auto progress = first->progress;
    first->progress = elements::templates::EpisodeTemplate::newprogress();
    first->progress->set("win", dyn::Value(1));
    lumenkit::Scene::change(CharacterSelect::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 240, 10, 10);
    save(shot, "select_plaques");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    const auto drawn = [&layout](const std::string& text) {
        std::vector<ScreenLayout::Box> found;
        for (const auto& b : layout.texts())
            if (b.what == text) found.push_back(b);
        return found;
    };
    // The sign's cream face on the 1280 x 720 window.
    const auto onface = [](const ScreenLayout::Box& b) {
        return b.x >= 830 && b.right() <= 1165 && b.y >= 150 && b.bottom() <= 495;
    };
    std::vector<double> columns, rows;
    for (const auto& e : hero->episodes) {
        if (!e) continue;
        SCOPED_TRACE(e->episodename);
        const auto level = drawn(std::to_string(e->level));
        ASSERT_EQ(level.size(), 1u);
        EXPECT_TRUE(onface(level[0])) << level[0].x << "," << level[0].y;
        columns.push_back(level[0].x);
        rows.push_back(level[0].y);
        const auto name = drawn(MyLocale::translate(e->episodename));
        EXPECT_EQ(name.size(), e->level <= 3 ? 1u : 0u) << "the title shown while open";
        for (const auto& b : name) EXPECT_TRUE(onface(b));
    }
    EXPECT_EQ(drawn("[260%][lock]").size(), 3u) << "each locked one's large lock";
    std::size_t starred = 0;
    for (const auto& b : layout.texts()) starred += b.what.find("[star]") != std::string::npos;
    EXPECT_EQ(starred, 1u) << "the won episode's";
    // Places further apart than a few pixels of glyph height.
    const auto distinct = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::size_t n = v.empty() ? 0 : 1;
        for (std::size_t i = 1; i < v.size(); ++i) n += v[i] - v[i - 1] > 5;
        return n;
    };
    EXPECT_EQ(distinct(columns), 2u);
    EXPECT_EQ(distinct(rows), 3u);
    first->progress = progress;
    for (const char* n : {"Warrior", "Thief", "Robot", "Inventor", "Witch"})
        Gamedata::getchar(n)->playedas = false;
}

// The options over the title: their labels, values and notes read at 12 pixels or more (the
// language button's note was drawn 7 pixels tall).
TEST_F(FrontScreensLayoutGlTest, TheOptionsReadOverTheTitle) {
    Symbol::init(); // the version line's size and separator
    for (int c = 0; c < 4; ++c) audio::AudioChannels::addchannel(c, 1.0);
    lumenkit::Scene::change(Title::reflection());
    Settings::init();
    Settings::state().showsettingsmenu = true;
    const auto shot = frames(
        [] {
            lumenkit::Scene::update();
            Settings::endframe();
        },
        60, 10, 10);
    save(shot, "layout_options");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    bool noted = false;
    for (const auto& b : layout.texts()) noted = noted || b.what == "(requires restart)";
    EXPECT_TRUE(noted) << "the language button's note is drawn";
    EXPECT_EQ(layout.smalltexts(12), "");
    Settings::init();
    audio::AudioChannels::state().channels.clear();
}

// The options stand on a panel over the title: each volume's label above its slider in one
// column at the readable size, the sliders filled in the game's gold, and the whole page
// above the stage's floor, a modal in the stage's middle with the title's menu hidden.
// The labels stood under grey sliders at 12 pixels, the pace's slider and its label ran down
// over the contestants, and the panel stood right of the middle with the menu showing beside.
TEST_F(FrontScreensLayoutGlTest, TheOptionsStandOnAPanelClearOfTheTitle) {
    Symbol::init();
    for (int c = 0; c < 4; ++c) audio::AudioChannels::addchannel(c, 1.0);
    lumenkit::Scene::change(Title::reflection());
    Settings::init();
    Settings::state().showsettingsmenu = true;
    const auto shot = frames(
        [] {
            lumenkit::Scene::update();
            Settings::endframe();
        },
        60, 10, 10);
    save(shot, "options_panel");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    const auto box = [&layout](const std::string& text) {
        for (const auto& b : layout.texts())
            if (b.what.starts_with(text)) return b;
        ADD_FAILURE() << "not drawn: " << text;
        return ScreenLayout::Box{};
    };
    // The rows spread down the dimmed stage to its floor's front edge, on the 1280 x 720 window:
    // a modal over the title's dimmed contestants, not a short panel over a bare stage.
    constexpr double FLOOR = 565;
    double above = 0;
    const auto first = box("Main volume:");
    for (const char* label :
         {"Main volume:", "Music volume:", "SFX volume:", "Voices volume:", "Combat Animation:"}) {
        SCOPED_TRACE(label);
        const auto b = box(label);
        EXPECT_GE(ScreenLayout::face(b), 13.5);
        EXPECT_NEAR(b.x, first.x, 2) << "one column";
        EXPECT_GT(b.y, above) << "below the row before";
        EXPECT_LE(b.bottom(), FLOOR);
        above = b.bottom();
    }
    EXPECT_LE(box("Close options").bottom(), FLOOR);
    // The panel in the middle, clear of the corner buttons' columns, and no title button under it.
    const auto panel = Settings::optionspanel(false);
    const double left = panel.x / 3, right = (panel.x + panel.width) / 3;
    EXPECT_DOUBLE_EQ(left + right, 1280);
    EXPECT_LE(right, box("Fullscreen").x);
    EXPECT_GE(left, box("Mods").right());
    for (const auto& b : layout.texts())
        for (const char* hidden : {"Play", "Credits", "Quit"})
            EXPECT_NE(b.what, hidden) << "the title's menu shows under the modal";
    // The first slider's track, full, under its label: gold.
    const auto track = at(shot, 2100, panel.y + 277);
    EXPECT_GT(channel(track, 0), 200) << std::hex << track;
    EXPECT_GT(channel(track, 1), 140) << std::hex << track;
    EXPECT_LT(channel(track, 2), 110) << std::hex << track;
    Settings::init();
    audio::AudioChannels::state().channels.clear();
}

// In every language the sliders' values end well inside the panel's rim, 30 pixels or more
// from its edge: the Russian pace's name ran to the rim's inner edge.
TEST_F(FrontScreensLayoutGlTest, TheOptionsValuesEndInsideThePanel) {
    const double right =
        (Settings::optionspanel(false).x + Settings::optionspanel(false).width) / 3;
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        openoptions();
        frames(
            [] {
                lumenkit::Scene::update();
                Settings::endframe();
            },
            30, 10, 10);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        int values = 0;
        for (const auto& b : layout.texts())
            if (b.what == "100" || b.what == MyLocale::translate("Very Fast")) {
                ++values;
                EXPECT_LE(b.right(), right - 30) << b.what;
            }
        EXPECT_EQ(values, 5) << "four volumes and the pace";
        Settings::init();
        audio::AudioChannels::state().channels.clear();
    }
    MyLocale::changeto("en", false);
}

// The title's hint to the options reads at the readable size: it stood at the legible 12
// pixels among the valance's bulbs.
TEST_F(FrontScreensLayoutGlTest, TheTitlesSettingsHintReads) {
    lumenkit::Scene::change(Title::reflection());
    frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    bool drawn = false;
    for (const auto& b : layout.texts()) {
        if (b.what != "(Esc) Settings") continue;
        drawn = true;
        EXPECT_GE(ScreenLayout::face(b), 13.5);
    }
    EXPECT_TRUE(drawn);
}

// The mods screens' hints read as large as a run's lines, 14 pixels: they stood at 12 under
// the boards' headings and beside the new mod's boxes.
TEST_F(FrontScreensLayoutGlTest, TheModsHintsRead) {
    const struct {
        const char* name;
        std::function<void()> enter;
        std::vector<std::string> hints;
    } cases[] = {
        {"mods",
         [] {
             installlistedmod();
             lumenkit::Scene::change(Modmode::reflection());
         },
         {"Click to add/remove", "Click to inspect", "Click a mod on the left to add it here.",
          "Click a mod in a list to see it here."}},
        {"modsnew",
         [] {
             lumenkit::Scene::change(Modmode::reflection());
             Modmode::newMod();
         },
         {"Mod ID (folder name)", "Author", "Mod Version"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        frames([] { lumenkit::Scene::update(); }, 30, 10, 10);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        for (const auto& hint : c.hints) {
            bool drawn = false;
            for (const auto& b : layout.texts()) {
                if (b.what != hint) continue;
                drawn = true;
                EXPECT_GE(ScreenLayout::face(b) + 0.5, 14) << hint;
            }
            EXPECT_TRUE(drawn) << hint;
        }
        lumenkit::Scene::change(Title::reflection());
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
        Mods::state().customModPath.reset();
    }
    std::filesystem::remove_all(layoutmods());
}

// The character portraits stand whole above the two boards: the row reached into the boards'
// tops, and each portrait's figure ran out of its medallion to the picture's cut bottom edge.
TEST_F(FrontScreensLayoutGlTest, ThePortraitsStandWholeAboveTheBoards) {
    played({"Warrior", "Thief", "Robot", "Inventor", "Witch"});
    lumenkit::Scene::change(CharacterSelect::reflection());
    const auto shot = frames([] { lumenkit::Scene::update(); }, 240, 10, 10);
    save(shot, "select_portraits");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    // The boards' tops on the 1280 x 720 window.
    constexpr double BOARDS = 134;
    int portraits = 0;
    for (const auto& b : layout.boxes) {
        if (b.text || !b.what.ends_with("_icon")) continue;
        SCOPED_TRACE(b.what);
        ++portraits;
        EXPECT_LE(b.bottom(), BOARDS);
        // At the picture's foot the medallion's dark rim, not the figure's coat running on.
        const auto foot = at(shot, (b.x + b.width / 2) * 3, (b.bottom() - 1.5) * 3);
        for (int c = 0; c < 3; ++c) EXPECT_LT(channel(foot, c), 70) << std::hex << foot;
    }
    EXPECT_EQ(portraits, 5) << "the played heroes'";
    for (const char* n : {"Warrior", "Thief", "Robot", "Inventor", "Witch"})
        Gamedata::getchar(n)->playedas = false;
}

// The credits' names read as a list's lines, 16 pixels: they stood at 12, then 14, under their
// 15-pixel roles. The arrow to the next page says so beside it, where it stood alone.
TEST_F(FrontScreensLayoutGlTest, TheCreditsNamesRead) {
    lumenkit::Scene::change(Credits::reflection());
    frames([] { lumenkit::Scene::update(); }, 60, 10, 10);
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    int names = 0;
    for (const auto& entry : Gamedata::state().credits)
        for (const auto& b : layout.texts())
            if (entry && b.what == MyLocale::translate(entry->name)) {
                SCOPED_TRACE(b.what);
                ++names;
                EXPECT_GE(ScreenLayout::face(b), 15.5);
            }
    EXPECT_GE(names, 6) << "the team's page";
    // The right arrow's left edge on a 1280 x 720 window.
    constexpr double NEXTARROW = 1160;
    bool next = false;
    for (const auto& b : layout.texts()) {
        if (b.what != "Next") continue;
        next = true;
        EXPECT_LE(b.right(), NEXTARROW);
        EXPECT_GE(b.right(), NEXTARROW - 30) << "beside the arrow";
    }
    EXPECT_TRUE(next);
}

// The language screen as a translator sees it, all listed languages offered, in each listed
// language (the names in brackets come from its name table, there before its translations):
// readable, nothing covered, every option between the stage's curtains.
TEST_F(FrontScreensLayoutGlTest, TheLanguageGridFitsTheStageInEveryLanguage) {
    // The curtains' inner edges on a 1280 x 720 window.
    constexpr double LEFTCURTAIN = 230, RIGHTCURTAIN = 1055;
    BuildConfig::state().debug_showtranslatormode = true;
    // A glyph the face lacks is logged as it is drawn: every language's name reads in every
    // language, the CJK and Hangul ones on a Latin screen too.
    std::vector<std::string> missing;
    const auto previous = kit::log::Log::setCallback([&missing](std::string_view line) {
        if (line.find("not found in") != std::string_view::npos) missing.emplace_back(line);
    });
    for (const std::string& lang : MyLocale::state().supportedlanguages) {
        if (lang.empty()) continue;
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        lumenkit::Scene::change(LanguageSelection::reflection());
        // The first frame still shows what the language change left of the stage before.
        frames([] { lumenkit::Scene::update(); }, 1, 10, 10);
        missing.clear();
        const auto shot = frames([] { lumenkit::Scene::update(); }, 5, 10, 10);
        save(shot, "language_" + lang);
        EXPECT_TRUE(missing.empty()) << missing.front();
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        EXPECT_EQ(layout.smalltexts(12.5), "");
        EXPECT_EQ(layout.problems(), "");
        for (const std::string& offered : MyLocale::state().supportedlanguages) {
            if (offered.empty()) continue;
            const std::string own = MyLocale::languagename(offered, offered);
            bool drawn = false;
            for (const auto& b : layout.texts()) {
                if (b.what.find(own) == std::string::npos) continue;
                drawn = true;
                int depth = 0, deepest = 0;
                for (const char c : b.what) {
                    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                    deepest = std::max(deepest, depth);
                }
                EXPECT_LE(deepest, 1) << "brackets in brackets: " << b.what;
                EXPECT_GE(b.x, LEFTCURTAIN) << b.what;
                EXPECT_LE(b.right(), RIGHTCURTAIN) << b.what;
            }
            EXPECT_TRUE(drawn) << own;
        }
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
    }
    kit::log::Log::setCallback(previous);
    BuildConfig::state().debug_showtranslatormode = false;
    MyLocale::changeto("en", false);
}

// The language list as drawn: each shipped language's own name, the pseudo-language's only
// in translator mode; a table's translator credit above it.
TEST_F(FrontScreensLayoutGlTest, ThePseudoLanguageIsOfferedOnlyToTranslators) {
    const auto drawn = [this](const std::string& text) {
        lumenkit::Scene::change(LanguageSelection::reflection());
        frames([] { lumenkit::Scene::update(); }, 5, 10, 10);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        for (const auto& b : layout.texts())
            if (b.what.find(text) != std::string::npos) return true;
        return false;
    };
    const std::string pseudo =
        MyLocale::languagename(MyLocale::PSEUDOLANGUAGE, MyLocale::PSEUDOLANGUAGE);
    ASSERT_FALSE(pseudo.empty());
    for (const bool translators : {false, true}) {
        SCOPED_TRACE(translators);
        BuildConfig::state().debug_showtranslatormode = translators;
        EXPECT_EQ(drawn(pseudo), translators);
        EXPECT_TRUE(drawn(MyLocale::languagename("tr", "tr")));
    }
    BuildConfig::state().debug_showtranslatormode = false;
    MyLocale::changeto("ru", false);
    EXPECT_TRUE(drawn("Русский перевод"));
    EXPECT_FALSE(drawn("_translator_"));
    MyLocale::changeto("en", false);
}

} // namespace
