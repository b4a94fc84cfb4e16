/*
 * Binds the widget members of three reward classes to the string names scripts look them up by,
 * each function adding to the builder its caller passes in.
 */
#include "elements/display/RewardWidgetFields.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"

namespace elements {

void RewardWidgetFields::collectible(dyn::ClassBuilder<Collectible>& b) {
    b.field("background", &Collectible::background).field("textfield", &Collectible::textfield);
}

void RewardWidgetFields::itemcontainer(dyn::ClassBuilder<ItemContainer>& b) {
    b.field("background", &ItemContainer::background);
}

// Kept apart from backing, so a caller can put LevelUpReward's two fields at different places in
// its registration order.
void RewardWidgetFields::animation(dyn::ClassBuilder<LevelUpReward>& b) {
    b.field("animatedsprite", &LevelUpReward::animatedsprite);
}

void RewardWidgetFields::backing(dyn::ClassBuilder<LevelUpReward>& b) {
    b.field("backingimage", &LevelUpReward::backingimage);
}

} // namespace elements
