#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/display/DistanceFieldStyle.h"
#include "kit/display/Image.h"
#include "kit/display/RenderTexture.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;

namespace {

constexpr int kSide = 24;
constexpr double kRadius = 8;
constexpr double kSpread = 8;

// A disc's distance field: 0.5 on the rim, changing by 1 / spread per texel. The
// channels that hold it are chosen by mask (0xRRGGBB00, alpha opaque).
std::shared_ptr<Texture> discField(std::uint32_t mask = 0xFFFFFF00) {
    Bitmap b(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double r = std::hypot(x + 0.5 - kSide / 2.0, y + 0.5 - kSide / 2.0);
            const double d = std::clamp(0.5 + (kRadius - r) / kSpread, 0.0, 1.0);
            const auto v = static_cast<std::uint32_t>(std::lround(d * 255));
            b.setPixel(x, y, (((v << 24) | (v << 16) | (v << 8)) & mask) | 0xFF);
        }
    return Texture::fromBitmap(b);
}

class DistanceField : public GlTest {
protected:
    // The disc tinted red, drawn at a scale into a target of its size.
    Bitmap draw(const std::shared_ptr<Texture>& field, const std::shared_ptr<MeshStyle>& style,
                float scale) {
        Image disc(field);
        disc.setColor(0xFF0000);
        disc.setScale(scale);
        disc.setStyle(style);
        const int side = static_cast<int>(kSide * scale);
        auto target = RenderTexture::create(side, side);
        target->clear(0, 0);
        target->draw(disc);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    static std::shared_ptr<DistanceFieldStyle> style(bool multiChannel = false) {
        auto s = std::make_shared<DistanceFieldStyle>(static_cast<float>(1 / kSpread));
        s->setMultiChannel(multiChannel);
        return s;
    }
    // Pixels of row y whose red is neither 0 nor 255 (the soft part of the rim).
    static int softPixels(const Bitmap& b, int y) {
        int n = 0;
        for (int x = 0; x < b.width; ++x) {
            const int a = rgba(b, x, y)[0];
            if (a > 8 && a < 247) ++n;
        }
        return n;
    }
};

TEST_F(DistanceField, FieldBecomesASharpShapeAtEveryScale) {
    for (float scale : {1.0f, 2.0f}) {
        const Bitmap b = draw(discField(), style(), scale);
        const int mid = static_cast<int>(kSide * scale / 2);
        const int rim = static_cast<int>(kRadius * scale);
        SCOPED_TRACE(scale);
        EXPECT_TRUE(near(rgba(b, mid, mid), {255, 0, 0, 255}));
        // Just inside and just outside the rim: full and empty, where the field is near 0.5.
        EXPECT_TRUE(near(rgba(b, mid + rim - 2, mid), {255, 0, 0, 255}, 2));
        EXPECT_TRUE(near(rgba(b, mid + rim + 1, mid), {0, 0, 0, 0}, 2));
        EXPECT_TRUE(near(rgba(b, 0, 0), {0, 0, 0, 0}));
        // Each side of the disc blurs over about one pixel, however large it is shown.
        EXPECT_LE(softPixels(b, mid), 4);
    }
}

TEST_F(DistanceField, StandardStyleShowsTheRawField) {
    const Bitmap b = draw(discField(), nullptr, 2);
    // Without the style the (opaque) field is just a soft grey ramp tinted red.
    EXPECT_GT(softPixels(b, kSide), 8);
}

TEST_F(DistanceField, MultiChannelFieldTakesTheMedianOfItsChannels) {
    // Red empty, green and blue hold the field: only the median sees the disc.
    const auto field = discField(0x00FFFF00);
    const Bitmap multi = draw(field, style(true), 1);
    EXPECT_TRUE(near(rgba(multi, kSide / 2, kSide / 2), {255, 0, 0, 255}));
    const Bitmap single = draw(field, style(false), 1);
    EXPECT_TRUE(near(rgba(single, kSide / 2, kSide / 2), {0, 0, 0, 0}));
}

TEST(DistanceFieldStyle, EdgeWidthFollowsSoftnessAndScale) {
    DistanceFieldStyle s(0.25f);
    EXPECT_FLOAT_EQ(s.shading(2).edgeWidth, 0.125f);
    EXPECT_FLOAT_EQ(s.shading(0.5).edgeWidth, 0.5f);
    EXPECT_FLOAT_EQ(s.shading(0).edgeWidth, 1.0f); // drawn at no size: no division by 0
    EXPECT_EQ(s.shading(1).threshold, 0.5f);
    EXPECT_EQ(s.name(), "distanceField");
    s.setMultiChannel(true);
    EXPECT_TRUE(s.shading(1).multiChannel);
    EXPECT_EQ(s.name(), "multiChannelDistanceField");
}

} // namespace
