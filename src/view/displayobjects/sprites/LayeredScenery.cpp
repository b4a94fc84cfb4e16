/*
 * Fills, replaces and releases scenery layers held by name in backgrounds. Each add method first
 * releases what the name held, then stores the new sprite, built from JSON or handed in. Atlases
 * that addlayer loads are kept in textures and shared between layers by path, so they are disposed
 * with the whole scenery and not with a layer. The borrowed set marks sprites that must be let go
 * without being disposed.
 */
#include "displayobjects/sprites/LayeredScenery.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "game/art/Art.h"
#include "kit/log/Log.h"
#include "lumenkit/FolderSource.h"

namespace displayobjects {

void LayeredScenery::disposelayer(const std::string& name) {
    if (!backgrounds.exists(name)) return;
    // The erase both tests and clears the mark: for a borrowed sprite it returns 1, so the sprite
    // is dropped from the map without being removed or disposed here.
    if (Layer old = backgrounds.get(name); old && !borrowed.erase(old.get())) {
        old->remove();
        old->dispose();
    }
    backgrounds.set(name, nullptr);
}

void LayeredScenery::addlayer(const std::string& name, const std::string& json,
                              const std::optional<std::string>& pck) {
    // The old layer goes before the pack is checked, so a rejected or failed pack does not leave
    // the former picture showing.
    disposelayer(name);
    AtlasPtr atlas;
    if (pck && !lumenkit::FolderSource::safeid(*pck)) {
        kit::log::Log::error("Atlas " + *pck + " lies outside the game's folders");
        return;
    }
    // With no pack named, atlas stays null and the JSON is loaded without one.
    if (pck) {
        for (const AtlasPtr& t : textures)
            if (t && t->path == *pck) atlas = t;
        if (!atlas && (atlas = Art::gettextureatlaspck(*pck))) {
            atlas->path = *pck;
            textures.push_back(atlas);
        }
        if (!atlas) return;
    }
    backgrounds.set(name, AnimatedAESprite::loadFromJSON(json, atlas));
}

void LayeredScenery::addlayerwithtexture(const std::string& name, const std::string& json,
                                         AtlasPtr atlas) {
    // An atlas passed in is not added to textures, so dispose leaves it to the caller.
    disposelayer(name);
    backgrounds.set(name, AnimatedAESprite::loadFromJSON(json, std::move(atlas)));
}

void LayeredScenery::addlayerwithsprite(const std::string& name, Layer sprite) {
    disposelayer(name);
    backgrounds.set(name, std::move(sprite));
}

void LayeredScenery::borrow(const std::string& name, Layer still) {
    borrowed.insert(still.get());
    addlayerwithsprite(name, std::move(still));
}

void LayeredScenery::removelayer(const std::string& name) {
    disposelayer(name);
    backgrounds.remove(name);
}

void LayeredScenery::updatelayers(const std::optional<std::string>& name) {
    if (name) {
        if (Layer l = backgrounds.get(*name)) l->update();
        return;
    }
    for (const Layer& l : backgrounds.iterator())
        if (l) l->update();
}

void LayeredScenery::remove(const std::optional<std::string>& name) {
    if (name) {
        if (Layer l = backgrounds.get(*name)) l->remove();
        return;
    }
    for (const Layer& l : backgrounds.iterator())
        if (l) l->remove();
}

// Layers go before the atlases they may draw from, and the subclass hook runs last, when both
// containers are already empty.
void LayeredScenery::dispose() {
    for (const auto& name : backgrounds.keys()) disposelayer(name);
    for (const AtlasPtr& t : textures)
        if (t) t->dispose();
    backgrounds = {};
    textures.clear();
    disposeextra();
}

} // namespace displayobjects
