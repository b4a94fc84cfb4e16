#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "displayobjects/sprites/ArrayMap.h"
#include "displayobjects/sprites/ISprite.h"
#include "dyn/Reflected.h"

namespace elements {
class ExtendedTextureAtlas;
}

namespace displayobjects {

// Named scenery layers in drawing order, and the atlases the scenery loaded for them: what
// area and shop scenery share. It owns both, except the still pictures it borrows.
class LayeredScenery : public dyn::Reflected {
public:
    using Layer = std::shared_ptr<ISprite>;
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;

    virtual ~LayeredScenery() = default;

    // A pack already loaded from the same path is used again; a pack that fails leaves
    // the name holding nothing.
    void addlayer(const std::string& name, const std::string& json,
                  const std::optional<std::string>& pck);
    void addlayerwithtexture(const std::string& name, const std::string& json, AtlasPtr atlas);
    void addlayerwithsprite(const std::string& name, Layer sprite);
    Layer getlayer(const std::string& name) const { return backgrounds.get(name); }
    void removelayer(const std::string& name);
    void remove(const std::optional<std::string>& name = std::nullopt);
    void dispose();

    ArrayMap<Layer> backgrounds;
    std::vector<AtlasPtr> textures;

protected:
    void updatelayers(const std::optional<std::string>& name);
    // A layer shown here but owned by the art service.
    void borrow(const std::string& name, Layer still);
    virtual void disposeextra() {}

private:
    // Disposes the layer under name, leaving the name holding nothing.
    void disposelayer(const std::string& name);
    std::set<const ISprite*> borrowed;
};

} // namespace displayobjects
