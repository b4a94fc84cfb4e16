/*
 * Follows sound events from their name to the sounds they start, stop or change. AudioControl
 * finds the event in its table, the event runs its commands in order of priority, and these act on
 * the list of playing sounds, at once or later from timers. The tests read that list through
 * names() and playing(), and count frames with run() where delays and fades matter. Others check
 * the instances and the user counts of decoded files kept underneath.
 */
#include "audio/AudioEvent.h"

#include <gtest/gtest.h>

#include "audio/commands/ChangeParamsCommand.h"
#include "audio/commands/MinMaxValue.h"
#include "audio/commands/PlaySoundsCommand.h"
#include "audio/commands/StopSoundsCommand.h"
#include "audio/SoundGenerator.h"
#include "support/game/AudioFixture.h"

using audio::AudioControl;

namespace {

class AudioEventsTest : public testsupport::AudioFixture {};

TEST_F(AudioEventsTest, CommandsRunByPriorityWhateverTheKeyOrder) {
    const auto& order = AudioControl::state().eventmap.at("order")->commands;
    ASSERT_EQ(order.size(), 3u); // "other" is no command list
    // Stops come before plays, or an event could silence the sounds it has just started.
    EXPECT_EQ(order[0]->type, "stopsounds");
    EXPECT_EQ(order[1]->type, "playsounds");
    EXPECT_EQ(order[2]->type, "changeparams");
}

TEST_F(AudioEventsTest, NamesAreTriedInLowerCaseFirstThenAsGiven) {
    AudioControl::play("CLICK");
    EXPECT_EQ(names(), std::vector<std::string>{"sfx/click"});
    AudioControl::play("capital");
    // The lower-case try and the name as given are the same here, so Capital is not found.
    EXPECT_TRUE(wasLogged("Event capital does not exist"));
    AudioControl::play("Capital");
    EXPECT_EQ(names().size(), 2u);
    EXPECT_TRUE(wasLogged("Event name \"Capital\" has capitals"));
    EXPECT_TRUE(AudioControl::checkequipmentsound("Capital"));
    EXPECT_FALSE(AudioControl::checkequipmentsound("capital"));
}

TEST_F(AudioEventsTest, TheTagChoosesAmongTaggedCommands) {
    // No tag and an empty one both mean no choice, so all the commands play; a tag that matches
    // nothing leaves just the untagged click.
    struct Case {
        std::optional<std::string> tag;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"large", {"impact/large", "sfx/click"}},
        {std::nullopt, {"impact/light", "impact/large", "sfx/click"}},
        {"", {"impact/light", "impact/large", "sfx/click"}},
        {"huge", {"sfx/click"}},
    };
    for (const auto& c : cases) {
        AudioControl::play("sizes", c.tag);
        EXPECT_EQ(names(), c.heard) << c.tag.value_or("(none)");
        lumenkit::Sound::stop();
    }
}

TEST_F(AudioEventsTest, RandomPicksDrawTheSoundStreamAsDocumented) {
    // One draw picks the file, one the volume, one the pan; the pitch is fixed.
    const auto before = audio::SoundGenerator::state().random.steps;
    AudioControl::play("randompick");
    // The number of draws is part of the behaviour: one more or less would shift the choices that
    // follow from the same seed.
    EXPECT_EQ(audio::SoundGenerator::state().random.steps - before, 3u);
    auto sound = playing().back();
    // The stored volume includes the file's factor from the table; dividing it out gives back the
    // drawn value.
    const double v = sound->settings.volume / AudioControl::adjustment(sound->settings.name);
    EXPECT_GE(v, 0.2);
    EXPECT_LT(v, 0.4);
    EXPECT_EQ(sound->settings.panning, -0.5);
    // The same seed repeats the same choices.
    const std::string first = sound->settings.name;
    lumenkit::Sound::stop();
    // The number has to match the state the generator had before the first play, or the picks
    // could differ.
    audio::SoundGenerator::seed(12345);
    AudioControl::play("randompick");
    EXPECT_EQ(playing().back()->settings.name, first);
}

TEST_F(AudioEventsTest, ASequentialFolderPlaysInNaturalOrder) {
    std::vector<std::string> heard;
    for (int i = 0; i < 4; ++i) {
        AudioControl::play("seq");
        heard.push_back(playing().back()->settings.name);
        // The reset after the second play makes the third start over at a1; the fourth is a2
        // again.
        if (i == 1) {
            AudioControl::play("resetseq");
        }
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"counter/a1", "counter/a2", "counter/a1", "counter/a2"}));
    AudioControl::play("seq");
    // Compared as text, a10 would come before a2; in natural order it is the third.
    EXPECT_EQ(playing().back()->settings.name, "counter/a10");
    EXPECT_EQ(AudioControl::getnextsequential("nofolder"), "");
    EXPECT_TRUE(AudioControl::state().eventmap.at("seq")->getassets().empty());
}

TEST_F(AudioEventsTest, DelayedPlaysAndStopsRunFromTheTimers) {
    AudioControl::play("chain");
    EXPECT_EQ(names(), std::vector<std::string>{"sfx/click"});
    // One frame short of the delay, nothing may play yet; the thirtieth frame starts the bell.
    run(29);
    EXPECT_TRUE(names().empty()); // the click is over
    run(1);
    EXPECT_EQ(names(), std::vector<std::string>{"sfx/bell"});
    AudioControl::play("delayedstop");
    run(30);
    AudioControl::play("bell"); // started during the delay: stopped too
    // Thirty frames in, the stop is still waiting and both bells sound, the chain's and the new
    // one. It picks its sounds when it runs, not when it was asked for.
    EXPECT_EQ(names(), (std::vector<std::string>{"sfx/bell", "sfx/bell"}));
    run(30);
    EXPECT_TRUE(names().empty());
}

TEST_F(AudioEventsTest, AChainBackToAPlayingEventIsCut) {
    AudioControl::play("cycle_a");
    // A second start from within itself is refused, or the chain would never end; the click is
    // heard once.
    EXPECT_EQ(names(), std::vector<std::string>{"sfx/click"});
    EXPECT_TRUE(wasLogged("Event cycle_a plays itself again"));
    // The list of running events must be emptied, or a later play of the same event would be taken
    // for a chain.
    EXPECT_TRUE(AudioControl::state().playing.empty());
    AudioControl::play("cycle_b");
    EXPECT_EQ(names().size(), 2u);
}

TEST_F(AudioEventsTest, MusicStopsCrossesAndFadesOnItsChannel) {
    AudioControl::play("music");
    auto first = playing().back();
    EXPECT_EQ(first->channeltype, audio::AudioChannels::MUSIC);
    EXPECT_EQ(first->audio->poolid, -1); // music gets an instance of its own
    EXPECT_TRUE(first->audio->get_loop());
    AudioControl::play("music"); // stops the first before it starts the second
    EXPECT_EQ(playing().size(), 1u);
    EXPECT_NE(playing().back(), first);
    AudioControl::play("duckmusic");
    auto music = playing().back()->audio;
    EXPECT_TRUE(kit::tween::Tweens::shared().tweening(music.get()));
    run(30);
    // Part of the way through the fade, the volume lies strictly between its start and its goal of
    // 0.2.
    EXPECT_GT(music->get_volume(), 0.2);
    EXPECT_LT(music->get_volume(), 0.8);
    run(30);
    EXPECT_DOUBLE_EQ(music->get_volume(), 0.2);
    EXPECT_FALSE(kit::tween::Tweens::shared().tweening(music.get()));
    AudioControl::musicstop();
    EXPECT_TRUE(playing().empty());
    run(1);
    EXPECT_TRUE(lumenkit::Sound::state().audiolist.audiolist.empty());
}

TEST_F(AudioEventsTest, ChangesAtOnceReachThePlayingSound) {
    AudioControl::play("bell");
    auto bell = playing().back();
    AudioControl::play("pitchup");
    // The new values must arrive in the sound's own field and in the running channel, without a
    // new play.
    EXPECT_EQ(bell->pitch, 1.5);
    EXPECT_EQ(bell->audio->_soundchannel->get_pitch(), 1.5);
    EXPECT_EQ(bell->audio->get_panning(), 0.5);
}

TEST_F(AudioEventsTest, StopsChooseTheirChannelByTheTableNumber) {
    struct Case {
        int number;
        std::size_t left; // of one sound on each of music, effects and voices
    };
    // Each number stops one of the three sounds, so two are left.
    const Case cases[] = {{1, 2}, {2, 2}, {0, 2}, {3, 2}};
    for (const auto& c : cases) {
        AudioControl::play("music");
        AudioControl::play("bell");
        AudioControl::play("voice");
        auto stop = std::make_shared<audio::commands::StopSoundsCommand>(
            nlohmann::ordered_json{{"channel", c.number}});
        stop->play(std::nullopt);
        EXPECT_EQ(playing().size(), c.left) << c.number;
        lumenkit::Sound::stop();
        AudioControl::play("stopallmusic");
        EXPECT_TRUE(playing().empty());
    }
    // Neither file, tag nor channel: nothing is chosen.
    AudioControl::play("bell");
    std::make_shared<audio::commands::StopSoundsCommand>(nlohmann::ordered_json::object())
        ->play(std::nullopt);
    EXPECT_EQ(playing().size(), 1u);
}

TEST_F(AudioEventsTest, AChangedVolumeKeepsTheFilesFactor) {
    AudioControl::play("bell");
    auto change =
        std::make_shared<audio::commands::ChangeParamsCommand>(nlohmann::ordered_json::parse(
            R"({"file": "sfx/bell", "volume": {"value": 0.8, "fade": 0.1}})"));
    change->play(std::string("any tag"));
    run(7);
    // 0.8 times the bell's table factor of 0.5 gives 0.4; seven frames outlast the fade of 0.1.
    EXPECT_DOUBLE_EQ(playing().back()->audio->get_volume(), 0.4);
}

TEST_F(AudioEventsTest, SilentCommands) {
    AudioControl::play("syncbpm");
    AudioControl::play("missing");
    EXPECT_TRUE(wasLogged("sfx/nothere.ogg not found in LoadStuff.availablesoundslist"));
    // From here the control is switched off, so even a good event stays silent.
    AudioControl::state().disabled = true;
    AudioControl::play("click");
    EXPECT_TRUE(names().empty());
}

TEST_F(AudioEventsTest, AFileThatDoesNotDecodeIsReportedAndKeepsNoInstance) {
    AudioControl::play("broken");
    AudioControl::play("broken");
    EXPECT_TRUE(wasLogged("Audio sfx/broken could not be loaded"));
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(lumenkit::Sound::state().audiopool.totalinuse, 0);
    // Both attempts are counted as users of the file, though neither keeps an instance.
    EXPECT_EQ(audio::SoundFilesPool::state().pool.at("sfx/broken").count, 2);
}

TEST_F(AudioEventsTest, ANameWithoutAFileKeepsNoInstance) {
    for (bool pooled : {true, false}) {
        auto sound = audio::RollmireAudio::get("no/such", false, 1, 0, pooled);
        EXPECT_FALSE(sound->loaded);
    }
    EXPECT_EQ(lumenkit::Sound::state().audiopool.totalinuse, 0);
    lumenkit::Sound::update();
    EXPECT_TRUE(lumenkit::Sound::state().audiolist.audiolist.empty());
    EXPECT_TRUE(playing().empty());
}

TEST_F(AudioEventsTest, RangesFillTheirDefaults) {
    using audio::commands::MinMaxValue;
    using J = nlohmann::ordered_json;
    struct Case {
        const char* json;
        double value;
    };
    // A missing, null or non-numeric volume counts as 1; equal bounds make the random case exact.
    const Case cases[] = {{R"({})", 1},
                          {R"({"volume": 0.25})", 0.25},
                          {R"({"volume": {"value": "x"}})", 1},
                          {R"({"volume": {"random": true, "min": 0.5, "max": 0.5}})", 0.5},
                          {R"({"volume": null})", 1}};
    for (const auto& c : cases) {
        const auto range =
            MinMaxValue::read(J::parse(c.json), "volume", MinMaxValue::volumedefaults());
        EXPECT_EQ(range.value(), c.value) << c.json;
        EXPECT_EQ(range.fade(), 0) << c.json;
    }
    // Without min and max the panning defaults apply, from -1 up to but not including 1.
    const auto pan = MinMaxValue::read(J::parse(R"({"panning": {"random": 1}})"), "panning",
                                       MinMaxValue::panningdefaults());
    for (int i = 0; i < 20; ++i) {
        const double p = pan.value();
        EXPECT_GE(p, -1);
        EXPECT_LT(p, 1);
    }
}

TEST_F(AudioEventsTest, EachFileIsDecodedOnceAndClosedByItsLastUser) {
    AudioControl::play("bell");
    AudioControl::play("bell");
    const auto& pool = audio::SoundFilesPool::state().pool;
    EXPECT_EQ(pool.at("sfx/bell").count, 2);
    EXPECT_EQ(playing()[0]->audio->_sound, playing()[1]->audio->_sound);
    playing()[0]->audio->stop();
    EXPECT_EQ(pool.at("sfx/bell").count, 1);
    // The stopped bell has left the list, so index 0 is now the second one.
    playing()[0]->audio->stop();
    EXPECT_FALSE(pool.contains("sfx/bell"));
}

} // namespace
