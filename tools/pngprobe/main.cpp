// pngprobe FILE CHECK...: whether pixels of a picture have the colours expected of them.
// A CHECK is X,Y=RRGGBB (any pixel of the box X,Y to X+W,Y+H with X,Y,W,H=RRGGBB), each
// channel within 40 (within T with RRGGBB~T, for a shade told from its neighbours). Prints
// every check that fails; exit 1 when one did, 2 on bad input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/gpu/Bitmap.h"

namespace {

constexpr int TOLERANCE = 40;

struct Check {
    int x = 0, y = 0, w = 1, h = 1;
    unsigned rgb = 0;
    int tolerance = TOLERANCE;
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

bool holds(const kit::gpu::Bitmap& b, const Check& c) {
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
            if (near(b.pixel(x, y), c.rgb, c.tolerance)) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pngprobe FILE X,Y[,W,H]=RRGGBB[~T]...\n");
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
        if (holds(picture, c)) continue;
        ++failed;
        std::printf("%s: %s: found %08X at %d,%d\n", argv[1], argv[i], picture.pixel(c.x, c.y), c.x,
                    c.y);
    }
    return failed ? 1 : 0;
}
