/*
 * Holds its own copy of a status effect's jinx text, script and fighters, so the card keeps
 * working after the status is removed. The first draw() creates the panel, and panel work goes
 * through JinxViewHooks, which may be unset. execute() runs the stored script with the jinxed
 * fighter as its target.
 */
#include "elements/statuses/Jinx.h"

#include "dyn/ClassBuilder.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/JinxViewHooks.h"
#include "elements/statuses/StatusEffect.h"
#include "game/script/Script.h"
#include "game/state/StageSize.h"

namespace elements {

// The card starts below the stage: with a height of 1080, y is 1100. JinxApply::beginshow() sets
// both coordinates again before the first slide.
Jinx::Jinx(const StatusEffect& status, const std::shared_ptr<Fighter>& t)
    : name(status.jinxname), tooltipdescription(status.jinxtooltipdescription),
      carddescription(status.jinxcarddescription), script(status.jinxscript), target(t),
      caster(status.jinxcastby), x(StageSize::current().widthmid - 396), y(StageSize::current().height + 20) {
}

void Jinx::createpanel() {
    if (const auto& hook = JinxViewHooks::current().createpanel) hook(*this);
    // Set even when no hook is installed, so draw() tries to create the panel once and not on each
    // frame.
    created = true;
}

void Jinx::draw() {
    if (!created) createpanel();
    if (const auto& hook = JinxViewHooks::current().draw) hook(*this);
}

// The fighter is held weakly; if it is gone, lock() gives null and the script is still run with
// that.
void Jinx::execute() { Script::rungamescript(script, "jinx", target.lock()); }

void Jinx::remove() {
    // Skipped while jinxpanel is null, so the hook can count on a panel being there.
    if (const auto& hook = JinxViewHooks::current().remove; jinxpanel && hook) hook(*this);
}

std::string Jinx::toString() const { return "[" + name + ": " + carddescription + "]"; }

const dyn::Class& Jinx::reflection() {
    using J = Jinx;
    static const dyn::Class& cls = dyn::ClassBuilder<J>("elements.Jinx")
                                       .field("name", &J::name)
                                       .field("tooltipdescription", &J::tooltipdescription)
                                       .field("carddescription", &J::carddescription)
                                       .field("script", &J::script)
                                       .field("target", &J::target)
                                       .field("caster", &J::caster)
                                       .field("created", &J::created)
                                       .field("x", &J::x)
                                       .field("y", &J::y)
                                       .method("createpanel", &J::createpanel)
                                       .method("draw", &J::draw)
                                       .method("execute", &J::execute)
                                       .method("remove", &J::remove)
                                       .method("toString", &J::toString)
                                       .build();
    return cls;
}

} // namespace elements
