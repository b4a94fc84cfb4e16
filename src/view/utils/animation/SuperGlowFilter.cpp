/*
 * Runs a glow whose alpha and blur swing between the values it was made with and a faint end. make
 * creates the filter and then starts the tween, which writes both values through the setters.
 * set_seconds swaps the tween for one of another length at the end of a leg, and dispose stops it.
 * The tween id is the shared state, with 0 meaning that no pulse has been started.
 */
#include "utils/animation/SuperGlowFilter.h"

#include <cmath>

#include "dyn/ClassBuilder.h"
#include "lumenkitaddons/Easing.h"

namespace utils {

SuperGlowFilter::SuperGlowFilter(std::uint32_t color, double alpha, double blur, double quality)
    : GlowFilter(color, alpha, blur, quality), brightAlpha(alpha), brightBlur(blur) {
    // A virtual call made while the base is being constructed cannot reach this class's override,
    // so the extra padding is put on here.
    updatePadding();
}

std::shared_ptr<SuperGlowFilter> SuperGlowFilter::make(std::uint32_t color, double alpha,
                                                       double blur, double quality) {
    auto filter = std::make_shared<SuperGlowFilter>(color, alpha, blur, quality);
    filter->inittween(filter->seconds);
    return filter;
}

void SuperGlowFilter::inittween(double legs) {
    // Needs a shared pointer that already owns the filter, so this cannot be called from the
    // constructor.
    auto self = std::static_pointer_cast<SuperGlowFilter>(shared_from_this());
    SuperGlowFilter* f = self.get();
    kit::tween::Tweens::Spec spec;
    // Two seconds mean one second down and one second back.
    spec.seconds = legs * 0.5;
    spec.curve = &lumenkitaddons::Easing::easeInCubic;
    spec.repeat = -1;
    spec.reflect = true;
    // A pulse restarted at its faint end heads back to the bright one, or it would stand still.
    const bool faint = alpha() <= FAINTALPHA && blur() <= 0;
    tween = kit::tween::Tweens::shared().to(
        self,
        {{"alpha", [f] { return f->alpha(); }, [f](double v) { f->setAlpha(v); },
          faint ? brightAlpha : FAINTALPHA},
         {"blur", [f] { return f->blur(); }, [f](double v) { f->setBlur(v); },
          faint ? brightBlur : 0.0}},
        std::move(spec));
}

// With no tween to wait for, or when onRepeat refuses the callback, the new pulse starts at once.
// The callback reads seconds when it runs, so of several changes within one leg the last one
// counts.
double SuperGlowFilter::set_seconds(double value) {
    seconds = value;
    SuperGlowFilter* f = this;
    if (tween == 0 || !kit::tween::Tweens::shared().onRepeat(tween, [f] {
            // The leg has just ended on its values; the new pulse goes on from there.
            kit::tween::Tweens::shared().stop(f);
            f->inittween(f->seconds);
        }))
        inittween(seconds);
    return seconds;
}

void SuperGlowFilter::update(double value) {
    // Clamps to 0..1 but lets a NaN through. A value of 0 gives blur 16 and alpha 2, 0.5 gives 8
    // and 1.1, and 1 gives 0 and 0.2.
    double c = std::isnan(value) ? value : (value <= 0 ? 0 : (value > 1 ? 1 : value));
    setBlur(16 - 16 * c);
    setAlpha(2.0 - 1.8 * c);
}

void SuperGlowFilter::updatePadding() {
    GlowFilter::updatePadding();
    const Padding& p = padding();
    // The four sums are worked out before setTo runs, so p may refer to padding_ itself.
    padding_.setTo(p.left + EXTRAPADDING, p.right + EXTRAPADDING, p.top + EXTRAPADDING,
                   p.bottom + EXTRAPADDING);
}

void SuperGlowFilter::dispose() {
    kit::tween::Tweens::shared().stop(this, true);
    // Puts the id back to 0, so that set_seconds does not try to wait on the stopped tween.
    tween = 0;
    FragmentFilter::dispose();
}

const dyn::Class& SuperGlowFilter::reflection() {
    using T = SuperGlowFilter;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.SuperGlowFilter")
            .field(
                "seconds", [](T& f) { return f.seconds; }, [](T& f, double v) { f.set_seconds(v); })
            .field(
                "alpha", [](T& f) { return f.alpha(); }, [](T& f, double v) { f.setAlpha(v); })
            .field(
                "blur", [](T& f) { return f.blur(); }, [](T& f, double v) { f.setBlur(v); })
            .field("quality", [](T& f) { return f.quality(); })
            .field("color", [](T& f) { return static_cast<int>(f.color()); })
            .method("update", &T::update)
            .method("dispose", &T::dispose)
            .build();
    return cls;
}

} // namespace utils
