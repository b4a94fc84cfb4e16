#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit::audio {

// One sound file decoded whole into interleaved PCM: Ogg Vorbis files become signed 16-bit
// little-endian samples, PCM WAV files keep their 8 or 16 bits.
class AudioBuffer {
public:
    // Decoded sounds larger than this are refused: a mod's file must not exhaust memory.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    std::vector<std::uint8_t> data;
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;

    // Whole milliseconds of sound in data.
    int lengthms() const;

    // Null with error filled (naming path) when the file is missing, is neither Ogg Vorbis
    // nor PCM WAV, is damaged or would decode to more than maxbytes.
    static std::shared_ptr<AudioBuffer> fromFile(const std::string& path, std::string& error,
                                                 std::size_t maxbytes = kMaxBytes);

    // The same from a file's bytes in memory; name stands for the file in error.
    static std::shared_ptr<AudioBuffer> fromMemory(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& name, std::string& error,
                                                   std::size_t maxbytes = kMaxBytes);

private:
    // file is an open OggVorbis_File, cleared here.
    static std::shared_ptr<AudioBuffer> decodeVorbis(void* file, const std::string& path,
                                                     std::string& error, std::size_t maxbytes);
    static std::shared_ptr<AudioBuffer> parseWav(const std::vector<std::uint8_t>& bytes,
                                                 const std::string& path, std::string& error);
    static std::shared_ptr<AudioBuffer> fromVorbis(const std::string& path, std::string& error,
                                                   std::size_t maxbytes);
    static std::shared_ptr<AudioBuffer> fromWav(const std::string& path, std::string& error,
                                                std::size_t maxbytes);
};

} // namespace kit::audio
