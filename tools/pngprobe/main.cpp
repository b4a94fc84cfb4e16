// pngprobe FILE CHECK...: whether pixels of a picture have the colours expected of them.
// A CHECK is X,Y=RRGGBB (any pixel of the box X,Y to X+W,Y+H with X,Y,W,H=RRGGBB), each
// channel within 40 (within T with RRGGBB~T, for a shade told from its neighbours), or
// X,Y,W,H@OTHER: every pixel of the box as in the picture OTHER, each channel within 8 (a
// part of a screen that stands still while the rest moves). Prints every check that fails;
// exit 1 when one did, 2 on bad input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/gpu/Bitmap.h"

namespace {

constexpr int TOLERANCE = 40;

constexpr int SAME = 8;

struct Check {
    int x = 0, y = 0, w = 1, h = 1;
    unsigned rgb = 0;
    int tolerance = TOLERANCE;
    std::string other; // the picture the box is compared with, if any
};

// An optional "~T" after the colour, from position n on.
bool tail(const std::string& text, int n, Check& c) {
    if (n == int(text.size())) return true;
    int m = 0;
    return std::sscanf(text.c_str() + n, "~%d%n", &c.tolerance, &m) == 1 &&
           n + m == int(text.size()) && c.tolerance >= 0;
}

bool parse(const std::string& text, Check& c) {
    int n = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d@%n", &c.x, &c.y, &c.w, &c.h, &n) == 4 && n > 0) {
        c.other = text.substr(static_cast<std::size_t>(n));
        return !c.other.empty();
    }
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d=%6x%n", &c.x, &c.y, &c.w, &c.h, &c.rgb, &n) == 5)
        return tail(text, n, c);
    c.w = c.h = 1;
    return std::sscanf(text.c_str(), "%d,%d=%6x%n", &c.x, &c.y, &c.rgb, &n) == 3 &&
           tail(text, n, c);
}

bool near(std::uint32_t rgba, unsigned rgb, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int got = int((rgba >> (shift + 8)) & 0xFF), want = int((rgb >> shift) & 0xFF);
        if (std::abs(got - want) > tolerance) return false;
    }
    return true;
}

bool same(std::uint32_t a, std::uint32_t b) {
    for (int shift : {8, 16, 24})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > SAME) return false;
    return true;
}

// Every pixel of the box as in the other picture, which must be as large.
bool asother(const kit::gpu::Bitmap& b, const Check& c, std::string& error) {
    const auto other = kit::gpu::Bitmap::decodeFile(c.other, error);
    if (other.width != b.width || other.height != b.height) {
        if (error.empty()) error = c.other + " is not as large as the picture";
        return false;
    }
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
            if (!same(b.pixel(x, y), other.pixel(x, y))) {
                error = "differs at " + std::to_string(x) + "," + std::to_string(y);
                return false;
            }
    return true;
}

bool holds(const kit::gpu::Bitmap& b, const Check& c) {
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
            if (near(b.pixel(x, y), c.rgb, c.tolerance)) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pngprobe FILE X,Y[,W,H]=RRGGBB[~T]|X,Y,W,H@OTHER...\n");
        return 2;
    }
    std::string error;
    const auto picture = kit::gpu::Bitmap::decodeFile(argv[1], error);
    if (picture.empty()) {
        std::fprintf(stderr, "pngprobe: %s\n", error.c_str());
        return 2;
    }
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        Check c;
        if (!parse(argv[i], c)) {
            std::fprintf(stderr, "pngprobe: bad check \"%s\"\n", argv[i]);
            return 2;
        }
        if (!c.other.empty()) {
            std::string problem;
            if (asother(picture, c, problem)) continue;
            ++failed;
            std::printf("%s: %s: %s\n", argv[1], argv[i], problem.c_str());
            continue;
        }
        if (holds(picture, c)) continue;
        ++failed;
        std::printf("%s: %s: found %08X at %d,%d\n", argv[1], argv[i], picture.pixel(c.x, c.y), c.x,
                    c.y);
    }
    return failed ? 1 : 0;
}
