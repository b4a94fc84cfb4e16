/*
 * Starts one-property tweens on the shared tween list and lends out the two back easings, with t,
 * b, c and d passed on in the order Easing takes them.
 */
#include "elements/FieldSlide.h"

#include "lumenkitaddons/Easing.h"

namespace elements {

double FieldSlide::backout(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeOutBack(t, b, c, d);
}

double FieldSlide::backin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInBack(t, b, c, d);
}

void FieldSlide::start(const std::shared_ptr<const void>& target,
                       kit::tween::Tweens::Property property, Spec spec) {
    kit::tween::Tweens::shared().to(target, {std::move(property)}, std::move(spec));
}

} // namespace elements
