#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace displayobjects {
class AnimatedAESprite;
}
namespace utils {
class Point;
}

// Game's drawing helpers: a custom enemy's stats panel and where a vector animation's
// element is on the screen.
class GameDisplayView {
public:
    // A small panel of a custom enemy's name, dice and health in a corner, for this frame.
    static void showcustomenemystats(double corner, const std::string& name, std::int32_t health,
                                     std::int32_t dice);
    // The first layer of that name counts; 0, 0 when there is none.
    static std::shared_ptr<utils::Point>
    getanimationelementposition(const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite,
                                const std::string& name);
};
