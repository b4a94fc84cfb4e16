#include "lumenkit/Gfx.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"

#include "kit/app/EventPump.h"
#include "kit/app/Window.h"
#include "kit/display/GlBackend.h"
#include "kit/display/Image.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Painter.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Stage.h"
#include "kit/display/TextureAtlas.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Debug.h"
#include "lumenkit/GfxKitMembers.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"
#include "lumenkit/Modules.h"
#include "lumenkit/Text.h"
#include "lumenkit/TextError.h"
#include "lumenkit/starlingmods/Disk.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkit/starlingmods/Line.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "lumenkit/starlingmods/Poly4.h"
#include "lumenkit/starlingmods/Ring.h"

namespace lumenkit {

using kit::display::Image;
using starlingmods::LumenkitRenderTexture;

namespace {

constexpr int TRANSPARENT = 1;
constexpr int WHITE = 0xFFFFFF;

int trunc(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

void logat(const std::string& message, kit::SourceLocation loc) {
    Debug::log(message, PosInfo::here(loc));
}

kit::gpu::TextureSmoothing smoothing() { return Gfx::state().smoothing; }

std::shared_ptr<kit::display::Texture> texturefrom(const kit::gpu::Bitmap& bitmap) {
    return kit::display::Texture::fromBitmap(bitmap, kit::gpu::TextureSmoothing::None);
}

// The native window's drawable size: the window's client area in pixels.
void nativesize(int& w, int& h) {
    if (auto* win = Gfx::state().window) {
        w = win->drawableWidth();
        h = win->drawableHeight();
        return;
    }
    auto& g = Gfx::state();
    w = g.nativewidth;
    h = g.nativeheight;
}

kit::display::RenderTexture* asrendertexture(const std::shared_ptr<kit::display::Texture>& t) {
    return dynamic_cast<kit::display::RenderTexture*>(t.get());
}

LumenkitTileset* currenttiles() {
    auto& g = Gfx::state();
    if (g.currenttileset < 0 || g.currenttileset >= static_cast<int>(g.tiles.size()))
        return nullptr;
    return g.tiles[g.currenttileset].get();
}

} // namespace

std::shared_ptr<kit::display::Texture> Gfx::AssetStore::get(const std::string& name) const {
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    for (const auto& a : atlasorder)
        if (auto t = atlases.at(a)->texture(name)) return t;
    return nullptr;
}

void Gfx::State::reset() {
    if (resizelistener != 0) kit::app::EventPump::shared().removeListener(resizelistener);
    *this = State();
}

Gfx::State& Gfx::state() {
    static State s;
    return s;
}

// ---- Screen, frames and draw targets -------------------------------------------------

void Gfx::init(kit::display::Stage* stage, kit::display::Painter* painter,
               kit::display::GlBackend* gl, kit::app::Window* window) {
    auto& g = state();
    g.window = window;
    g.starstage = stage;
    g.painter = painter;
    g.gl = gl;
    auto& pump = kit::app::EventPump::shared();
    if (g.resizelistener != 0) pump.removeListener(g.resizelistener);
    g.resizelistener = pump.addListener([](const kit::app::Event& e) {
        if (e.type != kit::app::EventType::Resize) return;
        int w = e.width, h = e.height;
        if (auto* win = Gfx::state().window) {
            w = win->drawableWidth();
            h = win->drawableHeight();
        }
        // The window's new size reaches the renderer also when a game layer owns the screen.
        if (state().gl) state().gl->setWindow(w, h, state().viewport);
        onresize(w, h);
    });
    // The debug draw-call limit holds for everything the renderer batches: shapes and
    // images, text, the stage.
    if (gl != nullptr)
        gl->renderer().setDrawCallLimitSource([] { return Debug::state().limitdrawcalls; });
    g.meshbatch = std::make_shared<kit::display::MeshBatch>();
    set_linethickness(1);
    loadpackedtextures();
    reset();
}

void Gfx::initgfx(int width, int height) {
    auto& g = state();
    g.screenwidth = width;
    g.screenheight = height;
    g.screenwidthmid = trunc(width * 0.5);
    g.screenheightmid = trunc(height * 0.5);
    Modules::displaysize(g.window, g.devicexres, g.deviceyres);
    if (g.gfxinit && g.backbuffer->width() == width && g.backbuffer->height() == height) return;
    if (g.gfxinit) {
        if (g.drawtolocked && g.drawto) g.drawto->bundleunlock();
        g.drawtolocked = false;
        g.backbuffer->dispose();
        g.screen->removeFromParent(true);
    }
    g.backbuffer = LumenkitRenderTexture::create(std::max(width, 1), std::max(height, 1));
    g.drawto = g.backbuffer;
    g.screen = std::make_shared<Image>(g.backbuffer->texture());
    g.screen->setTouchable(false);
    g.screen->setScale(1);
    g.screen->setTextureSmoothing(smoothing());
    if (g.starstage) g.starstage->addChildAt(g.screen, 0);
    g.tempquad = std::make_shared<kit::display::Quad>(1, 1, WHITE);
    g.temppoly4 = std::make_shared<starlingmods::Poly4>(0, 0, 1, 0, 1, 1, 0, 1, WHITE);
    g.templine = std::make_shared<starlingmods::Line>(1, 1, 2, 2, 1, WHITE);
    g.tempellipsering = std::make_shared<starlingmods::EllipseRing>(0, 0, 1, 1, 2, 2, WHITE, 1);
    g.tempellipsedisk = std::make_shared<starlingmods::EllipseDisk>(0, 0, 1, 1, WHITE, 1);
    // The new back buffer is locked, but the flag is left alone: startframe locks by flag.
    g.drawto->bundlelock();
    g.drawtolocked = true;
    g.gfxinit = true;
}

void Gfx::resizescreen(double width, double height, bool keeppixelratio) {
    auto& g = state();
    g._keeppixelratio = keeppixelratio;
    int W = 0, H = 0;
    nativesize(W, H);
    double lw = W, lh = H;
    g.dynamicwidth = g.dynamicheight = 0;
    if (width > 0 && height > 0) {
        g.perfectfit = 0;
        lw = width;
        lh = height;
    } else if (height > 0) {
        g.perfectfit = 1;
        lw = H > 0 ? trunc(height / H * W) : 0;
        lh = height;
        g.dynamicheight = trunc(height);
    } else if (width > 0) {
        g.perfectfit = 2;
        lw = width;
        lh = W > 0 ? trunc(width / W * H) : 0;
        g.dynamicwidth = trunc(width);
    } else {
        g.perfectfit = 3;
    }
    initgfx(trunc(lw), trunc(lh));
    Text::setstage(g.starstage);
    if (g.perfectfit == 1 || g.perfectfit == 2) {
        nativesize(W, H);
        updategraphicsmode(W, H);
    } else if (g.perfectfit == 3) {
        updategraphicsmode(trunc(lw), trunc(lh));
    } else {
        // The window's size, not the stage's: the stage already has the logical size.
        nativesize(W, H);
        updategraphicsmode(W, H);
    }
}

void Gfx::updategraphicsmode(int windowwidth, int windowheight) {
    auto& g = state();
    if (windowwidth == 0 && windowheight == 0) return;
    if (g.starstage) {
        g.starstage->setStageWidth(static_cast<float>(g.screenwidth));
        g.starstage->setStageHeight(static_cast<float>(g.screenheight));
    }
    const double sx = static_cast<double>(windowwidth) / g.screenwidth;
    const double sy = static_cast<double>(windowheight) / g.screenheight;
    double s = std::isnan(sx) || std::isnan(sy) ? NAN : std::min(sx, sy);
    if (g._keeppixelratio) s = std::floor(s);
    kit::gpu::Rect r;
    auto centred = [&](double scale) {
        r.x = static_cast<float>(trunc((windowwidth - trunc(g.screenwidth * scale)) * 0.5));
        r.y = static_cast<float>(trunc((windowheight - trunc(g.screenheight * scale)) * 0.5));
    };
    if (g.perfectfit == 1 || g.perfectfit == 2) {
        r.width = static_cast<float>(windowwidth);
        r.height = static_cast<float>(windowheight);
        centred(g.perfectfit == 1 ? sy : sx);
    } else {
        r.width = static_cast<float>(g.screenwidth * s);
        r.height = static_cast<float>(g.screenheight * s);
        centred(s);
    }
    g.viewport = r;
    if (g.gl) g.gl->setWindow(windowwidth, windowheight, r);
    Modules::mapscreen(g.window, r.x, r.y, r.width, r.height, g.screenwidth, g.screenheight);
}

void Gfx::onresize(int width, int height) {
    auto& g = state();
    g._onwindowresized = true;
    if (g.customresize) {
        g.customresize();
        return;
    }
    switch (g.perfectfit) {
    case 1: resizescreen(0, g.dynamicheight); break;
    case 2: resizescreen(g.dynamicwidth, 0); break;
    case 3: resizescreen(0, 0); break;
    default: updategraphicsmode(width, height); break;
    }
}

bool Gfx::onwindowresized() {
    auto& g = state();
    if (!g._onwindowresized) return false;
    g._onwindowresized = false;
    return true;
}

bool Gfx::get_fullscreen() { return state()._fullscreen; }

bool Gfx::set_fullscreen(bool v) {
    auto& g = state();
    g._fullscreen = v;
    if (!g.gfxinit) return v;
    auto* win = Gfx::state().window;
    if (win && win->fullscreen() != v) win->setFullscreen(v);
    if (v) updategraphicsmode(g.devicexres, g.deviceyres);
    return g._fullscreen;
}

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

void Gfx::startframe() {
    auto& g = state();
    locktarget();
    g.meshbatch->clear();
    g.meshbatchcount = 0;
    g.batchesdrawn = 0;
    if (g.clearcolor != TRANSPARENT) clearscreen(g.clearcolor);
    if (!g.screenshotdirty) {
        g.screenshot.reset();
        g.screenshotdirty = true;
    }
    Text::resettextfields();
}

void Gfx::endframe() {
    auto& g = state();
    endmeshbatch();
    unlocktarget();
    if (g.screen) g.screen->setRequiresRedraw();
}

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
    if (g.drawto && g.drawto->texture() == rt) return g.drawto;
    return LumenkitRenderTexture::of(rt);
}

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
    const int count = numberoftiles(tileset, loc);
    if (n < count) return true;
    std::string msg = std::string(lead) + std::to_string(n) + ", but there are only " +
                      std::to_string(count) + " tiles in tileset " +
                      quoted(state().currenttilesetname);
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

void Gfx::promotetorendertarget(Image& image) {
    auto old = image.texture();
    if (!old || asrendertexture(old)) return;
    auto& g = state();
    auto rt = LumenkitRenderTexture::create(std::max(trunc(old->width()), 1),
                                            std::max(trunc(old->height()), 1));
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
    if (!g.meshbatch->canAddMesh(mesh)) endmeshbatch();
    g.meshbatch->addMesh(mesh, matrix, static_cast<float>(alpha));
    g.meshbatchcount += 1;
    if (g.meshbatchcount >= MAXBATCHMESHES) endmeshbatch();
}

void Gfx::endmeshbatch() {
    auto& g = state();
    if (g.meshbatchcount <= 0) return;
    if (g.drawto) g.drawto->draw(*g.meshbatch, nullptr, 1);
    g.batchesdrawn += 1;
    g.meshbatch->clear();
    g.meshbatchcount = 0;
}

void Gfx::endmeshbatchonsurface(LumenkitRenderTexture& surface) {
    auto& g = state();
    if (g.meshbatchcount <= 0) return;
    surface.draw(*g.meshbatch, nullptr, 1);
    g.meshbatch->clear();
    g.meshbatchcount = 0;
}

int Gfx::getscreenx(double x) {
    auto& g = state();
    if (g.viewport.width <= 0) return trunc(x);
    return trunc(std::floor(g.screenwidth * (x - g.viewport.x) / g.viewport.width));
}

int Gfx::getscreeny(double y) {
    auto& g = state();
    if (g.viewport.height <= 0) return trunc(y);
    return trunc(std::floor(g.screenheight * (y - g.viewport.y) / g.viewport.height));
}

// ---- Images and tilesets -------------------------------------------------------------

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string twopaths(const std::string& name) {
    return quoted("data/graphics/" + name + ".png") + " or " +
           quoted("data/graphics/" + name + ".jpg");
}

// The first existing file among the candidate ids, or "".
std::string findfile(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (Assets::exists(id)) return id;
    return "";
}

// Loads a picture file into a texture registered under name; null (logged) on failure.
std::shared_ptr<kit::display::Texture> registerfile(const std::string& id, const std::string& name,
                                                    const char* op, kit::SourceLocation loc) {
    // Screens without a display (tests, tools) ask for pictures too.
    if (!Gfx::state().starlingassets) {
        logat(std::string("ERROR: In ") + op + ", cannot load " + quoted(id) +
                  " before the display is set up",
              loc);
        return nullptr;
    }
    std::string error;
    kit::gpu::Bitmap bmp = Assets::bitmap(id, error);
    if (bmp.empty()) {
        logat(std::string("ERROR: In ") + op + ", cannot read " + quoted(id) + ": " + error, loc);
        return nullptr;
    }
    auto tex = texturefrom(bmp);
    tex->setName(name);
    Gfx::state().starlingassets->textures[name] = tex;
    return tex;
}

std::shared_ptr<LumenkitImage> imagerecord(const std::string& name,
                                           std::shared_ptr<kit::display::Texture> texture) {
    auto rec = std::make_shared<LumenkitImage>(name);
    rec->contents = std::make_shared<Image>(std::move(texture));
    rec->contents->setTextureSmoothing(smoothing());
    rec->fetchsize();
    return rec;
}

void disposetile(const std::shared_ptr<Image>& tile) {
    tile->setTouchable(false);
    if (tile->texture()) tile->texture()->dispose();
    tile->dispose();
}

} // namespace

std::shared_ptr<Image> Gfx::blankimage(int width, int height) {
    auto image = std::make_shared<Image>(
        texturefrom(kit::gpu::Bitmap(std::max(width, 1), std::max(height, 1), 0)));
    image->setTouchable(false);
    return image;
}

bool Gfx::loadimage(const std::string& name_, kit::SourceLocation loc) {
    auto& g = state();
    const std::string name = lower(name_);
    if (g.imageindex.count(name)) return true;
    const std::string id =
        findfile({"data/graphics/" + name + ".png", "data/graphics/" + name + ".jpg", name + ".png",
                  name + ".jpg"});
    if (id.empty()) {
        logat("ERROR: In loadimage, cannot find " + twopaths(name), loc);
        return false;
    }
    if (!registerfile(id, name, "loadimage", loc)) return false;
    g.imageindex[name] = static_cast<int>(g.images.size());
    g.lumenkitimage = imagerecord(name, g.starlingassets->get(name));
    g.images.push_back(g.lumenkitimage);
    return true;
}

void Gfx::loadtiles(const std::string& name_, int width, int height, kit::SourceLocation loc) {
    auto& g = state();
    const std::string name = lower(name_);
    std::shared_ptr<kit::display::Texture> source;
    if (g.imageindex.count(name)) {
        source = getassetpackedtexture(name, loc);
    } else {
        const std::string id =
            findfile({"data/graphics/" + name + ".png", "data/graphics/" + name + ".jpg"});
        if (id.empty()) {
            logat("ERROR: In loadtiles, cannot find " + twopaths(name), loc);
            return;
        }
        source = registerfile(id, name, "loadtiles", loc);
    }
    if (!source) return;
    g.tilesetindex[name] = static_cast<int>(g.tiles.size());
    g.currenttileset = static_cast<int>(g.tiles.size());
    g.currenttilesetname = name;
    auto set = std::make_shared<LumenkitTileset>(name, width, height);
    g.tiles.push_back(set);
    if (width <= 0 || height <= 0) return;
    const double tw = source->width(), th = source->height();
    const int columns = trunc((tw - std::fmod(tw, width)) / width);
    const int rows = trunc((th - std::fmod(th, height)) / height);
    int ox = 0, oy = 0;
    if (source->frame()) {
        ox = trunc(source->frame()->x);
        oy = trunc(source->frame()->y);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const kit::gpu::Rect rect{static_cast<float>(ox + c * width),
                                      static_cast<float>(oy + r * height),
                                      static_cast<float>(width), static_cast<float>(height)};
            auto tile = std::make_shared<Image>(kit::display::Texture::fromTexture(source, rect));
            tile->setTextureSmoothing(smoothing());
            set->tiles.push_back(tile);
        }
    }
}

void Gfx::createimage(const std::string& name, double width, double height) {
    auto& g = state();
    auto image = blankimage(trunc(std::floor(width)), trunc(std::floor(height)));
    image->setTextureSmoothing(smoothing());
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) {
        g.imageindex[name] = static_cast<int>(g.images.size());
        g.lumenkitimage = std::make_shared<LumenkitImage>(name);
        g.lumenkitimage->contents = image;
        g.lumenkitimage->fetchsize();
        g.images.push_back(g.lumenkitimage);
        return;
    }
    auto& rec = *g.images[it->second];
    if (rec.contents) {
        if (g.drawto && rec.contents->texture() == g.drawto->texture()) drawtoscreen();
        if (rec.contents->texture()) rec.contents->texture()->dispose();
        rec.contents->dispose();
    }
    rec.contents = image;
    rec.fetchsize();
}

void Gfx::createtiles(const std::string& name, double width, double height, int count) {
    auto& g = state();
    const int w = trunc(std::floor(width)), h = trunc(std::floor(height));
    auto it = g.tilesetindex.find(name);
    if (it == g.tilesetindex.end()) {
        g.tilesetindex[name] = static_cast<int>(g.tiles.size());
        g.currenttileset = static_cast<int>(g.tiles.size());
        auto set = std::make_shared<LumenkitTileset>(name, trunc(width), trunc(height));
        g.tiles.push_back(set);
        for (int i = 0; i < count; ++i) set->tiles.push_back(blankimage(w, h));
        set->sharedatlas = false;
        changetileset(name);
        return;
    }
    changetileset(name);
    auto& set = *g.tiles[it->second];
    set.sharedatlas = false;
    const bool rebuild = set.width != w || set.height != h;
    set.width = w;
    set.height = h;
    // The target must not be one of the tiles about to go.
    if (g.drawto && g.drawto != g.backbuffer) drawtoscreen();
    const std::size_t keep = rebuild ? 0 : static_cast<std::size_t>(std::max(count, 0));
    while (set.tiles.size() > keep) {
        disposetile(set.tiles.back());
        set.tiles.pop_back();
    }
    for (int i = 0; i < count; ++i) {
        const bool exists = static_cast<std::size_t>(i) < set.tiles.size();
        if (exists && !rebuild && asrendertexture(set.tiles[i]->texture())) {
            asrendertexture(set.tiles[i]->texture())->clear(0, 0);
            continue;
        }
        auto blank = blankimage(w, h);
        if (exists) {
            disposetile(set.tiles[i]);
            set.tiles[i] = blank;
        } else {
            set.tiles.push_back(blank);
        }
    }
}

void Gfx::addblanktiles(const std::string& tileset, int count, kit::SourceLocation loc) {
    auto& g = state();
    auto it = g.tilesetindex.find(tileset);
    if (it == g.tilesetindex.end()) {
        logat("ERROR: Cannot add blank tiles to tileset " + quoted(tileset) +
                  ", no tileset with that name found.",
              loc);
        return;
    }
    auto& set = *g.tiles[it->second];
    int w = set.width, h = set.height;
    if (!set.tiles.empty()) {
        w = trunc(set.tiles[0]->width());
        h = trunc(set.tiles[0]->height());
    }
    for (int i = 0; i < count; ++i) set.tiles.push_back(blankimage(w, h));
    set.sharedatlas = false;
}

bool Gfx::changetileset(const std::string& tileset, kit::SourceLocation loc) {
    auto& g = state();
    if (g.currenttilesetname == tileset && g.currenttileset >= 0) return true;
    auto it = g.tilesetindex.find(tileset);
    if (it == g.tilesetindex.end()) {
        logat("ERROR: Cannot change to tileset " + quoted(tileset) +
                  ", no tileset with that name found.",
              loc);
        return false;
    }
    g.currenttileset = it->second;
    g.currenttilesetname = tileset;
    return true;
}

int Gfx::numberoftiles(const std::string& tileset, kit::SourceLocation loc) {
    changetileset(tileset, loc);
    auto* set = currenttiles();
    return set ? static_cast<int>(set->tiles.size()) : 0;
}

int Gfx::tilewidth(const std::string& tileset, kit::SourceLocation loc) {
    changetileset(tileset, loc);
    auto* set = currenttiles();
    return set ? set->width : 0;
}

int Gfx::tileheight(const std::string& tileset, kit::SourceLocation loc) {
    changetileset(tileset, loc);
    auto* set = currenttiles();
    return set ? set->height : 0;
}

int Gfx::imagewidth(const std::string& name, kit::SourceLocation loc) {
    auto& g = state();
    if (!g.imageindex.count(name)) loadimage(name, loc);
    auto it = g.imageindex.find(name);
    return it == g.imageindex.end() ? 0 : g.images[it->second]->width;
}

int Gfx::imageheight(const std::string& name, kit::SourceLocation loc) {
    auto& g = state();
    if (!g.imageindex.count(name)) loadimage(name, loc);
    auto it = g.imageindex.find(name);
    return it == g.imageindex.end() ? 0 : g.images[it->second]->height;
}

bool Gfx::unloadimage(const std::string& name_) {
    auto& g = state();
    const std::string name = lower(name_);
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) return true;
    g.lumenkitimage = g.images[it->second];
    auto& rec = *g.lumenkitimage;
    std::shared_ptr<kit::display::Texture> own = rec.contents ? rec.contents->texture() : nullptr;
    if (own && g.drawto && own == g.drawto->texture()) drawtoscreen();
    if (own) own->dispose();
    rec.dispose();
    g.images[it->second] = nullptr;
    auto reg = g.starlingassets->textures.find(name);
    if (reg != g.starlingassets->textures.end()) {
        if (reg->second != own) reg->second->dispose(); // one texture is released once
        g.starlingassets->textures.erase(reg);
    }
    g.imageindex.erase(it);
    return true;
}

// ---- Packed textures and pixel access --------------------------------------------------

namespace {

std::vector<std::string> exclusionlist() {
    std::vector<std::string> lines;
    std::string text;
    if (!Assets::text("data/text/_pack_exclude.txt", text)) return lines;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string afterlastdot(const std::string& id) {
    const auto p = id.rfind('.');
    return p == std::string::npos ? id : id.substr(p + 1);
}

// The description of an atlas file; false when the file is not an atlas. A malformed file
// is reported and skipped rather than stopping start-up.
bool readatlas(const std::string& id, kit::display::TextureAtlas::Description& out) {
    std::string xml;
    if (!Assets::text(id, xml)) return false;
    pugi::xml_document doc;
    const auto parsed = doc.load_string(xml.c_str());
    if (!parsed) {
        Debug::log("ERROR: Cannot read texture atlas " + quoted(id) + ": " + parsed.description());
        return false;
    }
    const auto root = doc.document_element();
    if (std::string(root.name()) != "TextureAtlas") return false;
    std::string error;
    if (!kit::display::TextureAtlas::parse(xml, out, error)) {
        Debug::log("ERROR: Cannot read texture atlas " + quoted(id) + ": " + error);
        return false;
    }
    return true;
}

} // namespace

void Gfx::loadpackedtextures() {
    auto& g = state();
    if (g.gfxinit) return;
    g.starlingassets = std::make_unique<AssetStore>();
    const std::vector<std::string> exclude = exclusionlist();
    int n = 0;
    for (const auto& id : Assets::list()) {
        if (afterlastdot(id) != "xml") continue;
        kit::display::TextureAtlas::Description desc;
        if (!readatlas(id, desc)) continue;
        std::string error;
        kit::gpu::Bitmap page = Assets::bitmap("data/graphics/" + desc.imagePath, error);
        if (page.empty()) {
            Debug::log("ERROR: Cannot load the page of texture atlas " + quoted(id) + ": " + error);
            continue;
        }
        auto texture = texturefrom(page);
        auto atlas = std::make_shared<kit::display::TextureAtlas>(texture);
        if (!atlas->build(desc, error)) {
            Debug::log("ERROR: Cannot read texture atlas " + quoted(id) + ": " + error);
            continue;
        }
        const std::string key = "atlas" + std::to_string(n++);
        texture->setName(key);
        g.starlingassets->textures[key] = texture;
        g.starlingassets->atlases[key] = atlas;
        g.starlingassets->atlasorder.push_back(key);
        for (const auto& region : desc.regions) {
            if (std::find(exclude.begin(), exclude.end(), region.name) != exclude.end()) continue;
            // This atlas's own region: a name in two atlases shows the later one's picture.
            loadimagefrompackedtexture(region.name, atlas->texture(region.name));
        }
    }
}

std::shared_ptr<kit::display::Texture> Gfx::getassetpackedtexture(const std::string& name,
                                                                  kit::SourceLocation loc) {
    auto& g = state();
    auto t = g.starlingassets ? g.starlingassets->get(name) : nullptr;
    // Its one caller, loadtiles, would otherwise make no tiles without a word.
    if (!t) logat("ERROR: Cannot find " + name + ".png in packed textures.", loc);
    return t;
}

void Gfx::loadimagefrompackedtexture(const std::string& name,
                                     std::shared_ptr<kit::display::Texture> texture) {
    if (!texture) return; // an image over no texture could never be drawn
    auto& g = state();
    g.imageindex[name] = static_cast<int>(g.images.size());
    g.lumenkitimage = imagerecord(name, std::move(texture));
    g.images.push_back(g.lumenkitimage);
}

void Gfx::snapshotstage() {
    auto& g = state();
    endmeshbatch();
    const bool relock = g.drawtolocked;
    unlocktarget();
    kit::gpu::Bitmap shot;
    if (g.painter) {
        if (g.drawto && !g.drawto->same(g.backbuffer.get()))
            g.painter->backend().readPixels(g.drawto->texture().get(), shot);
        else if (g.starstage)
            shot = g.starstage->drawToBitmap(*g.painter, 0, 0);
    }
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
    if (g.screenshotdirty || !g.screenshot) snapshotstage();
    // The snapshot has the logical screen's size, so the point is read unscaled: scaling it
    // by the viewport would read another pixel, or past the edge on a scaled-up screen.
    const std::uint32_t p = g.screenshot->pixel(trunc(x), trunc(y));
    if ((p & 0xFF) == 0) return TRANSPARENT;
    return static_cast<int>(p >> 8);
}

void Gfx::setpixel(double x, double y, int colour, double alpha) {
    fillbox(x, y, 1, 1, colour, alpha);
}

// ---- Image and tile drawing with the transform state -------------------------------------

void Gfx::reset() {
    auto& g = state();
    g.imagexscale = g.imageyscale = 1;
    g.imagescalexpivot = g.imagescaleypivot = 0;
    g.imagerotate = g.imagerotatexpivot = g.imagerotateypivot = 0;
    g.imagextranslate = g.imageytranslate = 0;
    g.imagealphamult = 1;
    g.imagecolormult = WHITE;
    g.transform = g.coltransform = false;
}

void Gfx::reset_ifclear() {
    auto& g = state();
    if (g.imagerotate == 0 && g.imagexscale == 1 && g.imageyscale == 1 && g.imagextranslate == 0 &&
        g.imageytranslate == 0)
        g.transform = false;
    if (g.imagealphamult == 1 && g.imagecolormult == WHITE) g.coltransform = false;
}

void Gfx::scale(std::optional<double> x, std::optional<double> y, double xpivot, double ypivot) {
    auto& g = state();
    g.imagexscale = x.value_or(1);
    g.imageyscale = y.value_or(g.imagexscale);
    g.imagescalexpivot = xpivot;
    g.imagescaleypivot = ypivot;
    g.transform = true;
    reset_ifclear();
}

void Gfx::rotation(double angle, double xpivot, double ypivot) {
    auto& g = state();
    g.imagerotate = angle;
    g.imagerotatexpivot = xpivot;
    g.imagerotateypivot = ypivot;
    g.transform = true;
    reset_ifclear();
}

void Gfx::translate(double x, double y) {
    auto& g = state();
    g.imagextranslate = x;
    g.imageytranslate = y;
    g.transform = true;
    reset_ifclear();
}

double Gfx::get_imagealpha() { return state().imagealphamult; }

double Gfx::set_imagealpha(double a) {
    state().imagealphamult = a;
    state().coltransform = true;
    reset_ifclear();
    return a;
}

void Gfx::resetalpha() { set_imagealpha(1); }

int Gfx::get_imagecolor() { return state().imagecolormult; }

int Gfx::set_imagecolor(int c) {
    state().imagecolormult = c;
    state().coltransform = true;
    reset_ifclear();
    return c;
}

void Gfx::resetcolor() { set_imagecolor(WHITE); }

Gfx::Marker Gfx::markerof(double c) {
    auto& g = state();
    return AlignMarker::of(c, g.t1, g.t2, g.t3);
}

double Gfx::screenalign(int size, double c, int mid, int full) {
    if (c > -5000) return c;
    auto& g = state();
    switch (markerof(c)) {
    case Marker::Centre: return mid + g.t1 - trunc(size * 0.5);
    case Marker::Start: return g.t2;
    default: return full - size + g.t3;
    }
}

double Gfx::imagealignx(int width, double x) {
    return screenalign(width, x, state().screenwidthmid, state().screenwidth);
}

double Gfx::imagealigny(int height, double y) {
    return screenalign(height, y, state().screenheightmid, state().screenheight);
}

double Gfx::imagealignonimagex(int width, double x) {
    if (x > -5000) return x;
    auto& g = state();
    switch (markerof(x)) {
    case Marker::Centre: return trunc(width * 0.5) + g.t1;
    case Marker::Start: return g.t2;
    default: return width + g.t3;
    }
}

double Gfx::imagealignonimagey(int height, double y) { return imagealignonimagex(height, y); }

// Tiles know exact markers only; LEFT and TOP are 0 and so come back as they are.
double Gfx::exactmarker(double c, double centre, double end) {
    if (c == CENTER) return centre;
    if (c == RIGHT) return end;
    return c;
}

namespace {
int currenttilewidth() { return currenttiles() ? currenttiles()->width : 0; }
int currenttileheight() { return currenttiles() ? currenttiles()->height : 0; }
} // namespace

double Gfx::tilealignx(double x) {
    const int w = currenttilewidth();
    return exactmarker(x, state().screenwidthmid - trunc(w * 0.5), state().screenwidth - w);
}

double Gfx::tilealigny(double y) {
    const int h = currenttileheight();
    return exactmarker(y, state().screenheightmid - trunc(h * 0.5), state().screenheight - h);
}

double Gfx::tilealignontilex(double x) {
    const int w = currenttilewidth();
    return exactmarker(x, trunc(w * 0.5), w);
}

double Gfx::tilealignontiley(double y) {
    const int h = currenttileheight();
    return exactmarker(y, trunc(h * 0.5), h);
}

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
        m.translate(-g.tempxalign, -g.tempyalign);
        m.scale(g.imagexscale, g.imageyscale);
        m.translate(g.tempxalign, g.tempyalign);
    }
    if (g.imagerotate != 0) {
        if (g.imagerotatexpivot != 0) g.tempxalign = imagealignonimagex(width, g.imagerotatexpivot);
        if (g.imagerotateypivot != 0)
            g.tempyalign = imagealignonimagey(height, g.imagerotateypivot);
        m.translate(-g.imagexscale * g.tempxalign, -g.imageyscale * g.tempyalign);
        m.rotate(g.imagerotate * 3.1415 / 180);
        m.translate(g.imagexscale * g.tempxalign, g.imageyscale * g.tempyalign);
    }
    if (g.imagextranslate != 0 || g.imageytranslate != 0)
        m.translate(g.imagextranslate, g.imageytranslate);
    m.translate(x, y);
    if (!g.coltransform) {
        addmeshtobatch(image, &m, 1);
        return;
    }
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
    if (W <= 0 || H <= 0 || !g.lumenkitimage->contents) return;
    Image& m = *g.lumenkitimage->contents;
    x = imagealignx(width, x);
    y = imagealigny(height, y);
    float u0, v0, u3, v3;
    m.texCoords(0, u0, v0);
    m.texCoords(3, u3, v3);
    const float px0 = m.vertexX(0), py0 = m.vertexY(0), px3 = m.vertexX(3), py3 = m.vertexY(3);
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
    const float back[4][4] = {
        {u0, v0, px0, py0}, {u3, v0, px3, py0}, {u0, v3, px0, py3}, {u3, v3, px3, py3}};
    for (int i = 0; i < 4; ++i) {
        m.setTexCoords(i, back[i][0], back[i][1]);
        m.setVertexPosition(i, back[i][2], back[i][3]);
    }
}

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
    if (!changetileset(tileset, loc)) return;
    if (!tilenumberok(tileset, n, "ERROR: Tried to draw tile number ", loc)) return;
    Image* tile = tileof(g.currenttileset, n);
    if (!tile) return;
    const auto* set = currenttiles();
    internaldrawimage(tilealignx(x), tilealigny(y), *tile, set->width, set->height);
}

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

void Gfx::settrect(double x, double y, double width, double height) {
    state().trect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                     static_cast<float>(height)};
}

// ---- Shapes ---------------------------------------------------------------------------

double Gfx::get_linethickness() { return state()._linethickness; }

double Gfx::set_linethickness(double v) {
    auto& g = state();
    g._linethickness = v;
    if (1 > g._linethickness) g._linethickness = 1;
    if (g._linethickness > 255) g._linethickness = 255;
    return g._linethickness;
}

void Gfx::drawline(double x1, double y1, double x2, double y2, int colour, double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.templine) return;
    g.screenshotdirty = true;
    g.templine->thickness = g._linethickness;
    g.templine->setPosition(x1, y1, x2, y2);
    g.templine->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.templine, nullptr, alpha);
}

void Gfx::drawbox(double x, double y, double width, double height, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto) return;
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    const double t = get_linethickness();
    fillbox(x, y, width, t, colour, alpha);
    fillbox(x + t, y + height - t, width - 2 * t, t, colour, alpha);
    fillbox(x, y + t, t, height - t, colour, alpha);
    fillbox(x + width - t, y + t, t, height - t, colour, alpha);
}

void Gfx::fillbox(double x, double y, double width, double height, int colour, double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.tempquad) return;
    g.screenshotdirty = true;
    g.tempquad->setPosition(static_cast<float>(x), static_cast<float>(y));
    g.tempquad->setSize(static_cast<float>(width), static_cast<float>(height));
    g.tempquad->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.tempquad, nullptr, alpha);
}

void Gfx::drawtri(double x1, double y1, double x2, double y2, double x3, double y3, int colour,
                  double alpha) {
    if (colour == TRANSPARENT || !state().drawto) return;
    drawline(x1, y1, x2, y2, colour, alpha);
    drawline(x1, y1, x3, y3, colour, alpha);
    drawline(x2, y2, x3, y3, colour, alpha);
}

void Gfx::filltri(double x1, double y1, double x2, double y2, double x3, double y3, int colour,
                  double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.temppoly4) return;
    g.screenshotdirty = true;
    g.temppoly4->setVertexPositions(x1, y1, x2, y2, x3, y3, x3, y3);
    g.temppoly4->setColor(static_cast<std::uint32_t>(colour));
    addmeshtobatch(*g.temppoly4, nullptr, alpha);
}

// Round shapes: no colour, no target or no radius draws nothing; a centre off the screen
// by more than the radius is not built at all.
bool Gfx::roundshapevisible(double x, double y, double xr, double yr) {
    auto& g = state();
    g.screenshotdirty = true;
    return x >= -xr && y >= -yr && x < -xr + (g.screenwidth + 2 * xr) &&
           y < -yr + (g.screenheight + 2 * yr);
}

// The quads carry the shape's alpha themselves.
void Gfx::addpolygons(const std::vector<std::shared_ptr<starlingmods::Poly4>>& polygons) {
    for (const auto& p : polygons) addmeshtobatch(*p, nullptr, 1.0);
}

void Gfx::drawcircle(double x, double y, double radius, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    const double t = get_linethickness();
    auto ring = std::make_shared<starlingmods::Ring>(x - radius, y - radius, radius - t, radius,
                                                     colour, alpha);
    addpolygons(ring->_polygons);
}

void Gfx::fillcircle(double x, double y, double radius, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    auto disk = std::make_shared<starlingmods::Disk>(x - radius, y - radius, radius, colour, alpha);
    addpolygons(disk->_polygons);
}

void Gfx::drawhexagon(double x, double y, double radius, double angle, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    const double t = get_linethickness();
    auto ring = std::make_shared<starlingmods::Ring>(x - radius, y - radius, radius - t, radius,
                                                     colour, alpha, 6, angle);
    addpolygons(ring->_polygons);
}

void Gfx::fillhexagon(double x, double y, double radius, double angle, int colour, double alpha) {
    if (colour == TRANSPARENT || !state().drawto || radius <= 0) return;
    if (!roundshapevisible(x, y, radius, radius)) return;
    auto disk = std::make_shared<starlingmods::Disk>(x - radius, y - radius, radius, colour, alpha,
                                                     6, angle);
    addpolygons(disk->_polygons);
}

void Gfx::drawellipse(double x, double y, double xradius, double yradius, int colour,
                      double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || !g.tempellipsering || xradius <= 0 || yradius <= 0)
        return;
    if (!roundshapevisible(x, y, xradius, yradius)) return;
    const double t = get_linethickness();
    g.tempellipsering->setto(x - xradius, y - yradius, xradius - t, yradius - t, xradius, yradius,
                             colour, alpha);
    addpolygons(g.tempellipsering->_polygons);
}

void Gfx::fillellipse(double x, double y, double xradius, double yradius, int colour,
                      double alpha) {
    auto& g = state();
    if (colour == TRANSPARENT || !g.drawto || xradius <= 0 || yradius <= 0) return;
    if (!roundshapevisible(x, y, xradius, yradius)) return;
    g.tempellipsedisk = std::make_shared<starlingmods::EllipseDisk>(
        x - xradius, y - yradius, xradius, yradius, colour, alpha);
    addpolygons(g.tempellipsedisk->_polygons);
}

// ---- Copying and grabbing into images and tiles -----------------------------------------

// Draws source, moved by (-x, -y), into the destination's own render texture. The current
// target is unlocked meanwhile, so that what was drawn into it is there to be grabbed.
void Gfx::grabinto(Image& destination, Image& source, double x, double y) {
    auto& g = state();
    endmeshbatch();
    const bool relock = g.drawtolocked;
    unlocktarget();
    promotetorendertarget(destination);
    auto rt = std::dynamic_pointer_cast<kit::display::RenderTexture>(destination.texture());
    g.shapematrix.identity();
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
    promotetorendertarget(*d);
    g.shapematrix.identity();
    auto rt = std::dynamic_pointer_cast<kit::display::RenderTexture>(d->texture());
    if (rt && kit::display::Painter::current()) rt->draw(*s, &g.shapematrix, 1);
}

void Gfx::grabtilefromscreen(const std::string& tileset, int tile, double x, double y,
                             kit::SourceLocation loc) {
    auto& g = state();
    changetileset(tileset, loc);
    if (!tilenumberok(tileset, tile, "ERROR: Tried to draw tile number ", loc)) return;
    Image* d = tileof(g.currenttileset, tile);
    if (d && g.screen) grabinto(*d, *g.screen, x, y);
}

void Gfx::grabtilefromimage(const std::string& tileset, int tile, const std::string& image,
                            double x, double y, kit::SourceLocation loc) {
    auto& g = state();
    auto it = g.imageindex.find(image);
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

// ---- By name ----------------------------------------------------------------------------

namespace {
using D = double;
using I = int;
using S = std::string;
const dyn::Value OPAQUE(1.0);
// Shapes take colour then an optional alpha.
std::vector<dyn::Value> alphaat(std::size_t index) {
    std::vector<dyn::Value> d(index + 1);
    d[index] = OPAQUE;
    return d;
}
} // namespace

namespace {

// A name-to-number index as a by-name map (a copy: writing it changes nothing).
dyn::Value indexvalue(const std::map<std::string, int>& index) {
    dyn::Value m = dyn::Value::map();
    for (const auto& [name, n] : index) m.asDict().set(name, dyn::Value(n));
    return m;
}

} // namespace

const dyn::Class& Gfx::reflection() {
    auto& g = state();
    static const dyn::Class& cls = [&g]() -> const dyn::Class& {
        dyn::ClassBuilder<Gfx> b("lumenkit.Gfx");
        b.constant("LEFT", dyn::Value(Gfx::LEFT))
            .constant("TOP", dyn::Value(Gfx::TOP))
            .constant("CENTER", dyn::Value(Gfx::CENTER))
            .constant("RIGHT", dyn::Value(Gfx::RIGHT))
            .constant("BOTTOM", dyn::Value(Gfx::BOTTOM))
            .staticField("screenwidth", [] { return Gfx::state().screenwidth; })
            .staticField("screenheight", [] { return Gfx::state().screenheight; })
            .staticField("screenwidthmid", [] { return Gfx::state().screenwidthmid; })
            .staticField("screenheightmid", [] { return Gfx::state().screenheightmid; })
            .staticField(
                "clearcolor", [] { return Gfx::state().clearcolor; },
                [](I c) { Gfx::state().clearcolor = c; })
            .staticField("devicexres", &g.devicexres)
            .staticField("deviceyres", &g.deviceyres)
            .staticField("perfectfit", &g.perfectfit)
            .staticField("dynamicwidth", &g.dynamicwidth)
            .staticField("dynamicheight", &g.dynamicheight)
            .staticField("_keeppixelratio", &g._keeppixelratio)
            .staticField("_onwindowresized", &g._onwindowresized)
            .staticField("_fullscreen", &g._fullscreen)
            .staticField("gfxinit", [] { return Gfx::state().gfxinit; })
            .staticField("drawtolocked", [] { return Gfx::state().drawtolocked; })
            .staticField("meshbatchcount", [] { return Gfx::state().meshbatchcount; })
            .staticField("screenshotdirty", &g.screenshotdirty)
            .staticField("imageindex", [] { return indexvalue(Gfx::state().imageindex); })
            .staticField("tilesetindex", [] { return indexvalue(Gfx::state().tilesetindex); })
            .staticField("currenttileset", [] { return Gfx::state().currenttileset; })
            .staticField("currenttilesetname", [] { return Gfx::state().currenttilesetname; })
            .staticField(
                "customresize", [] { return !!Gfx::state().customresize; },
                [](dyn::FunctionPtr f) {
                    Gfx::state().customresize =
                        f ? std::function<void()>([f] { f->call({}); }) : std::function<void()>();
                })
            .staticField("t1", &g.t1)
            .staticField("t2", &g.t2)
            .staticField("t3", &g.t3)
            .staticField("transform", &g.transform)
            .staticField("coltransform", &g.coltransform)
            .staticField("imagerotate", &g.imagerotate)
            .staticField("imagerotatexpivot", &g.imagerotatexpivot)
            .staticField("imagerotateypivot", &g.imagerotateypivot)
            .staticField("imagexscale", &g.imagexscale)
            .staticField("imageyscale", &g.imageyscale)
            .staticField("imagescalexpivot", &g.imagescalexpivot)
            .staticField("imagescaleypivot", &g.imagescaleypivot)
            .staticField("imagextranslate", &g.imagextranslate)
            .staticField("imageytranslate", &g.imageytranslate)
            .staticField("imagealphamult", &g.imagealphamult)
            .staticField("imagecolormult", &g.imagecolormult)
            .staticField("tempxalign", &g.tempxalign)
            .staticField("tempyalign", &g.tempyalign)
            .staticField("_linethickness", [] { return Gfx::state()._linethickness; })
            .staticMethod("initgfx", [](I w, I h) { Gfx::initgfx(w, h); })
            .staticMethod("updategraphicsmode", [](I w, I h) { Gfx::updategraphicsmode(w, h); })
            .staticMethod("onresize", [](I w, I h) { Gfx::onresize(w, h); })
            .staticMethod("startframe", [] { Gfx::startframe(); })
            .staticMethod("endframe", [] { Gfx::endframe(); })
            .staticMethod("getscreenx", [](D x) { return Gfx::getscreenx(x); })
            .staticMethod("getscreeny", [](D y) { return Gfx::getscreeny(y); })
            .staticMethod("loadpackedtextures", [] { Gfx::loadpackedtextures(); })
            .staticMethod("reset_ifclear", [] { Gfx::reset_ifclear(); })
            .staticMethod("imagealignx", [](I w, D x) { return Gfx::imagealignx(w, x); })
            .staticMethod("imagealigny", [](I h, D y) { return Gfx::imagealigny(h, y); })
            .staticMethod("imagealignonimagex",
                          [](I w, D x) { return Gfx::imagealignonimagex(w, x); })
            .staticMethod("imagealignonimagey",
                          [](I h, D y) { return Gfx::imagealignonimagey(h, y); })
            .staticMethod("tilealignx", [](D x) { return Gfx::tilealignx(x); })
            .staticMethod("tilealigny", [](D y) { return Gfx::tilealigny(y); })
            .staticMethod("tilealignontilex", [](D x) { return Gfx::tilealignontilex(x); })
            .staticMethod("tilealignontiley", [](D y) { return Gfx::tilealignontiley(y); })
            .staticMethod("settrect", [](D x, D y, D w, D h) { Gfx::settrect(x, y, w, h); })
            .staticMethod("resizescreen",
                          [](D w, D h, bool keep) { Gfx::resizescreen(w, h, keep); })
            .staticMethod("clearscreen", [](I c) { Gfx::clearscreen(c); })
            .staticMethod("drawtoscreen", [] { Gfx::drawtoscreen(); })
            .staticMethod("drawtoimage", [](S n) { Gfx::drawtoimage(n); })
            .staticMethod("drawtotile", [](S t, I n) { Gfx::drawtotile(t, n); })
            .staticMethod("endmeshbatch", [] { Gfx::endmeshbatch(); })
            .staticMethod("onwindowresized", [] { return Gfx::onwindowresized(); })
            .staticAccessors(
                "fullscreen", [] { return Gfx::get_fullscreen(); },
                [](bool v) { return Gfx::set_fullscreen(v); })
            .staticMethod("loadimage", [](S n) { return Gfx::loadimage(n); })
            .staticMethod("loadtiles", [](S n, I w, I h) { Gfx::loadtiles(n, w, h); })
            .staticMethod("createimage", [](S n, D w, D h) { Gfx::createimage(n, w, h); })
            .staticMethod("createtiles", [](S n, D w, D h, I c) { Gfx::createtiles(n, w, h, c); })
            .staticMethod("addblanktiles", [](S n, I c) { Gfx::addblanktiles(n, c); })
            .staticMethod("changetileset", [](S n) { return Gfx::changetileset(n); })
            .staticMethod("numberoftiles", [](S n) { return Gfx::numberoftiles(n); })
            .staticMethod("tilewidth", [](S n) { return Gfx::tilewidth(n); })
            .staticMethod("tileheight", [](S n) { return Gfx::tileheight(n); })
            .staticMethod("imagewidth", [](S n) { return Gfx::imagewidth(n); })
            .staticMethod("imageheight", [](S n) { return Gfx::imageheight(n); })
            .staticMethod("unloadimage", [](S n) { return Gfx::unloadimage(n); })
            .staticMethod("getpixel", [](D x, D y) { return Gfx::getpixel(x, y); })
            .staticMethod("setpixel", [](D x, D y, I c, D a) { Gfx::setpixel(x, y, c, a); })
            .defaults(alphaat(3))
            .staticMethod("reset", [] { Gfx::reset(); })
            .staticMethod("scale",
                          [](dyn::Value x, dyn::Value y, D xp, D yp) {
                              auto opt = [](const dyn::Value& v) {
                                  return v.isNull() ? std::nullopt
                                                    : std::optional<double>(v.toFloat());
                              };
                              Gfx::scale(opt(x), opt(y), xp, yp);
                          })
            .staticMethod("rotation", [](D a, D xp, D yp) { Gfx::rotation(a, xp, yp); })
            .staticMethod("translate", [](D x, D y) { Gfx::translate(x, y); })
            .staticAccessors(
                "imagealpha", [] { return Gfx::get_imagealpha(); },
                [](D a) { return Gfx::set_imagealpha(a); })
            .staticAccessors(
                "imagecolor", [] { return Gfx::get_imagecolor(); },
                [](I c) { return Gfx::set_imagecolor(c); })
            .staticMethod("resetalpha", [] { Gfx::resetalpha(); })
            .staticMethod("resetcolor", [] { Gfx::resetcolor(); })
            .staticMethod("drawimage", [](D x, D y, S n) { Gfx::drawimage(x, y, n); })
            .staticMethod("drawsubimage", [](D x, D y, I l, I t, I w, I h,
                                             S n) { Gfx::drawsubimage(x, y, l, t, w, h, n); })
            .staticMethod("drawtile", [](D x, D y, S t, I n) { Gfx::drawtile(x, y, t, n); })
            .staticMethod("drawsubtile", [](D x, D y, S t, I n, D l, D tp, D w,
                                            D h) { Gfx::drawsubtile(x, y, t, n, l, tp, w, h); })
            .staticAccessors(
                "linethickness", [] { return Gfx::get_linethickness(); },
                [](D v) { return Gfx::set_linethickness(v); })
            .staticMethod("drawline", [](D a, D b, D c, D d, I col,
                                         D al) { Gfx::drawline(a, b, c, d, col, al); })
            .defaults(alphaat(5))
            .staticMethod("drawbox",
                          [](D x, D y, D w, D h, I c, D a) { Gfx::drawbox(x, y, w, h, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillbox",
                          [](D x, D y, D w, D h, I c, D a) { Gfx::fillbox(x, y, w, h, c, a); })
            .defaults(alphaat(5))
            .staticMethod("drawtri", [](D a, D b, D c, D d, D e, D f, I col,
                                        D al) { Gfx::drawtri(a, b, c, d, e, f, col, al); })
            .defaults(alphaat(7))
            .staticMethod("filltri", [](D a, D b, D c, D d, D e, D f, I col,
                                        D al) { Gfx::filltri(a, b, c, d, e, f, col, al); })
            .defaults(alphaat(7))
            .staticMethod("drawcircle",
                          [](D x, D y, D r, I c, D a) { Gfx::drawcircle(x, y, r, c, a); })
            .defaults(alphaat(4))
            .staticMethod("fillcircle",
                          [](D x, D y, D r, I c, D a) { Gfx::fillcircle(x, y, r, c, a); })
            .defaults(alphaat(4))
            .staticMethod("drawellipse", [](D x, D y, D xr, D yr, I c,
                                            D a) { Gfx::drawellipse(x, y, xr, yr, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillellipse", [](D x, D y, D xr, D yr, I c,
                                            D a) { Gfx::fillellipse(x, y, xr, yr, c, a); })
            .defaults(alphaat(5))
            .staticMethod("drawhexagon", [](D x, D y, D r, D an, I c,
                                            D a) { Gfx::drawhexagon(x, y, r, an, c, a); })
            .defaults(alphaat(5))
            .staticMethod("fillhexagon", [](D x, D y, D r, D an, I c,
                                            D a) { Gfx::fillhexagon(x, y, r, an, c, a); })
            .defaults(alphaat(5))
            .staticMethod("copytile",
                          [](S to, I tn, S from, I fn) { Gfx::copytile(to, tn, from, fn); })
            .staticMethod("grabtilefromscreen",
                          [](S t, I n, D x, D y) { Gfx::grabtilefromscreen(t, n, x, y); })
            .staticMethod("grabtilefromimage",
                          [](S t, I n, S i, D x, D y) { Gfx::grabtilefromimage(t, n, i, x, y); })
            .staticMethod("grabimagefromscreen",
                          [](S i, D x, D y) { Gfx::grabimagefromscreen(i, x, y); })
            .staticMethod("grabimagefromimage",
                          [](S to, S from, D x, D y) { Gfx::grabimagefromimage(to, from, x, y); });
        GfxKitMembers::add(b);
        return b.build();
    }();
    return cls;
}

} // namespace lumenkit
