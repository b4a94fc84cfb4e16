#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/SourceLocation.h"

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
} // namespace displayobjects

namespace elements {

class Collectible;
class ItemContainer;
class LevelUpReward;

// A reward card's and a card grid's display objects, made, drawn and taken away by the view:
// the rewards only hold them. The screens install the handlers; an unset one makes and draws
// nothing.
struct RewardSceneryHooks {
    using Sprite = std::shared_ptr<displayobjects::LumenkitSprite>;
    std::function<void(LevelUpReward&)> makelines, remove;
    std::function<Sprite()> defaultbacking, emptyslotbacking;
    std::function<std::shared_ptr<displayobjects::AnimatedAESprite>(const std::string& folder,
                                                                    bool cpu)>
        loadanimation;
    // True only when a gadget card's button was pressed.
    std::function<bool(LevelUpReward&, double x, double y, double diceoffset,
                       kit::SourceLocation where)>
        draw;

    // A card grid's panel, of that atlas frame (none: a blank panel), and the grid drawn
    // with its cards on the backpack screen.
    std::function<void(ItemContainer&, const char* frame)> makegridbackground;
    std::function<void(ItemContainer&, bool selectmode, bool upgrademode)> drawgrid;

    // A grid card's name line made and disposed, its panel shown in its frame, and the card
    // drawn in that tint (newtext: a disposed name line is made again).
    std::function<void(Collectible&)> makecardtext, disposecardtext, showcardframe;
    std::function<void(Collectible&, std::int32_t tint, bool newtext)> drawcard;
    // The first colour of that row of the buttons' palette, if it has one.
    std::function<std::optional<std::int32_t>(std::size_t row)> buttoncolour;
    // The pointer in logical units and its move in this frame.
    struct Pointer {
        double x = 0, y = 0, deltax = 0, deltay = 0;
    };
    std::function<Pointer()> pointer;

    // The display-object fields scripts read by name, registered where they stand in the
    // class's field list: a grid card's panel and name line, a grid's panel, a reward's
    // animation and its backing.
    std::function<void(dyn::ClassBuilder<Collectible>&)> reflectcardwidgets;
    std::function<void(dyn::ClassBuilder<ItemContainer>&)> reflectgridbackground;
    std::function<void(dyn::ClassBuilder<LevelUpReward>&)> reflectanimation, reflectbacking;

    static RewardSceneryHooks& current();
};

} // namespace elements
