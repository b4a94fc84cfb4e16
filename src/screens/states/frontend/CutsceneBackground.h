#pragma once

#include <memory>

namespace displayobjects {
class AnimatedBackground;
class ISprite;
} // namespace displayobjects
namespace elements {
class ExtendedTextureAtlas;
}

namespace states {

// What a cutscene shows behind its characters: a drawn sprite (with the atlas it owns when
// it is a vector animation), or an area's scenery. Every operation skips what is not set.
class CutsceneBackground {
public:
    std::shared_ptr<displayobjects::ISprite> sprite;
    // Never drawn itself, only freed with the sprite it belongs to.
    std::shared_ptr<elements::ExtendedTextureAtlas> texture;
    std::shared_ptr<displayobjects::AnimatedBackground> animated;

    bool operator==(const CutsceneBackground&) const = default;

    void update() const;
    void draw() const;
    void remove() const;
    // The scenery is shared with the area screens: it only leaves the screen.
    void dispose() const;
};

} // namespace states
