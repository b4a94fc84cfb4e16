/*
 * Exposes the numbers of a WarpEffect as named properties and asks for a redraw whenever one is
 * changed through them. The setters write straight into the effect's vectors, and shading reads
 * those vectors when it builds the style. Calling update once a frame adds the elapsed time to the
 * first number of tmp3, which moves the wave.
 */
#include "utils/animation/WarpFilter.h"

#include "dyn/ClassBuilder.h"
#include "lumenkit/Core.h"

namespace utils {

// index must lie within 0 to 3, as the array access has no bounds check.
double WarpFilter::_set(const WarpEffect::VecPtr& vector, int index, double value) {
    (*vector)[index] = value;
    setRequiresRedraw();
    return value;
}

// The pointer is kept, not its numbers copied: whoever shares the vector can change the colour
// later, but without asking for a redraw. It must not be null, since shading dereferences it.
WarpEffect::VecPtr WarpFilter::set_color(WarpEffect::VecPtr color) {
    effect_->color = std::move(color);
    setRequiresRedraw();
    return effect_->color;
}

void WarpFilter::update() {
    (*effect_->tmp3)[0] += lumenkit::Core::get_delta();
    setRequiresRedraw();
}

const dyn::Class& WarpFilter::reflection() {
    using T = WarpFilter;
    // Wraps a getter and a setter in lambdas that take the object, dropping the value the setter
    // returns.
    auto number = [](double (T::*get)() const, double (T::*set)(double)) {
        return std::pair{[get](T& f) { return (f.*get)(); },
                         [set](T& f, double v) { (f.*set)(v); }};
    };
    auto [gt, st] = number(&T::get_time, &T::set_time);
    auto [gs, ss] = number(&T::get_speed, &T::set_speed);
    auto [gf, sf] = number(&T::get_frequency, &T::set_frequency);
    auto [ga, sa] = number(&T::get_amplitude, &T::set_amplitude);
    auto [g1, s1] = number(&T::get_dunno1, &T::set_dunno1);
    auto [g2, s2] = number(&T::get_dunno2, &T::set_dunno2);
    auto [g3, s3] = number(&T::get_dunno3, &T::set_dunno3);
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.WarpFilter")
            .constructor<>()
            .field("time", gt, st)
            .field("speed", gs, ss)
            .field("frequency", gf, sf)
            .field("amplitude", ga, sa)
            .field("dunno1", g1, s1)
            .field("dunno2", g2, s2)
            .field("dunno3", g3, s3)
            .field(
                "color",
                [](T& f) {
                    // Each get_color call returns its own pointer, but both point to the same
                    // array, so begin and end belong together.
                    return std::vector<double>(f.get_color()->begin(), f.get_color()->end());
                },
                [](T& f, std::vector<double> c) {
                    // A short list is filled up with zeros and a long one cut: 1, 0.5 becomes 1,
                    // 0.5, 0, 0. This keeps the four reads below within the vector.
                    c.resize(4, 0.0);
                    f.set_color(std::make_shared<WarpEffect::Vec4>(
                        WarpEffect::Vec4{c[0], c[1], c[2], c[3]}));
                })
            .method("update", &T::update)
            .build();
    return cls;
}

} // namespace utils
