#pragma once

#include <string>

namespace dyn {
class Class;
}
namespace kit::gpu {
struct Bitmap;
}

// Makes a decoded bitmap (a mod's icon) drawable under a name, like the framework's own
// images. No state of its own.
class GfxHack {
public:
    // True when an image of that name is drawable afterwards: a known name stays as it was;
    // a new name with no bitmap registers nothing.
    static bool loadbitmap(const std::string& imagename, const kit::gpu::Bitmap* bitmap);
    static void uploadimage(const std::string&, const kit::gpu::Bitmap*) {}

    // "GfxHack" by name.
    static const dyn::Class& reflection();
};
