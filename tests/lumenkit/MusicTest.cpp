/*
 * Plays named tracks through Music and inspects the audio object it keeps for the current one.
 * Starting a track fades out the one before, sound effects can duck the music, and fade times are
 * absolute milliseconds on the clock that ms() moves on.
 */
#include "lumenkit/Music.h"

#include <gtest/gtest.h>

#include "support/lumenkit/SoundFixture.h"

using lumenkit::Music;
using lumenkit::Sound;
using Fade = lumenkit::Audio::Soundfade;

namespace {

class MusicTest : public testsupport::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        addsound("one", 10.0);
        addsound("two", 10.0);
        addsound("fx", 2.0);
    }
};

TEST_F(MusicTest, ANewTrackCrossFadesWithTheOld) {
    Music::state().crossfade = 2;
    Music::play("one");
    auto first = Music::state().musicaudio;
    // There is no earlier track to fade from, so the first one starts without a fade.
    EXPECT_EQ(first->_fademode, Fade::NONE);
    Music::play("Two");
    auto second = Music::state().musicaudio;
    EXPECT_EQ(first->_fademode, Fade::FADEOUT);
    EXPECT_EQ(first->_fadeendtime, 2000);
    EXPECT_EQ(second->_fadeendtime, 2000);
    // Names are matched and reported in lower case, so "Two" finds the track added as "two".
    EXPECT_EQ(Music::get_name(), "two");
    ms(2000);
    EXPECT_FALSE(first->isplaying());
    EXPECT_TRUE(second->isplaying());
    Music::play("one", 5);
    // The second argument replaces the crossfade of 2 seconds: 2000 + 5000 = 7000.
    EXPECT_EQ(Music::state().musicaudio->_fadeendtime, 7000);
}

TEST_F(MusicTest, VolumeIsStoredAndNotReappliedByPlay) {
    Music::set_volume(0.5);
    Music::play("one");
    // The audio object keeps full volume; 0.5 is only what Music itself remembers.
    EXPECT_EQ(Music::state().musicaudio->get_volume(), 1.0);
    EXPECT_EQ(Music::get_volume(), 0.5);
    EXPECT_EQ(Music::set_name("TWO"), "TWO");
    EXPECT_TRUE(Music::state().musicaudio->get_loop());
}

TEST_F(MusicTest, EffectsDuckTheMusicWhenAutoduckIsSet) {
    Music::play("one");
    Sound::play("fx");
    EXPECT_EQ(Music::state().musicaudio->_duckmode, Fade::NONE);
    Music::state().autoduck = 0.3;
    Sound::play("fx");
    auto music = Music::state().musicaudio;
    EXPECT_EQ(music->_duckedvolume, 0.3);
    // The duck lasts as long as the effect, 2 seconds from time 0.
    EXPECT_EQ(music->_duckendtime, 2000);
}

TEST_F(MusicTest, AnEndedTrackIsForgotten) {
    // No sound has this name, so no audio object is kept and the queries below must cope with a
    // null one.
    Music::play("absent");
    EXPECT_FALSE(Music::isplaying());
    EXPECT_EQ(Music::state().musicaudio, nullptr);
    EXPECT_EQ(Music::get_name(), "");
    EXPECT_EQ(Music::get_position(), 0);
    EXPECT_EQ(Music::set_position(3), 3);
}

} // namespace
