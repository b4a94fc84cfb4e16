#pragma once

#include <memory>

namespace displayobjects {
class LumenkitSprite;
}
namespace elements {
class ExtendedTextureAtlas;
}

namespace states {

// The open chest the reward plate rises out of, its front on the floor under the plate's foot:
// the plate stood alone on a bare wall over a bare floor. The level-up screen and the pick-up
// screen after it each keep one, at the same place, so that it does not move between them.
class RewardChest {
public:
    RewardChest() = default;
    RewardChest(const RewardChest&) = delete;
    RewardChest& operator=(const RewardChest&) = delete;
    ~RewardChest();
    // Its front centred under the plate, made on the first draw.
    void draw();
    void remove();
    void dispose();

private:
    std::shared_ptr<elements::ExtendedTextureAtlas> atlas;
    std::shared_ptr<displayobjects::LumenkitSprite> front;
};

} // namespace states
