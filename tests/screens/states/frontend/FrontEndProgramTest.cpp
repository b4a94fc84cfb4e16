#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "states/options/Modmode.h"
#include "kit/gpu/Bitmap.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// The real program, headless in a 1280 x 720 window (the logical screen divided by 3),
// driven by an input file; the test reads the pixels of its last frame.
class FrontEndProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this file side by side.
        root = fs::path(ROLLMIRE_DATA).parent_path() /
               ("frontend_program_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "storage");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the program for frames with the input lines; the exit code.
    int run(int frames, const std::string& input, const std::string& shot,
            const std::string& options = "") {
        std::ofstream(root / "input.txt") << input;
        const fs::path program = fs::path(ROLLMIRE_DATA).parent_path() / "rollmire";
        const std::string command =
            "ROLLMIRE_STORAGE='" + (root / "storage").string() +
            "' SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '" +
            program.string() + "' --headless " + options + " --frames " + std::to_string(frames) +
            " --input '" + (root / "input.txt").string() + "' --screenshot '" +
            (root / shot).string() + "' > '" + (root / "out.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    kit::gpu::Bitmap shot(const std::string& name) {
        std::string error;
        kit::gpu::Bitmap b = kit::gpu::Bitmap::decodeFile((root / name).string(), error);
        EXPECT_TRUE(error.empty()) << error;
        return b;
    }
    // A logical point's colour as 0xRRGGBB.
    static std::uint32_t at(const kit::gpu::Bitmap& b, int lx, int ly) {
        return b.pixel(lx / 3, ly / 3) >> 8;
    }
    static int channel(std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }
    static bool blueish(std::uint32_t rgb) {
        return channel(rgb, 0) > channel(rgb, 16) + 40 && channel(rgb, 0) > 100;
    }
    static bool reddish(std::uint32_t rgb) {
        return channel(rgb, 16) > channel(rgb, 0) + 40 && channel(rgb, 16) > 100;
    }
    // Pixels of a logical box that are not near black.
    static int lit(const kit::gpu::Bitmap& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0 / 3; y < y1 / 3; ++y)
            for (int x = x0 / 3; x < x1 / 3; ++x) {
                const std::uint32_t p = b.pixel(x, y) >> 8;
                n += channel(p, 16) + channel(p, 8) + channel(p, 0) > 90;
            }
        return n;
    }
    std::string log() {
        std::ifstream in(root / "storage" / "rollmire.log");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The menu's column: the buttons' left edge, and each button's middle row.
    // The menu's column, its buttons' middle, and a place on their plates left of the labels.
    static constexpr int MENUX = 2829, BUTTONMID = MENUX + 303, PLATEX = MENUX + 120;
    static constexpr int PLAYY = 1460 + 76, CREDITSY = 1660 + 76, QUITY = 1860 + 76;
    fs::path root;
};

// A press the way a player makes it: the pointer comes to rest, then down and up.
std::string click(int frame, int lx, int ly) {
    const std::string at = " " + std::to_string(lx / 3) + " " + std::to_string(ly / 3) + "\n";
    return std::to_string(frame - 10) + " move" + at + std::to_string(frame) + " down" + at +
           std::to_string(frame + 3) + " up" + at;
}

TEST_F(FrontEndProgramTest, AFirstStartAsksTheLanguageThenOpensTheTitle) {
    ASSERT_EQ(run(40, "", "language.png"), 0) << log();
    const kit::gpu::Bitmap language = shot("language.png");
    ASSERT_EQ(language.width, 1280);
    // The red "Play" of language selection, centred near the bottom: its plate left of the
    // label.
    EXPECT_TRUE(reddish(at(language, 1920 - 190, 2160 - 360 + 76)))
        << std::hex << at(language, 1920 - 190, 1876);
    EXPECT_GT(lit(language, 0, 0, 3840, 1400), 1000) << "the stage is not black";

    // English is chosen already: "Play" keeps it and the title comes up.
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    const kit::gpu::Bitmap title = shot("title.png");
    for (int y : {PLAYY, CREDITSY, QUITY})
        EXPECT_TRUE(blueish(at(title, PLATEX, y))) << y << std::hex << " " << at(title, PLATEX, y);
    // Left of the column the button's edge: the column starts at 2829.
    EXPECT_FALSE(blueish(at(title, MENUX - 30, PLAYY)));
    // The logo of the scene's top layer: its first "L", yellow over the stage.
    const std::uint32_t logo = at(title, 756, 400);
    EXPECT_TRUE(channel(logo, 16) > 180 && channel(logo, 8) > 150 && channel(logo, 0) < 120)
        << std::hex << logo;
    // The scene, not black: the stage, Ziza Rava, the Warrior and five plain dice.
    EXPECT_GT(lit(title, 0, 0, 2700, 1400), 20000);
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(lit(title, 170 + i * 400, 1420, 470 + i * 400, 1820), 200) << i;

    // A second start opens on the title at once.
    ASSERT_EQ(run(80, "", "again.png"), 0) << log();
    EXPECT_TRUE(blueish(at(shot("again.png"), PLATEX, PLAYY)));
}

TEST_F(FrontEndProgramTest, CreditsTurnAPageAndTitleReturns) {
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    // "Credits", then the next arrow in the bottom right corner.
    const std::string turn = click(60, BUTTONMID, CREDITSY) + click(160, 3580, 1900);
    ASSERT_EQ(run(200, turn, "credits.png"), 0) << log();
    const kit::gpu::Bitmap credits = shot("credits.png");
    EXPECT_TRUE(blueish(at(credits, 364, 196))) << "the blue \"Title\" top left";
    EXPECT_FALSE(blueish(at(credits, PLATEX, PLAYY))) << "the menu is gone";
    // Page 1 has the previous arrow, page 0 none.
    EXPECT_GT(lit(credits, 100, 1800, 320, 1950), 500);
    EXPECT_GT(lit(credits, 1200, 60, 2600, 240), 500) << "the page header";
    ASSERT_EQ(run(330, turn + click(250, 364, 196), "back.png"), 0) << log();
    EXPECT_TRUE(blueish(at(shot("back.png"), PLATEX, PLAYY)));
}

TEST_F(FrontEndProgramTest, PlayOnAFirstRunTakesTheTutorialToTheFirstFloor) {
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    // "Play", then a click on each of the opening cutscene's five speech boxes, the first once
    // the Jester and the Warrior he announces are on the stage.
    std::string play = click(120, BUTTONMID, PLAYY);
    for (int box = 0; box < 5; ++box) play += click(300 + 150 * box, 1920, 1080);
    // A fixed step a frame, so the clicks meet the boxes however busy the machine is.
    ASSERT_EQ(run(1500, play, "floor.png", "--seed 7"), 0) << log();
    const kit::gpu::Bitmap floor = shot("floor.png");
    EXPECT_FALSE(blueish(at(floor, BUTTONMID, PLAYY))) << "the menu is gone";
    // The tutorial's first map: its blue box over the chest, the status bar (the Warrior's
    // red health bar along the bottom) hidden until the tutorial shows it.
    EXPECT_TRUE(blueish(at(floor, 2430, 750))) << std::hex << at(floor, 2430, 750);
    EXPECT_FALSE(reddish(at(floor, 1080, 1995))) << std::hex << at(floor, 1080, 1995);
    EXPECT_GT(lit(floor, 0, 0, 3840, 1680), 100000) << "the map, not the black of a fade";
}

TEST_F(FrontEndProgramTest, QuitEndsTheProgramWithZero) {
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    // Far more frames than the quit needs: the program ends on its own.
    ASSERT_EQ(run(3000, click(60, BUTTONMID, QUITY), "quit.png"), 0) << log();
    EXPECT_NE(log().find("Quit, saving data before closing"), std::string::npos);
}

// The options over the title, then the mod manager on the test mods: one inspected and
// loaded, which starts the program again (only logged here) with that mod.
TEST_F(FrontEndProgramTest, OptionsOpenTheModManagerWhichRestartsWithTheChosenMod) {
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    std::ofstream(root / "storage" / "rollmire_mods.json")
        << "{\"path\": \"" << ROLLMIRE_FIXTURES << "/mods\"}";
    const std::string escape = "100 keydown Escape\n103 keyup Escape\n";
    // "Mods" top left, then the fifth installed mod (its row two lines tall, a title over its
    // folder's name), then "Load Mod(s)" top right.
    const std::string input = escape + "110 shot " + (root / "options.png").string() + "\n" +
                              click(130, 363, 196) + click(210, 300, 1150) + "230 shot " +
                              (root / "manager.png").string() + "\n" + click(250, 3385, 136);
    setenv("ROLLMIRE_NORESTART", "1", 1);
    const int code = run(600, input, "end.png");
    unsetenv("ROLLMIRE_NORESTART");
    ASSERT_EQ(code, 0) << log();
    const kit::gpu::Bitmap options = shot("options.png");
    int white = 0;
    // The title on the options' panel, 40 below its top at 84, over the stage's middle.
    for (int y = 124; y < 214; y += 3)
        for (int x = 1800; x < 2040; x += 3) white += (at(options, x, y) & 0xE0E0E0) == 0xE0E0E0;
    EXPECT_GT(white, 20) << "the white title";
    // The knob's cream face at the end of the master slider, under its label.
    EXPECT_GT(channel(at(options, 2391, 359), 8), 150) << "the master slider's knob, full";
    // The title's menu right of the panel, under the dimming.
    EXPECT_LT(lit(options, 3000, 1750, 3200, 1950), 100) << "the title is dimmed";
    // The mod's icon (2 x 2, drawn as large as a crest) in the frame at the top right of the
    // detail board's content, inside its padding: its top right corner.
    const double inset = (states::Modmode::ICONFRAME - states::Modmode::CRESTSIZE) / 2;
    const std::uint32_t icon = at(shot("manager.png"), static_cast<int>(3840 - 150 - inset - 6),
                                  static_cast<int>(470 + inset + 6));
    EXPECT_TRUE(reddish(icon)) << std::hex << icon;
    EXPECT_NE(log().find("Restart: mod=rm_appendmerge"), std::string::npos) << log();
}

// With SHIFT the title's "Editor" opens the test-fight editor: past the warning, a random
// enemy and the Warrior's portrait put both fighters on the set-up page.
TEST_F(FrontEndProgramTest, TheEditorPutsARandomEnemyAndAChosenCharacterOnStage) {
    ASSERT_EQ(run(220, click(100, 1920, 1876), "title.png"), 0) << log();
    const std::string input = "50 keydown Left Shift\n" + click(70, BUTTONMID, CREDITSY) +
                              "80 keyup Left Shift\n" + click(160, 1800, 900) +
                              click(180, 1926, 1430) + "230 shot " + (root / "empty.png").string() +
                              "\n" + click(250, 2460, 1450) + click(270, 1380, 1290) +
                              click(320, 200, 500) + click(350, 3385, 136);
    ASSERT_EQ(run(400, input, "both.png"), 0) << log();
    const kit::gpu::Bitmap empty = shot("empty.png"), both = shot("both.png");
    // Pixels of a logical box that changed between the two shots.
    const auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0 / 3; y < y1 / 3; ++y)
            for (int x = x0 / 3; x < x1 / 3; ++x) n += empty.pixel(x, y) != both.pixel(x, y);
        return n;
    };
    EXPECT_GT(changed(1100, 480, 1560, 1080), 3000) << "the Warrior";
    EXPECT_GT(changed(2100, 650, 2800, 1350), 3000) << "the enemy, on its board";
}

} // namespace
