// Bitmap font files and marked-up texts come from mods and translations: any bytes must
// load or be refused, and lay out, without a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "kit/display/Texture.h"
#include "kit/log/Log.h"
#include "starling/text/ExtendedBitmapFont.h"
#include "starling/text/TextLocale.h"

namespace {

void layOut(starling::text::ExtendedBitmapFont& font, const std::string& text) {
    kit::display::TextFormat format;
    format.size = 24;
    font.bounds(text, format);
    kit::display::TextOptions options;
    options.autoScale = true;
    font.arrangeChars(200, 60, text, format, &options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    kit::log::Log::setCallback([](std::string_view) {});
    auto& loc = starling::text::TextLocale::state();
    if (loc.symboltile.empty()) {
        loc.symboltile = {{"sword", 0}, {"red", -2}, {"big", -4}, {"lp", -1}, {"img", -3}};
        loc.symbolcol = {0xff0000};
        loc.symbolxadvance = {90};
        loc.symbolcolmap = {{"red", 0xff0000}};
        loc.symbolsizemap = {{"big", 3}};
        loc.symbolreplacement = {{"lp", "("}};
    }
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    static starling::text::ExtendedBitmapFont mini;
    if (data[0] & 1) {
        try {
            starling::text::ExtendedBitmapFont font(kit::display::Texture::placeholder(256, 256),
                                                    body);
            layOut(font, "AV [sword]1 [red]x_y\nz");
        } catch (const std::invalid_argument&) {}
    } else {
        layOut(mini, body);
    }
    return 0;
}
