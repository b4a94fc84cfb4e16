/*
 * Checks how the screen fits its 3840 by 2160 logical stage into a window, maps the pointer back,
 * watches for leftover display objects, and runs shake, flash, screenshot and language switching.
 * The tests set a window size, a pointer position or a flag through the shared fixture, let the
 * screen take it in by a direct call or a whole frame, and read its static state, the stage or the
 * log. Window changes count only after onresize(), and pointer moves only after updatemouse().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/ui/Screen.h"
#include "kit/app/ContextEvents.h"
#include "kit/display/Quad.h"
#include "lumenkit/Debug.h"
#include "kit/sys/DesktopFolder.h"
#include "support/game/UiFixture.h"
#include "game/state/StageSize.h"

namespace {

using ScreenTest = UiFixture;

TEST_F(ScreenTest, LetterboxForWindowSizes) {
    struct Case {
        int w, h;
        double ww, wh;
        float vx, vy;
    } cases[] = {
        {1280, 720, 1280, 720, 0, 0},      {1920, 1200, 1920, 1080, 0, 60},
        {800, 600, 800, 450, 0, 75},       {3840, 2160, 3840, 2160, 0, 0},
        {1280, 1024, 1280, 720, 0, 152},   {2560, 1080, 1920, 1080, 320, 0},
        {1921, 1080, 1920, 1080, 0.5f, 0},
    };
    for (const auto& c : cases) {
        window(c.w, c.h);
        Screen::onresize();
        const auto& s = Screen::state();
        EXPECT_EQ(s.windowwidth, c.ww) << c.w << "x" << c.h;
        EXPECT_EQ(s.windowheight, c.wh) << c.w << "x" << c.h;
        EXPECT_EQ(s.viewport, (kit::gpu::Rect{c.vx, c.vy, float(c.ww), float(c.wh)}))
            << c.w << "x" << c.h;
        // The rest position for the shake is a whole number: the 0.5 of the 1921-pixel window
        // becomes 0.
        EXPECT_EQ(s.shakeinitialx, int(c.vx));
        // The logical stage must keep its size whatever the window is, as the pointer mapping
        // scales to it.
        EXPECT_EQ(StageSize::current().width, 3840);
        EXPECT_EQ(StageSize::current().heightmid, 1080);
    }
}

TEST_F(ScreenTest, MinimisedWindowKeepsTheLastLetterbox) {
    window(1920, 1200);
    Screen::onresize();
    // A window of size zero has no usable scale, so the last view has to stay in force, for the
    // pointer too: (600 - 60) * 2 = 1080.
    window(0, 0);
    Screen::onresize();
    EXPECT_EQ(Screen::state().viewport, (kit::gpu::Rect{0, 60, 1920, 1080}));
    pointer(960, 600);
    Screen::updatemouse();
    EXPECT_EQ(Screen::state().mousex, 1920);
    EXPECT_EQ(Screen::state().mousey, 1080);
}

TEST_F(ScreenTest, PointerMapsToLogicalUnits) {
    struct Case {
        int w, h;
        // Logical position = (pointer - view offset) * 3840 / view width, cut to whole units. 800
        // x 600 scales by 4.8: 799 becomes 3835.2, so 3835, and (524 - 75) * 4.8 becomes 2155.
        // Points on the bars are not clamped: (100 - 152) * 3 = -156.
        double px, py, mx, my;
    } cases[] = {
        {1920, 1080, 960, 540, 1920, 1080}, {1920, 1080, 0, 0, 0, 0},
        {1280, 1024, 0, 100, 0, -156},      {2560, 1080, 320, 1079, 0, 2158},
        {2560, 1080, 100, 0, -440, 0},      {800, 600, 799, 524, 3835, 2155},
    };
    for (const auto& c : cases) {
        window(c.w, c.h);
        Screen::onresize();
        pointer(c.px, c.py);
        Screen::updatemouse();
        EXPECT_EQ(Screen::state().mousex, c.mx) << c.w << "x" << c.h << " at " << c.px;
        EXPECT_EQ(Screen::state().mousey, c.my) << c.w << "x" << c.h << " at " << c.py;
    }
    // Repeats the position of the last case, so this part depends on the 800 x 600 row staying
    // last in the table.
    pointer(799, 524);
    Screen::updatemouse();
    EXPECT_FALSE(Screen::state().cursormoved);
    EXPECT_EQ(Screen::state().deltax, 0);
    pointer(789, 520);
    Screen::updatemouse();
    EXPECT_TRUE(Screen::state().cursormoved);
    // 789 * 4.8 is 3787 after cutting, and 3787 - 3835 = -48: the delta is in logical units, not
    // window pixels.
    EXPECT_EQ(Screen::state().deltax, -48);
}

TEST_F(ScreenTest, LeftoverCheckByMode) {
    struct Case {
        int mode, extra, children, left;
        bool throws;
        // One object plus extra may stay on the stage. Above that, mode 0 clears silently, mode 1
        // clears and logs the surplus (3 - 1 = 2), mode 2 throws and mode 3 logs an error, both
        // leaving the list alone. An unknown mode such as 7 does nothing.
        const char* log;
    } cases[] = {
        {0, 0, 1, 1, false, ""},
        {0, 0, 2, 0, false, ""},
        {1, 0, 3, 0, false,
         "Warning: something hasn't been removed from the stage (2 objects "
         "still attached)"},
        {2, 0, 2, 2, true, ""},
        {3, 0, 2, 2, false, "Error: something"},
        {0, 1, 2, 2, false, ""},
        {7, 0, 4, 4, false, ""},
    };
    for (const auto& c : cases) {
        // Cases that leave objects behind would otherwise add to the next case's count, and old
        // log lines would be taken for its own.
        Screen::forcestageclear();
        logged.clear();
        BuildConfig::state().displaylistsafety = c.mode;
        for (int i = 0; i < c.children; ++i)
            Screen::addchild(std::make_shared<kit::display::Quad>(1, 1));
        if (c.throws)
            EXPECT_THROW(Screen::displaylistcheck(c.extra), std::runtime_error);
        else
            Screen::displaylistcheck(c.extra);
        EXPECT_EQ(stage->numChildren(), c.left) << "mode " << c.mode;
        if (*c.log) {
            ASSERT_FALSE(logged.empty()) << "mode " << c.mode;
            // rfind with position 0 is a prefix test, so the table may give just the start of a
            // message.
            EXPECT_EQ(logged[0].rfind(c.log, 0), 0u) << logged[0];
        }
    }
}

TEST_F(ScreenTest, ObjectDisposedOnTheListLeavesIt) {
    auto q = std::make_shared<kit::display::Quad>(10, 10);
    Screen::addchild(q);
    Screen::addchild(std::make_shared<kit::display::Quad>(1, 1));
    Screen::addchild(q); // re-adding moves it to the top
    EXPECT_EQ(stage->getChildAt(1), q.get());
    // The quad was added twice but is on the list once, so a single dispose leaves one child; it
    // also has to clear the parent pointer while this test still holds the object.
    q->dispose();
    EXPECT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(q->parent(), nullptr);
}

TEST_F(ScreenTest, ShakeAndFlashRunOnGameTime) {
    Screen::shake();
    frame();
    const auto& s = Screen::state();
    // The shake is random, so a bound on the offset is checked rather than a position.
    EXPECT_LE(std::abs(s.viewport.x - s.shakeinitialx), 16.5f);
    frames(4);
    EXPECT_GT(s.shaketime, 0);
    frame(); // 0.1 s of whole milliseconds: six frames
    EXPECT_EQ(s.shaketime, 0);
    // When the time runs out the view must return exactly to its rest position, or the picture
    // would stay shifted.
    EXPECT_EQ(s.viewport.x, s.shakeinitialx);
    Screen::flasheffect();
    int shown = 0;
    for (int i = 0; i < 6; ++i) {
        frame();
        // Adds 1 for each frame that ends with the flash still attached to a parent.
        shown += s.flashlayer->parent() != nullptr;
    }
    EXPECT_EQ(shown, 2); // 0.05 s: drawn twice, taken off in the third frame as it runs out
    EXPECT_EQ(s.flashlayer->parent(), nullptr);
}

TEST_F(ScreenTest, ScreenshotGoesToTheDesktopFolderOrIsLogged) {
    // The language goes into the name except for English, so "de" is found before the extension
    // and "en" is not.
    EXPECT_EQ(Screen::screenshotname(0, "en").rfind("Rollmire ", 0), 0u);
    EXPECT_NE(Screen::screenshotname(0, "de").find(" de.png"), std::string::npos);
    EXPECT_EQ(Screen::screenshotname(0, "en").find(" en"), std::string::npos);
    // The comment line is skipped and $HOME is replaced by the folder given as second argument; a
    // file without the desktop key yields no path.
    EXPECT_EQ(kit::sys::DesktopFolder::fromuserdirs(
                  "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/a"),
              "/home/a/Schreibtisch");
    EXPECT_EQ(kit::sys::DesktopFolder::fromuserdirs("XDG_MUSIC_DIR=\"$HOME/M\"\n", "/h"), "");
    // Shipped switches: F12 is off. With recording only there are no pixels: logged.
    Screen::state().screenshotQueued = true;
    frame();
    // A failed save must release the queue as well, or no later screenshot could be taken.
    EXPECT_TRUE(Screen::state().canQueueScreenshot);
    EXPECT_TRUE(Screen::state().lastscreenshot.empty());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("Could not save screenshot"), std::string::npos);
}

TEST_F(ScreenTest, TabSwitchesToTheNextTestLanguage) {
    auto& locale = MyLocale::state();
    locale.currentlanguage = "fr";
    // English is the sole test language and differs from the current one, so it has to be the
    // next.
    locale.testlanguages = {"en"};
    // Input must be listening before the key event is dispatched, and its update must run before
    // the frame that asks for the key.
    lumenkit::Input::init();
    kit::app::Event e;
    e.type = kit::app::EventType::KeyDown;
    e.keyCode = 9; // TAB
    kit::app::EventPump::shared().dispatch(e);
    lumenkit::Input::update();
    frame();
    lumenkit::Input::teardown();
    // No language is loaded here, so the switch to English is refused and logged.
    bool asked = false;
    // The whole history is searched, as other lines may have been logged around the refusal.
    for (const auto& line : lumenkit::Debug::state().history)
        asked |= line.find("no language \"en\"") != std::string::npos;
    lumenkit::Debug::state().reset();
    EXPECT_TRUE(asked);
}

TEST_F(ScreenTest, ANewGpuContextDropsTheCachedTextsButTheKeptOnes) {
    auto& cache = displayobjects::LumenkitTextField::printcache();
    cache["plain"] = std::make_shared<displayobjects::PrintCache>();
    cache["kept"] = std::make_shared<displayobjects::PrintCache>();
    // This flag alone exempts a cached text from being dropped with the lost context.
    cache["kept"]->skipclear = true;
    kit::app::ContextEvents::created();
    EXPECT_EQ(cache.count("plain"), 0u);
    EXPECT_EQ(cache.count("kept"), 1u);
    cache.clear();
    Screen::init(stage.get()); // a second init listens once, not twice
    // Stays 0 if the listener below does not run, becomes 1 if the screen has already emptied the
    // cache by then, and 2 if it has not.
    int after = 0;
    kit::app::ContextEvents::listen(0, [&] { after = cache.empty() ? 1 : 2; });
    cache["plain"] = std::make_shared<displayobjects::PrintCache>();
    kit::app::ContextEvents::created();
    EXPECT_EQ(after, 1) << "the screen listens ahead of lower priorities";
    // The listener above refers to a local of this test, so it must not be called once the test
    // has returned.
    kit::app::ContextEvents::reset();
}

} // namespace
