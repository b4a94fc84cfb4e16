#pragma once

#include "kit/display/MeshStyle.h"

namespace kit::display {

// Draws a texture that holds a distance field (a glyph page baked with a spread) as
// sharp shapes at any scale. softness is how much the field changes per unit of the
// mesh's own coordinates: for glyphs of native size N drawn at size S from a field of
// spread R it is N / (S x R). The edge is smoothed over one target pixel, so it stays
// crisp when the mesh is shown larger and soft when smaller.
class DistanceFieldStyle : public MeshStyle {
public:
    static constexpr float kDefaultThreshold = 0.5f;
    static constexpr float kDefaultSoftness = 1.0f;

    DistanceFieldStyle() = default;
    explicit DistanceFieldStyle(float softness, float threshold = kDefaultThreshold)
        : softness_(softness), threshold_(threshold) {}

    float softness() const { return softness_; }
    void setSoftness(float v) { softness_ = v > 0 ? v : 0; }
    // Field value of the edge (0..1).
    float threshold() const { return threshold_; }
    void setThreshold(float v) { threshold_ = v; }
    // The field's distance lives in the median of red, green and blue, not in red.
    bool multiChannel() const { return multiChannel_; }
    void setMultiChannel(bool on) { multiChannel_ = on; }

    gpu::ShadingStyle shading(double pixelsPerUnit) const override;
    std::string name() const override {
        return multiChannel_ ? "multiChannelDistanceField" : "distanceField";
    }

private:
    float softness_ = kDefaultSoftness;
    float threshold_ = kDefaultThreshold;
    bool multiChannel_ = false;
};

} // namespace kit::display
