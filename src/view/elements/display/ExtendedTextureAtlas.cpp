/*
 * Adds per-region offsets to a texture atlas and opens it to scripts through a reflected class.
 * Offsets live in a map apart from the regions, so setting one doesn't check that the atlas has
 * that region.
 */
#include "elements/display/ExtendedTextureAtlas.h"

#include "dyn/ClassBuilder.h"
#include "lumenkit/KitTexture.h"
#include "utils/Point.h"

namespace elements {

ExtendedTextureAtlas::ExtendedTextureAtlas(std::shared_ptr<kit::display::Texture> page)
    : kit::display::TextureAtlas(std::move(page)) {}

std::optional<ExtendedTextureAtlas::Point>
ExtendedTextureAtlas::getOffset(const std::string& region) const {
    const auto it = offsets.find(region);
    // No offset is told apart from an offset of 0, 0, and asking for one adds no entry.
    if (it == offsets.end()) return std::nullopt;
    return it->second;
}

void ExtendedTextureAtlas::setOffset(const std::string& region, double x, double y) {
    // A second call for the same region replaces its offset.
    offsets[region] = Point{x, y};
}

void ExtendedTextureAtlas::dispose() {
    // An atlas may have no page; it is still marked disposed.
    if (page()) page()->dispose();
    disposed = true;
}

const dyn::Class& ExtendedTextureAtlas::reflection() {
    using T = ExtendedTextureAtlas;
    // Built on the first call and shared by every later one.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("elements.ExtendedTextureAtlas")
            .field("name", &T::name)
            .field("path", &T::path)
            .field("disposed", [](T& a) { return a.disposed; })
            .method("has", &T::has)
            .method("hasOffset", &T::hasOffset)
            // A new point, null for a region without an offset.
            .method("getOffset",
                    [](T& a, const std::string& region) {
                        const auto p = a.getOffset(region);
                        // The script gets a copy: changing its point leaves the stored offset as
                        // it was until setOffset is called.
                        return p ? utils::Point::make(p->x, p->y) : nullptr;
                    })
            .method("setOffset", &T::setOffset)
            .method("getTexture",
                    [](T& a, const std::string& region) {
                        return lumenkit::KitTexture::of(a.texture(region));
                    })
            .method("getNames", [](T& a, const std::string& prefix) { return a.names(prefix); })
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

} // namespace elements
