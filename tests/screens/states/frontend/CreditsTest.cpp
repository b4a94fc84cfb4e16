/*
 * Drives the credits screen with a small made-up table and checks paging, entry placement, the
 * portrait cache, role translation and what happens on leaving or after an ending. The fixture
 * empties the shared table, installs the arrow art and builds the screen. A test then adds entries
 * or sets state, calls the screen's functions directly and reads the results back from Art, the
 * shared state or the disk. Table, language and input are shared, so the order of calls matters.
 */
#include "support/game/GameFixture.h"

#include <filesystem>
#include <fstream>

#include "elements/templates/CreditTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/state/RunEpisode.h"
#include "game/ui/FadeControl.h"
#include "kit/app/EventPump.h"
#include "kit/gpu/Bitmap.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/frontend/Credits.h"
#include "support/game/PlayedSounds.h"

namespace {

using states::Credits;

class CreditsTest : public GameFixture {
protected:
    // The pictures are on disk before useinstall and screeninit run, and the credits table is
    // emptied before the screen is built, so a test's page holds just the entries it adds.
    void SetUp() override {
        GameFixture::SetUp();
        Gamedata::state().credits.clear();
        // The arrows' pictures, so their images exist to be read.
        for (const char* arrow : {"leftarrow", "endturnarrow"}) {
            const auto png = install / "data/graphics/combat" / (std::string(arrow) + ".png");
            std::filesystem::create_directories(png.parent_path());
            std::string error;
            ASSERT_TRUE(kit::gpu::Bitmap(185, 150, ~0u).writePng(png.string(), error)) << error;
        }
        useinstall();
        Credits::screeninit();
    }
    void TearDown() override {
        Credits::decompose();
        Gamedata::state().credits.clear();
        lumenkit::Scene::state().reset();
        GameFixture::TearDown();
    }
    static void credit(const std::string& name, const std::string& category,
                       const std::string& image = "") {
        // The push order gives each entry its table index, which the double sections use to place
        // it.
        auto c = elements::templates::CreditTemplate::alloc();
        c->name = name;
        c->category = category;
        c->role = "Role";
        c->imagename = image;
        Gamedata::state().credits.push_back(c);
    }
    // Where an entry's name line was printed.
    static std::pair<double, double> nameat(const std::string& name) {
        // The field is looked up by a key made from the name, so entries checked in one test need
        // different names.
        auto& p = Art::gettextfield("creditline" + name + "b");
        return {p.get_x(), p.get_y()};
    }
    // Through the event pump, which each frame's start reads.
    static void pointer(double x, double y, int left) {
        kit::app::Event e;
        e.type = kit::app::EventType::MouseMove;
        e.x = x;
        e.y = y;
        kit::app::EventPump::shared().dispatch(e);
        // The button state skips the pump and is written straight in; the tests pass 2 for a
        // click.
        lumenkit::Mouse::state().left.current = left;
    }
};

TEST_F(CreditsTest, TheArrowsTurnPagesWithinTheEightAndIgnoreSuppressedInput) {
    auto& s = Credits::state();
    PlayedSounds sounds(lines);
    // The previous arrow's box on the left, the next arrow's on the right.
    const double nextx = 3840 - 360, previousx = 120, arrowy = 2160 - 360 + 100;
    pointer(previousx, arrowy, 2);
    Credits::update();
    EXPECT_EQ(s.creditpage, 0) << "page 0 has no previous arrow";
    EXPECT_FALSE(sounds.has("buttonclick"));
    // The loop clicks once more than there are pages left to turn, so its last round shows the
    // page staying at LASTPAGE instead of running past it.
    for (int expected = 1; expected <= Credits::LASTPAGE + 1; ++expected) {
        pointer(nextx, arrowy, 2);
        Credits::update();
        EXPECT_EQ(s.creditpage, std::min(expected, Credits::LASTPAGE));
    }
    EXPECT_TRUE(sounds.has("buttonclick"));
    lumenkit::Input::suppress() = true;
    pointer(previousx, arrowy, 2);
    Credits::update();
    EXPECT_EQ(s.creditpage, Credits::LASTPAGE);
    ASSERT_TRUE(Art::getdrawimage("previouscardbutton").img);
    EXPECT_DOUBLE_EQ(Art::getdrawimage("previouscardbutton").img->get_alpha(), 0.7);
    // The flag outlives the update, so it is lowered by hand; the same click that was just ignored
    // now turns one page back.
    lumenkit::Input::suppress() = false;
    pointer(previousx, arrowy, 2);
    Credits::update();
    EXPECT_EQ(s.creditpage, Credits::LASTPAGE - 1);
}

TEST_F(CreditsTest, DoubleSectionsPlaceEntriesByTheirIndexInTheWholeTable) {
    credit("zero", "Localisation");
    credit("one", "Other");
    credit("two", "Localisation");
    credit("three", "Localisation");
    // Indices count the whole table, so the Other entry uses up index 1 and the Localisation
    // entries keep 0, 2 and 3. Even goes left at x 1290, odd goes right at x 2370, both at y 780.
    Credits::drawpage(5);
    // Two even indices share the left column's first row; the odd one closes that row.
    EXPECT_EQ(nameat("zero"), (std::pair{1920.0 - 480 - 150, 420.0 + 300 + 60}));
    EXPECT_EQ(nameat("two"), nameat("zero"));
    EXPECT_EQ(nameat("three"), (std::pair{1920.0 + 600 - 150, 420.0 + 300 + 60}));
}

TEST_F(CreditsTest, ThePartnerMovesToTheFirstPageInSimplifiedChineseOnly) {
    for (int i = 0; i < 6; ++i) credit("team" + std::to_string(i), "Created by");
    credit(Credits::PARTNERNAME, "With help from");
    credit("helper", "With help from");
    Credits::drawpage(1);
    // A page of few names sets them in two columns by rows.
    EXPECT_EQ(nameat(Credits::PARTNERNAME), (std::pair{1920.0 - 480 - 150, 120.0 + 300 + 60}));
    EXPECT_EQ(nameat("helper"), (std::pair{1920.0 + 600 - 150, 120.0 + 300 + 60}));
    // English keeps the table's order on page 0; others swap the second row's sides.
    EXPECT_EQ(Credits::teamorder("en"), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Credits::teamorder("ru"), (std::vector<int>{0, 1, 3, 2, 4, 5}));
    MyLocale::state().currentlanguage = "sc";
    // The language is set before the screen is rebuilt, and the page is drawn after that. With the
    // partner gone from page 1, the helper moves from x 2370, y 480 to x 1770, y 660.
    Credits::decompose();
    Credits::screeninit();
    Credits::drawpage(1);
    EXPECT_EQ(nameat("helper"), (std::pair{1920.0 - 150, 300.0 + 300 + 60}))
        << "the header sits lower, the helper alone in the middle";
    Credits::drawpage(0);
    // 60 higher header, three rows of 380, then 60 more; the team line's name is 150 down.
    EXPECT_EQ(nameat(Credits::PARTNERNAME),
              (std::pair{1920.0 + 30 - 180, 240 + 300 + 1200 + 150.0}));
    EXPECT_EQ(nameat("team3").first, 1920 - 480 - 180) << "entry 3 on the left";
}

TEST_F(CreditsTest, OnlyEnemyPortraitsAreCachedOncePerImageAndKey) {
    EXPECT_TRUE(Credits::getanimatedoverworld(0, 0, "_warrior", "k"));
    EXPECT_TRUE(Credits::state().animated_overworld.empty());
    // Three rounds with two keys make six calls but leave two cache entries, since an entry is
    // stored under the image followed by the key: frog_mapk and frog_mapj.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Credits::getanimatedoverworld(0, 0, "frog_map", "k"));
        Credits::getanimatedoverworld(0, 0, "frog_map", "j");
    }
    const auto& cache = Credits::state().animated_overworld;
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.at("frog_mapk").frames,
              (std::vector<std::string>{"enemies/frog_map_01", "enemies/frog_map_02"}));
}

TEST_F(CreditsTest, RolesAreReadUnderTheTranslationTablesKeysOutsideEnglish) {
    MyLocale::state().currentlanguage = "en";
    EXPECT_EQ(Credits::translationkey("Copyediting"), "Copyediting");
    MyLocale::state().currentlanguage = "ru";
    EXPECT_EQ(Credits::translationkey("Copyediting"), "Proofreading");
    EXPECT_EQ(Credits::translationkey("Art and Animation"),
              "Art[;] Animation and Character Design");
    // A role with no separate table key, such as Writing, comes back unchanged even outside
    // English.
    EXPECT_EQ(Credits::translationkey("Writing"), "Writing");
}

TEST_F(CreditsTest, LeavingAfterAnEndingDeletesTheRunButFromTheTitleKeepsTheMusic) {
    const std::string save = Savedata::fname("continuesave");
    // Each pass writes the save file and sets the copy in memory afresh, because leave drops the
    // memory copy both times and deletes the file when the credits were not opened from the title.
    for (bool fromtitle : {true, false}) {
        SCOPED_TRACE(fromtitle);
        std::filesystem::create_directories(std::filesystem::path(save).parent_path());
        std::ofstream(save) << "{}";
        Game::state().continuesave = std::make_shared<dyn::Reflected>();
        states::Title::state().donrestartmusic = false;
        states::Title::state().testingmode = true;
        Credits::state().fromtitlescreen = fromtitle;
        PlayedSounds sounds(lines);
        Credits::leave();
        EXPECT_EQ(sounds.has("music_titlescreen"), !fromtitle);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Title::reflection());
        EXPECT_EQ(std::filesystem::exists(save), fromtitle);
        EXPECT_EQ(Game::state().continuesave, nullptr);
        EXPECT_FALSE(states::Title::state().testingmode);
    }
}

TEST_F(CreditsTest, TheEndingCountsTheEpisodesWinAndOpensOnTheFirstPage) {
    auto episode = elements::templates::EpisodeTemplate::alloc();
    episode->progress->set("win", dyn::Value(2));
    RunEpisode::state().activeepisode = episode;
    // Page and flag start at values the ending must overwrite, so the checks below cannot pass on
    // defaults.
    Credits::state().creditpage = 4;
    Credits::state().fromtitlescreen = true;
    Credits::fancyversion();
    EXPECT_EQ(episode->progress->get("win").toInt(), 3);
    EXPECT_EQ(Credits::state().creditpage, 0);
    EXPECT_FALSE(Credits::state().fromtitlescreen);
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
}

} // namespace
