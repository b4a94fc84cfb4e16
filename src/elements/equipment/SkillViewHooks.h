#pragma once

#include <functional>

#include "elements/equipment/Skill.h"
#include "kit/SourceLocation.h"

namespace elements {

// A skill's button, which the model does not know: the screens install it once; unset, no
// button is shown and no click is taken.
struct SkillViewHooks {
    std::function<bool(Skill&, const Skill::Frame&, kit::SourceLocation)> frame;

    static SkillViewHooks& installed();
};

} // namespace elements
