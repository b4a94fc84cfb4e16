#pragma once

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

class Collectible;
class ItemContainer;
class LevelUpReward;

// The rewards' display-object fields, which scripts read by name: registered by the view,
// which knows the objects' classes, at the place the model's reflection gives them.
class RewardWidgetFields {
public:
    static void collectible(dyn::ClassBuilder<Collectible>& b);
    static void itemcontainer(dyn::ClassBuilder<ItemContainer>& b);
    static void animation(dyn::ClassBuilder<LevelUpReward>& b);
    static void backing(dyn::ClassBuilder<LevelUpReward>& b);
};

} // namespace elements
