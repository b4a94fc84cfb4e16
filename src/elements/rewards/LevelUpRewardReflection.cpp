/*
 * Describes LevelUpReward to the reflection layer: how to construct it, and which fields and
 * methods can be reached by name. The names are string literals, so renaming a C++ member does not
 * change the name that lookups use.
 */
#include "displayobjects/AnimatedAESprite.h"
#include "displayobjects/LumenkitSprite.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "elements/rewards/LevelUpReward.h"

namespace elements {

// The lambda runs on the first call only, and later calls return the same reference.
const dyn::Class& LevelUpReward::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = LevelUpReward;
        // The template arguments must fit a LevelUpReward constructor in this order: string,
        // 32-bit integer, string, bool.
        return dyn::ClassBuilder<C>("elements.LevelUpReward")
            .constructor<std::string, std::int32_t, std::string, bool>()
            .field("boosterpack", &C::boosterpack)
            .field("equipment", &C::equipment)
            .field("spell", &C::spell)
            .field("skill", &C::skill)
            .field("animatedsprite", &C::animatedsprite)
            .field("rewardname", &C::rewardname)
            .field("type", &C::type)
            .field("name", &C::name)
            .field("originalname", &C::originalname)
            .field("level", &C::level)
            .field("musttake", &C::musttake)
            .field("backingimage", &C::backingimage)
            .method("give", &C::give)
            .method("dispose", &C::dispose)
            .method("toString", [](C& r) { return r.toString(); })
            .build();
    }();
    return cls;
}

} // namespace elements
