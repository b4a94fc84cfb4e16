/*
 * Decodes fixture sounds through AudioBuffer::fromFile and compares format, length and error text.
 * Success gives a buffer; failure gives null and fills the error string. One test writes a
 * shortened copy of a fixture to a temporary folder to see how incomplete data is handled.
 */
#include "kit/audio/AudioBuffer.h"
#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using kit::audio::AudioBuffer;

namespace {

const std::string SOUNDS = std::string(ROLLMIRE_FIXTURES) + "/lumenkit/";

TEST(AudioBufferTest, DecodesVorbisAndPcmWav) {
    struct Case {
        const char* file;
        int channels, bits, rate, ms;
    };
    const Case cases[] = {
        {"install/data/sounds/Tone.ogg", 1, 16, 22050, 500},
        {"install/data/sounds/Beep.wav", 1, 8, 8000, 100},
        {"mod/data/sounds/beep.wav", 2, 16, 8000, 250},
    };
    for (const Case& c : cases) {
        std::string error;
        auto sound = AudioBuffer::fromFile(SOUNDS + c.file, error);
        ASSERT_NE(sound, nullptr) << c.file << ": " << error;
        EXPECT_EQ(sound->channels, c.channels) << c.file;
        EXPECT_EQ(sound->bitsPerSample, c.bits) << c.file;
        EXPECT_EQ(sound->sampleRate, c.rate) << c.file;
        EXPECT_EQ(sound->lengthms(), c.ms) << c.file;
    }
    AudioBuffer second;
    // 44100 frames * 2 channels * 2 bytes = 176400 bytes, which is one second.
    second.data.resize(176400);
    second.channels = 2;
    second.bitsPerSample = 16;
    second.sampleRate = 44100;
    EXPECT_EQ(second.lengthms(), 1000);
    EXPECT_EQ(AudioBuffer().lengthms(), 0);
}

TEST(AudioBufferTest, UnusableFilesNameTheFileAndTheProblem) {
    struct Case {
        std::string file;
        // The limit applies to decoded bytes: Tone.ogg gives 22050 * 0.5 s * 2 bytes = 22050, well
        // over 1000.
        std::size_t maxbytes;
        const char* problem;
    };
    const Case cases[] = {
        {"install/data/sounds/broken.ogg", AudioBuffer::kMaxBytes, "not a readable Ogg Vorbis"},
        {"install/data/sounds/notes.ogg", AudioBuffer::kMaxBytes, "neither an Ogg Vorbis nor"},
        {"install/data/sounds/none.ogg", AudioBuffer::kMaxBytes, "cannot be found"},
        {"install/data/text/lines.txt", AudioBuffer::kMaxBytes, "neither"},
        {"install/data/sounds/Tone.ogg", 1000, "decodes to more than 1000 bytes"},
        {"mod/data/sounds/beep.wav", 1000, "decodes to more than 1000 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AudioBuffer::fromFile(SOUNDS + c.file, error, c.maxbytes), nullptr) << c.file;
        EXPECT_NE(error.find(SOUNDS + c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(AudioBufferTest, CutOffWavKeepsWholeFrames) {
    std::ifstream in(SOUNDS + "mod/data/sounds/beep.wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testsupport::TempFolder folder("rollmire-cut");
    const auto path = folder / "cut.wav";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is read.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    std::string error;
    auto sound = AudioBuffer::fromFile(path.string(), error);
    ASSERT_NE(sound, nullptr) << error;
    // The full sound is 8000 Hz * 0.25 s = 2000 frames of 4 bytes. Losing 3 bytes leaves 1 byte of
    // the last frame, and that remainder is dropped too.
    EXPECT_EQ(sound->data.size(), 8000u - 4u);
}

} // namespace
