#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace kit::display {
class Texture;
}

namespace lumenkit {

// A kit texture or atlas region as code and mods reach it by name: its name, size and
// scale. The handle keeps the texture alive.
class KitTexture : public dyn::Reflected {
public:
    explicit KitTexture(std::shared_ptr<kit::display::Texture> texture);

    // Null for no texture.
    static dyn::Value of(std::shared_ptr<kit::display::Texture> texture);
    // The texture behind a value, null when the value is not a handle.
    static std::shared_ptr<kit::display::Texture> from(const dyn::Value& value);

    const kit::display::Texture& texture() const { return *texture_; }
    std::string toString() const override;

    // "starling.textures.Texture".
    static const dyn::Class& reflection();

private:
    std::shared_ptr<kit::display::Texture> texture_;
};

} // namespace lumenkit
