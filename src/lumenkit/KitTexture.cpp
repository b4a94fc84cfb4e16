/*
 * Wraps a shared texture in a reflected handle so that it can travel as a dynamic value, and
 * unwraps it again. A handle made by of has a texture behind it, which toString and the field
 * getters count on when they dereference it unchecked.
 */
#include "lumenkit/KitTexture.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Texture.h"

namespace lumenkit {

KitTexture::KitTexture(std::shared_ptr<kit::display::Texture> texture)
    : texture_(std::move(texture)) {}

dyn::Value KitTexture::of(std::shared_ptr<kit::display::Texture> texture) {
    if (!texture) return dyn::Value();
    return dyn::Value::instance(std::make_shared<KitTexture>(std::move(texture)));
}

std::shared_ptr<kit::display::Texture> KitTexture::from(const dyn::Value& value) {
    auto handle = dyn::Convert<std::shared_ptr<KitTexture>>::from(value);
    // The caller gets its own share of the texture, so it stays valid after the handle is gone.
    return handle ? handle->texture_ : nullptr;
}

std::string KitTexture::toString() const { return "[Texture " + texture_->name() + "]"; }

const dyn::Class& KitTexture::reflection() {
    using Self = KitTexture;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Self>("starling.textures.Texture")
            .field("name", [](Self& s) { return s.texture().name(); })
            .field("width", [](Self& s) { return double(s.texture().width()); })
            .field("height", [](Self& s) { return double(s.texture().height()); })
            .field("nativeWidth", [](Self& s) { return double(s.texture().regionWidth()); })
            .field("nativeHeight", [](Self& s) { return double(s.texture().regionHeight()); })
            .field("scale", [](Self& s) { return double(s.texture().scale()); })
            .build();
    return cls;
}

} // namespace lumenkit
