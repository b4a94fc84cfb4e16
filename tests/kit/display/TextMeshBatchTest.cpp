#include "kit/display/TextMeshBatch.h"

#include <gtest/gtest.h>

#include "kit/display/RenderTexture.h"
#include "kit/display/TextField.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;

namespace {

class TextMeshBatchDraw : public GlTest {
protected:
    // A red and a blue texel, sampled bilinear, drawn at x = 2.4 in a batch.
    Bitmap drawAtAFraction(bool textBatch) {
        Bitmap texels(2, 1);
        texels.setPixel(0, 0, 0xFF0000FF);
        texels.setPixel(1, 0, 0x0000FFFF);
        Image glyph(Texture::fromBitmap(texels));
        glyph.setTextureSmoothing(kit::gpu::TextureSmoothing::Bilinear);
        Sprite container;
        MeshBatch* batch = nullptr;
        if (textBatch) {
            batch = &TextMeshBatch::in(container, "batch_0");
        } else {
            auto plain = std::make_shared<MeshBatch>();
            container.addChild(plain);
            batch = plain.get();
        }
        batch->addMesh(glyph);
        container.setPosition(2.4f, 0);
        auto target = RenderTexture::create(8, 1);
        target->clear(0, 0);
        target->draw(container);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
};

TEST_F(TextMeshBatchDraw, TextBatchesSnapToWholePixels) {
    // Snapped to x = 2, each pixel shows one texel whole.
    const Bitmap snapped = drawAtAFraction(true);
    EXPECT_TRUE(near(rgba(snapped, 2, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(near(rgba(snapped, 3, 0), {0, 0, 255, 255}));
    // A plain batch stays where it is put and blends its texels.
    const Bitmap plain = drawAtAFraction(false);
    EXPECT_GT(rgba(plain, 3, 0)[0], 60);
    EXPECT_GT(rgba(plain, 3, 0)[2], 60);
}

TEST_F(TextMeshBatchDraw, ScreenStretchBecomesTheContentScaleFactor) {
    backend().setScreenSize(kWidth / 2.0f, kHeight / 2.0f); // logical screen shown twice as large
    EXPECT_EQ(TextField::contentScaleFactor(), 2);
    backend().setScreenSize(kWidth, kHeight);
    EXPECT_EQ(TextField::contentScaleFactor(), 1);
}

} // namespace
