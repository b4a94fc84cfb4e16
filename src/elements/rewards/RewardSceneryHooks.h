#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/SourceLocation.h"

namespace displayobjects {
class AnimatedAESprite;
class LumenkitSprite;
} // namespace displayobjects

namespace elements {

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

    static RewardSceneryHooks& current();
};

} // namespace elements
