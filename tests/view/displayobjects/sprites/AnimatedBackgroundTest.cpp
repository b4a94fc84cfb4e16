/*
 * Checks layered scenery end to end: how an area and a place pick a folder, when a scene is loaded
 * or reused, how its layers reach the stage, and how a camera pan moves them. The tests write
 * packs and documents, load them, draw, and then ask the stage what is on it. Layers sit in a map
 * that keeps insertion order, beside a separate list of texture packs, because several layers can
 * share one pack. A shop scene with idle and talking layers goes through the same steps last.
 */
#include "view/displayobjects/AnimationFixture.h"
#include "support/game/ArtFiles.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/art/Art.h"
#include "kit/display/Image.h"
#include "kit/display/Stage.h"
#include "lumenkit/Core.h"
#include "utils/animation/WarpFilter.h"

namespace {

using displayobjects::AnimatedBackground;
using elements::DungeonPlace;
using elements::FloorStyle;

// Turns display objects on the stage back into layer names. A test calls track once its layers are
// loaded and before onstage, which otherwise finds no names.
class AnimatedBackgroundTest : public AnimationFixture {
protected:
    // A scenery folder with its pack and the named documents.
    void scenery(const std::string& folder, const std::vector<std::string>& layers) {
        artfiles::atlas(install, folder + "/pack.pck");
        for (const auto& l : layers) file(folder + "/" + l + ".json", artfiles::document(100));
    }
    // The outer loop walks the stage's children, so the names come back in stage order and not in
    // map order. Children that match no tracked layer are left out.
    std::vector<std::string> onstage() const {
        std::vector<std::string> names;
        for (const auto& child : stage.children())
            for (const auto& [name, layer] : shown)
                if (child.get() == layer) names.push_back(name);
        return names;
    }
    // An animation is found on the stage by its root, a still by its image. A name that holds
    // nothing fails both casts and is skipped. The list is a snapshot, so layers added later need
    // another track.
    void track(const AnimatedBackground& b) {
        shown.clear();
        for (const auto& e : b.backgrounds.entries)
            if (auto* a = dynamic_cast<displayobjects::AnimatedAESprite*>(e.value.get()))
                shown.emplace_back(e.key, a->root.get());
            else if (auto* d = dynamic_cast<displayobjects::DrawableSprite*>(e.value.get()))
                shown.emplace_back(e.key, d->image.get());
    }
    std::vector<std::pair<std::string, kit::display::DisplayObject*>> shown;
};

struct FolderCase {
    FloorStyle style;
    DungeonPlace place;
    std::string folder;
};

class SceneryFolderTable : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SceneryFolderTable, AreaAndPlaceNameTheFolder) {
    const FolderCase c = GetParam();
    EXPECT_EQ(AnimatedBackground::folder(c.style, c.place),
              "data/graphics/backgrounds/" + c.folder);
}

// The folder is not a plain spelling of the two inputs: FINALE gives combat/finale in a fight but
// equipment/gameshow at EQUIPMENT, and BOSS at EQUIPMENT lands in overworld/boss.
INSTANTIATE_TEST_SUITE_P(
    Places, SceneryFolderTable,
    ::testing::Values(FolderCase{FloorStyle::CASTLE, DungeonPlace::COMBAT, "combat/castle"},
                      FolderCase{FloorStyle::BOSS, DungeonPlace::EQUIPMENT, "overworld/boss"},
                      FolderCase{FloorStyle::FINALE, DungeonPlace::EQUIPMENT, "equipment/gameshow"},
                      FolderCase{FloorStyle::FINALE, DungeonPlace::COMBAT, "combat/finale"},
                      FolderCase{FloorStyle::EMPTY, DungeonPlace::OTHER, "other/gameshow"},
                      FolderCase{FloorStyle::DARKFOREST, DungeonPlace::OVERWORLD,
                                 "overworld/forest"},
                      FolderCase{FloorStyle::BOSS, DungeonPlace::COMBAT, "combat/boss"}));

TEST_F(AnimatedBackgroundTest, LoadsBottomAndTopOnceUnlessForced) {
    scenery("data/graphics/backgrounds/combat/castle", {"bottom", "top"});
    AnimatedBackground b;
    b.load(FloorStyle::CASTLE, DungeonPlace::COMBAT);
    EXPECT_EQ(b.backgrounds.keys(), (std::vector<std::string>{"bottom", "top"}));
    ASSERT_EQ(b.textures.size(), 1u);
    // This copy keeps the atlas alive past the forced load, so its disposed flag can still be read
    // and the new atlas cannot turn up at the same address.
    const auto atlas = b.textures[0];
    b.load(FloorStyle::CASTLE, DungeonPlace::COMBAT);
    EXPECT_EQ(b.textures[0], atlas) << "the same scenery loads once";
    b.load(FloorStyle::CASTLE, DungeonPlace::COMBAT, true);
    EXPECT_NE(b.textures[0], atlas);
    EXPECT_TRUE(atlas->disposed);
    track(b);
    b.drawBottom();
    EXPECT_EQ(onstage(), std::vector<std::string>{"bottom"});
    b.drawTop();
    EXPECT_EQ(onstage(), (std::vector<std::string>{"bottom", "top"}));
    b.remove();
    EXPECT_TRUE(onstage().empty());
    b.dispose();
    EXPECT_EQ(b.backgrounds.size(), 0u);
    // dispose empties the layers, but the object still remembers which scenery it stands for, so
    // the same arguments without force count as already loaded.
    b.load(FloorStyle::CASTLE, DungeonPlace::COMBAT);
    EXPECT_EQ(b.backgrounds.size(), 0u) << "the stored scenery is not loaded again";
}

// With no pack, COMBAT falls back on a still while OTHER ends with no layers. The layer is the
// very sprite that Art hands out, so dispose has to let go of it without freeing it.
TEST_F(AnimatedBackgroundTest, WithoutAPackTheStillStandsInAndIsNeverDisposedHere) {
    AnimatedBackground b;
    b.load(FloorStyle::JUNGLE, DungeonPlace::OTHER);
    EXPECT_EQ(b.backgrounds.size(), 0u);
    b.load(FloorStyle::JUNGLE, DungeonPlace::COMBAT);
    ASSERT_EQ(b.backgrounds.keys(), std::vector<std::string>{"bottom"});
    EXPECT_EQ(b.getlayer("bottom"), Art::getcombatbackground(FloorStyle::JUNGLE));
    const auto still = Art::getcombatbackground(FloorStyle::JUNGLE);
    b.dispose();
    EXPECT_EQ(Art::getcombatbackground(FloorStyle::JUNGLE), still);
    EXPECT_TRUE(still->image || still->blankframe) << "the art service's sprite lives on";
}

TEST_F(AnimatedBackgroundTest, AddLayerMovesANameToTheEndAndSharesAPack) {
    const std::string folder = "data/graphics/title";
    artfiles::atlas(install, folder + "/pack.pck");
    for (const char* n : {"a", "b"}) file(folder + "/" + n + ".json", artfiles::document(100));
    AnimatedBackground b;
    b.addlayer("one", folder + "/a.json", folder + "/pack.pck");
    b.addlayer("two", folder + "/b.json", folder + "/pack.pck");
    ASSERT_EQ(b.textures.size(), 1u) << "two layers, one pack";
    const auto old = std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(b.getlayer("one"));
    // Reusing a name drops the old layer and appends the new one, so the order one, two becomes
    // two, one. The pack must survive this, as layer two still draws from it.
    b.addlayer("one", folder + "/b.json", folder + "/pack.pck");
    EXPECT_EQ(b.backgrounds.keys(), (std::vector<std::string>{"two", "one"}));
    EXPECT_TRUE(old->isdisposed());
    EXPECT_FALSE(b.textures[0]->disposed) << "the shared pack stays";
    // The document does not exist, yet the name stays in the map with an empty pointer. Callers
    // therefore have to test what getlayer returns and not rely on exists.
    b.addlayer("missing", folder + "/none.json", std::nullopt);
    EXPECT_TRUE(b.backgrounds.exists("missing"));
    EXPECT_FALSE(b.getlayer("missing"));
    b.addlayer("outside", folder + "/a.json", "/etc/pack.pck");
    EXPECT_FALSE(b.getlayer("outside"));
    EXPECT_TRUE(logged("Atlas /etc/pack.pck lies outside the game's folders"));
}

// The replacement asks for a pack that was not written. The old layer is gone by the time this
// fails, so the name ends up empty and does not fall back to the former picture.
TEST_F(AnimatedBackgroundTest, AFailingPackLeavesTheNameHoldingNothing) {
    const std::string folder = "data/graphics/title";
    artfiles::atlas(install, folder + "/pack.pck");
    file(folder + "/a.json", artfiles::document(100));
    AnimatedBackground b;
    b.addlayer("logo", folder + "/a.json", folder + "/pack.pck");
    const auto old =
        std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(b.getlayer("logo"));
    // Tracked before the swap, because afterwards the name holds nothing, track would skip it, and
    // the empty result below would prove nothing.
    track(b);
    b.draw();
    b.addlayer("logo", folder + "/a.json", folder + "/gone.pck");
    EXPECT_TRUE(old->isdisposed());
    EXPECT_FALSE(b.getlayer("logo"));
    EXPECT_TRUE(onstage().empty()) << "the disposed layer left the screen";
    b.update();
    b.draw();
    b.dispose();
    EXPECT_FALSE(old->attached);
}

// The sprites start at 0, 0, so the heights below come from pan alone. cape1 and cape2 rest at 800
// and 815, and a pan of 100 puts them at 700 and 715. The plain "cape" gets no rest height and
// goes to -100 like the hills.
TEST_F(AnimatedBackgroundTest, PanMovesCapesFromTheirRestHeight) {
    AnimatedBackground b;
    for (const char* name : {"cape1", "cape2", "cape", "hills"})
        b.addlayerwithsprite(name, std::make_shared<displayobjects::DrawableSprite>(0, 0, 4, 4));
    b.pan(100);
    auto y = [&](const char* name) {
        return dynamic_cast<displayobjects::DrawableSprite&>(*b.getlayer(name)).y;
    };
    EXPECT_EQ(y("cape1"), 700);
    EXPECT_EQ(y("cape2"), 715);
    EXPECT_EQ(y("cape"), -100);
    EXPECT_EQ(y("hills"), -100);
}

TEST_F(AnimatedBackgroundTest, TheFightFinaleBuildsItsSetPieceAndHidesThreeFaces) {
    const std::vector<std::string> order = {"background",
                                            "arc",
                                            "zizarava_back",
                                            "zizarava_happy_back",
                                            "zizarava_hurt_back",
                                            "cape1",
                                            "cape2",
                                            "gown",
                                            "contestants",
                                            "zizarava",
                                            "zizarava_happy",
                                            "zizarava_hurt",
                                            "riglamps",
                                            "scaffolding",
                                            "lights",
                                            "hands",
                                            "leanface",
                                            "drapeleft",
                                            "draperight"};
    std::vector<std::string> files = order;
    // With bottom.json present, its absence from the keys shows that the finale ignores it, not
    // that the file was missing.
    files.push_back("bottom");
    scenery("data/graphics/backgrounds/combat/finale", files);
    AnimatedBackground b;
    b.load(FloorStyle::FINALE, DungeonPlace::COMBAT);
    EXPECT_EQ(b.backgrounds.keys(), order) << "no bottom.json is read";
    ASSERT_EQ(b.warpfilters.size(), 2u);
    EXPECT_DOUBLE_EQ(b.warpfilters[0]->get_speed(), 0.6);
    track(b);
    b.drawBottom();
    // Fifteen of the nineteen layers show. The happy and hurt figures and their _back layers are
    // loaded but stay hidden until showlayer names them.
    EXPECT_EQ(onstage(),
              (std::vector<std::string>{"background", "arc", "zizarava_back", "cape1", "cape2",
                                        "gown", "contestants", "zizarava", "riglamps",
                                        "scaffolding", "lights", "hands", "leanface", "drapeleft",
                                        "draperight"}));
    b.showlayer("zizarava_happy");
    b.drawBottom();
    // zizarava stands at index 7, so its happy twin belongs at 8. A layer merely appended to the
    // stage would have come last, at 15.
    EXPECT_EQ(onstage()[8], "zizarava_happy") << "back in its place in the order";
    b.drawTop();
    EXPECT_EQ(onstage().size(), 16u) << "the finale has no top";
    lumenkit::Core::set_delta(1.0 / 60);
    const double before = b.warpfilters[1]->get_time();
    b.update("lights");
    EXPECT_GT(b.warpfilters[1]->get_time(), before) << "a named update still runs the capes";
    auto& cape = dynamic_cast<displayobjects::DrawableSprite&>(*b.getlayer("cape2"));
    EXPECT_EQ(cape.x, 1960);
    EXPECT_EQ(cape.y, 815);
    EXPECT_FLOAT_EQ(cape.image->scaleX(), 8);
}

// The fight camera at the host's view (its top) and the hero's (its bottom): the set moves
// with it, her gloves on the truss with the truss; her leaning face stands in its place at
// the hero's view and far above the picture at hers; her figure, its halo and the contestants
// in their place at hers and out of the hero's view above. The truss's lamps go with the
// truss and dim out on the way down: at the hero's view none shows between the cards. The
// curtain legs framing her stage stand still in the view.
TEST_F(AnimatedBackgroundTest, TheHostLeansIntoTheHerosViewAsTheCameraGoesDown) {
    auto& finale = elements::ZizaRavaEnemy::state();
    // The state is shared, so changed camera ends would leak into later tests. This copy is put
    // back at the end.
    const auto kept = finale;
    finale.camera_top = 0;
    finale.camera_bottom = 1200;
    const std::vector<std::string> layers = {"gown",        "contestants",   "hands",
                                             "zizarava",    "zizarava_back", "leanface",
                                             "scaffolding", "riglamps",      "drapeleft"};
    scenery("data/graphics/backgrounds/combat/finale", layers);
    AnimatedBackground b;
    b.load(FloorStyle::FINALE, DungeonPlace::COMBAT);
    auto y = [&](const std::string& name) {
        return dynamic_cast<displayobjects::AnimatedAESprite&>(*b.getlayer(name)).y;
    };
    struct Row {
        const char* layer;
        double top, bottom; // its y with the camera at each end
    };
    // Over 1200 of pan the truss and gown move by 1200, her figure by 1500 (1.25 times), the
    // contestants by 2400 (twice) and the drape not at all. The leaning face runs the other way,
    // from -2400 to 0.
    const Row rows[] = {{"gown", 0, -1200},     {"scaffolding", 0, -1200},
                        {"riglamps", 0, -1200}, {"hands", 0, -1200},
                        {"zizarava", 0, -1500}, {"zizarava_back", 0, -1500},
                        {"leanface", -2400, 0}, {"contestants", 0, -2400},
                        {"drapeleft", 0, 0}};
    // Going back to 0 for each row also shows that positions follow from the pan value and do not
    // add up over repeated calls.
    for (const Row& r : rows) {
        b.pan(0);
        EXPECT_DOUBLE_EQ(y(r.layer), r.top) << r.layer << " at her view";
        b.pan(1200);
        EXPECT_DOUBLE_EQ(y(r.layer), r.bottom) << r.layer << " at the hero's view";
    }
    auto lit = [&] { return b.getlayer("riglamps")->get_alpha(); };
    b.pan(0);
    EXPECT_DOUBLE_EQ(lit(), 1) << "the lamps shine on her stage";
    b.pan(1200);
    EXPECT_DOUBLE_EQ(lit(), 0) << "and are out at the hero's turn";
    // Halfway, the face is at -2400 + 2 x 600 = -1200 and the lamps at 1 - 600 / 1200 = 0.5, both
    // on a straight line between the ends.
    b.pan(600);
    EXPECT_DOUBLE_EQ(y("leanface"), -1200) << "half way down, half way in";
    EXPECT_DOUBLE_EQ(lit(), 0.5) << "dimming on the way";
    b.dispose();
    finale = kept;
}

TEST_F(AnimatedBackgroundTest, AShopSceneLoadsIdleAndTalkingAtTwiceTheSpeed) {
    const std::string base = "data/graphics/backgrounds/shops/shop";
    artfiles::atlas(install, base + ".pck");
    file(base + "_idle.json", artfiles::document(100));
    file(base + "_talking.json", artfiles::document(100));
    displayobjects::AnimatedShopBackground shop;
    // Nothing is loaded yet, so drawidle has to cope without an idle layer. The last call repeats
    // this after a load that found no pack.
    shop.drawidle();
    shop.load("shop");
    EXPECT_EQ(shop.backgrounds.keys(), (std::vector<std::string>{"idle", "talking"}));
    EXPECT_DOUBLE_EQ(shop.getlayer("idle")->speedFactor, 2.0);
    EXPECT_DOUBLE_EQ(shop.getlayer("talking")->speedFactor, 2.0);
    const auto atlas = shop.textures.at(0);
    shop.load("shop");
    EXPECT_EQ(shop.textures.at(0), atlas);
    shop.drawidle();
    EXPECT_TRUE(shop.getlayer("idle")->attached);
    // remove takes the layer off the stage but keeps it loaded, so drawidle can bring it back
    // without another load.
    shop.remove();
    EXPECT_FALSE(shop.getlayer("idle")->attached);
    shop.drawidle();
    EXPECT_TRUE(shop.getlayer("idle")->attached);
    shop.load("shop", true);
    EXPECT_TRUE(atlas->disposed);
    // A new name clears the previous scene even when nothing can be loaded for it, so the old shop
    // does not linger.
    shop.load("trading_post");
    EXPECT_EQ(shop.backgrounds.size(), 0u) << "no pack: an empty scene";
    shop.drawidle();
}

} // namespace
