/*
 * Exercises texture atlases, single pictures, images made in memory and tilesets on a real GL
 * screen, mostly by drawing and then reading pixels or the state's index tables. Atlas files are
 * picked up while the drawing state starts, which the fixture has already done before a test body
 * runs, so a test that writes atlases must call reload before it looks at anything. Failures are
 * checked through the debug log or, for a pixel read without a screen, an exception.
 */
#include <string>

#include "GfxFixture.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/LumenkitTileset.h"

using lumenkit::Gfx;

namespace {

// Both are fully opaque, so the premultiplied pixels read back equal these values unchanged.
constexpr std::uint32_t PAGE_RED = 0xFF0000FF, PAGE_GREEN = 0x00FF00FF;

std::string atlas(const std::string& page, const std::string& regions) {
    return "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" + page + "\">" + regions +
           "</TextureAtlas>";
}

// Regions are 2x2 at the top of the page, so offsets 0 and 2 split a 4x2 page into two halves that
// do not overlap.
std::string region(const std::string& name, int x) {
    return "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) +
           "\" y=\"0\" width=\"2\" height=\"2\"/>";
}

class GfxPackedTest : public GfxFixture {
protected:
    // Packed textures load once, before the screen exists: start again after writing files.
    void reload() {
        // SetUp leaves a frame open, so it is closed before the state it belongs to is thrown
        // away. The reset also drops the window size, screen and clear colour, hence the same
        // steps again in SetUp's order. The debug log restarts too, so it holds only what was
        // logged from here on.
        Gfx::endframe();
        Gfx::state().reset();
        lumenkit::Debug::state().reset();
        lumenkit::Debug::init();
        Gfx::state().nativewidth = W;
        Gfx::state().nativeheight = H;
        Gfx::init(stage_.get(), painter_.get(), backend_.get());
        Gfx::resizescreen(W, H);
        Gfx::state().clearcolor = 1;
        Gfx::clearscreen(1);
    }
};

TEST_F(GfxPackedTest, AtlasRegionsBecomeImages) {
    kit::gpu::Bitmap page(4, 2, PAGE_RED);
    // One green pixel at the right half's top left corner tells the two regions apart: a region
    // from x 2 starts green, one from x 0 is all red.
    page.setPixel(2, 0, PAGE_GREEN);
    writebitmap("page", page);
    writefile("data/text/a.xml", atlas("page.png", region("red", 0) + region("green", 2)));
    writefile("data/text/b.xml", atlas("page.png", region("green", 0) + region("hidden", 0)));
    writefile("data/text/c.XML", atlas("page.png", region("upper", 0)));
    writefile("data/text/d.xml",
              "<Atlas imagePath=\"page.png\">" + region("other", 0) + "</Atlas>");
    writefile("data/text/e.xml", "<TextureAtlas imagePath=\"page.png\"><SubTexture name=");
    // The first line ends in a carriage return, which must not become part of the name, while the
    // trailing space on the second line does count.
    writefile("data/text/_pack_exclude.txt", "hidden\r\nred \n");
    reload();
    auto& g = Gfx::state();
    // Only a.xml and b.xml qualify: c has an upper case extension, d another root element, and e
    // is cut off in the middle of a tag.
    EXPECT_EQ(g.starlingassets->atlasorder, (std::vector<std::string>{"atlas0", "atlas1"}));
    EXPECT_TRUE(g.imageindex.count("red")); // "red " with a space excludes nothing
    EXPECT_FALSE(g.imageindex.count("hidden"));
    EXPECT_FALSE(g.imageindex.count("upper"));
    EXPECT_FALSE(g.imageindex.count("other"));
    ASSERT_TRUE(g.imageindex.count("green"));
    EXPECT_EQ(g.images.size(), 3u); // green twice: the index points to the second
    EXPECT_EQ(g.imageindex["green"], 2);
    const std::string log = GfxFixture::log();
    EXPECT_NE(log.find("ERROR: Cannot read texture atlas \"data/text/e.xml\""), std::string::npos)
        << log;
    Gfx::drawimage(0, 0, "green"); // atlas1's green is the page's left (red) corner
    Gfx::drawimage(4, 0, "red");
    Gfx::loadtiles("red", 1, 1);
    // A 2x2 region cut into 1x1 tiles gives four, numbered from 0, so 3 is the last one.
    Gfx::drawtile(8, 0, "red", 3);
    const auto b = pixels();
    EXPECT_EQ(b.pixel(0, 0), PAGE_RED);
    EXPECT_EQ(b.pixel(5, 1), PAGE_RED);
    EXPECT_EQ(b.pixel(8, 0), PAGE_RED);
    EXPECT_EQ(Gfx::numberoftiles("red"), 4);
}

TEST_F(GfxPackedTest, UnloadAndRecreate) {
    writepicture("hero", 3, 5, PAGE_RED);
    EXPECT_TRUE(Gfx::loadimage("hero"));
    EXPECT_EQ(Gfx::imageheight("hero"), 5);
    EXPECT_TRUE(Gfx::unloadimage("hero"));
    EXPECT_TRUE(Gfx::unloadimage("never"));
    // Unloading empties the slot without shifting the list, so indices held for other images stay
    // valid. The next load is appended, which is why hero moves from index 0 to 1.
    EXPECT_EQ(Gfx::state().images[0], nullptr);
    EXPECT_TRUE(Gfx::loadimage("hero"));
    EXPECT_EQ(Gfx::state().imageindex["hero"], 1);
    Gfx::createimage("hero", 7, 2); // replaces the picture in place
    EXPECT_EQ(Gfx::state().imageindex["hero"], 1);
    EXPECT_EQ(Gfx::imagewidth("hero"), 7);
}

// An image made in memory has no packed texture to cut tiles from: said, not silent.
TEST_F(GfxPackedTest, TilesFromAnImageWithoutPackedTextureAreLogged) {
    Gfx::createimage("made", 4, 4);
    Gfx::loadtiles("made", 2, 2);
    EXPECT_EQ(Gfx::state().tilesetindex.count("made"), 0u);
    EXPECT_NE(log().find("ERROR: Cannot find made.png in packed textures."), std::string::npos)
        << log();
}

TEST_F(GfxPackedTest, CreateTilesKeepsOrRebuilds) {
    Gfx::createtiles("t", 16, 16, 3);
    EXPECT_EQ(Gfx::state().currenttilesetname, "t");
    Gfx::drawtotile("t", 0);
    // The box covers pixel (1, 1), so reading 0 there later shows that the kept tile was really
    // cleared.
    Gfx::fillbox(0, 0, 4, 4, 0xFF0000);
    Gfx::drawtoscreen();
    const auto drawn = Gfx::state().tiles[0]->tiles[0];
    Gfx::createtiles("t", 16, 16, 2);
    EXPECT_EQ(Gfx::numberoftiles("t"), 2);
    EXPECT_EQ(Gfx::state().tiles[0]->tiles[0], drawn); // drawn-into tile kept, cleared
    Gfx::drawtile(0, 0, "t", 0);
    EXPECT_EQ(pixels().pixel(1, 1), 0u);
    // A different tile size cannot reuse the old tiles, so unlike the change from 3 to 2 tiles
    // this builds new ones.
    Gfx::createtiles("t", 8, 8, 2);
    EXPECT_NE(Gfx::state().tiles[0]->tiles[0], drawn);
    EXPECT_EQ(Gfx::tilewidth("t"), 8);
    Gfx::addblanktiles("t", 2);
    EXPECT_EQ(Gfx::numberoftiles("t"), 4);
    Gfx::addblanktiles("none", 1);
    EXPECT_NE(
        GfxFixture::log().find(
            "ERROR: Cannot add blank tiles to tileset \"none\", no tileset with that name found."),
        std::string::npos);
}

TEST_F(GfxPackedTest, PixelReadBeforeAnyScreenRaises) {
    Gfx::endframe();
    Gfx::state().backbuffer.reset();
    Gfx::state().drawto.reset();
    try {
        Gfx::getpixel(0, 0);
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "Error: Sorry, Gfx.getpixel() can't be used on the screen in Main.new()!\n"
                     "If you want to do some drawing in Main.new(), instead try creating a\n"
                     "surface with Gfx.createimage(), and drawing to and grabbing from that.");
    }
    // TearDown still calls endframe, and the back buffer is gone by now, so the state is first
    // marked as having no screen.
    Gfx::state().gfxinit = false;
}

} // namespace
