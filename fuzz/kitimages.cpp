// Pictures and atlas descriptions come from mods: arbitrary bytes must decode or be
// refused with a message, never crash, trip a sanitizer or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"
#include "kit/gpu/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    size_t length = size - 1;
    std::string error;
    if (data[0] & 1) {
        auto page = kit::display::Texture::placeholder(256, 256);
        kit::display::TextureAtlas::fromXml(
            page, std::string_view(reinterpret_cast<const char*>(body), length), error);
    } else {
        // A small cap keeps each run's memory low; the limit check is what is tested.
        kit::gpu::Bitmap b = kit::gpu::Bitmap::decode(body, length, "mod.png", error, 512);
        if (!b.empty() && b.pixels.size() != static_cast<size_t>(b.width) * b.height * 4)
            __builtin_trap();
    }
    return 0;
}
