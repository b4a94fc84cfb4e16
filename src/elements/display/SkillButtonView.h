#pragma once

#include "elements/equipment/Skill.h"
#include "kit/SourceLocation.h"

namespace elements {

// A skill's button on its card for one frame: laid out under the card's title, pressable,
// shaded when unusable or silenced, with its extra line; a press goes back to the skill.
class SkillButtonView {
public:
    SkillButtonView(Skill& skill, const Skill::Frame& frame) : skill(skill), frame(frame) {}

    // True when a click was taken.
    bool draw(kit::SourceLocation where);

private:
    Skill& skill;
    const Skill::Frame& frame;

    void drawextraline(double x, const std::string& text);
};

} // namespace elements
