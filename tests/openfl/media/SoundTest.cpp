/*
 * Follows Sound from loading through playback: files, compressed bytes and raw samples are judged
 * by length and by the events they raise, playback by the channel and source that play creates.
 * The playback tests open a loopback device first, and stop all channels and close it afterwards.
 * The mixer's transform and the channel factory are shared by the whole process, so the test that
 * changes them also puts them back.
 */
#include "openfl/media/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "openfl/media/SoundChannel.h"
#include "openfl/media/SoundMixer.h"
#include "support/kit/Loopback.h"
#include "BuildPaths.h"

using FlSound = openfl::media::Sound;

namespace {

// Several tests expect this file to last 500 ms, so a replacement needs the same length.
const std::string TONE = std::string(ROLLMIRE_FIXTURES) + "/lumenkit/install/data/sounds/Tone.ogg";

// Reads in binary so no byte is translated; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> bytesof(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the outcomes of loads. The listeners capture this object's address, so it must not be
// copied or moved while the sound can still dispatch.
struct Events {
    int complete = 0;
    int error = 0;
    explicit Events(FlSound& s) {
        s.addEventListener("complete", [this](const std::string&) { ++complete; });
        s.addEventListener("ioError", [this](const std::string&) { ++error; });
    }
};

TEST(KitSoundTest, LoadsFromFilesAndBytesAndReportsFailures) {
    FlSound sound;
    Events events(sound);
    sound.load(TONE);
    EXPECT_EQ(sound.get_length(), 500);
    sound.load("/no/such/file.ogg");
    EXPECT_EQ(sound.get_length(), 500); // a failed load keeps what was there
    const auto bytes = bytesof(TONE);
    FlSound fromBytes;
    Events byteevents(fromBytes);
    fromBytes.loadCompressedDataFromByteArray(bytes, static_cast<int>(bytes.size()));
    EXPECT_EQ(fromBytes.get_length(), 500);
    // No bytes at all is a failure as well, which makes two errors together with the next call.
    fromBytes.loadCompressedDataFromByteArray(bytes, 0);
    fromBytes.loadCompressedDataFromByteArray(bytes, 100); // cut short: not decodable
    EXPECT_EQ(events.complete, 1);
    EXPECT_EQ(events.error, 1);
    EXPECT_EQ(byteevents.complete, 1);
    EXPECT_EQ(byteevents.error, 2);
    // Closing drops the loaded samples, after which play has nothing to start and returns null.
    fromBytes.close();
    EXPECT_EQ(fromBytes.get_length(), 0);
    EXPECT_EQ(fromBytes.play(), nullptr);
}

TEST(KitSoundTest, RawSamplesMeasureByTheirLayout) {
    FlSound sound;
    // 352800 bytes at 8 a frame are 44100 frames, so the 1000 ms below also fixes the defaults:
    // float, stereo, 44100 Hz.
    std::vector<std::uint8_t> floats(44100 * 2 * 4, 0); // one second of stereo floats
    sound.loadPCMFromByteArray(floats);
    EXPECT_EQ(sound.get_length(), 1000);
    std::vector<std::uint8_t> shorts(8000 * 2, 0); // one second of mono 16-bit at 8 kHz
    sound.loadPCMFromByteArray(shorts, 0, "short", false, 8000);
    EXPECT_EQ(sound.get_length(), 1000);
}

TEST(KitSoundTest, PlayStartsAtItsOffsetWithItsOwnTransform) {
    ASSERT_TRUE(kit::audio::Device::openLoopback(testsupport::RATE));
    auto sound = FlSound::fromAudioBuffer(testsupport::sine(3));
    openfl::media::SoundTransform t{0.5, -1};
    // The fraction of the offset is cut, not rounded, and three plays are a first one plus two
    // loops of the source.
    auto channel = sound->play(1500.7, 3, &t);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->source()->offset, 1500);
    EXPECT_EQ(channel->source()->loops, 2);
    t.volume = 1; // the caller's object is not kept
    EXPECT_EQ(channel->transform().volume, 0.5);
    EXPECT_NEAR(channel->get_position(), 1500, 5);
    channel->stop();
    openfl::media::SoundChannel::stopAll();
    kit::audio::Device::close();
}

// The mixer's pan adds to the transform's for the place a source starts at; the channel
// then puts it where its own transform says.
TEST(KitSoundTest, PlayStartsTheSourceAtTheMixersPanPlusItsOwn) {
    ASSERT_TRUE(kit::audio::Device::openLoopback(testsupport::RATE));
    auto sound = FlSound::fromAudioBuffer(testsupport::sine(1));
    std::vector<kit::audio::Vector4> started;
    // The position is read before the channel is built, since the channel then moves the source.
    // The lambda refers to the local vector, so the factory must be cleared before this test
    // returns.
    openfl::media::SoundChannel::factory() = [&](auto source, const auto& t) {
        started.push_back(source->position());
        return std::make_shared<openfl::media::SoundChannel>(std::move(source), t);
    };
    const auto before = openfl::media::SoundMixer::get_soundTransform();
    openfl::media::SoundMixer::set_soundTransform({1, 0.8});
    for (double pan : {0.5, -0.3}) {
        openfl::media::SoundTransform t{1, pan};
        ASSERT_NE(sound->play(0, 0, &t), nullptr);
    }
    openfl::media::SoundMixer::set_soundTransform(before);
    openfl::media::SoundChannel::factory() = nullptr;
    openfl::media::SoundChannel::stopAll();
    kit::audio::Device::close();
    // Checked only after the shared state is restored, because a failing ASSERT leaves the test at
    // once.
    ASSERT_EQ(started.size(), 2u);
    // 0.8 + 0.5 is held to 1, straight to the side with z at 0. 0.8 - 0.3 gives x = 0.5, and z =
    // -sqrt(1 - 0.25) keeps the source on the unit circle.
    EXPECT_EQ(started[0].x, 1);
    EXPECT_EQ(started[0].z, 0);
    EXPECT_NEAR(started[1].x, 0.5, 1e-12);
    EXPECT_NEAR(started[1].z, -std::sqrt(0.75), 1e-12);
}

TEST(KitSoundTest, StaticLoadersAnswerWithAReadySound) {
    const auto one = FlSound::loadFromFile(TONE).get();
    EXPECT_EQ(one->get_length(), 500);
    // A failed load still delivers a sound, one without data, so callers test hasdata instead of a
    // null pointer.
    EXPECT_FALSE(FlSound::loadFromFile("/no/such.ogg").get()->hasdata());
    // A path that fails is passed over for the next one.
    EXPECT_EQ(FlSound::loadFromFiles({"/no/such.ogg", TONE}).get()->get_length(), 500);
    EXPECT_FALSE(FlSound::loadFromFiles({}).get()->hasdata());
    EXPECT_EQ(one->bytesLoaded, 0);
    EXPECT_EQ(one->bytesTotal, 0);
    EXPECT_FALSE(one->isBuffering);
    EXPECT_TRUE(one->get_id3().songName.empty());
}

} // namespace
