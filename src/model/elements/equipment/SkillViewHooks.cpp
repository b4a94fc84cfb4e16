/*
 * Holds the single set of hooks the whole program shares, created empty on first use.
 */
#include "elements/equipment/SkillViewHooks.h"

namespace elements {

SkillViewHooks& SkillViewHooks::current() {
    static SkillViewHooks hooks;
    return hooks;
}

} // namespace elements
