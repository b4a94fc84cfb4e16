/*
 * Builds one bitmap font out of several textures: font pages, further faces merged in, a symbol
 * sheet and single images. Each texture gets a FontEntry in fonts_, and charsFontIndex_ ties each
 * character in chars_ to its entry by position, so entries are appended and their order must not
 * change. Parsing fills these tables; addSymbols() extends them. Drawing either composes markup
 * and sorts the glyphs into one batch per entry, or lays out plain text through BitmapLayout.
 */
#include "starling/text/ExtendedBitmapFont.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/display/DistanceFieldStyle.h"
#include "kit/display/MiniBitmapFont.h"
#include "kit/display/Image.h"
#include "kit/display/TextMeshBatch.h"
#include "kit/log/Log.h"
#include "kit/display/Utf8.h"
#include "starling/text/MarkupComposer.h"
#include "starling/text/TextLocale.h"

namespace starling::text {

using kit::display::BitmapChar;
using kit::display::Texture;
using TexturePtr = ExtendedBitmapFont::TexturePtr;

namespace {

// A region of a texture; no texture gives no region.
TexturePtr cut(const TexturePtr& texture, const kit::gpu::Rect& region) {
    return texture ? Texture::fromTexture(texture, region) : nullptr;
}
} // namespace

// Maps the fullwidth parentheses to the ASCII ones.
const std::map<int, int>& ExtendedBitmapFont::CHAR_SUBSTITUTIONS() {
    static const std::map<int, int> m{{65288, 40}, {65289, 41}};
    return m;
}

// One shared set of loaders, used by addSymbols() when it is called without its own.
ExtendedBitmapFont::SymbolAssets& ExtendedBitmapFont::symbolAssets() {
    static SymbolAssets a;
    return a;
}

ExtendedBitmapFont::ExtendedBitmapFont() : ExtendedBitmapFont(nullptr, std::string()) {}

ExtendedBitmapFont::ExtendedBitmapFont(const TexturePtr& texture, const std::string& fontData,
                                       double extrakerning) {
    // Leaving out both arguments selects the built-in mini font; giving just one of them throws.
    const bool mini = fontData.empty() && !texture;
    if (!mini && (fontData.empty() || !texture))
        throw std::invalid_argument(
            "Set both of the 'texture' and 'fontData' arguments to valid objects or leave "
            "both of them null.");
    // The placeholder has no texture, no advance and no font index. It goes in before parsing, so
    // a file that defines this id replaces it.
    addChar(CHAR_MISSING, std::make_shared<BitmapChar>(CHAR_MISSING, nullptr, 0, 0, 0),
            std::nullopt);
    if (mini)
        parseFontData(kit::display::MiniBitmapFont::xml(MINI),
                      kit::display::MiniBitmapFont::texture(), extrakerning);
    else
        parseFontData(fontData, texture, extrakerning);
}

ExtendedBitmapFont::ExtendedBitmapFont(const TexturePtr& texture, const pugi::xml_node& fontData,
                                       double extrakerning) {
    addChar(CHAR_MISSING, std::make_shared<BitmapChar>(CHAR_MISSING, nullptr, 0, 0, 0),
            std::nullopt);
    parseFontData(fontData, texture, extrakerning);
}

// The position of a texture in pages is the page number its characters carry in the file.
ExtendedBitmapFont::ExtendedBitmapFont(const std::vector<TexturePtr>& pages,
                                       const std::string& fontData, double extrakerning) {
    addChar(CHAR_MISSING, std::make_shared<BitmapChar>(CHAR_MISSING, nullptr, 0, 0, 0),
            std::nullopt);
    parseFontPages(fontData, pages, extrakerning);
}

void ExtendedBitmapFont::parseFontData(const std::string& fontData, const TexturePtr& texture,
                                       double extrakerning) {
    applyFontXml(kit::display::BmfontXml::parse(fontData), texture, extrakerning);
}

void ExtendedBitmapFont::parseFontData(const pugi::xml_node& fontData, const TexturePtr& texture,
                                       double extrakerning) {
    parseFontXml(fontData, texture, extrakerning);
}

void ExtendedBitmapFont::parseFontXml(pugi::xml_node fontXml, const TexturePtr& texture,
                                      double extrakerning) {
    if (!fontXml) throw std::invalid_argument(kit::display::BmfontXml::kNotXml);
    applyFontXml(kit::display::BmfontXml::read(fontXml), texture, extrakerning);
}

void ExtendedBitmapFont::parseFontPages(const std::string& fontData,
                                        const std::vector<TexturePtr>& pages, double extrakerning) {
    applyFontXml(kit::display::BmfontXml::parse(fontData), pages, extrakerning);
}

void ExtendedBitmapFont::applyFontXml(const kit::display::BmfontXml& file,
                                      const TexturePtr& texture, double extrakerning) {
    kit::display::BmfontXml onepage = file;
    // One texture draws every character, whatever page the file gives it.
    for (auto& c : onepage.chars) c.page = 0;
    applyFontXml(onepage, std::vector<TexturePtr>{texture}, extrakerning);
}

void ExtendedBitmapFont::applyFontXml(const kit::display::BmfontXml& file,
                                      const std::vector<TexturePtr>& pages, double extrakerning) {
    const kit::display::BmfontXml x = file.inPointsOf(pages.empty() ? nullptr : pages[0].get());
    // A face merged over another brings its own metrics, by which lines are laid out: the
    // glyphs already there move onto its baseline, where a CJK face's sat below a Latin one's.
    const double base = x.size > 0 ? x.base * size_ / x.size : x.base;
    // Must run while size_ and baseline_ still describe the earlier face. With old size 32 and
    // baseline 30, a new face of size 64 and base 56 gives 56 * 32 / 64 = 28, so the existing
    // glyphs shift by -2.
    if (!fonts_.empty() && base != baseline_)
        for (auto& [id, glyph] : chars_) glyph->shiftY(base - baseline_);
    // From here the newest face's name, size and line metrics stand for the whole font.
    name_ = x.face;
    size_ = x.size;
    lineHeight_ = x.lineHeight;
    baseline_ = x.base;
    smoothing_ = x.smooth == "0" ? "none" : "bilinear";
    // A size of 0 becomes 16, and a negative one loses its sign: -24 becomes 24.
    if (size_ <= 0) {
        kit::log::Log::trace("[Starling] Warning: invalid font size in '" + name_ + "' font.");
        size_ = size_ == 0 ? 16 : -size_;
    }
    // Merging appends entries, so this face's pages start after those already there.
    const int first = static_cast<int>(fonts_.size());
    // Runs at least once, even without pages, so that fonts_[first] exists for fixSpaces() below.
    for (std::size_t p = 0; p < std::max<std::size_t>(pages.size(), 1); ++p) {
        const TexturePtr texture = p < pages.size() ? pages[p] : nullptr;
        addPage(file, texture, static_cast<int>(p), extrakerning);
    }
    // Done after all pages are in, since a pair may span two pages. The amount is stored on the
    // second character under the first one's id; pairs whose second character is absent are
    // skipped.
    for (const auto& k : x.kernings)
        if (auto second = getChar(k.second)) second->addKerning(k.first, k.amount);
    // Comes last so that spaces the file defines itself are kept.
    fixSpaces(fonts_[first].texture, first);
}

void ExtendedBitmapFont::addPage(const kit::display::BmfontXml& file, const TexturePtr& texture,
                                 int page, double extrakerning) {
    // The file is converted again for each page, with that page's own texture.
    const kit::display::BmfontXml x = file.inPointsOf(texture.get());
    FontEntry entry;
    entry.texture = texture;
    entry.extrakerning = extrakerning;
    // The file's own size, even where the font's was corrected.
    entry.size = x.size;
    entry.smoothing = smoothing_;
    // Files without a distance field leave the entry's type and spread at their defaults.
    if (x.hasDistanceField) {
        entry.distanceFieldSpread = x.distanceRange;
        entry.type = x.fieldType == "msdf" ? "multiChannelDistanceField" : "distanceField";
    }
    // The entry goes in before its glyphs, because they are registered with its index.
    fonts_.push_back(entry);
    const int f = static_cast<int>(fonts_.size()) - 1;
    for (const auto& c : x.charsOfPage(page)) {
        const kit::gpu::Rect region{float(c.x), float(c.y), float(c.width), float(c.height)};
        addChar(c.id,
                std::make_shared<BitmapChar>(c.id, cut(texture, region), c.xoffset, c.yoffset,
                                             c.xadvance),
                f);
    }
}

void ExtendedBitmapFont::fixSpaces(const TexturePtr& texture, int fontIndex) {
    // Space, no-break space and ideographic space: at size 32 they advance 8, 8 and 32.
    const std::pair<int, double> spaces[] = {
        {32, size_ * 0.25}, {160, size_ * 0.25}, {12288, size_}};
    for (const auto& [id, width] : spaces) {
        if (chars_.count(id)) continue;
        addChar(id, std::make_shared<BitmapChar>(id, cut(texture, {0, 0, 0, 0}), -1, -1, width),
                fontIndex);
    }
}

// Writes both tables together so they hold the same ids. An id already present is replaced, so a
// face merged later takes over the characters it shares with an earlier one.
void ExtendedBitmapFont::addChar(int charID, std::shared_ptr<BitmapChar> glyph,
                                 std::optional<int> fontIndex) {
    chars_[charID] = std::move(glyph);
    charsFontIndex_[charID] = fontIndex;
}

std::shared_ptr<BitmapChar> ExtendedBitmapFont::getChar(int charID) const {
    auto it = chars_.find(charID);
    return it == chars_.end() ? nullptr : it->second;
}

std::shared_ptr<const BitmapChar> ExtendedBitmapFont::glyph(int charID) const {
    return getChar(charID);
}

// Unknown characters and those stored without an index, such as the placeholder, count as
// belonging to entry 0.
int ExtendedBitmapFont::fontIndexOf(int charID) const {
    auto it = charsFontIndex_.find(charID);
    return it == charsFontIndex_.end() ? 0 : it->second.value_or(0);
}

// The pointer leads into fonts_, so it must not be kept across a call that adds an entry. The
// range check matters for a font with no entries, where index 0 is also out of range.
const FontEntry* ExtendedBitmapFont::fontDataFromCharID(int charID) const {
    const int index = fontIndexOf(charID);
    if (index < 0 || index >= static_cast<int>(fonts_.size())) return nullptr;
    return &fonts_[index];
}

// Merged faces and symbols may have been drawn at different sizes, so the size comes from the
// glyph's own entry and falls back to the font's.
double ExtendedBitmapFont::nativeSize(const BitmapChar& g) const {
    const FontEntry* e = fontDataFromCharID(g.charID());
    return e ? e->size : size_;
}

std::vector<int> ExtendedBitmapFont::getCharIDs(std::vector<int> into) const {
    for (const auto& kv : chars_) into.push_back(kv.first);
    return into;
}

// Images that addImageSymbols() could not load have no id here.
std::optional<int> ExtendedBitmapFont::getImageID(const std::string& name) const {
    auto it = images_.find(name);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

// Null text counts as covered. Space, tab, line feed and carriage return are passed over without
// needing a glyph.
bool ExtendedBitmapFont::hasChars(const std::string* text) const {
    if (!text) return true;
    for (char32_t c : kit::display::Utf8::decode(*text)) {
        if (c == 32 || c == 9 || c == 10 || c == 13) continue;
        if (!chars_.count(static_cast<int>(c))) return false;
    }
    return true;
}

// Textures in borrowed_ come from the image loader and are left alone; the pages and the symbol
// sheet are disposed of here.
void ExtendedBitmapFont::dispose() {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (!borrowed_.count(static_cast<int>(i)) && fonts_[i].texture)
            fonts_[i].texture->dispose();
}

TexturePtr ExtendedBitmapFont::texture() const {
    return fonts_.empty() ? nullptr : fonts_[0].texture;
}

std::string ExtendedBitmapFont::type() const {
    return fonts_.empty() ? "standard" : fonts_[0].type;
}

// Type and spread are read and set on the first entry only; the other entries keep what their own
// file gave them. Without entries the setters do nothing.
void ExtendedBitmapFont::setType(const std::string& v) {
    if (!fonts_.empty()) fonts_[0].type = v;
}

double ExtendedBitmapFont::distanceFieldSpread() const {
    return fonts_.empty() ? 0 : fonts_[0].distanceFieldSpread;
}

void ExtendedBitmapFont::setDistanceFieldSpread(double v) {
    if (!fonts_.empty()) fonts_[0].distanceFieldSpread = v;
}

void ExtendedBitmapFont::addSymbols() { addSymbols(symbolAssets()); }

// Adds the sheet's entry even when the sheet failed to load; the tiles are then left out, but the
// image symbols are still added.
void ExtendedBitmapFont::addSymbols(const SymbolAssets& assets) {
    TexturePtr sheet = assets.sheet ? assets.sheet() : nullptr;
    FontEntry entry;
    entry.texture = sheet;
    entry.size = 90;
    fonts_.push_back(entry);
    if (sheet)
        addSymbolTiles(sheet);
    else if (assets.log)
        assets.log("ERROR: Symbol sheet \"data/graphics/ui/symbols.png\" not found; symbol "
                   "tiles are left out.");
    addImageSymbols(assets);
}

void ExtendedBitmapFont::addSymbolTiles(const TexturePtr& sheet) {
    // Takes the last entry as the sheet's, so this must run directly after addSymbols() appends
    // it.
    const int f = static_cast<int>(fonts_.size()) - 1;
    const TextLocale::State& loc = TextLocale::state();
    for (const auto& kv : loc.symboltile) {
        const int t = kv.second;
        // Negative tile numbers have no place in the sheet.
        if (t < 0) continue;
        const int id = SYMBOL_START + t;
        // Names that share a tile share one glyph, and an id already in the font is kept.
        if (chars_.count(id)) continue;
        addChar(id,
                std::make_shared<BitmapChar>(
                    id, cut(sheet, {90.0f * t, 0, 90, 90}), TextLocale::at(loc.symbolxoff, t),
                    TextLocale::at(loc.symbolyoff, t), TextLocale::at(loc.symbolxadvance, t)),
                f);
    }
}

void ExtendedBitmapFont::addImageSymbols(const SymbolAssets& assets) {
    // Counts only the images that loaded, so their ids run on without gaps.
    int n = 0;
    for (const auto& [name, tile] : TextLocale::state().symboltile) {
        if (tile != TextLocale::IMAGE) continue;
        TexturePtr image = assets.image ? assets.image(name) : nullptr;
        if (!image) {
            missingImages_.insert(name);
            if (assets.log)
                assets.log("ERROR: Image symbol \"" + name +
                           "\" is not in the image library; it is left out.");
            continue;
        }
        // Each image is a texture of its own and so needs its own entry, with the image's height
        // as its native size.
        FontEntry entry;
        entry.texture = image;
        entry.smoothing = "bilinear";
        entry.size = image->height();
        fonts_.push_back(entry);
        const int g = static_cast<int>(fonts_.size()) - 1;
        // Marks the texture as not owned, so that dispose() leaves it to the image library.
        borrowed_.insert(g);
        const int id = IMAGE_START + n;
        addChar(id, std::make_shared<BitmapChar>(id, image, 0, 0, image->width()), g);
        images_[name] = id;
        ++n;
    }
}

// The options are not used; the size and placing of the text come from the markup composer.
ExtendedBitmapFont::Bounds ExtendedBitmapFont::bounds(const std::string& text,
                                                      const kit::display::TextFormat& format,
                                                      const kit::display::TextOptions*) {
    return MarkupComposer(*this, format, text).compose();
}

// Lays the text out without the markup composer; null options mean the defaults.
std::vector<kit::display::BitmapCharLocation>
ExtendedBitmapFont::arrangeChars(double width, double height, const std::string& text,
                                 const kit::display::TextFormat& format,
                                 const kit::display::TextOptions* options) {
    static const kit::display::TextOptions sDefaultOptions;
    return kit::display::BitmapLayout::arrangeChars(*this, width, height, text, format,
                                                    options ? *options : sDefaultOptions);
}

} // namespace starling::text

namespace starling::text {

// The width, height and options are ignored: positions, colours and alpha come from the composed
// markup.
void ExtendedBitmapFont::fillMeshBatchContainer(kit::display::Sprite& container, double, double,
                                                const std::string& text,
                                                const kit::display::TextFormat& format,
                                                double percent, const kit::display::TextOptions&) {
    const Bounds r = bounds(text, format);
    const std::size_t n = r.charLocations.size();
    const double visible = std::ceil(static_cast<double>(n) * percent);
    std::map<int, kit::display::MeshBatch*> used;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& loc = r.charLocations[i];
        const int f = fontIndexOf(loc.glyph->charID());
        // Glyphs are sorted by font entry, because each entry has its own texture and style. The
        // batch is fetched before the visibility test, so an entry whose glyphs are still hidden
        // gets its batch and style as well.
        auto& batch = kit::display::TextMeshBatch::in(container, "batch_" + std::to_string(f));
        used[f] = &batch;
        if (static_cast<double>(i) > visible) continue;
        kit::display::TextMeshBatch::addGlyph(batch, loc, loc.colour, static_cast<float>(loc.alpha),
                                              loc.smoothing);
    }
    // Styles are set once per batch after the glyphs are in, using the final font size. The range
    // check covers a font without entries, whose glyphs still report index 0.
    for (const auto& [f, batch] : used)
        if (f >= 0 && f < static_cast<int>(fonts_.size()))
            applyStyle(*batch, fonts_[f], r.finalfontsize);
}

void ExtendedBitmapFont::applyStyle(kit::display::MeshBatch& batch, const FontEntry& entry,
                                    double fontSize) {
    // Ordinary bitmap pages need no distance field style, and null clears one left on the batch.
    if (entry.type == "standard") {
        batch.setStyle(nullptr);
        return;
    }
    // A distance field style already on the batch is reused rather than replaced by a new one.
    auto style = std::dynamic_pointer_cast<kit::display::DistanceFieldStyle>(batch.style());
    if (!style) style = std::make_shared<kit::display::DistanceFieldStyle>();
    style->setMultiChannel(entry.type == "multiChannelDistanceField");
    // A spread or size of 0 would divide by zero: such a field keeps the default.
    const double spread = fontSize * entry.distanceFieldSpread;
    // Larger text gets a smaller softness: native size 32, font size 64 and spread 4 give 32 / 256
    // = 0.125.
    style->setSoftness(static_cast<float>(spread > 0 ? entry.size / spread : 1.0));
    batch.setStyle(style);
}

// Puts all glyphs into a single batch with one colour, full alpha and the font's own smoothing,
// without the per-entry split and styles of fillMeshBatchContainer().
void ExtendedBitmapFont::fillMeshBatch(kit::display::MeshBatch& batch, double width, double height,
                                       const std::string& text,
                                       const kit::display::TextFormat& format,
                                       const kit::display::TextOptions& options) {
    for (const auto& loc : arrangeChars(width, height, text, format, &options))
        kit::display::TextMeshBatch::addGlyph(batch, loc, format.color, 1.0f, smoothing_);
}

std::shared_ptr<kit::display::Sprite>
ExtendedBitmapFont::createSprite(double width, double height, const std::string& text,
                                 const kit::display::TextFormat& format,
                                 const kit::display::TextOptions* options) {
    auto sprite = std::make_shared<kit::display::Sprite>();
    for (const auto& loc : arrangeChars(width, height, text, format, options)) {
        // Glyphs without a texture, such as the placeholder, take part in the layout but get no
        // image.
        if (!loc.glyph->texture()) continue;
        auto image = std::make_shared<kit::display::Image>(loc.glyph->texture());
        image->setPosition(static_cast<float>(loc.x), static_cast<float>(loc.y));
        image->setScale(static_cast<float>(loc.scale));
        image->setColor(format.color);
        image->setTextureSmoothing(smoothing_ == "none" ? kit::gpu::TextureSmoothing::None
                                                        : kit::gpu::TextureSmoothing::Bilinear);
        sprite->addChild(image);
    }
    return sprite;
}

} // namespace starling::text
