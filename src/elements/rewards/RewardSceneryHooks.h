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

class LevelUpReward;

// A reward card's display objects, made, drawn and taken away by the view: the rewards
// only hold them. The screens install the handlers; an unset one makes and draws nothing.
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

    static RewardSceneryHooks& current();
};

} // namespace elements
