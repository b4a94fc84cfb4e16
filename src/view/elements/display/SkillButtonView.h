#pragma once

#include <string>

#include "elements/equipment/Skill.h"
#include "kit/SourceLocation.h"

namespace dyn {
template <class T>
class ClassBuilder;
}

namespace elements {

// A skill's button on its card for one frame: laid out under the card's title, pressable,
// shaded when unusable or silenced, with its extra line; a press goes back to the skill.
class SkillButtonView {
public:
    SkillButtonView(Skill& skill, const Skill::Frame& frame) : skill(skill), frame(frame) {}

    // True when a click was taken.
    bool draw(kit::SourceLocation where);

    // The skill's buttons and prints, made with it and taken off the screen by it.
    static void makewidgets(Skill& skill);
    static void removewidgets(Skill& skill);
    // True when (x, y) is on the skill's button, on the card.
    static bool inbox(const Skill& skill, double x, double y, const Equipment& card);
    // The widgets' fields of "elements.Skill", in their place after the constructor.
    static void reflectwidgets(dyn::ClassBuilder<Skill>& b);

private:
    Skill& skill;
    const Skill::Frame& frame;

    struct Lines {
        std::string reason, extra;
    };
    // What the skill does under its button and its extra line, each inside the card's face:
    // a reason too wide for it goes on in the extra line's place when the skill has none.
    Lines lines() const;
    void drawextraline(double x, const std::string& text);
};

} // namespace elements
