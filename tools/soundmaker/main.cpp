// Writes simple tones as Ogg Vorbis or PCM WAV, for test fixtures and placeholder sounds.
//   soundmaker OUT.ogg|OUT.wav HZ SECONDS [RATE] [CHANNELS] [BITS]
// The format follows the file's extension; BITS (8 or 16) applies to WAV only.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/log/Log.h"

namespace {

struct Tone {
    double hz = 440;
    double seconds = 0.5;
    int rate = 22050;
    int channels = 1;
    int bits = 16;

    long frames() const { return std::lround(seconds * rate); }
    // A sine at half volume, the same on every channel.
    float sample(long frame) const {
        return 0.5f * static_cast<float>(std::sin(2.0 * M_PI * hz * frame / rate));
    }
};

void put(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

bool writeWav(const std::string& path, const Tone& t) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(t.channels * t.bits / 8);
    const std::uint32_t data = bytesPerFrame * static_cast<std::uint32_t>(t.frames());
    std::fwrite("RIFF", 1, 4, f);
    put(f, 36 + data, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put(f, 16, 4);
    put(f, 1, 2);
    put(f, static_cast<std::uint32_t>(t.channels), 2);
    put(f, static_cast<std::uint32_t>(t.rate), 4);
    put(f, static_cast<std::uint32_t>(t.rate) * bytesPerFrame, 4);
    put(f, bytesPerFrame, 2);
    put(f, static_cast<std::uint32_t>(t.bits), 2);
    std::fwrite("data", 1, 4, f);
    put(f, data, 4);
    for (long i = 0; i < t.frames(); ++i) {
        float s = t.sample(i);
        for (int c = 0; c < t.channels; ++c) {
            if (t.bits == 8)
                put(f, static_cast<std::uint32_t>(std::lround(128 + s * 127)), 1);
            else
                put(f,
                    static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(s * 32767))),
                    2);
        }
    }
    return std::fclose(f) == 0;
}

void writePages(std::FILE* f, ogg_stream_state& os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f);
    }
}

bool writeOgg(const std::string& path, const Tone& t) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, t.channels, t.rate, 0.3f) != 0) return false;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1); // a fixed serial keeps the output the same from run to run
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    writePages(f, os, true);

    const long total = t.frames();
    for (long at = 0; at <= total;) {
        long n = std::min(1024L, total - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < t.channels; ++c) buffer[c][i] = t.sample(at + i);
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n)); // 0 marks the end of the stream
        at += n > 0 ? n : 1;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                writePages(f, os, false);
            }
        }
    }
    writePages(f, os, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        kit::log::Log::write(
            "usage: soundmaker OUT.ogg|OUT.wav HZ SECONDS [RATE] [CHANNELS] [BITS]");
        return 2;
    }
    std::string out = argv[1];
    Tone t;
    t.hz = std::atof(argv[2]);
    t.seconds = std::atof(argv[3]);
    if (argc > 4) t.rate = std::atoi(argv[4]);
    if (argc > 5) t.channels = std::atoi(argv[5]);
    if (argc > 6) t.bits = std::atoi(argv[6]);
    if (t.seconds <= 0 || t.rate <= 0 || t.channels < 1 || t.channels > 8 ||
        (t.bits != 8 && t.bits != 16)) {
        kit::log::Log::write("soundmaker: bad arguments");
        return 2;
    }
    bool ogg = out.size() > 4 && out.compare(out.size() - 4, 4, ".ogg") == 0;
    if (!(ogg ? writeOgg(out, t) : writeWav(out, t))) {
        kit::log::Log::write(std::string("soundmaker: cannot write ") + out);
        return 1;
    }
    return 0;
}
