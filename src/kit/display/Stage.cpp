/*
 * Runs a frame from start to end on a Painter: statistics of the last frame, counter, clear, tree,
 * overlay. drawToBitmap draws the same tree into a temporary render texture and reads it back.
 */
#include "kit/display/Stage.h"

#include "kit/app/Clock.h"
#include "kit/display/Painter.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Statistics.h"

namespace kit::display {

Stage::Stage(float width, float height, std::uint32_t color)
    : stageWidth_(width), stageHeight_(height), color_(color) {}

Statistics& Stage::statistics() {
    if (!statistics_) statistics_ = std::make_shared<Statistics>();
    return *statistics_;
}

void Stage::setShowStats(bool on) {
    showStats_ = on;
    if (on) statistics();
}

void Stage::renderFrame(Painter& painter) {
    // The count of the frame before is read before the new frame restarts it.
    const bool stats = showStats_;
    // showStats_ is set only in setShowStats, which makes the overlay first, so statistics_ is not
    // null here.
    if (stats) statistics_->frameEnded(app::Clock::current().nowMs());
    painter.nextFrame();
    painter.setScreenSize(stageWidth_, stageHeight_);
    // The screen, even while a render texture is still locked.
    painter.pushTarget(nullptr);
    painter.clear(color_, 1.0f);
    render(painter);
    // Sends the tree's pending draws now, so the overlay does not count them as its own.
    painter.flush();
    if (stats) statistics_->drawOn(painter);
    painter.popTarget(nullptr);
}

gpu::Bitmap Stage::drawToBitmap(Painter& painter, std::uint32_t rgb, float alpha) {
    auto target =
        RenderTexture::create(static_cast<int>(stageWidth_), static_cast<int>(stageHeight_));
    gpu::Bitmap out;
    Painter* previous = Painter::current();
    painter.makeCurrent();
    // Also marks the texture as filled, so the draw below keeps this background.
    target->clear(rgb, alpha);
    gpu::Matrix identity;
    target->draw(*this, &identity);
    if (!painter.backend().readPixels(target.get(), out)) out = {};
    // Released while this painter is still current, because the destructor detaches from the
    // current one.
    target.reset();
    if (previous != nullptr) previous->makeCurrent();
    return out;
}

} // namespace kit::display
