#include "../GfxFixture.h"
#include "kit/display/Quad.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

using lumenkit::starlingmods::LumenkitRenderTexture;

namespace {

using LumenkitRenderTextureTest = GfxFixture;

TEST_F(LumenkitRenderTextureTest, UnbalancedLocksAreHarmless) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    rt->bundleunlock();  // before any lock: nothing
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    rt->bundlelock();
    EXPECT_EQ(rt->thisbundlepainer, painter_);
    rt->bundleunlock();
    EXPECT_TRUE(rt->texture()->locked());  // one lock still open
    rt->bundleunlock();
    rt->bundleunlock();
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    rt->dispose();  // releases what it still holds
    EXPECT_FALSE(rt->texture()->locked());
}

TEST_F(LumenkitRenderTextureTest, DrawsWhileLockedLandInTheTexture) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    auto quad = std::make_shared<kit::display::Quad>(2, 2, 0x00FF00);
    rt->bundlelock();
    rt->draw(*quad);
    quad->setPosition(2, 2);
    rt->draw(*quad);
    rt->bundleunlock();
    kit::gpu::Bitmap b;
    ASSERT_TRUE(backend_->readPixels(rt->texture().get(), b));
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 3), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 0), 0u);
}

}  // namespace
