/*
 * Loads one font and registers it with the text fields, leaving in typename_ the name under which
 * a field finds it. The constructor picks one of three ways: the built-in font, a bitmap font or a
 * TrueType font. A bitmap font goes through readbitmapfile, which gathers its page pictures, and
 * may have a second font's pages added as a fallback. A bitmap or TrueType load that fails logs an
 * error and returns before typename_ is set.
 */
#include "lumenkit/Fontfile.h"

#include <stdexcept>

#include "kit/display/BitmapFont.h"
#include "kit/display/BmfontXml.h"
#include "kit/display/TextField.h"
#include "kit/display/TextTexture.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/display/Image.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/HighResTrueTypeCompositor.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/embeddedassets/DefaultFont.h"
#include "starling/text/ExtendedBitmapFont.h"

namespace lumenkit {

using kit::display::Texture;

namespace {

constexpr const char* kSymbolSheet = "data/graphics/ui/symbols.png";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// A picture of the asset index as a texture; null when missing or undecodable.
std::shared_ptr<Texture> imageasset(const std::string& path) {
    auto file = Data::getassetpath(path);
    if (!file) return nullptr;
    std::string error;
    kit::gpu::Bitmap bitmap = kit::gpu::Bitmap::decodeFile(*file, error);
    // An empty bitmap is the sign of failure, with the reason in error.
    if (bitmap.empty()) {
        Debug::log("ERROR: Cannot read image " + quoted(path) + ": " + error);
        return nullptr;
    }
    return kit::display::TextTexture::fromBitmap(bitmap, kit::gpu::TextureSmoothing::Bilinear,
                                                 path);
}

// A named image of the framework's image library; null when it has none.
std::shared_ptr<Texture> libraryimage(const std::string& name) {
    const auto& g = Gfx::state();
    auto it = g.imageindex.find(name);
    if (it == g.imageindex.end() || it->second < 0 ||
        it->second >= static_cast<int>(g.images.size()))
        return nullptr;
    const auto& image = g.images[it->second];
    return image && image->contents ? image->contents->texture() : nullptr;
}

// Hands over functions, not pictures, so building it loads nothing; the symbol sheet is fetched
// when its function is called.
starling::text::ExtendedBitmapFont::SymbolAssets symbolassets() {
    starling::text::ExtendedBitmapFont::SymbolAssets a;
    a.sheet = [] { return Fontfile::symbolsheet(); };
    a.image = libraryimage;
    a.log = [](const std::string& line) { Debug::log(line); };
    return a;
}

} // namespace

Fontfile::State& Fontfile::state() {
    static State s;
    return s;
}

std::shared_ptr<Texture> Fontfile::symbolsheet() {
    // Held weakly: the sheet lives as long as someone outside uses it and is loaded again after
    // that. A failed load leaves nothing to lock, so the next call tries once more.
    auto& cached = state().symbolsheet;
    auto sheet = cached.lock();
    if (!sheet) {
        sheet = imageasset(kSymbolSheet);
        cached = sheet;
    }
    return sheet;
}

// A .fnt file wins over a .ttf of the same name. fallback and extrakerning matter only for bitmap
// fonts, highres only for TrueType ones.
Fontfile::Fontfile(const std::optional<std::string>& name,
                   const std::optional<std::string>& fallback, bool highres, double extrakerning) {
    if (!name)
        loadbuiltin();
    else if (Data::assetexists("data/fonts/" + *name + ".fnt"))
        loadbitmap(*name, fallback, extrakerning);
    else
        loadtruetype(*name, highres);
}

void Fontfile::loadbuiltin() {
    type = "bitmap";
    fontxml = embeddedassets::DefaultFont::XML_DATA();
    const auto x = kit::display::BmfontXml::parse(fontxml);
    auto page =
        kit::display::TextTexture::fromBitmap(embeddedassets::DefaultFont::get_bitmapdata(),
                                              kit::gpu::TextureSmoothing::None, "fonts/default_0");
    kit::display::TextField::registerCompositor(std::make_shared<kit::display::BitmapFont>(page, x),
                                                x.face);
    filename = "";
    typename_ = "default";
    // Sizes of this font count in multiples of its native size, as Fontclass multiplies by
    // sizescale; the other two loaders set 1.
    sizescale = static_cast<int>(x.size);
}

bool Fontfile::readbitmapfile(const std::string& name, std::string& xml, Pages& pages) {
    const std::string file = quoted(name + ".fnt");
    // A missing text becomes an empty string and goes to the parser like any other.
    xml = Data::gettextasset("data/fonts/" + name + ".fnt").value_or("");
    kit::display::BmfontXml parsed;
    try {
        parsed = kit::display::BmfontXml::parse(xml);
    } catch (const std::invalid_argument&) {
        Debug::log("ERROR: Bitmap font XML file " + file + " is not a valid BMFont XML file.");
        return false;
    }
    // Only the first page is tested here; an empty name on a later page fails in the loop below.
    if (parsed.pages.empty() || parsed.pages[0].empty()) {
        Debug::log("ERROR: Bitmap font XML file " + file + " does not reference a .png file.");
        return false;
    }
    pages = Pages();
    for (std::string p : parsed.pages) {
        // Page names are looked up without their ending, so "font_0.png" becomes "font_0" and then
        // "fonts/font_0".
        if (p.size() >= 4 && p.compare(p.size() - 4, 4, ".png") == 0) p.resize(p.size() - 4);
        std::shared_ptr<Texture> page;
        const auto& g = Gfx::state();
        if (!p.empty() && g.imageindex.count("fonts/" + p) && g.starlingassets)
            page = g.starlingassets->get("fonts/" + p);
        // Noted before the file is tried, so it is true only for a page from the texture store.
        // packed and textures must keep the same order, as markborrowed goes by position.
        pages.packed.push_back(page != nullptr);
        if (!page && !p.empty()) page = imageasset("data/fonts/" + p + ".png");
        if (!page) {
            Debug::log("ERROR: Bitmap font XML file " + file + " references " + quoted(p + ".png") +
                       ", which cannot be found.");
            return false;
        }
        pages.textures.push_back(page);
    }
    return true;
}

void Fontfile::loadbitmap(const std::string& name, const std::optional<std::string>& fallback,
                          double extrakerning) {
    type = "bitmap";
    sizescale = 1;
    Pages pages;
    // Returns before typename_ is set, and Fontclass turns a missing name into an empty one.
    if (!readbitmapfile(name, fontxml, pages)) return;
    auto font =
        std::make_shared<starling::text::ExtendedBitmapFont>(pages.textures, fontxml, extrakerning);
    // Packed pages stay the texture store's.
    pages.markborrowed(*font, 0);
    font->addSymbols(symbolassets());
    std::string registered = name;
    if (fallback && Data::assetexists("data/fonts/" + *fallback + ".fnt")) {
        std::string fallbackxml;
        Pages fallbackpages;
        if (readbitmapfile(*fallback, fallbackxml, fallbackpages)) {
            // Taken before the fallback's pages are added, so its page 0 is marked as number
            // first.
            const int first = static_cast<int>(font->fonts().size());
            font->parseFontPages(fallbackxml, fallbackpages.textures);
            fallbackpages.markborrowed(*font, first);
            // The joined name keeps the pair apart from the same font registered alone. If the
            // fallback cannot be read, the main font is still registered under its own name.
            registered = name + "_" + *fallback;
        }
    }
    kit::display::TextField::registerCompositor(font, registered);
    typename_ = registered;
    font->setSize(32);
    font->setLineHeight(32);
}

void Fontfile::Pages::markborrowed(starling::text::ExtendedBitmapFont& font, int first) const {
    for (std::size_t p = 0; p < packed.size(); ++p)
        if (packed[p]) font.markBorrowed(first + static_cast<int>(p));
}

void Fontfile::loadtruetype(const std::string& name, bool highres) {
    type = "ttf";
    filename = "data/fonts/" + name + ".ttf";
    sizescale = 1;
    // A file that is there but unreadable is logged by the index, naming it.
    font = Data::getfontasset(*filename);
    if (!font) {
        Debug::log("ERROR: Cannot set font to " + quoted(name) + ", no TTF or Bitmap Font found.");
        return;
    }
    kit::display::TrueTypeFont::registerFont(font);
    // This is the font's own name, which may differ from the file's.
    typename_ = font->fontName();
    if (highres)
        kit::display::TextField::registerCompositor(std::make_shared<HighResTrueTypeCompositor>(),
                                                    *typename_);
}

} // namespace lumenkit
