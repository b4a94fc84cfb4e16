#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// The sound files the install holds: the sound folder's lists, the three sound tables and
// the registration and decoding of the files the audio events ask for.
class SoundAssets {
public:
    // What an entry of assetlist has gone through.
    static constexpr int NOTLOADED = 0;
    static constexpr int LOADING = 1;
    static constexpr int LOADED = 2;
    // The largest sound table read; a larger one is named and skipped.
    static constexpr std::uint64_t MAXTABLEBYTES = 4u << 20;

    struct State {
        // The install folder, a prefix of every file the loader reads.
        std::string cwd;
        // Every sound and table file as "soundstuff/" and its path below, sorted, and the
        // load state of each (sounds wait LOADING until decoded).
        std::vector<std::string> assetlist;
        std::vector<int> assetloaded;
        std::vector<bool> assetloadedatstartup;
        std::vector<std::string> startuplist;
        // Files handled since the sounds were listed.
        int totalloaded = 0;
        // The ".ogg" and ".json" files below "soundstuff/", relative to it.
        std::vector<std::string> availablesoundslist;
        // The characters with a folder under "soundstuff/voiceovers/".
        std::vector<std::string> voicelist;
        // Indexes into assetlist waiting to be decoded.
        std::vector<std::size_t> decodequeue;
        bool processingassets = false;
        // The first sound table that is missing or does not parse; the loading screen then
        // stays.
        std::string jsonbug;
        void reset() { *this = State(); }
    };
    static State& state();

    // Lists the sound folder below root, registers every sound, reads the three tables and
    // starts the audio events.
    static void loadsounds(const std::string& root);
    // Registers the sounds among paths and queues them for decoding; tables are read again.
    static void loadAssets(const std::vector<std::string>& paths);
    static void loadasyncsound(const std::string& path);
    // Decodes queued files until the budget is spent (always at least one file).
    static void decodequeued(double budgetms = 4);
    // "soundstuff/Voiceovers/a.ogg" -> "voiceovers/a".
    static std::string soundname(const std::string& path);

private:
    static void listsoundfolder(const std::string& root);
    static void readtable(const std::string& path);
    static int indexof(const std::string& path);
};

} // namespace audio
