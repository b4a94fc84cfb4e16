/*
 * Turns named images, cut-out parts of images and tiles into mesh draws under the scale, rotation,
 * offset and colour held in the shared state. The public draws find the picture, resolve its
 * alignment and hand an Image to internaldrawimage, which builds shapematrix and passes both to
 * addmeshtobatch. Tile draws first select their tileset, because the tile lookup goes by the
 * current index. Images are reused between draws, so code that changes one for a single draw puts
 * it back after the batch call.
 */
#include "lumenkit/Gfx.h"

#include <memory>

#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "lumenkit/GfxInternal.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"

// Drawing images, tiles and parts of them through the transform.
namespace lumenkit {

using kit::display::Image;
using namespace gfxinternal;

void Gfx::internaldrawimage(double x, double y, Image& image, int width, int height) {
    auto& g = state();
    g.screenshotdirty = true;
    auto& m = g.shapematrix;
    m.identity();
    if (!g.transform && !g.coltransform) {
        m.translate(trunc(x), trunc(y));
        addmeshtobatch(image, &m, 1);
        return;
    }
    g.tempxalign = g.tempyalign = 0;
    if (g.imagexscale != 1 || g.imageyscale != 1) {
        if (g.imagescalexpivot != 0) g.tempxalign = imagealignonimagex(width, g.imagescalexpivot);
        if (g.imagescaleypivot != 0) g.tempyalign = imagealignonimagey(height, g.imagescaleypivot);
        // Moving the pivot to the origin, scaling and moving back keeps the pivot in place: with
        // pivot 8 and scale 2, x = 8 stays at 8 while x = 0 goes to -8.
        m.translate(-g.tempxalign, -g.tempyalign);
        m.scale(g.imagexscale, g.imageyscale);
        m.translate(g.tempxalign, g.tempyalign);
    }
    if (g.imagerotate != 0) {
        if (g.imagerotatexpivot != 0) g.tempxalign = imagealignonimagex(width, g.imagerotatexpivot);
        if (g.imagerotateypivot != 0)
            g.tempyalign = imagealignonimagey(height, g.imagerotateypivot);
        m.translate(-g.imagexscale * g.tempxalign, -g.imageyscale * g.tempyalign);
        // The angle is kept in degrees and the matrix takes radians, so 90 becomes 1.57075.
        m.rotate(g.imagerotate * 3.1415 / 180);
        m.translate(g.imagexscale * g.tempxalign, g.imageyscale * g.tempyalign);
    }
    if (g.imagextranslate != 0 || g.imageytranslate != 0)
        m.translate(g.imagextranslate, g.imageytranslate);
    // The position goes in last, so it is neither scaled nor rotated.
    m.translate(x, y);
    if (!g.coltransform) {
        addmeshtobatch(image, &m, 1);
        return;
    }
    // The tint is written into the image itself, which later draws reuse, so white is put back
    // afterwards. Alpha travels as an argument and needs no reset.
    image.setColor(static_cast<std::uint32_t>(g.imagecolormult));
    addmeshtobatch(image, &m, g.imagealphamult);
    image.setColor(WHITE);
}

void Gfx::drawimage(double x, double y, const std::string& name, kit::SourceLocation loc) {
    auto& g = state();
    if (!g.imageindex.count(name) && !loadimage(name, loc)) return;
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) return;
    g.lumenkitimage = g.images[it->second];
    const auto& rec = *g.lumenkitimage;
    if (!rec.contents) return;
    internaldrawimage(imagealignx(rec.width, x), imagealigny(rec.height, y), *rec.contents,
                      rec.width, rec.height);
}

// Unlike drawimage, this does not load an unknown name but logs it. The image's own quad is
// narrowed to the rectangle, drawn and restored, so no extra image or texture is made. The
// rectangle is not clipped to the picture.
void Gfx::drawsubimage(double x, double y, int left, int top, int width, int height,
                       const std::string& name, kit::SourceLocation loc) {
    auto& g = state();
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) {
        logat("ERROR: In drawsubimage, cannot find image " + quoted(name) + ".", loc);
        return;
    }
    g.lumenkitimage = g.images[it->second];
    const double W = g.lumenkitimage->width, H = g.lumenkitimage->height;
    // Both sizes are divisors below, so an empty record stops here.
    if (W <= 0 || H <= 0 || !g.lumenkitimage->contents) return;
    Image& m = *g.lumenkitimage->contents;
    x = imagealignx(width, x);
    y = imagealigny(height, y);
    float u0, v0, u3, v3;
    m.texCoords(0, u0, v0);
    m.texCoords(3, u3, v3);
    const float px0 = m.vertexX(0), py0 = m.vertexY(0), px3 = m.vertexX(3), py3 = m.vertexY(3);
    // The rectangle is mapped into the texture range the quad already had, which need not be 0 to
    // 1. With a width of 64, u from 0.5 to 0.75 and left = 16, uL is 16 / 64 * 0.25 + 0.5 =
    // 0.5625.
    const auto uL = static_cast<float>(left / W * (u3 - u0) + u0);
    const auto uR = static_cast<float>((left + width) / W * (u3 - u0) + u0);
    const auto vT = static_cast<float>(top / H * (v3 - v0) + v0);
    const auto vB = static_cast<float>((top + height) / H * (v3 - v0) + v0);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float quad[4][4] = {{uL, vT, 0, 0}, {uR, vT, w, 0}, {uL, vB, 0, h}, {uR, vB, w, h}};
    for (int i = 0; i < 4; ++i) {
        m.setTexCoords(i, quad[i][0], quad[i][1]);
        m.setVertexPosition(i, quad[i][2], quad[i][3]);
    }
    internaldrawimage(x, y, m, width, height);
    // Corners 0 and 3 are enough to restore all four: corner 1 combines u3 with v0, and corner 2
    // combines u0 with v3.
    const float back[4][4] = {
        {u0, v0, px0, py0}, {u3, v0, px3, py0}, {u0, v3, px0, py3}, {u3, v3, px3, py3}};
    for (int i = 0; i < 4; ++i) {
        m.setTexCoords(i, back[i][0], back[i][1]);
        m.setVertexPosition(i, back[i][2], back[i][3]);
    }
}

// The pointer is borrowed from the tileset and must not be kept past the tile's removal. An index
// out of range gives null.
Image* Gfx::tileof(int tileset, int n) {
    auto& g = state();
    if (tileset < 0 || tileset >= static_cast<int>(g.tiles.size())) return nullptr;
    auto& tiles = g.tiles[tileset]->tiles;
    if (n < 0 || n >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[n].get();
}

// Both tile-number tests of the tile draws: below 0, and at or beyond the count.
bool Gfx::tilenumberok(const std::string& tileset, int n, const char* lead,
                       kit::SourceLocation loc) {
    if (n < 0) {
        logat(std::string(lead) + std::to_string(n) + ", which is out of bounds.)", loc);
        return false;
    }
    return tileinrange(tileset, n, lead, loc);
}

void Gfx::drawtile(double x, double y, const std::string& tileset, int n, kit::SourceLocation loc) {
    auto& g = state();
    g.screenshotdirty = true;
    // This has to come before tileof and currenttiles, which both read the index it sets.
    if (!changetileset(tileset, loc)) return;
    if (!tilenumberok(tileset, n, "ERROR: Tried to draw tile number ", loc)) return;
    Image* tile = tileof(g.currenttileset, n);
    if (!tile) return;
    const auto* set = currenttiles();
    internaldrawimage(tilealignx(x), tilealigny(y), *tile, set->width, set->height);
}

// The part is cut out through a temporary texture region and image, so the tile itself is left
// unchanged. A width or height of 0 or less draws nothing.
void Gfx::drawsubtile(double x, double y, const std::string& tileset, int n, double left,
                      double top, double width, double height, kit::SourceLocation loc) {
    auto& g = state();
    g.screenshotdirty = true;
    if (!changetileset(tileset, loc)) return;
    if (!tilenumberok(tileset, n, "ERROR: Tried to draw tile number ", loc)) return;
    Image* tile = tileof(g.currenttileset, n);
    if (!tile || width <= 0 || height <= 0) return;
    x = tilealignx(x);
    y = tilealigny(y);
    settrect(left, top, width, height);
    auto region = kit::display::Texture::fromTexture(tile->texture(), g.trect);
    auto part = std::make_shared<Image>(region);
    part->setTouchable(false);
    internaldrawimage(x, y, *part, trunc(part->width()), trunc(part->height()));
    region->dispose();
    part->dispose();
}

// Fills the one shared rectangle, narrowing to float. The next call overwrites it, so it is to be
// read straight away, as drawsubtile does.
void Gfx::settrect(double x, double y, double width, double height) {
    state().trect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height)};
}

} // namespace lumenkit
