/*
 * Finds which part of an animation's canvas its body covers, as fractions. The atlas description
 * leads to the body's region, whose pixels are then scanned for alpha. Any failure on the way
 * gives the default box, with measured false.
 */
#include "game/art/FigureBounds.h"

#include <algorithm>

#include "game/state/Game.h"
#include "kit/display/TextureAtlas.h"
#include "kit/gpu/Bitmap.h"
#include "lumenkit/Assets.h"

namespace {

// Alpha below this is a soft edge or a glow, not the body.
constexpr unsigned FAINT = 48;

const kit::display::TextureAtlas::Region*
bodyregion(const kit::display::TextureAtlas::Description& d) {
    // A region named "body" wins, else the first one. The pointer points into d, which must
    // outlive it.
    for (const auto& r : d.regions)
        if (r.name == "body") return &r;
    return d.regions.empty() ? nullptr : &d.regions.front();
}

} // namespace

FigureBounds::Box FigureBounds::opaque(const std::string& picture, int x, int y, int width,
                                       int height) {
    std::string error;
    const kit::gpu::Bitmap b = lumenkit::Assets::bitmap(picture, error);
    if (b.empty() || width <= 0 || height <= 0) return {};
    // Starts inside out, so the first solid pixel sets all four edges; right and bottom are
    // exclusive. Solid columns 50 to 149 of 200 give 0.25 and 0.75.
    int left = width, top = height, right = -1, bottom = -1;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            if ((b.pixel(x + col, y + row) & 0xFF) < FAINT) continue;
            left = std::min(left, col);
            right = std::max(right, col + 1);
            top = std::min(top, row);
            bottom = std::max(bottom, row + 1);
        }
    if (right < 0) return {};
    const double w = width, h = height;
    return {left / w, top / h, right / w, bottom / h, true};
}

FigureBounds::Box FigureBounds::ofanimation(const std::string& folder) {
    const Game::FinalPath found = Game::getfinalpath(folder + "/pack.pck", nullptr, true, true);
    std::string xml, error;
    kit::display::TextureAtlas::Description d;
    if (!found.found || !lumenkit::Assets::text(found.text(), xml) ||
        !kit::display::TextureAtlas::parse(xml, d, error))
        return {};
    const auto* body = bodyregion(d);
    // A rotated or framed region does not map directly onto the canvas, so it is left unmeasured.
    if (!body || body->rotated || body->frame) return {};
    const auto& r = body->region;
    return opaque(found.folder + "/" + d.imagePath, static_cast<int>(r.x), static_cast<int>(r.y),
                  static_cast<int>(r.width), static_cast<int>(r.height));
}
