/*
 * Draws the loading screen with a sound table fault and the error screen after a failing
 * generator, then judges both by the bright pixels in the picture. Each test puts the state in
 * place first, runs three frames of that screen's update and samples the result. Boxes are given
 * in units of the 3840 x 2160 stage, and the generator test works out its rows from Errorstate's
 * own layout values.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "audio/AudioControl.h"
#include "audio/SoundAssets.h"
#include "audio/SoundFilesPool.h"
#include "elements/templates/EpisodeTemplate.h"
#include "states/frontend/Errorstate.h"
#include "states/frontend/LoadStuff.h"

namespace {

using states::Errorstate;
using states::LoadStuff;

// The two screens a broken install or table ends on, drawn from the shipped art.
class FrontEndErrorsGlTest : public RunSetupShots {
protected:
    void TearDown() override {
        Errorstate::decompose();
        RunSetupShots::TearDown();
    }
    // Pixels of a logical box brighter than the dark backdrops (the test fonts are small).
    static int brightin(const kit::gpu::Bitmap& shot, int x0, int y0, int x1, int y1) {
        int n = 0;
        // The picture holds one pixel for three stage units, so a box from 840 to 960 reads rows
        // 280 to 319.
        for (int y = y0 / 3; y < y1 / 3; ++y)
            for (int x = x0 / 3; x < x1 / 3; ++x) {
                const std::uint32_t p = shot.pixel(x, y);
                n += channel(p, 0) + channel(p, 1) + channel(p, 2) > 600;
            }
        return n;
    }
};

TEST_F(FrontEndErrorsGlTest, TheTableErrorShowsItsHeadingAndTheFaultAndNoBar) {
    lumenkit::Scene::change(LoadStuff::reflection());
    // Set after the change, because entering LoadStuff reads the tables and writes jsonbug itself.
    audio::SoundAssets::state().jsonbug = "Sound table \"soundstuff/soundvolumes.json\" is missing";
    const auto shot = frames(&LoadStuff::update, 3, 0, 0);
    save(shot, "tableerror");
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &LoadStuff::reflection());
    EXPECT_GT(brightin(shot, 1000, 840, 2840, 960), 30) << "the heading";
    EXPECT_GT(brightin(shot, 1000, 1030, 2840, 1130), 30) << "the table's name";
    EXPECT_EQ(brightin(shot, 0, 1200, 3840, 2160), 0) << "nothing below";
    EXPECT_EQ(brightin(shot, 0, 0, 3840, 800), 0) << "no loading bar above";
}

TEST_F(FrontEndErrorsGlTest, AFailingGeneratorEndsOnTheErrorScreenWithItsButton) {
    // A clone, so the shared episode keeps its own generator for later tests.
    auto broken = states::Episodestate::getepisode("Warrior", 1)->clone();
    broken->generator = {"no_such_generator"};
    EXPECT_FALSE(states::Episodestate::startgame(broken));
    ASSERT_EQ(lumenkit::Scene::getcurrentsceneclass(), &Errorstate::reflection());
    const auto& lines = Errorstate::state().errortext;
    ASSERT_FALSE(lines.empty());
    const auto shot = frames(&Errorstate::update, 3, 0, 0);
    save(shot, "generatorerror");
    // shown cuts a long report, so the rows drawn are counted here, not those in errortext.
    const auto n = static_cast<int>(Errorstate::shown(lines).size());
    const int top = static_cast<int>(Errorstate::firstliney(n));
    EXPECT_GT(brightin(shot, 0, top - 60, 3840, top + 60), 50) << "the first line";
    // The button's face below the last line, inside the screen.
    const int button = top + static_cast<int>(Errorstate::LINEHEIGHT) * n +
                       static_cast<int>(Errorstate::BUTTONGAP) + 76;
    // Adding 76, half the button's height of 152, puts the sample on its middle row; from 2160 on
    // there is no pixel to read.
    ASSERT_LT(button, 2160);
    const std::uint32_t face = at(shot, 1920, button);
    EXPECT_GT(channel(face, 0) + channel(face, 1) + channel(face, 2), 150) << std::hex << face;
}

} // namespace
