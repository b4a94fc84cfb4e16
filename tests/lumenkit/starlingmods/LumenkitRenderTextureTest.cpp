#include "../GfxFixture.h"
#include "kit/display/Quad.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

using lumenkit::starlingmods::LumenkitRenderTexture;

namespace {

using LumenkitRenderTextureTest = GfxFixture;

TEST_F(LumenkitRenderTextureTest, UnbalancedLocksAreHarmless) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    rt->bundleunlock(); // before any lock: nothing
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    rt->bundlelock();
    EXPECT_EQ(rt->thisbundlepainer, painter_.get());
    rt->bundleunlock();
    EXPECT_TRUE(rt->texture()->locked()); // one lock still open
    rt->bundleunlock();
    rt->bundleunlock();
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    rt->dispose(); // releases what it still holds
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
    const kit::gpu::Bitmap b = pixels(rt.get());
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 3), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 0), 0u);
}

// The lock's anti-aliasing and camera are kept; what is drawn lands where it would without.
TEST_F(LumenkitRenderTextureTest, LockArgumentsAreKeptAndDrawingIsFlat) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    auto quad = std::make_shared<kit::display::Quad>(2, 2, 0x00FF00);
    quad->setPosition(2, 0);
    rt->bundlelock(4, lumenkit::starlingmods::Vector3D{1, 2, -300});
    EXPECT_EQ(rt->antialiasing(), 4);
    ASSERT_TRUE(rt->camera().has_value());
    EXPECT_EQ(rt->camera()->z, -300);
    rt->draw(*quad);
    rt->bundleunlock();
    const kit::gpu::Bitmap b = pixels(rt.get());
    EXPECT_EQ(b.pixel(3, 1), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(1, 1), 0u);
    rt->bundlelock();
    EXPECT_EQ(rt->antialiasing(), 0);
    EXPECT_FALSE(rt->camera().has_value());
    rt->bundleunlock();
}

} // namespace
