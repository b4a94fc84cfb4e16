#pragma once

#include <string>
#include <vector>

namespace audio {

// Stand-in for the loading screen's part in sound: lists the sound folder, registers its
// files, reads its three tables and starts the audio front end; decodes the files that
// preloading asks for a few milliseconds per frame.
class LoadStuffSoundsStandin {
public:
    static constexpr int NOTLOADED = 0;
    static constexpr int LOADING = 1;
    static constexpr int LOADED = 2;

    struct State {
        // The folder that holds "soundstuff/".
        std::string root;
        // Asset paths beginning with "soundstuff/", and the load state of each.
        std::vector<std::string> assetlist;
        std::vector<int> assetloaded;
        // The characters with a folder under "soundstuff/voiceovers/".
        std::vector<std::string> voicelist;
        // Sound and table files below "soundstuff/", relative to it, with extension.
        std::vector<std::string> availablesoundslist;
        // Indexes into assetlist waiting to be decoded.
        std::vector<std::size_t> decodequeue;
        // What was wrong with the last sound table that did not parse; empty when all did.
        std::string tableerror;
        void reset() { *this = State(); }
    };
    static State& state();

    // Everything start-up does for sound, ending with the front end's init.
    static void loadsoundfolder(const std::string& root);
    static void loadasyncsound(const std::string& path);
    static void loadAssets(const std::vector<std::string>& paths);
    // Decodes queued files until the budget is spent (always at least one file).
    static void update(double budgetms = 4);
    // "soundstuff/Voiceovers/a.ogg" -> "voiceovers/a".
    static std::string soundname(const std::string& path);

private:
    static void scan();
    static void readtable(const std::string& path);
    static int indexof(const std::string& path);
};

} // namespace audio
