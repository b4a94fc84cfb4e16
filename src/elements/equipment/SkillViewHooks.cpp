/*
 * Supplies the one shared SkillViewHooks object, built on the first call.
 */
#include "elements/equipment/SkillViewHooks.h"

namespace elements {

SkillViewHooks& SkillViewHooks::installed() {
    static SkillViewHooks hooks;
    return hooks;
}

} // namespace elements
