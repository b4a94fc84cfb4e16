#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kit/display/MeshBatch.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Sprite.h"
#include "kit/gpu/GlTest.h"
#include "starling/text/ExtendedBitmapFont.h"
#include "BuildPaths.h"

using namespace kit::display;
using starling::text::ExtendedBitmapFont;

namespace {

// The distance-field font the build bakes, drawn for real.
class DistanceFieldFont : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        std::ifstream in(std::string(ROLLMIRE_DATA) + "/fonts/rollmire_sdf.fnt");
        std::stringstream xml;
        xml << in.rdbuf();
        std::string error;
        const auto page = kit::gpu::Bitmap::decodeFile(
            std::string(ROLLMIRE_DATA) + "/fonts/rollmire_sdf_0.png", error);
        ASSERT_FALSE(page.empty()) << error;
        font = std::make_unique<ExtendedBitmapFont>(Texture::fromBitmap(page), xml.str());
        format.size = 96; // three times the baked size
        format.color = 0xFF0000;
    }
    // The text drawn into a target, its batch's style left as the font set it or
    // switched back to standard.
    kit::gpu::Bitmap draw(const std::string& text, bool standard) {
        Sprite container;
        font->fillMeshBatchContainer(container, 0, 0, text, format, 1.0, {});
        if (standard)
            dynamic_cast<MeshBatch*>(container.getChildByName("batch_0"))->setStyle(nullptr);
        auto target = RenderTexture::create(48, 120);
        target->clear(0, 0);
        target->draw(container);
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    // Across row y: pixels mostly covered, and pixels partly covered.
    static std::pair<int, int> coverage(const kit::gpu::Bitmap& b, int y) {
        int full = 0, soft = 0;
        for (int x = 0; x < b.width; ++x) {
            const int red = rgba(b, x, y)[0];
            if (red >= 128) ++full;
            if (red > 8 && red < 247) ++soft;
        }
        return {full, soft};
    }

    std::unique_ptr<ExtendedBitmapFont> font;
    TextFormat format;
};

TEST_F(DistanceFieldFont, BakedFieldDrawsCrispStemsWhenEnlarged) {
    ASSERT_EQ(font->type(), "distanceField");
    EXPECT_EQ(font->distanceFieldSpread(), 8);
    // An I at three times its size: a stem 3 x 4 pixels wide in the middle of the glyph.
    const auto field = coverage(draw("I", false), 60);
    EXPECT_NEAR(field.first, 12, 2);
    EXPECT_LE(field.second, 4); // one pixel or so of smoothing on each side
    // The same field without the style is a blur many pixels wide.
    EXPECT_GT(coverage(draw("I", true), 60).second, 12);
}

} // namespace
