#pragma once

#include <map>
#include <memory>

#include "game/ui/Screen.h"
#include "kit/display/Sprite.h"
#include "utils/animation/AEAnimationManager.h"

// Gives every layer of an animation (and of its nested copies) its bone and display sprite
// under one root, bones nested by parents, as the animated sprite does.
class AnimationWiring {
public:
    static std::shared_ptr<kit::display::Sprite> wire(const utils::AEAnimationManager& manager) {
        auto root = std::make_shared<kit::display::Sprite>();
        auto skeleton = std::make_shared<kit::display::Sprite>();
        auto display = std::make_shared<kit::display::Sprite>();
        root->addChild(skeleton);
        root->addChild(display);
        wireLayers(manager, *skeleton, *display);
        return root;
    }

    // With the 4K art set the art factor is 1 and values read as they stand.
    static void use4k(bool on) { Screen::state().use4kassets = on; }

private:
    static void wireLayers(const utils::AEAnimationManager& manager, kit::display::Sprite& bones,
                           kit::display::Sprite& display) {
        std::map<int, kit::display::Sprite*> byIndex;
        for (const auto& layer : manager.layers) {
            layer->spriteTransform = std::make_shared<kit::display::Sprite>();
            byIndex[layer->index] = layer->spriteTransform.get();
            if (layer->secondTransformEffect) {
                layer->secondTransformEffect->sprite = std::make_shared<kit::display::Sprite>();
                layer->spriteTransform->addChild(layer->secondTransformEffect->sprite);
            }
        }
        for (const auto& layer : manager.layers) {
            layer->spriteDisplay = std::make_shared<kit::display::Sprite>();
            display.addChild(layer->spriteDisplay);
            auto parent = byIndex.find(layer->parent);
            (parent == byIndex.end() ? bones : *parent->second).addChild(layer->spriteTransform);
            if (layer->subanimation)
                wireLayers(*layer->subanimation, *layer->spriteTransform, *layer->spriteDisplay);
        }
    }
};
