/*
 * Lays out and rasterises a text through the TrueTypeFont registered under the format's font name,
 * then adds the result to the caller's batch as one image. Sizes arrive in points, are multiplied
 * by the texture scale for the font calls, and are divided by it again to place the image.
 */
#include "kit/display/TrueTypeCompositor.h"

#include <cmath>

#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/TextTexture.h"
#include "kit/display/TrueTypeFont.h"

namespace kit::display {

namespace {

// Offset within the spare space; any name other than far or center gives 0. Halves are floored to
// whole points: 5 gives 2, and -5, from a text wider than its field, gives -3.
double alignIn(const std::string& align, const char* far, double space) {
    if (align == far) return space;
    if (align == "center") return std::floor(space / 2);
    return 0;
}

} // namespace

std::shared_ptr<TrueTypeCompositor> TrueTypeCompositor::shared() {
    static auto c = std::make_shared<TrueTypeCompositor>();
    return c;
}

void TrueTypeCompositor::fillMeshBatch(MeshBatch& batch, double width, double height,
                                       const std::string& text, const TextFormat& format,
                                       const TextOptions& options) {
    auto font = TrueTypeFont::find(format.font);
    if (!font || text.empty()) return;
    const double scale = options.textureScale > 0 ? options.textureScale : 1;
    const double px = format.size * scale;
    const double wrap = options.wordWrap ? width * scale : 0;
    const auto layout = font->layout(text, px, wrap, format.kerning, format.letterSpacing * scale,
                                     format.leading * scale);
    // Kerning and spacing must match the layout call, whose line widths were measured with them.
    const gpu::Bitmap bitmap = font->rasterise(layout, px, format.horizontalAlign, format.kerning,
                                               format.letterSpacing * scale);
    // The texture's scale makes its pixels fit the text's size in points.
    Image image(TextTexture::fromBitmap(bitmap, gpu::TextureSmoothing::Bilinear,
                                        "text:" + format.font, static_cast<float>(scale)));
    image.setColor(format.color);
    // Back to points: 100 pixels at scale 2 take up 50.
    const double w = bitmap.width / scale, h = bitmap.height / scale;
    image.setPosition(static_cast<float>(alignIn(format.horizontalAlign, "right", width - w)),
                      static_cast<float>(alignIn(format.verticalAlign, "bottom", height - h)));
    batch.addMesh(image);
}

} // namespace kit::display
