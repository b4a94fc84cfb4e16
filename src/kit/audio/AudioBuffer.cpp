/*
 * Turns Ogg Vorbis and WAV data, from a path or from memory, into one block of interleaved samples
 * with its format. The first 12 bytes, not the file name, decide which decoder runs. Both Vorbis
 * routes open a stream and meet in decodeVorbis; both WAV routes end in parseWav, which works on
 * bytes already in memory. Failures go through fail(), which words the message, and the caller
 * gets null instead of a half-filled buffer.
 */
#include "kit/audio/AudioBuffer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

// The header's ready-made callback tables are unused here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace kit::audio {

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 384000;

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// Always returns false, so decodeVorbis can report a problem and clear its ok flag in one
// statement.
bool fail(std::string& error, const std::string& path, const std::string& problem) {
    error = "Sound file " + quoted(path) + " " + problem;
    return false;
}

std::string toolarge(std::size_t maxbytes) {
    return "decodes to more than " + std::to_string(maxbytes) + " bytes";
}

// The first bytes of a file, fewer when it is shorter.
std::string head(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Reads a little-endian number of up to 4 bytes, starting from the last and highest one: 44 AC 00
// 00 gives 0xAC44, or 44100.
std::uint32_t le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The PCM layout of a WAV "fmt " chunk: plain PCM, or the extensible form around it.
bool wavformat(const std::uint8_t* p, std::size_t size, AudioBuffer& out) {
    if (size < 16) return false;
    std::uint32_t tag = le(p, 2);
    // In the extensible form the real format tag is the first two bytes of the sub-format at
    // offset 24, hence the 26-byte minimum.
    if (tag == 0xFFFE && size >= 26) tag = le(p + 24, 2);
    out.channels = static_cast<int>(le(p + 2, 2));
    // A rate above the int range turns negative here and is refused by parseWav's check for rates
    // below 1.
    out.sampleRate = static_cast<int>(le(p + 4, 4));
    out.bitsPerSample = static_cast<int>(le(p + 14, 2));
    return tag == 1;
}

} // namespace

// Divides the bits held by the bits of one frame, then by the rate: 176400 bytes of 16-bit stereo
// at 44100 Hz are 1411200 / 32 = 44100 frames, so 1000 ms. A buffer with no format yet gives 0
// instead of dividing by zero.
int AudioBuffer::lengthms() const {
    if (channels <= 0 || bitsPerSample <= 0 || sampleRate <= 0) return 0;
    const double samples =
        static_cast<double>(data.size() * 8) / static_cast<double>(channels * bitsPerSample);
    return static_cast<int>(samples / sampleRate * 1000);
}

std::shared_ptr<AudioBuffer> AudioBuffer::fromFile(const std::string& path, std::string& error,
                                                   std::size_t maxbytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        fail(error, path, "cannot be found");
        return nullptr;
    }
    const std::string magic = head(path, 12);
    if (magic.starts_with("OggS")) return fromVorbis(path, error, maxbytes);
    if (magic.size() == 12 && magic.starts_with("RIFF") && magic.substr(8) == "WAVE")
        return fromWav(path, error, maxbytes);
    fail(error, path, "is neither an Ogg Vorbis nor a WAV file");
    return nullptr;
}

std::shared_ptr<AudioBuffer> AudioBuffer::fromVorbis(const std::string& path, std::string& error,
                                                     std::size_t maxbytes) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        fail(error, path, "is not a readable Ogg Vorbis stream");
        return nullptr;
    }
    return decodeVorbis(&vf, path, error, maxbytes);
}

namespace {

// An Ogg Vorbis stream read from bytes in memory.
struct MemoryStream {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// Works like fread: copies at most what is left, moves on and returns the number of items, 0 at
// the end. The subtraction cannot wrap because at never passes size, a rule seekmemory keeps too.
std::size_t readmemory(void* out, std::size_t size, std::size_t count, void* stream) {
    auto* m = static_cast<MemoryStream*>(stream);
    const std::size_t n = std::min(size * count, m->size - m->at);
    std::memcpy(out, m->data + m->at, n);
    m->at += n;
    return size == 0 ? 0 : n / size;
}

// Takes offsets from the start, the current place or the end, and refuses a target outside the
// data without moving. Landing exactly on the end is allowed: vorbisfile seeks there to measure
// the stream.
int seekmemory(void* stream, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryStream*>(stream);
    const auto base = whence == SEEK_SET   ? 0
                      : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at)
                                           : static_cast<ogg_int64_t>(m->size);
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(m->size)) return -1;
    m->at = static_cast<std::size_t>(to);
    return 0;
}

long tellmemory(void* stream) { return static_cast<long>(static_cast<MemoryStream*>(stream)->at); }

} // namespace

std::shared_ptr<AudioBuffer> AudioBuffer::fromMemory(const std::vector<std::uint8_t>& bytes,
                                                     const std::string& name, std::string& error,
                                                     std::size_t maxbytes) {
    const std::string magic(
        bytes.begin(), bytes.begin() + static_cast<long>(std::min<std::size_t>(12, bytes.size())));
    if (magic.starts_with("OggS")) {
        MemoryStream stream{bytes.data(), bytes.size()};
        OggVorbis_File vf;
        // There is no close callback, as the bytes stay the caller's. The seek and tell callbacks
        // make the stream seekable, so its total length can be known before decoding.
        const ov_callbacks callbacks{readmemory, seekmemory, nullptr, tellmemory};
        if (ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks) != 0) {
            fail(error, name, "is not a readable Ogg Vorbis stream");
            return nullptr;
        }
        return decodeVorbis(&vf, name, error, maxbytes);
    }
    if (magic.size() == 12 && magic.starts_with("RIFF") && magic.substr(8) == "WAVE")
        return parseWav(bytes, name, error);
    fail(error, name, "is neither an Ogg Vorbis nor a WAV file");
    return nullptr;
}

// Takes over the open stream: every path runs down to ov_clear, so a failure clears ok rather than
// returning early.
std::shared_ptr<AudioBuffer> AudioBuffer::decodeVorbis(void* file, const std::string& path,
                                                       std::string& error, std::size_t maxbytes) {
    OggVorbis_File& vf = *static_cast<OggVorbis_File*>(file);
    auto buffer = std::make_shared<AudioBuffer>();
    const vorbis_info* info = ov_info(&vf, -1);
    bool ok = info != nullptr && info->channels >= 1 && info->channels <= kMaxChannels &&
              info->rate >= 1 && info->rate <= kMaxRate;
    if (!ok) fail(error, path, "has an unsupported channel count or sample rate");
    if (ok) {
        buffer->channels = info->channels;
        buffer->sampleRate = static_cast<int>(info->rate);
        buffer->bitsPerSample = 16;
        const ogg_int64_t frames = ov_pcm_total(&vf, -1);
        const auto framebytes = static_cast<ogg_int64_t>(2 * info->channels);
        // Dividing the limit avoids overflow in frames * framebytes: at 256 MiB, 16-bit stereo may
        // have 67108864 frames. A negative total, given when the length cannot be told, skips both
        // branches and leaves the limit to the loop.
        if (frames > 0 && frames > static_cast<ogg_int64_t>(maxbytes) / framebytes) {
            ok = fail(error, path, toolarge(maxbytes));
        } else if (frames > 0) {
            buffer->data.reserve(static_cast<std::size_t>(frames * framebytes));
        }
    }
    char chunk[8192];
    int link = 0;
    while (ok) {
        // The 0, 2, 1 ask for little-endian, 2-byte, signed samples. A call fills at most the size
        // of chunk and sets link to the section of the stream the samples came from.
        const long got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) continue; // a gap in the stream: play on after it
        if (got < 0) {
            ok = fail(error, path, "is damaged (Vorbis error " + std::to_string(got) + ")");
        } else if (const vorbis_info* now = ov_info(&vf, link); now == nullptr ||
                                                                now->channels != buffer->channels ||
                                                                now->rate != buffer->sampleRate) {
            // A chained file may switch format between sections, but one buffer has only one
            // channel count and rate.
            ok = fail(error, path, "changes its channel count or sample rate midway");
        } else if (buffer->data.size() + static_cast<std::size_t>(got) > maxbytes) {
            ok = fail(error, path, toolarge(maxbytes));
        } else {
            buffer->data.insert(buffer->data.end(), chunk, chunk + got);
        }
    }
    ov_clear(&vf);
    return ok ? buffer : nullptr;
}

std::shared_ptr<AudioBuffer> AudioBuffer::fromWav(const std::string& path, std::string& error,
                                                  std::size_t maxbytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // PCM does not grow when read, so the file size tells in advance whether it is too large; the
    // extra 4096 bytes leave room for headers and other chunks.
    if (ec || size > maxbytes + 4096) {
        fail(error, path, ec ? "cannot be read" : toolarge(maxbytes));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parseWav(bytes, path, error);
}

std::shared_ptr<AudioBuffer> AudioBuffer::parseWav(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& path, std::string& error) {
    auto buffer = std::make_shared<AudioBuffer>();
    bool format = false, pcm = false;
    const std::uint8_t* samples = nullptr;
    std::size_t count = 0;
    // Chunks follow the 12-byte RIFF header, each padded to an even size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* id = bytes.data() + at;
        const std::size_t body = at + 8;
        // A size field larger than the rest of the file is cut to what is there, so reads of the
        // body stay inside bytes.
        const std::size_t length = std::min<std::size_t>(le(id + 4, 4), bytes.size() - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            format = true;
            pcm = wavformat(bytes.data() + body, length, *buffer);
        } else if (std::memcmp(id, "data", 4) == 0 && samples == nullptr) {
            samples = bytes.data() + body;
            count = length;
        }
        // A 5-byte body at 44 puts the next chunk at 44 + 5 + 1 = 50.
        at = body + length + (length & 1);
    }
    // The format is judged only after the loop, so its chunk may come before or after the data.
    const int bits = buffer->bitsPerSample;
    if (!format || samples == nullptr) {
        fail(error, path, "has no format or no sound data");
    } else if (!pcm || (bits != 8 && bits != 16) || buffer->channels < 1 ||
               buffer->channels > kMaxChannels || buffer->sampleRate < 1 ||
               buffer->sampleRate > kMaxRate) {
        fail(error, path, "is not 8- or 16-bit PCM with a supported channel count and rate");
    } else {
        // A cut-off file keeps its whole frames.
        const std::size_t frame = static_cast<std::size_t>(buffer->channels * bits / 8);
        // With 16-bit stereo, 10 bytes keep 10 / 4 * 4 = 8. The checks above make sure frame is
        // not 0.
        buffer->data.assign(samples, samples + count / frame * frame);
        return buffer;
    }
    return nullptr;
}

} // namespace kit::audio
