#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class JinxPanel;
}

namespace elements {

class Fighter;
class StatusEffect;

// A jinx whose countdown ran out: its card slides onto the screen and away, then its script
// runs against the jinxed fighter.
class Jinx : public dyn::Reflected {
public:
    Jinx(const StatusEffect& status, const std::shared_ptr<Fighter>& target);

    std::string name;
    std::string tooltipdescription;
    std::string carddescription;
    std::string script;
    std::weak_ptr<Fighter> target;
    std::weak_ptr<Fighter> caster;
    std::shared_ptr<displayobjects::JinxPanel> jinxpanel;
    bool created = false;
    double x = 0;
    double y = 0; // what the slides move

    void createpanel();
    void draw();
    void execute();
    void remove();

    std::string toString() const override;
    static const dyn::Class& reflection();
};

} // namespace elements
