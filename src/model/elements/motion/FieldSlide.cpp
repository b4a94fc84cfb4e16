#include "elements/motion/FieldSlide.h"

namespace elements {

kit::tween::Tweens::Property FieldSlide::property(const char* name, double& f, double to) {
    return {name, [&f] { return f; }, [&f](double v) { f = v; }, to};
}

void FieldSlide::start(const std::shared_ptr<const void>& target,
                       kit::tween::Tweens::Property property, Spec spec) {
    kit::tween::Tweens::shared().to(target, {std::move(property)}, std::move(spec));
}

} // namespace elements
