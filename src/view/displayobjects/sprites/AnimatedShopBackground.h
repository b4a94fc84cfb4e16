#pragma once

#include <memory>
#include <optional>
#include <string>

#include "displayobjects/sprites/LayeredScenery.h"

namespace displayobjects {

class AnimatedAESprite;

// A shopkeeper's scene: its "idle" and "talking" animations on one atlas, played at twice
// their authored speed.
class AnimatedShopBackground : public LayeredScenery {
public:
    using Ptr = std::shared_ptr<AnimatedShopBackground>;
    static constexpr const char* FOLDER = "data/graphics/backgrounds/shops/";
    static constexpr double SPEED = 2.0;

    void load(const std::string& name, bool force = false);
    std::shared_ptr<AnimatedAESprite> getlayer(const std::string& name) const;
    void update(const std::optional<std::string>& name = std::nullopt) { updatelayers(name); }
    void draw(const std::optional<std::string>& name = std::nullopt);
    void drawidle() { draw("idle"); }
    void drawtalking() { draw("talking"); }

    static const dyn::Class& reflection();

    std::string place;
};

} // namespace displayobjects
