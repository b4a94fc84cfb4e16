/*
 * Keeps the tables of named images and tilesets and fills them from picture files, packed atlases
 * or blank pixels. A name leads through imageindex or tilesetindex to a position in images or
 * tiles, so new entries are appended and unloading leaves a null in the slot instead of shifting
 * the rest. Textures are also registered in the asset store, which loadpackedtextures creates and
 * which loading from files requires. Code that disposes a picture first moves drawing back to the
 * screen if that picture may be the target.
 */
#include "lumenkit/Gfx.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

#include "kit/display/Image.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/TextureAtlas.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Debug.h"
#include "lumenkit/GfxInternal.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

// Named images and tilesets: loading, creating and unloading them, and the packed
// textures they can come from.
namespace lumenkit {

using kit::display::Image;
using namespace gfxinternal;

namespace {

// The texture is created without smoothing. The smoothing chosen in the state is set on the Image
// that shows it, by imagerecord, loadtiles and createimage.
std::shared_ptr<kit::display::Texture> texturefrom(const kit::gpu::Bitmap& bitmap) {
    return kit::display::Texture::fromBitmap(bitmap, kit::gpu::TextureSmoothing::None);
}

// Changes only A to Z, so the result does not depend on the locale and the bytes of accented UTF-8
// letters pass through as they are.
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
    // Screens without a display (tests, tools) ask for pictures too; a tool that runs
    // without one on purpose loads them later or never.
    if (!Gfx::state().starlingassets) {
        if (Gfx::state().nodisplay) return nullptr;
        logat(std::string("ERROR: In ") + op + ", cannot load " + quoted(id) +
                  " before the display is set up",
              loc);
        return nullptr;
    }
    std::string error;
    kit::gpu::Bitmap bmp = Assets::bitmap(id, error);
    // An empty bitmap is the sign of a failed read, and error then holds the text for the log.
    if (bmp.empty()) {
        logat(std::string("ERROR: In ") + op + ", cannot read " + quoted(id) + ": " + error, loc);
        return nullptr;
    }
    auto tex = texturefrom(bmp);
    tex->setName(name);
    // An entry already under this name is replaced, and AssetStore::get will find this texture
    // before any atlas region of the same name.
    Gfx::state().starlingassets->textures[name] = tex;
    return tex;
}

// Shared by file loads and atlas loads, so both kinds of record get the same smoothing. The
// contents are put in place before fetchsize is called on the record.
std::shared_ptr<LumenkitImage> imagerecord(const std::string& name,
                                           std::shared_ptr<kit::display::Texture> texture) {
    auto rec = std::make_shared<LumenkitImage>(name);
    rec->contents = std::make_shared<Image>(std::move(texture));
    rec->contents->setTextureSmoothing(smoothing());
    rec->fetchsize();
    return rec;
}

// The texture is released along with the tile, so this suits only tiles that are about to be
// dropped from their set. The tile pointer must not be null.
void disposetile(const std::shared_ptr<Image>& tile) {
    tile->setTouchable(false);
    if (tile->texture()) tile->texture()->dispose();
    tile->dispose();
}

} // namespace

// Directly registered textures win over atlas regions. Atlases are then searched in load order and
// the first one that has the name answers; null means that none has it. Each key in atlasorder
// must exist in atlases, since at throws otherwise.
std::shared_ptr<kit::display::Texture> Gfx::AssetStore::get(const std::string& name) const {
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    for (const auto& a : atlasorder)
        if (auto t = atlases.at(a)->texture(name)) return t;
    return nullptr;
}

// Each side is raised to at least 1, so a request for 0 by 20 gives a picture of 1 by 20 pixels,
// all with the value 0.
std::shared_ptr<Image> Gfx::blankimage(int width, int height) {
    auto image = std::make_shared<Image>(
        texturefrom(kit::gpu::Bitmap(std::max(width, 1), std::max(height, 1), 0)));
    image->setTouchable(false);
    return image;
}

// Names are stored in lower case, so "Hero" and "hero" share one record. A known name returns true
// without touching a file, and a failed load leaves the index unchanged.
bool Gfx::loadimage(const std::string& name_, kit::SourceLocation loc) {
    auto& g = state();
    const std::string name = lower(name_);
    if (g.imageindex.count(name)) return true;
    // Order matters: the data/graphics folder is tried before the bare name, and within each place
    // png comes before jpg.
    const std::string id =
        findfile({"data/graphics/" + name + ".png", "data/graphics/" + name + ".jpg", name + ".png",
                  name + ".jpg"});
    if (id.empty()) {
        logat("ERROR: In loadimage, cannot find " + twopaths(name), loc);
        return false;
    }
    if (!registerfile(id, name, "loadimage", loc)) return false;
    // The size is read before the push, so it equals the position the new record is about to take.
    g.imageindex[name] = static_cast<int>(g.images.size());
    g.lumenkitimage = imagerecord(name, g.starlingassets->get(name));
    g.images.push_back(g.lumenkitimage);
    return true;
}

// Cuts a picture into equal tiles. A name already known as an image takes its texture from the
// asset store; any other name is read from a file. Each successful call appends a new set, points
// the name at it and makes it current, even if the name was in use. If no source is found, the
// current selection stays as it was.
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
    // A size of 0 or less leaves the set registered but without tiles, and keeps the divisions
    // below away from zero.
    if (width <= 0 || height <= 0) return;
    const double tw = source->width(), th = source->height();
    // Only whole tiles count. A picture 100 wide with tiles of 32 has a remainder of 4, so 96 / 32
    // gives 3 columns and the last strip is left out.
    const int columns = trunc((tw - std::fmod(tw, width)) / width);
    const int rows = trunc((th - std::fmod(th, height)) / height);
    int ox = 0, oy = 0;
    // When the texture has a frame, the grid is shifted by the frame's origin: with a frame x of
    // -2 and tiles 16 wide, column 1 starts at 14.
    if (source->frame()) {
        ox = trunc(source->frame()->x);
        oy = trunc(source->frame()->y);
    }
    // Tiles are numbered along each row and then downwards, so with 3 columns tile 4 is row 1,
    // column 1. The draws rely on this order.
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

// Makes a blank image under a new name, or swaps the picture inside the existing record so that
// its position in the list stays the same. Sizes are rounded down and the name is used exactly as
// given.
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
        // Drawing has to leave this texture before it is disposed, or later draws would go to a
        // released target.
        if (g.drawto && rec.contents->texture() == g.drawto->texture()) drawtoscreen();
        if (rec.contents->texture()) rec.contents->texture()->dispose();
        rec.contents->dispose();
    }
    rec.contents = image;
    rec.fetchsize();
}

// A new name gets a fresh set of blank tiles. An existing set is emptied of old pictures and
// brought to exactly count tiles, reusing what it can: going from 10 tiles to 4 at the same size
// disposes the last 6 and blanks the first 4. A negative count is treated as 0.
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
        // Only the index was set above; this call brings currenttilesetname in line with it.
        changetileset(name);
        return;
    }
    changetileset(name);
    auto& set = *g.tiles[it->second];
    set.sharedatlas = false;
    // Must be worked out before the new size overwrites the old one.
    const bool rebuild = set.width != w || set.height != h;
    set.width = w;
    set.height = h;
    // The target must not be one of the tiles about to go.
    if (g.drawto && g.drawto != g.backbuffer) drawtoscreen();
    // After a change of size no old tile fits, so all of them are disposed and the loop below
    // appends new ones.
    const std::size_t keep = rebuild ? 0 : static_cast<std::size_t>(std::max(count, 0));
    while (set.tiles.size() > keep) {
        disposetile(set.tiles.back());
        set.tiles.pop_back();
    }
    for (int i = 0; i < count; ++i) {
        const bool exists = static_cast<std::size_t>(i) < set.tiles.size();
        // A tile backed by a render texture can be wiped in place and keeps its image. Any other
        // tile is replaced by a new blank one.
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

// New tiles go at the end, so existing tile numbers keep their meaning. The current tileset is not
// changed, and a count of 0 or less adds nothing.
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
    // The size of the first tile takes precedence over the size recorded for the set, which is
    // used only when the set is empty.
    if (!set.tiles.empty()) {
        w = trunc(set.tiles[0]->width());
        h = trunc(set.tiles[0]->height());
    }
    for (int i = 0; i < count; ++i) set.tiles.push_back(blankimage(w, h));
    set.sharedatlas = false;
}

// Returns early when the name is already current. An unknown name is logged and leaves the earlier
// selection in place, so callers that go on to draw must check the result.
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

// Asking for the count also makes the named set current, as tilewidth and tileheight do. The
// result is 0 when no set is current.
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

// Asking for a size may load the picture. The index is searched again afterwards because a load
// adds to it; a name still absent gives 0.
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

// An unknown name counts as already unloaded, so the result is true on every path. The name is put
// in lower case to match the names loadimage stores.
bool Gfx::unloadimage(const std::string& name_) {
    auto& g = state();
    const std::string name = lower(name_);
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end()) return true;
    g.lumenkitimage = g.images[it->second];
    auto& rec = *g.lumenkitimage;
    // Held in a local so that the texture can still be compared with the asset store's entry after
    // the record has been disposed.
    std::shared_ptr<kit::display::Texture> own = rec.contents ? rec.contents->texture() : nullptr;
    if (own && g.drawto && own == g.drawto->texture()) drawtoscreen();
    if (own) own->dispose();
    rec.dispose();
    // The slot is emptied, not erased, because other names hold positions in this list: erasing
    // slot 2 would make index 3 lead to the picture that was in slot 4.
    g.images[it->second] = nullptr;
    auto reg = g.starlingassets->textures.find(name);
    if (reg != g.starlingassets->textures.end()) {
        if (reg->second != own) reg->second->dispose(); // one texture is released once
        g.starlingassets->textures.erase(reg);
    }
    g.imageindex.erase(it);
    return true;
}

namespace {

// Without the file nothing is excluded. Carriage returns are removed first, since names are
// compared whole and a trailing one would prevent a match. The text "a\nb\n" gives three lines: a,
// b and an empty one.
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

// An id without a dot comes back whole. The case is kept, so "hero.XML" does not pass the caller's
// test for "xml".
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
    // Assets may hold other kinds of XML, so a different root element is passed over without a
    // message.
    if (std::string(root.name()) != "TextureAtlas") return false;
    std::string error;
    if (!kit::display::TextureAtlas::parse(xml, out, error)) {
        Debug::log("ERROR: Cannot read texture atlas " + quoted(id) + ": " + error);
        return false;
    }
    return true;
}

} // namespace

// Does nothing once gfxinit is set, so the store is not replaced while images depend on it. Each
// atlas is handled on its own: one whose page or description fails is logged and skipped, and the
// next is tried.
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
        // The number rises only for atlases that were built, so the keys run atlas0, atlas1 and so
        // on without gaps.
        const std::string key = "atlas" + std::to_string(n++);
        texture->setName(key);
        g.starlingassets->textures[key] = texture;
        g.starlingassets->atlases[key] = atlas;
        g.starlingassets->atlasorder.push_back(key);
        for (const auto& region : desc.regions) {
            // An excluded region gets no named image, but it stays in the atlas, where
            // AssetStore::get can still find it.
            if (std::find(exclude.begin(), exclude.end(), region.name) != exclude.end()) continue;
            // This atlas's own region: a name in two atlases shows the later one's picture.
            loadimagefrompackedtexture(region.name, atlas->texture(region.name));
        }
    }
}

std::shared_ptr<kit::display::Texture> Gfx::getassetpackedtexture(const std::string& name,
                                                                  kit::SourceLocation loc) {
    auto& g = state();
    // A store that does not exist yet is treated like a missing name: it is logged and gives null.
    auto t = g.starlingassets ? g.starlingassets->get(name) : nullptr;
    // Its one caller, loadtiles, would otherwise make no tiles without a word.
    if (!t) logat("ERROR: Cannot find " + name + ".png in packed textures.", loc);
    return t;
}

// Reads no file, as the texture is already there. A name already in the index is pointed at the
// new record, while the earlier record keeps its slot in the list.
void Gfx::loadimagefrompackedtexture(const std::string& name,
                                     std::shared_ptr<kit::display::Texture> texture) {
    if (!texture) return; // an image over no texture could never be drawn
    auto& g = state();
    g.imageindex[name] = static_cast<int>(g.images.size());
    g.lumenkitimage = imagerecord(name, std::move(texture));
    g.images.push_back(g.lumenkitimage);
}

} // namespace lumenkit
