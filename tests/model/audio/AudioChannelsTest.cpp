/*
 * Checks how the gain of a playing sound is multiplied together from channel and table volumes,
 * and which channels hold a sound while it plays and after it ends. The tests start sounds through
 * AudioControl, take the newest from playing() and then change channels, so they see changes reach
 * a sound that is already running.
 */
#include "audio/AudioChannels.h"

#include <gtest/gtest.h>

#include "audio/RollmireSoundChannel.h"
#include "support/game/AudioFixture.h"

using audio::AudioChannels;
using audio::AudioControl;

namespace {

class AudioChannelsTest : public testsupport::AudioFixture {};

TEST_F(AudioChannelsTest, GainIsMasterTimesChannelTimesTheVolumeTable) {
    AudioControl::play("bell"); // the volume table halves the bell
    auto bell = playing().back();
    EXPECT_DOUBLE_EQ(gain(bell), 0.5);
    AudioChannels::getchannel(AudioChannels::SFX).set_volume(0.5);
    AudioControl::set_volume(0.8);
    EXPECT_DOUBLE_EQ(gain(bell), 0.8 * 0.5 * 0.5);
    // An effect must not hear the music channel; its volume counts only once the bell is moved
    // there.
    AudioChannels::getchannel(AudioChannels::MUSIC).set_volume(0);
    EXPECT_DOUBLE_EQ(gain(bell), 0.8 * 0.5 * 0.5);
    bell->set_channeltype(AudioChannels::MUSIC);
    EXPECT_DOUBLE_EQ(gain(bell), 0);
    AudioChannels::getchannel(AudioChannels::MUSIC).set_volume(2); // not clamped
    EXPECT_DOUBLE_EQ(gain(bell), 0.8 * 2 * 0.5);
    auto channel =
        std::dynamic_pointer_cast<audio::RollmireSoundChannel>(bell->audio->_soundchannel);
    // The move took the bell out of the effects' set, while the master still holds it.
    EXPECT_TRUE(AudioChannels::getchannel(AudioChannels::MUSIC).has(channel));
    EXPECT_FALSE(AudioChannels::getchannel(AudioChannels::SFX).has(channel));
    EXPECT_TRUE(AudioChannels::getchannel(AudioChannels::MASTER).has(channel));
}

TEST_F(AudioChannelsTest, AFinishedSoundLeavesEveryChannel) {
    AudioControl::play("click");
    // Taken while the click plays, since playing() no longer leads to it after it ends.
    auto channel = std::dynamic_pointer_cast<audio::RollmireSoundChannel>(
        playing().back()->audio->_soundchannel);
    run(10);
    EXPECT_TRUE(playing().empty());
    EXPECT_FALSE(channel->registered());
    for (int type = 0; type < 4; ++type)
        EXPECT_TRUE(AudioChannels::getchannel(type).sounds.empty()) << type;
}

TEST_F(AudioChannelsTest, UnknownTypesAndNames) {
    try {
        AudioChannels::getchannel(7);
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No channel for 7");
    }
    const auto names = AudioChannels::getchannelnames();
    EXPECT_EQ(names.at(0), "master");
    EXPECT_EQ(names.at(3), "voices");
    EXPECT_EQ(AudioChannels::channelname(9), "");
}

TEST_F(AudioChannelsTest, AChannelOfTypeMasterIsScaledByTheMasterTwice) {
    AudioControl::play("click");
    auto click = playing().back();
    AudioControl::set_volume(0.5);
    click->set_channeltype(AudioChannels::MASTER);
    // The click's table factor is 0.8, and the master's 0.5 counts again as its channel: 0.2 in
    // all.
    EXPECT_DOUBLE_EQ(gain(click), 0.5 * 0.5 * 0.8);
}

} // namespace
