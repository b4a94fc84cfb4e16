/*
 * Computes and draws a fixed number of drifting dots whose look depends on the area's floor style.
 * draw() asks at() for the dots at a clock reading, then writes them onto a pool of images that
 * share one white dot texture, tinted per image. Since at() keeps nothing between calls, a skipped
 * or repeated frame cannot shift the motion. The texture and the images are made on the first draw
 * that needs them and are reused until dispose().
 */
#include "displayobjects/sprites/AmbientMotes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/state/StageSize.h"
#include "game/ui/Screen.h"
#include "kit/display/Image.h"
#include "kit/display/Texture.h"
#include "kit/gpu/Bitmap.h"

namespace displayobjects {

namespace {

using elements::FloorStyle;

// How an area's motes move: a drift in stage units a second, a sway across, their size and
// light, and whether they twinkle.
struct Drift {
    std::uint32_t rgb;
    double vx, vy;
    double sway, swayseconds;
    double smallest, largest;
    double alpha;
    bool twinkle;
};

constexpr Drift SNOW = {0xFFFFFF, 20, 110, 60, 5, 18, 38, 0.9, false};
constexpr Drift EMBERS = {0xFFA040, 10, -120, 40, 3, 10, 22, 0.85, true};
constexpr Drift FIREFLIES = {0xF0FF90, 0, 0, 160, 7, 16, 28, 0.95, true};
constexpr Drift BUBBLES = {0xB0F0FF, 0, -70, 30, 4, 12, 26, 0.5, false};
constexpr Drift DUST = {0xFFE8C0, 18, -12, 50, 9, 12, 24, 0.6, true};

// Null means the area has no motes; at() then returns an empty list and draw() takes the images
// off the screen.
const Drift* driftof(FloorStyle area) {
    switch (area) {
    case FloorStyle::ICE:
    case FloorStyle::MOUNTAIN: return &SNOW;
    case FloorStyle::VOLCANO: return &EMBERS;
    case FloorStyle::JUNGLE:
    case FloorStyle::DARKFOREST: return &FIREFLIES;
    case FloorStyle::GROTTO: return &BUBBLES;
    case FloorStyle::DUNGEON:
    case FloorStyle::CASTLE:
    case FloorStyle::LIBRARY: return &DUST;
    default: return nullptr;
    }
}

// A fixed share in [0, 1) for mote i's k-th property: the same every run.
double share(int i, int k) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same result on each
    // platform. Each k stands for one property in at(): reusing a number would tie two properties
    // together.
    std::uint32_t h =
        static_cast<std::uint32_t>(i) * 0x9E3779B9u + static_cast<std::uint32_t>(k) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The low 24 bits divided by 2 to the 24th stay below 1.
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// The floor makes this work for negative values too: wrap(-30, 1080) is -30 + 1080 = 1050, where
// fmod would give -30. The span must not be 0.
double wrap(double v, double span) { return v - span * std::floor(v / span); }

// A soft round dot, white: tinted per area.
std::shared_ptr<kit::display::Texture> softdot() {
    constexpr int SIDE = 32;
    kit::gpu::Bitmap dot(SIDE, SIDE, 0);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const double dx = (x + 0.5) / SIDE * 2 - 1, dy = (y + 0.5) / SIDE * 2 - 1;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double a = std::clamp(1.0 - d, 0.0, 1.0);
            // Squaring the falloff softens the rim: halfway out, a is 0.5 and the alpha about 64
            // of 255. Beyond the circle a is clamped to 0.
            dot.setPixel(x, y, 0xFFFFFF00u | static_cast<std::uint32_t>(std::lround(a * a * 255)));
        }
    return kit::display::Texture::fromBitmap(dot);
}

} // namespace

std::vector<AmbientMotes::Mote> AmbientMotes::at(FloorStyle area, std::int64_t ms, double width,
                                                 double height) {
    const Drift* drift = driftof(area);
    if (!drift) return {};
    const double t = static_cast<double>(ms) / 1000.0;
    const double tau = 2 * std::numbers::pi;
    std::vector<Mote> motes;
    for (int i = 0; i < COUNT; ++i) {
        // From 0.6 up to 1.4, so snow falling at 110 moves at 66 to 154 units a second.
        const double pace = 0.6 + 0.8 * share(i, 2);
        const double phase = tau * share(i, 3);
        const double sway = drift->sway * std::sin(tau * t / (drift->swayseconds * pace) + phase);
        // An area without drift, here the fireflies, would only slide sideways; this adds up to
        // 160 * 0.6 = 96 units up and down.
        const double bob =
            drift->vx == 0 && drift->vy == 0
                ? drift->sway * 0.6 * std::cos(tau * t / (drift->swayseconds * 1.3 * pace) + phase)
                : 0;
        Mote m;
        m.x = wrap(share(i, 0) * width + drift->vx * pace * t + sway, width);
        m.y = wrap(share(i, 1) * height + drift->vy * pace * t + bob, height);
        m.size = drift->smallest + (drift->largest - drift->smallest) * share(i, 4);
        // Twinkling swings between 0.1 and 1, so a mote dims but never goes out.
        const double glow =
            drift->twinkle ? 0.55 + 0.45 * std::sin(tau * t / (1.5 * pace) + phase) : 1.0;
        m.alpha = drift->alpha * glow;
        m.rgb = drift->rgb;
        motes.push_back(m);
    }
    return motes;
}

void AmbientMotes::draw(FloorStyle area, std::int64_t ms, double leaveout) {
    // A mote's middle stays a mote's size above what is left out.
    const double bottom = StageSize::current().height - leaveout - (leaveout > 0 ? 40 : 0);
    const auto motes = at(area, ms, StageSize::current().width, bottom);
    if (motes.empty()) {
        remove();
        return;
    }
    if (!dot) dot = softdot();
    // The pool grows to COUNT on the first draw and is reused after that.
    while (images.size() < motes.size())
        images.push_back(std::make_shared<kit::display::Image>(dot));
    for (std::size_t i = 0; i < motes.size(); ++i) {
        const Mote& m = motes[i];
        auto& image = *images[i];
        const float scale = static_cast<float>(m.size / dot->width());
        image.setScale(scale);
        image.setPosition(static_cast<float>(m.x - m.size / 2),
                          static_cast<float>(m.y - m.size / 2));
        image.setColor(m.rgb);
        image.setAlpha(static_cast<float>(m.alpha));
        Screen::addchild(images[i]);
    }
}

void AmbientMotes::remove() {
    for (const auto& image : images) Screen::removechild(image.get());
}

void AmbientMotes::dispose() {
    // Images leave the screen before their texture is disposed. A later draw() builds both again.
    remove();
    images.clear();
    if (dot) dot->dispose();
    dot.reset();
}

} // namespace displayobjects
