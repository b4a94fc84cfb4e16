#include "openfl/media/Sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "openfl/media/SoundChannel.h"
#include "support/kit/Loopback.h"

using FlSound = openfl::media::Sound;

namespace {

const std::string TONE = std::string(ROLLMIRE_FIXTURES) + "/lumenkit/install/data/sounds/Tone.ogg";

std::vector<std::uint8_t> bytesof(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
    fromBytes.loadCompressedDataFromByteArray(bytes, 0);
    fromBytes.loadCompressedDataFromByteArray(bytes, 100); // cut short: not decodable
    EXPECT_EQ(events.complete, 1);
    EXPECT_EQ(events.error, 1);
    EXPECT_EQ(byteevents.complete, 1);
    EXPECT_EQ(byteevents.error, 2);
    fromBytes.close();
    EXPECT_EQ(fromBytes.get_length(), 0);
    EXPECT_EQ(fromBytes.play(), nullptr);
}

TEST(KitSoundTest, RawSamplesMeasureByTheirLayout) {
    FlSound sound;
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

} // namespace
