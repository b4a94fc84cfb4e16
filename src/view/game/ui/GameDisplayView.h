#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Game;
namespace dyn {
template <class T>
class ClassBuilder;
}
namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
}
namespace utils {
class Point;
}

// Game's drawing helpers: a custom enemy's stats panel and where a vector animation's
// element is on the screen; the standard backing panel.
class GameDisplayView {
public:
    // A small panel of a custom enemy's name, dice and health in a corner, for this frame.
    static void showcustomenemystats(double corner, const std::string& name, std::int32_t health,
                                     std::int32_t dice);
    // The first layer of that name counts; 0, 0 when there is none.
    static std::shared_ptr<utils::Point>
    getanimationelementposition(const std::shared_ptr<displayobjects::AnimatedAESprite>& sprite,
                                const std::string& name);
    // The standard backing panel: a nine-sliced sprite of the image (empty: the small panel)
    // at the screen's current alignment; the caller places and sizes it.
    static std::unique_ptr<displayobjects::LumenkitSprite>
    createbackingpanel(const std::string& imagename = "");
    // Places, sizes and draws such a panel, solid unless told otherwise.
    static void showbackingpanel(displayobjects::LumenkitSprite& panel, double x, double y,
                                 double width, double height, double alpha = 1.0);
    // Game's operations whose arguments or results are display objects, by name.
    static void reflectoperation(dyn::ClassBuilder<Game>& b, const char* operation);
};
