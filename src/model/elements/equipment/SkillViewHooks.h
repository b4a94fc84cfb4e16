#pragma once

#include <functional>

#include "elements/equipment/Skill.h"
#include "kit/SourceLocation.h"

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

// A skill's button, which the model does not know: the screens install it once; unset, no
// button is made or shown, no click is taken and no point is on it.
struct SkillViewHooks {
    std::function<bool(Skill&, const Skill::Frame&, kit::SourceLocation)> frame;
    // The buttons and prints made with the skill, and taken off the screen.
    std::function<void(Skill&)> makewidgets, removewidgets;
    std::function<bool(const Skill&, double x, double y, const Equipment&)> inbox;
    // The widgets' fields of "elements.Skill", which scripts read by name.
    std::function<void(dyn::ClassBuilder<Skill>&)> reflectwidgets;

    static SkillViewHooks& current();
};

} // namespace elements
