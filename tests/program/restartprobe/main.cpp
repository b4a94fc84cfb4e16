// Starts itself again through kit::sys::Restart with a mod list holding a blank and a comma;
// the new copy writes the arguments it received, one a line, to the file it was given.
#include <cstdio>
#include <fstream>
#include <string>

#include "kit/sys/Restart.h"

int main(int argc, char** argv) {
    if (argc == 2) return kit::sys::Restart::run({"mod=a b,c", argv[1]}) ? 0 : 1;
    if (argc != 3) {
        std::fprintf(stderr, "usage: restartprobe OUTFILE\n");
        return 2;
    }
    // Written aside and renamed, so the waiting test never reads half a file.
    const std::string out = argv[2], part = out + ".part";
    {
        std::ofstream file(part);
        for (int i = 1; i < argc; ++i) file << argv[i] << '\n';
    }
    return std::rename(part.c_str(), out.c_str()) == 0 ? 0 : 1;
}
