#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "kit/tween/Tweens.h"

namespace elements {

// A tween of one numeric field of a shared object (a fighter's place, its trait box, a
// jinx card, a die), tied to the object's life: once the object is freed the tween is
// dropped. An integer field takes each step truncated toward zero. Also the tween property
// of one double, for tweens that move several at once.
class FieldSlide {
public:
    using Curve = kit::tween::Tweens::Curve;
    using Spec = kit::tween::Tweens::Spec;

    // Seconds as given: callers scale them by the game or animation speed.
    template <class O, class T>
    static void to(O& owner, const std::string& name, T O::*field, double end, double seconds,
                   Curve curve = nullptr, std::function<void()> complete = {}) {
        Spec spec;
        spec.seconds = seconds;
        spec.curve = curve;
        spec.complete = std::move(complete);
        to(owner, name, field, end, std::move(spec));
    }
    template <class O, class T>
    static void to(O& owner, const std::string& name, T O::*field, double end, Spec spec) {
        O* p = &owner;
        // Keyed by the owner's own address, as its tweens are stopped by it.
        start(std::shared_ptr<const void>(owner.shared_from_this(), p),
              {name, [p, field] { return static_cast<double>(p->*field); },
               [p, field](double v) { p->*field = static_cast<T>(v); }, end},
              std::move(spec));
    }

    // One double moved in place by name; the variable must outlive the tween.
    static kit::tween::Tweens::Property property(const char* name, double& f, double to);

private:
    static void start(const std::shared_ptr<const void>& target,
                      kit::tween::Tweens::Property property, Spec spec);
};

} // namespace elements
