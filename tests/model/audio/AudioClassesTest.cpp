/*
 * Drives the audio classes the way scripts do, through the registry and dynamic values, and checks
 * the result on the C++ side. registerClasses has to run before a class is looked up by name;
 * calls and property writes then act on the same state that AudioControl and AudioChannels hold.
 */
#include "audio/AudioClasses.h"

#include <gtest/gtest.h>

#include "audio/AudioChannels.h"
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"
#include "support/game/AudioFixture.h"

using V = dyn::Value;

namespace {

class AudioClassesTest : public testsupport::AudioFixture {};

TEST_F(AudioClassesTest, ScriptsPlayEventsAndSetVolumesByName) {
    audio::registerClasses();
    const dyn::Class* control = dyn::Registry::global().find("audio.AudioControl");
    ASSERT_NE(control, nullptr);
    std::vector<V> args{V("sizes"), V("large")};
    control->callStatic("play", args);
    // The tag picks impact/large among the tagged commands; the untagged click plays as well.
    EXPECT_EQ(names(), (std::vector<std::string>{"impact/large", "sfx/click"}));
    control->setStatic("volume", V(0.5));
    EXPECT_EQ(audio::AudioControl::get_volume(), 0.5);
    std::vector<V> raw{V("sfx/bell")};
    control->callStatic("playrawsound", raw);
    EXPECT_EQ(names().back(), "sfx/bell");
    // A waiting function gets its argument only when one was given.
    std::vector<int> counts;
    // An empty value stands for no argument and gives a count of 0, the 7 a count of 1.
    for (const V& arg : {V(), V(7)}) {
        const V f = dyn::HostFunction::make("ready", -1, [&](std::span<const V> a) {
            counts.push_back(static_cast<int>(a.size()));
            return V();
        });
        std::vector<V> ready{f, arg};
        control->callStatic("oneventsready", ready);
        // The function holds counts by reference, so it has to run within the test; one frame is
        // enough.
        run(1);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
    // The converter's file writing is the program's own; what it converts scripts may read.
    const dyn::Class* converter = dyn::Registry::global().find("audio.ConvertOldFormat");
    ASSERT_NE(converter, nullptr);
    EXPECT_EQ(converter->findStatic("convert"), nullptr);
    EXPECT_NE(converter->findStatic("convert_event"), nullptr);
    EXPECT_NE(dyn::Registry::global().find("lumenkit.Music"), nullptr);
}

TEST_F(AudioClassesTest, AChannelIsReachedByNameAndItsVolumeSetThroughIt) {
    audio::registerClasses();
    const dyn::Class& channels = *dyn::Registry::global().find("audio.AudioChannels");
    const V music =
        channels.callStatic("getchannel", std::vector<V>{V(audio::AudioChannels::MUSIC)});
    ASSERT_TRUE(music.isInstance());
    const dyn::Class& channel = *dyn::Registry::global().find("audio.AudioChannel");
    channel.set(music, "volume", V(0.25));
    // The instance is a handle on the real channel, not a copy, so the write shows here.
    EXPECT_EQ(audio::AudioChannels::getchannel(audio::AudioChannels::MUSIC).volume, 0.25);
    EXPECT_EQ(channel.get(music, "type").asInt(), audio::AudioChannels::MUSIC);
    // Type 7 is unknown until addchannel makes it, and a script gets the failure as a dyn::Error.
    EXPECT_THROW(channels.callStatic("getchannel", std::vector<V>{V(7)}), dyn::Error);
    channels.callStatic("addchannel", std::vector<V>{V(7)});
    EXPECT_EQ(audio::AudioChannels::getchannel(7).volume, 1.0) << "added at full volume";
}

} // namespace
