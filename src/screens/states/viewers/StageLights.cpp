#include "states/viewers/StageLights.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/widgets/FillRect.h"
#include "game/state/StageSize.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "kit/gpu/Bitmap.h"

namespace states {

namespace {

constexpr int BEAMWIDTH = 128, BEAMHEIGHT = 256;
constexpr std::uint32_t BEAMRGB = 0xFFF0C8;
// The valance's foot on the stage, in stage units: the lamps hang under it.
constexpr float RIG = 176;

// A soft cone of warm light, narrow at the top and wide at the foot, with a pool on the
// floor: drawn once, stretched over the speaker.
kit::gpu::Bitmap beampicture() {
    kit::gpu::Bitmap beam(BEAMWIDTH, BEAMHEIGHT, 0);
    for (int y = 0; y < BEAMHEIGHT; ++y) {
        const double down = (y + 0.5) / BEAMHEIGHT;
        const double halfwidth = 0.12 + 0.36 * down;
        // The cone fades out under the pool, so the light has no foot line.
        const double fade = std::clamp((1.0 - down) / 0.1, 0.0, 1.0);
        for (int x = 0; x < BEAMWIDTH; ++x) {
            const double across = std::abs((x + 0.5) / BEAMWIDTH - 0.5);
            const double edge = std::clamp((halfwidth - across) / 0.1, 0.0, 1.0);
            const double cone = edge * fade * (0.16 + 0.2 * down);
            // The pool: an ellipse around the speaker's feet, nine tenths down.
            const double px = across / 0.46, py = (down - 0.9) / 0.07;
            const double pool = std::clamp(1.0 - (px * px + py * py), 0.0, 1.0) * 0.4;
            const double alpha = std::min(1.0, cone + pool);
            beam.setPixel(x, y,
                          BEAMRGB << 8 | static_cast<std::uint32_t>(std::lround(alpha * 255)));
        }
    }
    return beam;
}

} // namespace

void StageLights::step(bool talking, std::int64_t nowms) {
    const double seconds = lastms < 0 ? 0 : static_cast<double>(nowms - lastms) / 1000.0;
    lastms = nowms;
    const double change = FADE * std::max(0.0, seconds);
    speaking = std::clamp(speaking + (talking ? change : -change), 0.0, 1.0);
}

double StageLights::stagelight(double scriptlight) const {
    if (scriptlight >= 1.0) return scriptlight;
    return scriptlight + (std::max(scriptlight, SPEAKINGLIGHT) - scriptlight) * speaking;
}

double StageLights::shade(double scriptlight) const {
    return scriptlight >= 1.0 ? 0.0 : SHADE * speaking;
}

void StageLights::drawshade(double scriptlight) {
    const double alpha = shade(scriptlight);
    if (alpha <= 0) {
        if (shadebox) shadebox->remove();
        return;
    }
    if (!shadebox) shadebox = std::make_shared<displayobjects::FillRect>();
    shadebox->show(0, 0, StageSize::current().width, StageSize::current().height, 0, alpha);
}

void StageLights::drawspotlight(const std::optional<kit::gpu::Rect>& speaker) {
    if (speaker) lit = *speaker;
    if (speaking <= 0 || lit.empty()) {
        remove();
        return;
    }
    if (!spotlight)
        spotlight =
            std::make_shared<kit::display::Image>(kit::display::Texture::fromBitmap(beampicture()));
    // From under the valance, where the rig hangs, down past the speaker's feet, which stand
    // in the pool; the beam shone through the valance from the screen's top edge.
    const float foot = lit.bottom() + lit.height * 0.15f;
    const float width = lit.width * 1.5f;
    spotlight->setScaleX(width / BEAMWIDTH);
    spotlight->setScaleY(std::max(foot - RIG, 1.0f) / BEAMHEIGHT);
    spotlight->setPosition(lit.x + lit.width / 2 - width / 2, RIG);
    spotlight->setAlpha(static_cast<float>(speaking));
    Screen::addchild(spotlight);
}

void StageLights::remove() {
    if (spotlight) Screen::removechild(spotlight.get());
}

void StageLights::dispose() {
    remove();
    if (shadebox) shadebox->dispose();
    if (spotlight && spotlight->texture()) spotlight->texture()->dispose();
    shadebox.reset();
    spotlight.reset();
    lastms = -1;
    speaking = 0;
    lit = {};
}

} // namespace states
