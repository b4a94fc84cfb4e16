// Makes our own sounds as Ogg Vorbis or PCM WAV.
//   soundmaker OUT.ogg|OUT.wav HZ SECONDS [kRate] [CHANNELS] [BITS]
//       a plain sine (test fixtures); BITS (8 or 16) applies to WAV only
//   soundmaker --recipe RECIPE OUTDIR
//       every line "PATH KIND ARGS..." of RECIPE (see Synth.h) becomes OUTDIR/PATH
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Encode.h"
#include "Synth.h"

namespace {

constexpr int kRate = 22050;

// The name must be longer than the suffix, so a bare ".ogg" does not match.
bool ends(const std::string& s, const char* suffix) {
    const std::string x = suffix;
    return s.size() > x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

// Every name that does not end in .ogg is written as WAV; the comparison is case-sensitive.
bool write(const std::string& path, const Pcm& pcm, int bits) {
    return ends(path, ".ogg") ? writeOgg(path, pcm) : writeWav(path, pcm, bits);
}

// Returns the exit code, so a caller can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "soundmaker: %s\n", message.c_str());
    return 1;
}

// Stops at the first line that fails; the files made before it stay in place.
int recipe(const std::string& file, const std::string& outdir) {
    std::ifstream in(file);
    if (!in) return fail("cannot read " + file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string path, kind;
        // Skips blank lines, lines starting with # and lines with a path but no kind. They still
        // count in number, so messages give the true line.
        if (!(words >> path) || path[0] == '#' || !(words >> kind)) continue;
        std::vector<double> args;
        // Reading ends at the first word that is not a number: "a.ogg tone 440 0.2 # x" gives 440
        // and 0.2.
        for (double v; words >> v;) args.push_back(v);
        Pcm pcm;
        if (!synthesise(kind, args, kRate, 1, pcm))
            return fail(file + ":" + std::to_string(number) + ": cannot make \"" + line + "\"");
        const std::filesystem::path out = std::filesystem::path(outdir) / path;
        // Opening a file does not create its folders, so they have to exist first.
        std::filesystem::create_directories(out.parent_path());
        if (!write(out.string(), pcm, 16)) return fail("cannot write " + out.string());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Tested first, because OUT HZ SECONDS also makes argc 4 and would otherwise take "--recipe"
    // as the output name.
    if (argc == 4 && std::string(argv[1]) == "--recipe") return recipe(argv[2], argv[3]);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: soundmaker OUT.ogg|OUT.wav HZ SECONDS [kRate] [CHANNELS] [BITS]\n"
                     "       soundmaker --recipe RECIPE OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    // atoi gives 0 for text that is not a number, which the range check below then rejects.
    const int rate = argc > 4 ? std::atoi(argv[4]) : kRate;
    const int channels = argc > 5 ? std::atoi(argv[5]) : 1;
    const int bits = argc > 6 ? std::atoi(argv[6]) : 16;
    const double seconds = std::atof(argv[3]);
    if (seconds <= 0 || rate <= 0 || channels < 1 || channels > 8 || (bits != 8 && bits != 16))
        return fail("bad arguments");
    Pcm pcm;
    // The result needs no check: "sine" with two arguments fails only for a length of 0 or less,
    // ruled out above.
    synthesise("sine", {std::atof(argv[2]), seconds}, rate, channels, pcm);
    if (!write(out, pcm, bits)) return fail("cannot write " + out);
    return 0;
}
