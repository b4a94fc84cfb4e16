/*
 * Writes tiny texture atlases to a test install folder and loads them through Art, checking names,
 * offsets, excluded regions, refused files and caching. A test first calls atlas(), adds side
 * files such as offsets or the exclusion list where it needs them, and then asks Art for the
 * result. gettextureatlaspck() builds a new atlas on each call, while the named getters keep
 * theirs until clearatlases().
 */
#include "support/game/ArtFiles.h"
#include "support/game/GameFixture.h"

#include "game/art/Art.h"

namespace {

// Atlases written into the test's own install folder: a 16 x 8 page with regions a and b.
class ArtAtlasTest : public GameFixture {
protected:
    // The image and root names can be replaced to write an atlas that should be refused. The files
    // are written before the install folder is put to use.
    void atlas(const std::string& pck, const std::string& image = "pack.png",
               const std::string& root = "TextureAtlas") {
        artfiles::atlas(install, pck, "a,b", image, root);
        useinstall();
    }
};

TEST_F(ArtAtlasTest, LoadsRegionsFolderKeyAndOffsets) {
    atlas("data/graphics/ui/curse/pack.pck");
    file("data/graphics/ui/curse/offsets.json", R"({"a": {"x": 5}, "b": {"x": 12, "y": -4}})");
    auto a = Art::gettextureatlaspck("data/graphics/ui/curse/pack.pck", "curse");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "curse");
    // The path is the pack's folder with the leading data/graphics/ dropped; a pack outside that
    // folder keeps its whole path, as data/misc does in the next test.
    EXPECT_EQ(a->path, "ui/curse");
    EXPECT_TRUE(a->has("a") && a->has("b"));
    // Region a gives no y in the file, and the missing coordinate reads as 0.
    EXPECT_EQ(a->getOffset("a"), (elements::ExtendedTextureAtlas::Point{5, 0}));
    EXPECT_EQ(a->getOffset("b"), (elements::ExtendedTextureAtlas::Point{12, -4}));
    EXPECT_FALSE(a->hasOffset("c"));
    a->setOffset("a", 1, 2);
    EXPECT_EQ(a->getOffset("a"), (elements::ExtendedTextureAtlas::Point{1, 2}));
    // Asking for the same file again gives another object: nothing is cached at this level.
    EXPECT_NE(a, Art::gettextureatlaspck("data/graphics/ui/curse/pack.pck"));
}

TEST_F(ArtAtlasTest, ExclusionLinesNameFolderAndRegion) {
    atlas("data/graphics/ui/curse/pack.pck");
    atlas("data/graphics/ui/other/pack.pck");
    atlas("data/misc/pack.pck");
    // The lines end in both CR LF and LF, and both must be read. The bare b names no folder, so it
    // excludes nothing, and curse keeps its region b.
    file("data/text/_pack_exclude.txt", "ui/curse/a\r\nb\ndata/misc/b\n");
    auto curse = Art::gettextureatlaspck("data/graphics/ui/curse/pack.pck");
    auto other = Art::gettextureatlaspck("data/graphics/ui/other/pack.pck");
    auto elsewhere = Art::gettextureatlaspck("data/misc/pack.pck");
    ASSERT_TRUE(curse && other && elsewhere);
    EXPECT_FALSE(curse->has("a"));
    EXPECT_TRUE(curse->has("b"));
    EXPECT_TRUE(other->has("a") && other->has("b"));
    EXPECT_EQ(elsewhere->path, "data/misc");
    EXPECT_FALSE(elsewhere->has("b"));
}

TEST_F(ArtAtlasTest, BadAtlasesAreOneLogLineAndNull) {
    struct Case {
        std::string pck, image, root, logged;
    };
    const Case cases[] = {
        {"data/graphics/up/pack.pck", "../secret.png", "TextureAtlas", "leaves the atlas folder"},
        {"data/graphics/abs/pack.pck", "/etc/passwd", "TextureAtlas", "leaves the atlas folder"},
        {"data/graphics/gone/pack.pck", "nothere.png", "TextureAtlas",
         "data/graphics/gone/pack.pck"},
        {"data/graphics/root/pack.pck", "pack.png", "Other", "atlas_path is not a texture atlas"},
    };
    for (const Case& c : cases) {
        atlas(c.pck, c.image, c.root);
        // Cleared after the files are written, so that the count below covers the load alone.
        lines.clear();
        EXPECT_FALSE(Art::gettextureatlaspck(c.pck)) << c.pck;
        ASSERT_EQ(lines.size(), 1u) << c.pck;
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        // The pack's path has to be in the message for each case, so that a log line leads to the
        // file at fault.
        EXPECT_NE(lines[0].find(c.pck), std::string::npos) << lines[0];
    }
    lines.clear();
    EXPECT_FALSE(Art::getsparklesatlas());
    EXPECT_TRUE(logged("File data/graphics/ui/sparkles/pack.pck does not exist."));
    // A failed load leaves the cached pointer null.
    EXPECT_FALSE(Art::state().sparklesatlas);
}

TEST_F(ArtAtlasTest, GettersCacheUntilClearatlases) {
    atlas("data/graphics/ui/limit_break/pack.pck");
    atlas("data/graphics/ui/extra_dice/pack.pck");
    atlas("data/graphics/battle_fx/pack1/pack1.pck");
    auto limit = Art::getlimitbreakatlas();
    auto dice = Art::getextradiceatlas();
    auto fx = Art::getbattlevfxatlas("pack1");
    ASSERT_TRUE(limit && dice && fx);
    EXPECT_EQ(limit->name, "limit_break");
    EXPECT_EQ(fx->name, "battle_fx_pack1");
    EXPECT_EQ(limit, Art::getlimitbreakatlas());
    EXPECT_EQ(fx, Art::getbattlevfxatlas("pack1"));
    Art::clearatlases();
    // The test's own pointers keep the old atlases alive after the cache lets go. That makes this
    // flag readable, and it also means a new atlas cannot land at an old one's address and spoil
    // the comparisons below.
    EXPECT_TRUE(limit->disposed);
    EXPECT_TRUE(fx->disposed);
    EXPECT_TRUE(Art::state().battlevfxatlases.empty());
    EXPECT_NE(limit, Art::getlimitbreakatlas());
    EXPECT_NE(fx, Art::getbattlevfxatlas("pack1"));
    // clearatlases() passes over the extra dice atlas: the same object is still handed out, and it
    // is not disposed of.
    EXPECT_EQ(dice, Art::getextradiceatlas());
    EXPECT_FALSE(dice->disposed);
}

} // namespace
