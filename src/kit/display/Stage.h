#pragma once

#include <cstdint>
#include <memory>

#include "kit/display/Sprite.h"
#include "kit/gpu/Bitmap.h"

namespace kit::display {

class Painter;
class Statistics;

// The root of the display list: a logical screen of stageWidth x stageHeight with
// a background colour.
class Stage : public Sprite {
public:
    Stage(float width, float height, std::uint32_t color = 0);

    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    void setStageWidth(float w) { stageWidth_ = w; }
    void setStageHeight(float h) { stageHeight_ = h; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // One frame: counts it, clears the screen to the stage colour, draws the tree,
    // the statistics overlay on top when shown, and flushes.
    void renderFrame(Painter& painter);
    // The statistics overlay, made on first use; it shows while showStats is on.
    Statistics& statistics();
    bool showStats() const { return showStats_; }
    void setShowStats(bool on);
    // Draws the tree into a fresh stage-sized bitmap over a background (0xRRGGBB,
    // alpha). Empty when the backend has no pixels.
    gpu::Bitmap drawToBitmap(Painter& painter, std::uint32_t rgb = 0, float alpha = 0);

private:
    float stageWidth_;
    float stageHeight_;
    std::uint32_t color_;
    std::shared_ptr<Statistics> statistics_;
    bool showStats_ = false;
};

} // namespace kit::display
