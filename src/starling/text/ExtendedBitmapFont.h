#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kit/display/BitmapCharLocation.h"
#include "kit/display/BitmapLayout.h"
#include "kit/display/BmfontXml.h"
#include "kit/display/GlyphSource.h"
#include "kit/display/Sprite.h"
#include "kit/display/TextCompositor.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextOptions.h"
#include "starling/text/FontEntry.h"

namespace starling::text {

// A bitmap font whose one character table is filled from several sources: BMFont XML
// fonts (each with its page), the symbol sheet and named images. Text laid out with it
// may carry bracket markup for symbols, colours, sizes and replacement characters.
class ExtendedBitmapFont : public kit::display::TextCompositor, public kit::display::GlyphSource {
public:
    using TexturePtr = std::shared_ptr<kit::display::Texture>;
    static constexpr int NATIVE_SIZE = -1;
    static constexpr const char* MINI = "mini";
    static constexpr int CHAR_MISSING = 0;
    static constexpr int CHAR_TAB = 9;
    static constexpr int CHAR_NEWLINE = 10;
    static constexpr int CHAR_CARRIAGE_RETURN = 13;
    static constexpr int CHAR_SPACE = 32;
    static constexpr int SYMBOL_START = 9728;
    static constexpr int IMAGE_START = 9984;
    static const std::map<int, int>& CHAR_SUBSTITUTIONS();

    // Where the symbol sheet and named images come from when addSymbols() runs.
    struct SymbolAssets {
        std::function<TexturePtr()> sheet;
        std::function<TexturePtr(const std::string&)> image; // null when missing
        std::function<void(const std::string&)> log;
        void reset() { *this = SymbolAssets(); }
    };
    static SymbolAssets& symbolAssets();

    struct Bounds {
        double width = 0;
        double height = 0;
        double finalfontsize = 0;
        std::vector<kit::display::BitmapCharLocation> charLocations;
    };

    // The kit's built-in minimal font.
    ExtendedBitmapFont();
    // Throws std::invalid_argument when the data is not BMFont XML.
    ExtendedBitmapFont(const TexturePtr& texture, const std::string& fontData,
                       double extrakerning = 1.0);
    ExtendedBitmapFont(const TexturePtr& texture, const pugi::xml_node& fontData,
                       double extrakerning = 1.0);
    // A font of several pages (see parseFontPages).
    ExtendedBitmapFont(const std::vector<TexturePtr>& pages, const std::string& fontData,
                       double extrakerning = 1.0);

    void parseFontData(const std::string& fontData, const TexturePtr& texture,
                       double extrakerning = 1.0);
    void parseFontData(const pugi::xml_node& fontData, const TexturePtr& texture,
                       double extrakerning = 1.0);
    // A font of several pages, one texture for each in the order of the file's page ids.
    void parseFontPages(const std::string& fontData, const std::vector<TexturePtr>& pages,
                        double extrakerning = 1.0);
    void parseFontXml(pugi::xml_node fontXml, const TexturePtr& texture, double extrakerning = 1.0);
    void fixSpaces(const TexturePtr& texture, int fontIndex);
    void addChar(int charID, std::shared_ptr<kit::display::BitmapChar> glyph,
                 std::optional<int> fontIndex = 0);
    std::shared_ptr<kit::display::BitmapChar> getChar(int charID) const;
    const FontEntry* fontDataFromCharID(int charID) const;
    int fontIndexOf(int charID) const;
    std::vector<int> getCharIDs(std::vector<int> into = {}) const;
    std::optional<int> getImageID(const std::string& name) const;
    // True for an image symbol that was missing when symbols were added (logged then).
    bool imageReported(const std::string& name) const { return missingImages_.count(name) > 0; }
    bool hasChars(const std::string* text) const;
    // Releases the textures the font owns (not those of images or marked as borrowed).
    void dispose() override;
    void markBorrowed(int fontIndex) { borrowed_.insert(fontIndex); }

    // Symbols and markup layout.
    void addSymbols();
    void addSymbols(const SymbolAssets& assets);
    Bounds bounds(const std::string& text, const kit::display::TextFormat& format,
                  const kit::display::TextOptions* options = nullptr);

    // Draws the markup layout into the container's batches, one per glyph source
    // ("batch_" + font index); percent shows the first ceil(n x percent) + 1 glyphs.
    void fillMeshBatchContainer(kit::display::Sprite& container, double width, double height,
                                const std::string& text, const kit::display::TextFormat& format,
                                double percent, const kit::display::TextOptions& options) override;
    void fillMeshBatch(kit::display::MeshBatch& batch, double width, double height,
                       const std::string& text, const kit::display::TextFormat& format,
                       const kit::display::TextOptions& options) override;
    std::shared_ptr<kit::display::Sprite> createSprite(double width, double height,
                                                       const std::string& text,
                                                       const kit::display::TextFormat& format,
                                                       const kit::display::TextOptions* options);

    // Plain layout (no markup).
    std::vector<kit::display::BitmapCharLocation>
    arrangeChars(double width, double height, const std::string& text,
                 const kit::display::TextFormat& format, const kit::display::TextOptions* options);

    const std::vector<FontEntry>& fonts() const { return fonts_; }
    std::vector<FontEntry>& fonts() { return fonts_; }
    std::string name() const { return name_; }
    double size() const { return size_; }
    void setSize(double v) { size_ = v; }
    double lineHeight() const { return lineHeight_; }
    void setLineHeight(double v) { lineHeight_ = v; }
    double baseline() const { return baseline_; }
    void setBaseline(double v) { baseline_ = v; }
    double offsetX() const { return offsetX_; }
    void setOffsetX(double v) { offsetX_ = v; }
    double offsetY() const { return offsetY_; }
    void setOffsetY(double v) { offsetY_ = v; }
    double padding() const { return padding_; }
    void setPadding(double v) { padding_ = v; }
    std::string smoothing() const { return smoothing_; }
    void setSmoothing(const std::string& v) { smoothing_ = v; }
    TexturePtr texture() const;
    std::string type() const;
    void setType(const std::string& v);
    double distanceFieldSpread() const;
    void setDistanceFieldSpread(double v);

    // GlyphSource
    std::shared_ptr<const kit::display::BitmapChar> glyph(int charID) const override;
    std::string fontName() const override { return name_; }
    double fontSize() const override { return size_; }
    double fontLineHeight() const override { return lineHeight_; }
    double fontPadding() const override { return padding_; }
    double nativeSize(const kit::display::BitmapChar& glyph) const override;

private:
    void applyFontXml(const kit::display::BmfontXml& x, const TexturePtr& texture,
                      double extrakerning);
    void applyFontXml(const kit::display::BmfontXml& x, const std::vector<TexturePtr>& pages,
                      double extrakerning);
    // One entry drawing the characters of one page of the file.
    void addPage(const kit::display::BmfontXml& x, const TexturePtr& texture, int page,
                 double extrakerning);
    void addSymbolTiles(const TexturePtr& sheet);
    void addImageSymbols(const SymbolAssets& assets);
    // The batch's style for glyphs of one entry: null for standard glyphs, a
    // distance-field style whose softness follows the size drawn for field glyphs.
    static void applyStyle(kit::display::MeshBatch& batch, const FontEntry& entry, double fontSize);

    std::vector<FontEntry> fonts_;
    std::map<int, std::shared_ptr<kit::display::BitmapChar>> chars_;
    std::map<int, std::optional<int>> charsFontIndex_;
    std::string name_ = "unknown";
    double size_ = 14, lineHeight_ = 14, baseline_ = 14;
    double offsetX_ = 0, offsetY_ = 0, padding_ = 0;
    std::string smoothing_ = "bilinear";
    std::map<std::string, int> images_;
    // Image symbols the image library did not hold; reported once when symbols were added.
    std::set<std::string> missingImages_;
    std::set<int> borrowed_;
};

} // namespace starling::text
