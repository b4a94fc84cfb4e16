/*
 * Supplies the built-in font's XML, made on the first call and kept for later ones, and its page
 * image.
 */
#include "lumenkit/embeddedassets/DefaultFont.h"

#include "kit/display/MiniBitmapFont.h"

namespace lumenkit::embeddedassets {

const std::string& DefaultFont::XML_DATA() {
    static const std::string xml = kit::display::MiniBitmapFont::xml("default");
    return xml;
}

const kit::gpu::Bitmap& DefaultFont::get_bitmapdata() {
    return kit::display::MiniBitmapFont::bitmap();
}

} // namespace lumenkit::embeddedassets
