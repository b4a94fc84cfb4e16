#pragma once

#include <cstdint>

#include "kit/display/FragmentFilter.h"

namespace kit::display {

// A soft halo of one colour around the object's shape, drawn under it in one pass. The
// padding follows the blur, so the halo always fits its texture.
class GlowFilter : public FragmentFilter {
public:
    GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1.0, double blur = 1.0,
               double quality = 0.5);

    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blur() const { return blur_; }
    double quality() const { return quality_; }
    void setColor(std::uint32_t c);
    void setAlpha(double a);
    // Recomputes the padding.
    void setBlur(double b);
    void setQuality(double q);

    gpu::ShadingStyle shading() const override;
    // The blur's reach on every side; subclasses may add to it.
    virtual void updatePadding();

    static const char* const FRAGMENT;

private:
    std::uint32_t color_;
    double alpha_, blur_, quality_;
};

} // namespace kit::display
