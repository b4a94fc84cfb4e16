#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "kit/display/FragmentFilter.h"
#include "utils/animation/WarpEffect.h"

namespace utils {

// Turns its object's bounds into a band of one colour whose sides are pulled in at the
// top, open out at the bottom and ripple with a wave travelling down (the finale's capes).
class WarpFilter : public kit::display::FragmentFilter, public dyn::Reflected {
public:
    WarpFilter() : effect_(std::make_shared<WarpEffect>()) {}

    kit::gpu::ShadingStyle shading() const override { return effect_->shading(); }

    double get_time() const { return (*effect_->tmp3)[0]; }
    double get_speed() const { return (*effect_->tmp3)[1]; }
    double get_frequency() const { return (*effect_->tmp3)[2]; }
    double get_amplitude() const { return (*effect_->tmp3)[3]; }
    double get_dunno1() const { return (*effect_->tmp4)[0]; }
    double get_dunno2() const { return (*effect_->tmp4)[1]; }
    double get_dunno3() const { return (*effect_->tmp4)[2]; }
    double set_time(double v) { return _set(effect_->tmp3, 0, v); }
    double set_speed(double v) { return _set(effect_->tmp3, 1, v); }
    double set_frequency(double v) { return _set(effect_->tmp3, 2, v); }
    double set_amplitude(double v) { return _set(effect_->tmp3, 3, v); }
    double set_dunno1(double v) { return _set(effect_->tmp4, 0, v); }
    double set_dunno2(double v) { return _set(effect_->tmp4, 1, v); }
    double set_dunno3(double v) { return _set(effect_->tmp4, 2, v); }
    WarpEffect::VecPtr get_color() const { return effect_->color; }
    WarpEffect::VecPtr set_color(WarpEffect::VecPtr color);
    std::shared_ptr<WarpEffect> get_warpeffect() const { return effect_; }

    double _set(const WarpEffect::VecPtr& vector, int index, double value);
    // Moves the wave on by the frame's time.
    void update();

    static const dyn::Class& reflection();

private:
    std::shared_ptr<WarpEffect> effect_;
};

} // namespace utils
