/*
 * Turns a parsed BMFont description and its page texture into glyphs, then draws text with them.
 * The constructor first converts the file's numbers to points of the texture, and everything after
 * it works in those units. fillMeshBatch leaves placement to BitmapLayout, which reads the font
 * back through glyph and the size getters. For distance-field fonts, getDefaultMeshStyle supplies
 * a style whose softness follows the text size.
 */
#include "kit/display/BitmapFont.h"

#include "kit/display/BitmapLayout.h"
#include "kit/display/DistanceFieldStyle.h"
#include "kit/display/MiniBitmapFont.h"
#include "kit/display/TextMeshBatch.h"

namespace kit::display {

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const std::string& xml)
    : BitmapFont(std::move(texture), BmfontXml::parse(xml)) {}

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const BmfontXml& file)
    : texture_(std::move(texture)) {
    const BmfontXml x = file.inPointsOf(texture_.get());
    name_ = x.face;
    size_ = x.size > 0 ? x.size : 16;
    lineHeight_ = x.lineHeight;
    baseline_ = x.base;
    smoothing_ = x.smooth == "0" ? "none" : "bilinear";
    if (x.hasDistanceField) {
        type_ = x.fieldType == "msdf" ? "multiChannelDistanceField" : "distanceField";
        spread_ = x.distanceRange;
    }
    // An empty glyph under id 0, which the layout uses in place of missing characters. It is
    // entered before the file's glyphs, so a file with its own id 0 replaces it.
    chars_[0] = std::make_shared<BitmapChar>(0, nullptr, 0, 0, 0);
    for (const auto& c : x.chars) {
        auto t = texture_ ? Texture::fromTexture(
                                texture_, {float(c.x), float(c.y), float(c.width), float(c.height)})
                          : nullptr;
        chars_[c.id] = std::make_shared<BitmapChar>(c.id, t, c.xoffset, c.yoffset, c.xadvance);
    }
    // Runs after the glyphs exist: each amount is stored in the second character under the first
    // one's id, and pairs whose second character is absent are skipped.
    for (const auto& k : x.kernings) {
        auto it = chars_.find(k.second);
        if (it != chars_.end()) it->second->addKerning(k.first, k.amount);
    }
    // Without a space in the file, one a quarter of the size wide is made: 4 units at size 16.
    if (!chars_.count(32))
        chars_[32] = std::make_shared<BitmapChar>(32, nullptr, 0, 0, size_ * 0.25);
}

std::shared_ptr<BitmapFont> BitmapFont::builtIn(const std::string& face) {
    return std::make_shared<BitmapFont>(MiniBitmapFont::texture(), MiniBitmapFont::xml(face));
}

std::shared_ptr<const BitmapChar> BitmapFont::glyph(int charID) const {
    auto it = chars_.find(charID);
    return it == chars_.end() ? nullptr : it->second;
}

void BitmapFont::fillMeshBatch(MeshBatch& batch, double width, double height,
                               const std::string& text, const TextFormat& format,
                               const TextOptions& options) {
    for (const auto& loc : BitmapLayout::arrangeChars(*this, width, height, text, format, options))
        TextMeshBatch::addGlyph(batch, loc, format.color, 1.0f, smoothing_);
}

std::shared_ptr<MeshStyle>
BitmapFont::getDefaultMeshStyle(const std::shared_ptr<MeshStyle>& previous,
                                const TextFormat& format, const TextOptions&) {
    if (type_ == "standard") return nullptr;
    // A distance-field style already in use is changed and returned; any other style is replaced
    // by a new one.
    auto style = std::dynamic_pointer_cast<DistanceFieldStyle>(previous);
    if (!style) style = std::make_shared<DistanceFieldStyle>();
    style->setMultiChannel(type_ == "multiChannelDistanceField");
    // A negative size is a multiple of the native size, as in the layout.
    const double size = format.size < 0 ? -format.size * size_ : format.size;
    // Softness falls as text grows: a font of size 32 with spread 4 gets 0.5 at size 16 and 0.25
    // at size 32. The check also avoids dividing by 0 when size or spread is 0.
    if (size * spread_ > 0) style->setSoftness(static_cast<float>(size_ / (size * spread_)));
    return style;
}

void BitmapFont::dispose() {
    if (texture_) texture_->dispose();
}

} // namespace kit::display
