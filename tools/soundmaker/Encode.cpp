/*
 * Writes a Pcm to disk as a WAV or an Ogg Vorbis file. writeWav builds the header by hand and then
 * interleaves the channels frame by frame. writeOgg sets up an Encoder, sends the header packets,
 * feeds the samples in blocks and ends the stream, with writePages moving finished pages to the
 * file. Both take the length from the first channel, so the other channels must be at least as
 * long.
 */
#include "Encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Writes the low bytes of v, least significant first, as WAV requires on any host: put(f, 0x1234,
// 2) writes 34, then 12 (hex).
void put(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

// Without flush only pages that libogg considers full come out, and the rest waits for more
// packets. With flush the partly filled page is written too.
void writePages(std::FILE* f, ogg_stream_state& os, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f);
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f);
    }
}

// The libvorbis and libogg state of one stream. writeOgg must initialise the members before feed()
// and clear them afterwards.
struct Encoder {
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;

    // Hands n frames (0 ends the stream) to the encoder and writes what it makes.
    void feed(std::FILE* f, const Pcm& pcm, long at, long n) {
        if (n > 0) {
            // The buffer belongs to libvorbis and has one array per channel, so the samples are
            // copied without interleaving.
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::size_t c = 0; c < pcm.channels.size(); ++c)
                std::copy_n(pcm.channels[c].begin() + at, n, buffer[c]);
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        // One call may complete no block or several, so both loops drain what is ready before more
        // samples arrive.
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
};

} // namespace

bool writeWav(const std::string& path, const Pcm& pcm, int bits) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const auto channels = static_cast<std::uint32_t>(pcm.channels.size());
    const std::uint32_t bytesPerFrame = channels * static_cast<std::uint32_t>(bits / 8);
    const std::uint32_t data = bytesPerFrame * static_cast<std::uint32_t>(pcm.frames());
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes plus the
    // samples. One second of 16-bit mono at 22050 Hz has data = 44100 and writes 44136.
    put(f, 36 + data, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put(f, 16, 4);
    put(f, 1, 2);
    put(f, channels, 2);
    put(f, static_cast<std::uint32_t>(pcm.rate), 4);
    put(f, static_cast<std::uint32_t>(pcm.rate) * bytesPerFrame, 4);
    put(f, bytesPerFrame, 2);
    put(f, static_cast<std::uint32_t>(bits), 2);
    std::fwrite("data", 1, 4, f);
    put(f, data, 4);
    for (long i = 0; i < pcm.frames(); ++i) {
        for (const auto& channel : pcm.channels) {
            // Clamped first, since a sample beyond 1 would not fit the integer range after
            // scaling.
            const float s = std::clamp(channel[static_cast<std::size_t>(i)], -1.0f, 1.0f);
            // 8-bit WAV is unsigned around 128, so -1, 0 and 1 become 1, 128 and 255. 16-bit is
            // signed, from -32767 to 32767.
            if (bits == 8)
                put(f, static_cast<std::uint32_t>(std::lround(128 + s * 127)), 1);
            else
                put(f,
                    static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(s * 32767))),
                    2);
        }
    }
    return std::fclose(f) == 0;
}

bool writeOgg(const std::string& path, const Pcm& pcm) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    Encoder e;
    vorbis_info_init(&e.vi);
    if (vorbis_encode_init_vbr(&e.vi, static_cast<long>(pcm.channels.size()), pcm.rate, 0.3f) !=
        0) {
        std::fclose(f);
        return false;
    }
    vorbis_comment_init(&e.vc);
    vorbis_analysis_init(&e.vd, &e.vi);
    vorbis_block_init(&e.vd, &e.vb);
    ogg_stream_init(&e.os, 1);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.vd, &e.vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.os, &header);
    ogg_stream_packetin(&e.os, &comments);
    ogg_stream_packetin(&e.os, &codebooks);
    // Vorbis audio must start on a fresh page, so the headers are flushed out before the first
    // samples.
    writePages(f, e.os, true);
    // 2500 frames go in as 1024, 1024 and 452.
    for (long at = 0; at < pcm.frames(); at += 1024)
        e.feed(f, pcm, at, std::min(1024L, pcm.frames() - at));
    e.feed(f, pcm, 0, 0);
    writePages(f, e.os, true);
    // Cleared in reverse order of setup; the info goes last because the encoder state refers to
    // it.
    ogg_stream_clear(&e.os);
    vorbis_block_clear(&e.vb);
    vorbis_dsp_clear(&e.vd);
    vorbis_comment_clear(&e.vc);
    vorbis_info_clear(&e.vi);
    return std::fclose(f) == 0;
}
