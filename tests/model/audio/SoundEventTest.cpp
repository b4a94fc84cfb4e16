/*
 * Builds single sound events in the tests, plays them and reads back which sounds started, on
 * which channel and how loud. Commands are added to an event by kind and play() runs them; the
 * audio fixture's names() and playing() then show the result. Music leaves handles in
 * AudioControl's shared state, through which later events can ramp or stop it.
 */
#include "audio/SoundEvent.h"

#include <gtest/gtest.h>

#include "audio/RollmireSounds.h"
#include "audio/SoundGenerator.h"
#include "support/game/AudioFixture.h"

using audio::AudioControl;
using audio::SoundEvent;
using Json = nlohmann::ordered_json;

namespace {

class SoundEventTest : public testsupport::AudioFixture {};

TEST_F(SoundEventTest, OneOfTheRandomSoundsPlaysBesideTheOthers) {
    SoundEvent e("e");
    for (const char* hit : {"hits/hit1", "hits/hit2", "hits/hit3"})
        e.add("randomsound", {{"file", hit}});
    e.add("playsound", {{"file", "sfx/click.ogg"}});
    const auto before = audio::SoundGenerator::state().random.steps;
    e.play();
    EXPECT_EQ(audio::SoundGenerator::state().random.steps - before, 2u); // the shuffle of three
    ASSERT_EQ(names().size(), 2u);
    // The plain sound comes first although it was added last, and its ".ogg" is gone from the
    // name. Which hit follows depends on the draw, so just its prefix is checked.
    EXPECT_EQ(names()[0], "sfx/click");
    EXPECT_TRUE(names()[1].starts_with("hits/hit")) << names()[1];
    EXPECT_EQ(e.getassets(),
              (std::vector<std::string>{"hits/hit1", "hits/hit2", "hits/hit3", "sfx/click"}));
}

TEST_F(SoundEventTest, MusicHandlesStartStopAndRamp) {
    SoundEvent start("start");
    start.add("startmusic", {{"file", "music/title"}, {"tag", "t"}, {"loop", "true"}});
    start.play();
    // A second start does not replace the first: both copies get a handle.
    start.play();
    auto& handles = AudioControl::state().currentsounds;
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_EQ(handles[0]->audio->channeltype, audio::AudioChannels::MUSIC);
    SoundEvent ramp("ramp");
    ramp.add("changevolume", {{"tag", "t"}, {"volume", 0.5}, {"time", 2}});
    ramp.play();
    // Long enough for the ramp of time 2 to end exactly on its target.
    run(120);
    EXPECT_DOUBLE_EQ(handles[0]->audio->audio->get_volume(), 0.5);
    SoundEvent stop("stop");
    stop.add("playsound", {{"file", "sfx/click"}});
    stop.add("stopmusic", {{"file", "music/title"}});
    EXPECT_EQ(stop.commands[0]->type, "stopmusic"); // stops go first
    stop.play();
    // One stop by file name unloads both copies.
    for (const auto& h : handles) EXPECT_FALSE(h->audio->loaded);
    EXPECT_EQ(handles.size(), 2u); // the list only grows
}

TEST_F(SoundEventTest, VolumeAdjustmentAndSilentCommands) {
    SoundEvent e("e");
    e.add("playsound", {{"file", "sfx/bell"}, {"volume", 0.8}});
    e.add("playsound", {{"file", "sfx/click"}, {"syncbpm", 100}});
    e.play();
    ASSERT_EQ(names(), std::vector<std::string>{"sfx/bell"});
    // The 0.8 of the command reaches the playing sound as 0.4, while the command keeps its own
    // 0.8. The click with "syncbpm" starts no sound.
    EXPECT_DOUBLE_EQ(playing()[0]->settings.volume, 0.4);
    EXPECT_EQ(e.commands[0]->volume, 0.8);
}

} // namespace
