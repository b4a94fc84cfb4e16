/*
 * Reaches the UI classes through the dynamic registry, by the names that scripts would use, and
 * checks that static calls, fields and instances answer with the expected values. It also checks
 * that a mod's image is registered once per name and that a needed animation file is in the built
 * data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "game/art/GfxHack.h"
#include "kit/gpu/Bitmap.h"
#include "lumenkit/LumenkitImage.h"
#include "support/game/UiFixture.h"
#include "BuildPaths.h"

namespace {

using V = dyn::Value;

// Returns the registry's own class object, not a copy; a failed lookup is reported with the name.
const dyn::Class& named(const char* name) {
    const dyn::Class* c = dyn::Registry::global().find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
}

using UiByNameTest = UiFixture;

TEST_F(UiByNameTest, ClassesAnswerByName) {
    EXPECT_EQ(named("Pal").callStatic("getbuttontileset", std::vector<V>{V(4)}).asString(),
              "ui/buttons/buttons_gold");
    EXPECT_TRUE(named("Pal").callStatic("getgridtiles", std::vector<V>{V(13)}).isNull());
    const auto& fade = named("FadeControl");
    // The two calls share the class's static state: the cut shows up in the mode field read next.
    EXPECT_FALSE(fade.callStatic("isfading", {}).asBool());
    fade.callStatic("cuttoblack", {});
    EXPECT_EQ(fade.getStatic("fademode").asInt(), 3);
    const auto& style = named("_Gui.GuiStyle");
    V light = style.create(std::vector<V>{V("light")});
    EXPECT_EQ(style.get(light, "textcol").asInt(), 0);
    // Changes the instance made above, so the same field goes from black, 0, to white.
    style.call(light, "setstyle", std::vector<V>{V("dark")});
    EXPECT_EQ(style.get(light, "textcol").asInt(), 0xFFFFFF);
    EXPECT_EQ(named("ExtendedGui").getStatic("halfbuttonwidth").asInt(), 303);
    EXPECT_EQ(named("Screen").getStatic("widthmid").asInt(), 1920);
    EXPECT_EQ(named("Gui").getStatic("activeitem").asString(), "");
    // For these classes the lookup itself is the check.
    for (const char* n : {"FutureDraw", "GfxHack", "_Gui.GuiSettings", "_Gui.GuiWindow",
                          "_Gui.Rendercommandclass", "_Gui.GuiCache", "_Gui.GuiPrintCache"})
        named(n);
}

TEST_F(UiByNameTest, ModImagesRegisterOnce) {
    lumenkit::Gfx::state().starlingassets = std::make_unique<lumenkit::Gfx::AssetStore>();
    kit::gpu::Bitmap icon(12, 7, 0xFF0000FF), other(3, 3);
    // An unknown name without a bitmap is refused and must leave no entry in the index.
    EXPECT_FALSE(GfxHack::loadbitmap("_modkit_icon_a", nullptr));
    EXPECT_TRUE(lumenkit::Gfx::state().imageindex.empty());
    EXPECT_TRUE(GfxHack::loadbitmap("_modkit_icon_a", &icon));
    // A name already registered succeeds without looking at the bitmap, even a null one: the image
    // stays 12 by 7, not 3 by 3.
    EXPECT_TRUE(GfxHack::loadbitmap("_modkit_icon_a", &other));
    EXPECT_TRUE(GfxHack::loadbitmap("_modkit_icon_a", nullptr));
    const auto& g = lumenkit::Gfx::state();
    ASSERT_EQ(g.images.size(), 1u);
    EXPECT_EQ(g.imageindex.at("_modkit_icon_a"), 0);
    EXPECT_EQ(g.images[0]->width, 12);
    EXPECT_EQ(g.images[0]->height, 7);
}

// Every asset the UI layer asks for by name is in the built data.
TEST_F(UiByNameTest, AssetsItAsksForExist) {
    // Tests presence only; the contents are not parsed.
    EXPECT_TRUE(std::filesystem::exists(std::string(ROLLMIRE_DATA) +
                                        "/animations/fight_transition/data.json"));
}

} // namespace
