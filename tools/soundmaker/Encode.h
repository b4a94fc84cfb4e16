#pragma once

#include <string>
#include <vector>

// A sound to write: one list of samples (-1 to 1) per channel, all of one length.
struct Pcm {
    int rate = 22050;
    std::vector<std::vector<float>> channels;
    long frames() const { return channels.empty() ? 0 : static_cast<long>(channels[0].size()); }
};

// WAV as 8- or 16-bit PCM; Ogg Vorbis at a fixed quality with a fixed stream serial, so that
// the same input gives the same file from run to run.
bool writeWav(const std::string& path, const Pcm& pcm, int bits);
bool writeOgg(const std::string& path, const Pcm& pcm);
