/*
 * Checks one playing sound over time: fades, ducking, position, volume and panning, its events and
 * its place in the update list. Each test starts from a ten-second sound named "tone", creates an
 * Audio for it and then moves time on by milliseconds or frames. Some tests read the fade fields
 * directly to pin down the exact moment of a change, while one measures the rendered output.
 */
#include "lumenkit/Audio.h"

#include <gtest/gtest.h>

#include "support/lumenkit/SoundFixture.h"

using lumenkit::Audio;
using lumenkit::Sound;
using Fade = lumenkit::Audio::Soundfade;

namespace {

class AudioTest : public testsupport::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        addsound("tone", 10.0);
    }
    std::shared_ptr<Audio> started(double fadein = 0) {
        auto audio = Audio::create("tone");
        audio->play(fadein);
        return audio;
    }
};

TEST_F(AudioTest, AFadeInRisesLinearlyAndEndsExactlyOnTime) {
    auto audio = started(2);
    // A quarter of the two seconds gives a volume of 0.25. At 1999 ms the fade is still on, and at
    // 2000 ms it ends at exactly 1.
    ms(500);
    EXPECT_DOUBLE_EQ(audio->_fadedvolume, 0.25);
    ms(1499);
    EXPECT_EQ(audio->_fademode, Fade::FADEIN);
    ms(1);
    EXPECT_EQ(audio->_fadedvolume, 1);
    EXPECT_EQ(audio->_fademode, Fade::NONE);
}

TEST_F(AudioTest, AFadeOutStopsAtItsEndAndFreesOnce) {
    auto audio = started();
    int freed = 0;
    audio->addEventListener("audio_free", [&](const std::string&) { ++freed; });
    audio->stop(1);
    ms(250);
    EXPECT_DOUBLE_EQ(audio->_fadedvolume, 0.75);
    ms(749);
    EXPECT_TRUE(audio->isplaying());
    ms(1);
    EXPECT_FALSE(audio->isplaying());
    EXPECT_EQ(freed, 1);
    ms(100);
    // Stopping a sound that is already free must not send the event again.
    audio->stop();
    EXPECT_EQ(freed, 1);
}

TEST_F(AudioTest, DucksAddUpAndClampTheirLevel) {
    auto audio = started();
    audio->duck(0.3, 2);
    ms(500);
    // The second duck replaces the level but adds its time: the first would end at 2000 ms, and
    // one more second makes 3000. At 2999 ms the sound is still ducked.
    audio->duck(0.5, 1);
    EXPECT_EQ(audio->_duckedvolume, 0.5);
    EXPECT_EQ(audio->_duckendtime, 3000);
    ms(2499);
    EXPECT_EQ(audio->_duckmode, Fade::DUCKED);
    ms(1);
    EXPECT_EQ(audio->_duckedvolume, 1);
    EXPECT_EQ(audio->_duckmode, Fade::NONE);
    audio->duck(1.7, 1);
    EXPECT_EQ(audio->_duckedvolume, 1);
    audio->duck(-2, 1);
    EXPECT_EQ(audio->_duckedvolume, 0);
}

TEST_F(AudioTest, ADuckEndingDuringAFadeWaitsForTheFade) {
    auto audio = started(2);
    audio->duck(0.4, 1);
    // The duck was due to end at 1000 ms but is held by the fade in. The fade ends at 2000 ms, and
    // the duck is only lifted by the update after that.
    ms(1500);
    EXPECT_EQ(audio->_duckmode, Fade::DUCKED);
    ms(500);
    EXPECT_EQ(audio->_fademode, Fade::NONE);
    EXPECT_EQ(audio->_duckmode, Fade::DUCKED);
    ms(1);
    EXPECT_EQ(audio->_duckmode, Fade::NONE);
}

TEST_F(AudioTest, TheTransformIsClampedButTheSettingsAreNot) {
    auto audio = started();
    audio->set_volume(3);
    audio->set_panning(-4);
    EXPECT_EQ(audio->currenttransform().volume, 1);
    EXPECT_EQ(audio->currenttransform().pan, -1);
    EXPECT_EQ(audio->get_panning(), -4);
}

TEST_F(AudioTest, PositionWrapsAroundTheSound) {
    auto audio = started();
    // The sound lasts ten seconds, so 12.5 becomes 2.5, and -1 counts back from the end to 9.
    audio->set_position(12.5);
    EXPECT_NEAR(audio->get_position(), 2.5, 0.01);
    audio->set_position(-1);
    EXPECT_NEAR(audio->get_position(), 9, 0.01);
}

TEST_F(AudioTest, AFadeOutRendersDownToSilenceAtItsEndTime) {
    auto audio = started();
    frames(3);
    // The full level is measured first, so the later comparison is a ratio and does not depend on
    // how loud the tone is.
    const double full = testsupport::render(20).both();
    audio->stop(0.5);
    frames(15); // 250 ms: about half way
    const double half = testsupport::render(10).both();
    EXPECT_NEAR(half / full, 0.5, 0.1);
    frames(14);
    EXPECT_TRUE(audio->isplaying());
    frames(1);
    EXPECT_FALSE(audio->isplaying());
    testsupport::settle();
    EXPECT_LT(testsupport::render(50).both(), 1e-4);
}

TEST_F(AudioTest, InstancesOfTheirOwnLeaveTheUpdateListWhenTheyFinish) {
    auto& list = Sound::state().audiolist.audiolist;
    // The returned pointer is a temporary, so the test keeps no hold on these ten.
    for (int i = 0; i < 10; ++i) started()->stop();
    Sound::update();
    EXPECT_TRUE(list.empty());
    auto again = Audio::create("tone");
    again->play();
    again->stop();
    again->attachsound("tone");
    again->play(); // a replay joins the list again, so its fades still run
    Sound::update();
    // No update ran between the stop and the replay, so a count of one also shows that the sound
    // is not listed twice.
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(AudioTest, TextForm) {
    auto audio = started();
    audio->set_volume(0.4567);
    audio->set_panning(-0.001);
    // Numbers are rounded down to two digits, not to the nearest: 0.4567 gives 0.45, and -0.001
    // gives -0.01.
    EXPECT_EQ(audio->toString(), "tone (vol: 0.45, pan: -0.01)");
    audio->stop();
    EXPECT_EQ(audio->toString(), "(free)");
    EXPECT_EQ(Audio::twodigits(0.4567), 0.45);
}

TEST_F(AudioTest, AMissingSoundPlaysNothing) {
    auto audio = Audio::create("absent");
    int played = 0;
    audio->addEventListener("audio_play", [&](const std::string&) { ++played; });
    audio->play();
    EXPECT_FALSE(audio->isplaying());
    // No play event is sent either, so listeners do not take a missing sound for a started one.
    EXPECT_EQ(played, 0);
}

} // namespace
