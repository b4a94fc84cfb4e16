#include "game/rules/SkillCardHooks.h"

SkillCardHooks& SkillCardHooks::current() {
    // Outlives every reset: the screens install it once.
    static SkillCardHooks hooks;
    return hooks;
}
