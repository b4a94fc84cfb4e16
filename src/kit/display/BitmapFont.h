#pragma once

#include <map>
#include <memory>
#include <string>

#include "kit/display/BitmapChar.h"
#include "kit/display/BmfontXml.h"
#include "kit/display/GlyphSource.h"
#include "kit/display/TextCompositor.h"

namespace kit::display {

// A bitmap font of one page, laid out plainly (wrap, shrink to fit, alignment). The
// file's numbers are taken in points of the page (see BmfontXml::inPointsOf).
class BitmapFont : public TextCompositor, public GlyphSource {
public:
    // Throws std::invalid_argument when the XML is not a BMFont.
    BitmapFont(std::shared_ptr<Texture> texture, const std::string& xml);
    BitmapFont(std::shared_ptr<Texture> texture, const BmfontXml& xml);
    // The built-in 8-pixel font under the given face name.
    static std::shared_ptr<BitmapFont> builtIn(const std::string& face);

    std::string name() const { return name_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    double baseline() const { return baseline_; }
    const std::string& smoothing() const { return smoothing_; }
    std::shared_ptr<const BitmapChar> getChar(int charID) const { return glyph(charID); }

    void fillMeshBatch(MeshBatch& batch, double width, double height, const std::string& text,
                       const TextFormat& format, const TextOptions& options) override;
    // A distance-field font draws with a distance-field style sized for the format.
    std::shared_ptr<MeshStyle> getDefaultMeshStyle(const std::shared_ptr<MeshStyle>& previous,
                                                   const TextFormat& format,
                                                   const TextOptions& options) override;
    void dispose() override;
    // "standard", "distanceField" or "multiChannelDistanceField"; the field's spread.
    const std::string& type() const { return type_; }
    double distanceFieldSpread() const { return spread_; }

    std::shared_ptr<const BitmapChar> glyph(int charID) const override;
    std::string fontName() const override { return name_; }
    double fontSize() const override { return size_; }
    double fontLineHeight() const override { return lineHeight_; }
    double fontPadding() const override { return 0; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<int, std::shared_ptr<BitmapChar>> chars_;
    std::string name_;
    double size_ = 0, lineHeight_ = 0, baseline_ = 0;
    std::string smoothing_;
    std::string type_ = "standard";
    double spread_ = 0;
};

} // namespace kit::display
