/*
 * Adds named per-region offsets to a texture atlas; a region with no offset gives an empty result,
 * which differs from a stored offset of 0, 0.
 */
#include "elements/ExtendedTextureAtlas.h"

namespace elements {

ExtendedTextureAtlas::ExtendedTextureAtlas(std::shared_ptr<kit::display::Texture> page)
    : kit::display::TextureAtlas(std::move(page)) {}

std::optional<ExtendedTextureAtlas::Point>
ExtendedTextureAtlas::getOffset(const std::string& region) const {
    const auto it = offsets.find(region);
    if (it == offsets.end()) return std::nullopt;
    return it->second;
}

void ExtendedTextureAtlas::setOffset(const std::string& region, double x, double y) {
    offsets[region] = Point{x, y};
}

void ExtendedTextureAtlas::dispose() {
    // The atlas may have no page, and is marked disposed either way.
    if (page()) page()->dispose();
    disposed = true;
}

} // namespace elements
