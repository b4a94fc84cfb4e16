#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Game;
namespace dyn {
template <class T>
class ClassBuilder;
}
namespace displayobjects {
class AnimatedAESprite;
}
namespace utils {
class Point;
}

// Game's drawing helpers (game/ui/GameDisplayView), which scripts reach by Game's name: the
// screens install them. Unset, nothing is drawn and every element is at 0, 0.
struct GameDisplayHooks {
    std::function<void(double corner, const std::string& name, std::int32_t health,
                       std::int32_t dice)>
        showcustomenemystats;
    std::function<std::shared_ptr<utils::Point>(
        const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite, const std::string& name)>
        getanimationelementposition;
    // Registers that operation of "Game", whose arguments or result are display objects.
    std::function<void(dyn::ClassBuilder<Game>&, const char* operation)> reflectoperation;

    static GameDisplayHooks& current();
};
