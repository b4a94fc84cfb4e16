#include "displayobjects/widgets/SpeechTail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "kit/gpu/Bitmap.h"

namespace displayobjects {

namespace {

constexpr int WEDGEWIDTH = 64, WEDGEHEIGHT = 128;
// The speech panel's body and its rim, as they show over the stage.
constexpr std::uint32_t FILLRGB = 0x2E2941, RIMRGB = 0x1D1B24;
// The rim along the wedge's two long sides, in the picture's pixels across.
constexpr double RIM = 5;

// A wedge pointing down, its wide end the picture's top row: drawn once, stretched and
// turned toward each speaker.
kit::gpu::Bitmap wedgepicture() {
    kit::gpu::Bitmap wedge(WEDGEWIDTH, WEDGEHEIGHT, 0);
    for (int y = 0; y < WEDGEHEIGHT; ++y) {
        const double halfwidth = (1.0 - (y + 0.5) / WEDGEHEIGHT) * WEDGEWIDTH * 0.5;
        for (int x = 0; x < WEDGEWIDTH; ++x) {
            const double inside = halfwidth - std::abs(x + 0.5 - WEDGEWIDTH * 0.5);
            const double cover = std::clamp(inside + 0.5, 0.0, 1.0);
            const std::uint32_t rgb = inside < RIM ? RIMRGB : FILLRGB;
            wedge.setPixel(x, y, rgb << 8 | static_cast<std::uint32_t>(std::lround(cover * 255)));
        }
    }
    return wedge;
}

// The nearest of a span's points to v, the span's middle when it is shorter than none.
double within(double v, double low, double high) {
    return low <= high ? std::clamp(v, low, high) : (low + high) * 0.5;
}

} // namespace

SpeechTail::~SpeechTail() { dispose(); }

std::optional<SpeechTail::Placement> SpeechTail::place(const kit::gpu::Rect& box, Point target) {
    const double left = box.x, right = box.right(), top = box.y, bottom = box.bottom();
    const double keep = CORNER + BASEWIDTH * 0.5;
    Point base;
    if (target.y > bottom || target.y < top) {
        base.x = within(target.x, left + keep, right - keep);
        base.y = target.y > bottom ? bottom - TUCK : top + TUCK;
    } else if (target.x > right || target.x < left) {
        base.x = target.x > right ? right - TUCK : left + TUCK;
        base.y = within(target.y, top + keep, bottom - keep);
    } else {
        return std::nullopt;
    }
    const double dx = target.x - base.x, dy = target.y - base.y;
    const double length = std::hypot(dx, dy);
    if (length - GAP < SHORTEST + TUCK) return std::nullopt;
    const double reach = (length - GAP) / length;
    return Placement{base, {base.x + dx * reach, base.y + dy * reach}};
}

void SpeechTail::show(const kit::gpu::Rect& box, Point target, double alpha) {
    const auto placed = place(box, target);
    if (!placed || alpha <= 0) {
        remove();
        return;
    }
    if (!image) {
        image = std::make_shared<kit::display::Image>(
            kit::display::Texture::fromBitmap(wedgepicture()));
        image->setPivotX(WEDGEWIDTH * 0.5f);
    }
    const double dx = placed->tip.x - placed->base.x, dy = placed->tip.y - placed->base.y;
    image->setScaleX(static_cast<float>(BASEWIDTH / WEDGEWIDTH));
    image->setScaleY(static_cast<float>(std::hypot(dx, dy) / WEDGEHEIGHT));
    // The picture points down its own y: turned so that it points along the tail.
    image->setRotation(static_cast<float>(std::atan2(-dx, dy)));
    image->setPosition(static_cast<float>(placed->base.x), static_cast<float>(placed->base.y));
    image->setAlpha(static_cast<float>(alpha));
    Screen::addchild(image);
}

void SpeechTail::remove() {
    if (image) Screen::removechild(image.get());
}

void SpeechTail::dispose() {
    remove();
    if (image && image->texture()) image->texture()->dispose();
    image.reset();
}

} // namespace displayobjects
