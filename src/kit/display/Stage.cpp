#include "kit/display/Stage.h"

#include "kit/display/Painter.h"
#include "kit/display/RenderTexture.h"

namespace kit::display {

Stage::Stage(float width, float height, std::uint32_t color)
    : stageWidth_(width), stageHeight_(height), color_(color) {}

void Stage::renderFrame(Painter& painter) {
    painter.nextFrame();
    painter.setScreenSize(stageWidth_, stageHeight_);
    // The screen, even while a render texture is still locked.
    painter.pushTarget(nullptr);
    painter.clear(color_, 1.0f);
    render(painter);
    painter.flush();
    painter.popTarget(nullptr);
}

gpu::Bitmap Stage::drawToBitmap(Painter& painter, std::uint32_t rgb, float alpha) {
    auto target = RenderTexture::create(static_cast<int>(stageWidth_), static_cast<int>(stageHeight_));
    gpu::Bitmap out;
    Painter* previous = Painter::current();
    painter.makeCurrent();
    target->clear(rgb, alpha);
    gpu::Matrix identity;
    target->draw(*this, &identity);
    if (!painter.backend().readPixels(target.get(), out)) out = {};
    target.reset();
    if (previous != nullptr) previous->makeCurrent();
    return out;
}

}  // namespace kit::display
