/*
 * Manages where drawing goes and when it gets there. Meshes collect in one shared batch, which is
 * flushed into the current target when it is full, when the target changes, or when something
 * needs the finished pixels. The target is held locked between startframe and endframe, and
 * operations that clear it, replace it, read it or grab into another texture flush and unlock
 * first. Images and tiles get a render texture the first time they are drawn into. Pixel reads
 * work on a cached snapshot, which the drawing calls invalidate through screenshotdirty.
 */
#include "lumenkit/Gfx.h"

#include <algorithm>

#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Painter.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Stage.h"
#include "lumenkit/GfxInternal.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"
#include "lumenkit/Text.h"
#include "lumenkit/TextError.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

// Where drawing lands: the frame bracket, the draw target and its batch, reading pixels
// back, and copying and grabbing into images and tiles.
namespace lumenkit {

using kit::display::Image;
using starlingmods::LumenkitRenderTexture;
using namespace gfxinternal;

// The drawtolocked flag makes repeated calls harmless: a second lock does not reach bundlelock
// again. The flag describes whatever drawto points at, so drawto must not be replaced while it is
// set; switchtarget shows the order.
void Gfx::locktarget() {
    auto& g = state();
    if (!g.drawto) return;
    if (!g.drawtolocked) g.drawto->bundlelock();
    g.drawtolocked = true;
}

void Gfx::unlocktarget() {
    auto& g = state();
    if (!g.drawto) return;
    if (g.drawtolocked) g.drawto->bundleunlock();
    g.drawtolocked = false;
}

// Anything still in the batch from before the frame is dropped, not drawn, because the batch is
// cleared directly and its count set to zero. The clearscreen call then finds nothing to flush.
void Gfx::startframe() {
    auto& g = state();
    locktarget();
    g.meshbatch->clear();
    g.meshbatchcount = 0;
    g.batchesdrawn = 0;
    if (g.clearcolor != TRANSPARENT) clearscreen(g.clearcolor);
    // A clean flag means a snapshot was taken after the last draw. It is released and marked
    // stale, so a getpixel in this frame cannot return last frame's pixels.
    if (!g.screenshotdirty) {
        g.screenshot.reset();
        g.screenshotdirty = true;
    }
    Text::resettextfields();
}

// The batch has to be flushed while the target is still the current one and locked; the screen
// image is then told to redraw with the new content.
void Gfx::endframe() {
    auto& g = state();
    endmeshbatch();
    unlocktarget();
    if (g.screen) g.screen->setRequiresRedraw();
}

// Pending meshes are flushed first so that they end up under the clear and not on top of it. The
// clear runs unlocked, and the target is locked on return whatever its state was before.
void Gfx::clearscreen(int colour) {
    auto& g = state();
    if (!g.drawto) return;
    endmeshbatch();
    unlocktarget();
    if (colour == TRANSPARENT)
        g.drawto->clear(0, 0);
    else
        g.drawto->clear(static_cast<std::uint32_t>(colour), 1);
    locktarget();
}

// The order matters: the batch belongs to the old target and must be drawn there, and the old
// target must be unlocked before the pointer to it is replaced. Reversed, the meshes would land in
// the new target and the lock would be released on the wrong one.
void Gfx::switchtarget(RenderTexturePtr target) {
    endmeshbatch();
    unlocktarget();
    state().drawto = std::move(target);
    locktarget();
}

void Gfx::drawtoscreen() {
    state().screenshotdirty = true;
    switchtarget(state().backbuffer);
}

Gfx::RenderTexturePtr Gfx::targetof(Image& image) {
    promotetorendertarget(image);
    auto rt = std::dynamic_pointer_cast<kit::display::RenderTexture>(image.texture());
    auto& g = state();
    // When the image is already the current target, its existing wrapper is reused, so one texture
    // does not get a second wrapper while the first is in use.
    if (g.drawto && g.drawto->texture() == rt) return g.drawto;
    return LumenkitRenderTexture::of(rt);
}

// An unknown name is logged and leaves the current target as it was, so later draws go on landing
// there.
void Gfx::drawtoimage(const std::string& name, kit::SourceLocation loc) {
    auto& g = state();
    g.screenshotdirty = true;
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) {
        logat("ERROR: In drawtoimage, cannot find image " + quoted(name) + ".", loc);
        return;
    }
    switchtarget(targetof(*g.images[it->second]->contents));
}

// The tile-count check shared by the tile draws and grabs: false (with the message) when
// n names no tile of the tileset.
bool Gfx::tileinrange(const std::string& tileset, int n, const char* lead,
                      kit::SourceLocation loc) {
    // Only the upper bound is tested, so a negative n returns true and callers have to deal with
    // it themselves.
    const int count = numberoftiles(tileset, loc);
    if (n < count) return true;
    std::string msg = std::string(lead) + std::to_string(n) + ", but there are only " +
                      std::to_string(count) + " tiles in tileset " +
                      quoted(state().currenttilesetname);
    // With 4 tiles, n = 4 gets the extra hint about counting from 0, since that is the likely
    // slip; n = 6 gets the plain message.
    if (n == count)
        msg += ". (Because this includes tile number 0, " + std::to_string(n) +
               " is not a valid tile.)";
    else
        msg += ".";
    logat(msg, loc);
    return false;
}

void Gfx::drawtotile(const std::string& tileset, int n, kit::SourceLocation loc) {
    auto& g = state();
    g.screenshotdirty = true;
    int t = 0;
    auto it = g.tilesetindex.find(tileset);
    if (it == g.tilesetindex.end())
        logat("ERROR: Cannot change to tileset " + quoted(tileset) +
                  ", no tileset with that name found.",
              loc);
    else
        t = it->second;
    if (!tileinrange(tileset, n, "ERROR: Tried to draw tile number ", loc)) return;
    // A negative number or a missing tileset names no tile: the target stays.
    if (n < 0 || t >= static_cast<int>(g.tiles.size()) ||
        n >= static_cast<int>(g.tiles[t]->tiles.size()))
        return;
    switchtarget(targetof(*g.tiles[t]->tiles[n]));
}

// Gives the image a render texture holding the same picture. Images with no texture, or whose
// texture can already be drawn into, are left alone, so repeated calls cost little.
void Gfx::promotetorendertarget(Image& image) {
    auto old = image.texture();
    if (!old || asrendertexture(old)) return;
    auto& g = state();
    // Sizes are cut to whole pixels with a floor of 1: 12.7 becomes 12, and 0.4 becomes 1.
    auto rt = LumenkitRenderTexture::create(std::max(trunc(old->width()), 1),
                                            std::max(trunc(old->height()), 1));
    // shapematrix is shared scratch and may still hold the shift from an earlier grab, so it is
    // reset before use. The draw reads the image through its old texture, which is why disposing
    // and replacing that texture come afterwards.
    g.shapematrix.identity();
    rt->draw(image, &g.shapematrix, 1);
    // A texture still registered by name stays for its other users.
    const bool shared = g.starlingassets && g.starlingassets->get(old->name()) == old;
    if (!shared) old->dispose();
    image.setTexture(rt->texture());
}

void Gfx::addmeshtobatch(const kit::display::Mesh& mesh, const kit::gpu::Matrix* matrix,
                         double alpha) {
    auto& g = state();
    // A mesh that cannot join the current batch forces a flush and then starts the next one, which
    // keeps the drawing order. The count check below flushes a full batch at once, without waiting
    // for the next mesh.
    if (!g.meshbatch->canAddMesh(mesh)) endmeshbatch();
    g.meshbatch->addMesh(mesh, matrix, static_cast<float>(alpha));
    g.meshbatchcount += 1;
    if (g.meshbatchcount >= MAXBATCHMESHES) endmeshbatch();
}

void Gfx::endmeshbatch() {
    auto& g = state();
    if (g.meshbatchcount <= 0) return;
    // With no target the meshes are discarded, yet the batch is still counted and emptied.
    if (g.drawto) g.drawto->draw(*g.meshbatch, nullptr, 1);
    g.batchesdrawn += 1;
    g.meshbatch->clear();
    g.meshbatchcount = 0;
}

// Sends the pending meshes to the given surface instead of the current target, and leaves
// batchesdrawn unchanged.
void Gfx::endmeshbatchonsurface(LumenkitRenderTexture& surface) {
    auto& g = state();
    if (g.meshbatchcount <= 0) return;
    surface.draw(*g.meshbatch, nullptr, 1);
    g.meshbatch->clear();
    g.meshbatchcount = 0;
}

// Flushing and unlocking come first so that everything drawn so far is in the pixels being read.
// The lock is restored only if it was held on entry.
void Gfx::snapshotstage() {
    auto& g = state();
    endmeshbatch();
    const bool relock = g.drawtolocked;
    unlocktarget();
    kit::gpu::Bitmap shot;
    if (g.painter) {
        // An image or tile target is read straight from its texture; for the back buffer the whole
        // stage is drawn to a bitmap.
        if (g.drawto && !g.drawto->same(g.backbuffer.get()))
            g.painter->backend().readPixels(g.drawto->texture().get(), shot);
        else if (g.starstage)
            shot = g.starstage->drawToBitmap(*g.painter, 0, 0);
    }
    // Premultiplied pixels hold colour scaled by alpha: a red of 255 at half alpha is stored as
    // about 128. Undoing that lets getpixel report the full colour.
    shot.unpremultiply();
    g.screenshot = std::move(shot);
    g.screenshotdirty = false;
    if (relock) locktarget();
}

// The colour at a point of the screen, or of the image or tile drawn into; the sample
// is taken in logical pixels, the snapshot's own.
int Gfx::getpixel(double x, double y) {
    auto& g = state();
    if (!g.backbuffer && !g.drawto)
        throw TextError("Error: Sorry, Gfx.getpixel() can't be used on the screen in Main.new()!\n"
                        "If you want to do some drawing in Main.new(), instead try creating a\n"
                        "surface with Gfx.createimage(), and drawing to and grabbing from that.");
    // Several reads with no drawing between them share one snapshot. A new drawing operation must
    // set screenshotdirty, or reads after it will return old pixels.
    if (g.screenshotdirty || !g.screenshot) snapshotstage();
    // The snapshot has the logical screen's size, so the point is read unscaled: scaling it
    // by the viewport would read another pixel, or past the edge on a scaled-up screen.
    const std::uint32_t p = g.screenshot->pixel(trunc(x), trunc(y));
    // Alpha is the low byte, with the colour above it: 0xFF8000FF gives 0xFF8000. Zero alpha gives
    // TRANSPARENT, and a partial alpha is dropped from the result.
    if ((p & 0xFF) == 0) return TRANSPARENT;
    return static_cast<int>(p >> 8);
}

void Gfx::setpixel(double x, double y, int colour, double alpha) {
    fillbox(x, y, 1, 1, colour, alpha);
}

// Draws source, moved by (-x, -y), into the destination's own render texture. The current
// target is unlocked meanwhile, so that what was drawn into it is there to be grabbed.
void Gfx::grabinto(Image& destination, Image& source, double x, double y) {
    auto& g = state();
    endmeshbatch();
    const bool relock = g.drawtolocked;
    unlocktarget();
    // Promotion resets and uses the shared matrix, so it has to finish before the shift is set
    // below.
    promotetorendertarget(destination);
    auto rt = std::dynamic_pointer_cast<kit::display::RenderTexture>(destination.texture());
    g.shapematrix.identity();
    // Grabbing at (30, 20) shifts the source by (-30, -20), so its pixel at (30, 20) lands on the
    // destination's top left corner.
    g.shapematrix.translate(-x, -y);
    if (rt && kit::display::Painter::current()) rt->draw(source, &g.shapematrix, 1);
    if (relock) locktarget();
}

void Gfx::copytile(const std::string& totileset, int totile, const std::string& fromtileset,
                   int fromtile, kit::SourceLocation loc) {
    auto& g = state();
    auto from = g.tilesetindex.find(fromtileset);
    if (from == g.tilesetindex.end()) {
        logat("ERROR: Tileset " + fromtileset + " hasn't been loaded or created.", loc);
        return;
    }
    auto to = g.tilesetindex.find(totileset);
    if (to == g.tilesetindex.end()) {
        logat("ERROR: Tileset " + totileset + " hasn't been loaded or created.", loc);
        return;
    }
    const auto& src = *g.tiles[from->second];
    const auto& dst = *g.tiles[to->second];
    // The tile is drawn unscaled, so both tilesets must have the same tile size.
    if (src.width != dst.width || src.height != dst.height) {
        const int dw = tilewidth(totileset, loc), dh = tileheight(totileset, loc);
        logat("ERROR: Tilesets " + totileset + " (" + std::to_string(dw) + "x" +
                  std::to_string(dh) + ") and " + fromtileset + " (" + std::to_string(src.width) +
                  "x" + std::to_string(src.height) +
                  ") are different sizes. Maybe try just drawing to the tile you want instead with "
                  "Gfx.drawtotile()?",
              loc);
        return;
    }
    Image* d = tileof(to->second, totile);
    Image* s = tileof(from->second, fromtile);
    if (!d || !s) {
        logat("ERROR: Cannot copy tile number " + std::to_string(fromtile) + " of tileset " +
                  quoted(fromtileset) + " to tile number " + std::to_string(totile) +
                  " of tileset " + quoted(totileset) + ", no such tile.",
              loc);
        return;
    }
    // The destination is not cleared first; the source tile is drawn over what it already holds.
    promotetorendertarget(*d);
    g.shapematrix.identity();
    auto rt = std::dynamic_pointer_cast<kit::display::RenderTexture>(d->texture());
    if (rt && kit::display::Painter::current()) rt->draw(*s, &g.shapematrix, 1);
}

void Gfx::grabtilefromscreen(const std::string& tileset, int tile, double x, double y,
                             kit::SourceLocation loc) {
    auto& g = state();
    // The tileset is changed first because the tile is then looked up through currenttileset. It
    // stays changed after the grab.
    changetileset(tileset, loc);
    if (!tilenumberok(tileset, tile, "ERROR: Tried to draw tile number ", loc)) return;
    Image* d = tileof(g.currenttileset, tile);
    if (d && g.screen) grabinto(*d, *g.screen, x, y);
}

void Gfx::grabtilefromimage(const std::string& tileset, int tile, const std::string& image,
                            double x, double y, kit::SourceLocation loc) {
    auto& g = state();
    auto it = g.imageindex.find(image);
    // An unknown source image throws here, where the other grabs log and return. It happens before
    // the tileset is changed.
    if (it == g.imageindex.end())
        throw TextError("ERROR: In grabtilefromimage, " + quoted(image) + " does not exist.");
    changetileset(tileset, loc);
    if (!tilenumberok(tileset, tile, "ERROR: Tried to grab tile from image to tile number ", loc))
        return;
    Image* d = tileof(g.currenttileset, tile);
    auto& source = g.images[it->second]->contents;
    if (d && source) grabinto(*d, *source, x, y);
}

// The named image a grab draws into (it becomes lumenkitimage); null, logged, when unknown.
LumenkitImage* Gfx::grabdestination(const std::string& name, const char* op,
                                    kit::SourceLocation loc) {
    auto& g = state();
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) {
        logat(std::string("ERROR: In ") + op + ", " + quoted(name) +
                  " does not exist. You need to create an image label first before using this "
                  "function.",
              loc);
        return nullptr;
    }
    // The returned pointer does not own the image; the images list and lumenkitimage keep it
    // alive.
    g.lumenkitimage = g.images[it->second];
    return g.lumenkitimage.get();
}

void Gfx::grabimagefromscreen(const std::string& image, double x, double y,
                              kit::SourceLocation loc) {
    auto* dst = grabdestination(image, "Gfx.grabimagefromscreen", loc);
    if (dst && dst->contents && state().screen) grabinto(*dst->contents, *state().screen, x, y);
}

void Gfx::grabimagefromimage(const std::string& to, const std::string& from, double x, double y,
                             kit::SourceLocation loc) {
    auto& g = state();
    // The destination is resolved first, so lumenkitimage has already changed if the source name
    // then proves unknown.
    auto* dst = grabdestination(to, "grabimagefromimage", loc);
    if (!dst) return;
    auto src = g.imageindex.find(from);
    if (src == g.imageindex.end()) {
        logat("ERROR: No image called " + quoted(from) + " found.", loc);
        return;
    }
    auto& s = g.images[src->second]->contents;
    if (dst->contents && s) grabinto(*dst->contents, *s, x, y);
}

} // namespace lumenkit
