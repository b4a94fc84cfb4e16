/*
 * Covers AudioControl from the loading of its tables to audible output: volumes, voices, folders,
 * raw sounds and events prepared in advance. Most checks read the names in playing() and the log;
 * two tests render samples and measure loudness, as only that shows that sound comes out. The
 * state is shared by the whole program, so it has to be reset between tests, which the last test
 * does by hand.
 */
#include "audio/AudioControl.h"

#include <gtest/gtest.h>

#include "audio/SoundHistory.h"
#include "audio/SoundAssets.h"
#include "support/game/AudioFixture.h"
#include "BuildPaths.h"

using audio::AudioControl;
using states::LoadStuff;
using testsupport::render;
using testsupport::settle;

namespace {

class AudioControlTest : public testsupport::AudioFixture {};

TEST_F(AudioControlTest, TheTablesAreReadAndBadEntriesReported) {
    EXPECT_TRUE(wasLogged("unrecognised json file \"notes.json\""));
    EXPECT_TRUE(wasLogged("\"sfx/tick\" in soundvolumes.json is not a number"));
    // The entry that is not a number falls back to 1, full volume, not to 0.
    EXPECT_EQ(AudioControl::adjustment("sfx/tick"), 1.0);
    EXPECT_EQ(AudioControl::adjustment("sfx/click"), 0.8);
    EXPECT_EQ(AudioControl::state().equipmentjson["equipment"]["sword"]["player_sound"], "bell");
    EXPECT_TRUE(wasLogged("Sound name \"SFX/Click\" in event \"capitalfile\" has capitals"));
    // A channel in words plays on the default one, said once; one in digits is a number.
    EXPECT_TRUE(wasLogged("Sound event \"wordchannel\": channel \"one\" is not a number; it "
                          "counts as 0, the sound effects' channel"));
    EXPECT_FALSE(wasLogged("channel \"2\""));
}

TEST_F(AudioControlTest, AVoiceFolderOfFourNeverRepeatsItsLastThree) {
    std::vector<std::string> picks;
    for (int i = 0; i < 12; ++i) {
        AudioControl::playvoice("val", "action");
        picks.push_back(playing().back()->settings.name);
        EXPECT_EQ(playing().back()->channeltype, audio::AudioChannels::VOICES);
    }
    // Four files less the last three leave a single choice: pick 4 must equal pick 0, and pick 5
    // pick 1. The checks start at 3, the first pick with three before it.
    for (std::size_t i = 3; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]);
        EXPECT_NE(picks[i], picks[i - 2]);
        EXPECT_NE(picks[i], picks[i - 3]);
        if (i >= 4) {
            EXPECT_EQ(picks[i], picks[i - 4]) << i;
        } // from then on a fixed rotation
    }
    EXPECT_TRUE(wasLogged("voiceovers/val/action/readme.txt is not a sound file"));
    // The history has the newest sound at its front.
    EXPECT_EQ(audio::SoundHistory::current().fullaudiohistory.front(), picks.back());
}

TEST_F(AudioControlTest, VoicePathsFromDataStayInTheVoiceFolder) {
    AudioControl::playvoice("nobody", "action");
    EXPECT_TRUE(wasLogged("Error: no voice for nobody, action"));
    for (const char* voice : {"../../sfx", "..", "a/b", ""}) {
        // Cleared so that each name has to cause the message itself.
        logged.clear();
        AudioControl::playvoice("val", voice);
        EXPECT_TRUE(wasLogged("Error: no voice for val")) << voice;
    }
    AudioControl::playrandomfromfolder("../soundstuff/sfx/");
    AudioControl::playrandomfromfolder("/etc/");
    // Neither the step out of the folder nor the absolute path may start a sound.
    EXPECT_TRUE(names().empty());
    AudioControl::playrandomfromfolder("empty/");
    EXPECT_TRUE(wasLogged("warning: empty/ is empty (or doesn't exist)."));
}

TEST_F(AudioControlTest, RawSoundsByNameOrPattern) {
    AudioControl::playrawsound("sfx/bell");
    EXPECT_EQ(names().back(), "sfx/bell");
    EXPECT_EQ(playing().back()->settings.volume, 0.5);
    AudioControl::playrawsound("coin");
    // The text matches two files, and either may be drawn.
    EXPECT_TRUE(names().back() == "coins/coin1" || names().back() == "coins/coin2");
    AudioControl::playrawsound("nothing-like-this");
    EXPECT_EQ(names().size(), 2u);
    // The 0.5 is a delay: the count stays at two until the timers have run.
    AudioControl::playrawsound("sfx/click", 0.5);
    EXPECT_EQ(names().size(), 2u);
    run(30);
    EXPECT_EQ(names().back(), "sfx/click");
}

TEST_F(AudioControlTest, PreparedEventsAreDecodedAheadAndThenReported) {
    int ready = 0;
    AudioControl::prepareforevent({"hits", "capitalfile", "noevent"});
    EXPECT_TRUE(wasLogged("Error: cannot find asset \"SFX/Click\""));
    EXPECT_EQ(AudioControl::state().waitingforlist.size(), 4u);
    AudioControl::oneventsready([&] { ++ready; });
    // The fixture's clock stands still within a frame: the whole queue decodes in the first.
    run(1);
    EXPECT_EQ(audio::SoundFilesPool::state().preloaded.size(), 4u);
    run(4);
    // Five frames have passed, yet the function was called just once.
    EXPECT_EQ(ready, 1);
    const int i = AudioControl::assetindex("hits/hit1");
    // A negative index would turn into a huge one in the cast below, so the test ends here first.
    ASSERT_GE(i, 0);
    EXPECT_EQ(audio::SoundAssets::state().assetloaded[static_cast<std::size_t>(i)],
              audio::SoundAssets::LOADED);
    // Everything is in: the next wait ends on the next frame.
    AudioControl::prepareforevent({"hits"});
    AudioControl::oneventsready([&] { ++ready; });
    run(1);
    EXPECT_EQ(ready, 2);
}

TEST_F(AudioControlTest, APlayedEventIsHeardPannedAndSilencedByMute) {
    AudioControl::play("bell");
    settle();
    const auto centre = render(100);
    EXPECT_GT(centre.both(), 0.05);
    EXPECT_NEAR(centre.left, centre.right, 0.01);
    // Without this the centred bell would still be in the second rendering.
    lumenkit::Sound::stop();
    AudioControl::play("left");
    settle();
    const auto left = render(100);
    EXPECT_GT(left.left, 4 * left.right);
    lumenkit::Sound::set_mute(true);
    settle();
    EXPECT_LT(render(50).both(), 1e-4);
}

// Runs on the game's data folder without the fixture, so it sets up the clock, a loopback device
// and the sounds itself.
TEST(AudioControlDataTest, TheGameDataPlaysAnEventAudibly) {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard(clock);
    ASSERT_TRUE(kit::audio::Device::openLoopback(testsupport::RATE));
    lumenkit::Sound::init();
    audio::SoundAssets::loadsounds(ROLLMIRE_DATA);
    AudioControl::play("buttonclick_special");
    const double heard = render(60).both();
    // Measured first, checked last: the states and the device are put back before the expectation,
    // so that this test leaves no sounds or tables to the next.
    AudioControl::state().reset();
    audio::AudioChannels::state().reset();
    audio::SoundFilesPool::state().reset();
    states::LoadStuff::state().reset();
    audio::SoundAssets::state().reset();
    lumenkit::Sound::state().reset();
    kit::audio::Device::close();
    EXPECT_GT(heard, 0.05);
}

} // namespace
