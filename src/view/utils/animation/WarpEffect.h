#pragma once

#include <array>
#include <memory>

#include "dyn/Reflected.h"
#include "kit/gpu/ShadingStyle.h"

namespace utils {

// The warp's program and its four constant vectors: fixed numbers; time, speed, frequency
// and amplitude; the three insets; the band's colour.
class WarpEffect : public dyn::Reflected {
public:
    using Vec4 = std::array<double, 4>;
    using VecPtr = std::shared_ptr<Vec4>;

    static const char* const FRAGMENT;

    kit::gpu::ShadingStyle shading() const;

    VecPtr color = std::make_shared<Vec4>(Vec4{13.0 / 255, 17.0 / 255, 49.0 / 255, 1.0});
    VecPtr tmp4 = std::make_shared<Vec4>(Vec4{0.3, 0.15, 0.35, 0.0});
    VecPtr tmp3 = std::make_shared<Vec4>(Vec4{0.0, 0.7, 4.0, 0.15});
    VecPtr tmp0 = std::make_shared<Vec4>(Vec4{2.0, 1.0, 0.5, 0.0});
};

} // namespace utils
