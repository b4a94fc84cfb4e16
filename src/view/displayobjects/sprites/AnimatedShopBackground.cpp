/*
 * Loads a shop's idle and talking animations and draws one of them or both. A change of name drops
 * the old scenery, opens a single atlas and builds both animations from it; they go into the layer
 * map that the base class's updates and this class's draw work on. The atlas joins the textures
 * list once both have been tried.
 */
#include "displayobjects/sprites/AnimatedShopBackground.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"

namespace displayobjects {

void AnimatedShopBackground::load(const std::string& name, bool force) {
    // Loading the same place again costs nothing; force rebuilds it anyway.
    if (!force && name == place) return;
    place = name;
    dispose();
    // For the name "bakery" this opens bakery.pck, bakery_idle.json and bakery_talking.json in
    // FOLDER.
    const std::string base = FOLDER + name;
    AtlasPtr atlas = Art::gettextureatlaspck(base + ".pck");
    if (!atlas) return;
    for (const char* state : {"idle", "talking"}) {
        auto layer = AnimatedAESprite::loadFromJSON(base + "_" + state + ".json", atlas);
        // One missing animation does not stop the other from loading.
        if (!layer) continue;
        layer->speedFactor = SPEED;
        backgrounds.set(state, layer);
    }
    textures.push_back(atlas);
}

std::shared_ptr<AnimatedAESprite> AnimatedShopBackground::getlayer(const std::string& name) const {
    // Null when the layer is unknown or is some other kind of sprite.
    return std::dynamic_pointer_cast<AnimatedAESprite>(LayeredScenery::getlayer(name));
}

void AnimatedShopBackground::draw(const std::optional<std::string>& name) {
    if (name) {
        // An unknown name draws nothing.
        if (Layer l = backgrounds.get(*name)) l->draw();
        return;
    }
    for (const Layer& l : backgrounds.iterator())
        if (l) l->draw();
}

const dyn::Class& AnimatedShopBackground::reflection() {
    using T = AnimatedShopBackground;
    using Name = std::optional<std::string>;
    // The lambdas are there because a member pointer does not carry C++ default arguments;
    // defaults gives them to scripts.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.AnimatedShopBackground")
            .field("place", &T::place)
            .field("textures", &T::textures)
            .method("load", [](T& b, const std::string& name, bool force) { b.load(name, force); })
            .defaults({{}, dyn::Value(false)})
            .method("addlayer", &T::addlayer)
            .method("getlayer", &T::getlayer)
            .method("removelayer", &T::removelayer)
            .method("update", [](T& b, const Name& name) { b.update(name); })
            .defaults({dyn::Value()})
            .method("draw", [](T& b, const Name& name) { b.draw(name); })
            .defaults({dyn::Value()})
            .method("drawidle", &T::drawidle)
            .method("drawtalking", &T::drawtalking)
            .method("remove", [](T& b, const Name& name) { b.remove(name); })
            .defaults({dyn::Value()})
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

} // namespace displayobjects
