/*
 * Describes LevelUpReward to scripts under the name elements.LevelUpReward. The description is
 * built once, on the first call, and shared after that; the animation and backing fields are added
 * by the view's hooks.
 */
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/Spell.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/RewardSceneryHooks.h"

namespace elements {

const dyn::Class& LevelUpReward::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = LevelUpReward;
        // The hooks are read only during this first call, so one installed later adds no field.
        const auto& hooks = RewardSceneryHooks::current();
        dyn::ClassBuilder<C> b("elements.LevelUpReward");
        b.constructor<std::string, std::int32_t, std::string, bool>()
            .field("boosterpack", &C::boosterpack)
            .field("equipment", &C::equipment)
            .field("spell", &C::spell)
            .field("skill", &C::skill);
        // Called between skill and rewardname to keep the animation at its place in the field
        // order.
        if (hooks.reflectanimation) hooks.reflectanimation(b);
        b.field("rewardname", &C::rewardname)
            .field("type", &C::type)
            .field("name", &C::name)
            .field("originalname", &C::originalname)
            .field("level", &C::level)
            .field("musttake", &C::musttake);
        if (hooks.reflectbacking) hooks.reflectbacking(b);
        return b.method("give", &C::give)
            .method("dispose", &C::dispose)
            .method("toString", [](C& r) { return r.toString(); })
            .build();
    }();
    return cls;
}

} // namespace elements
