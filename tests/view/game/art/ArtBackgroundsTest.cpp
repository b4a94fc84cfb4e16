/*
 * Checks which background pictures Art names for an area and how long it keeps the objects it
 * makes from them. The first test compares names alone and loads nothing; the others write small
 * pictures and ask Art for sprites. Still backgrounds are remembered by area, animated ones are
 * single objects given a new style or place on each request, and two-frame pictures are made anew
 * each time. The tests tell reuse from remaking by comparing pointers, so they hold on to the
 * older object while they ask for the next.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "game/art/Art.h"
#include "game/state/StageSize.h"

using elements::FloorStyle;

namespace {

TEST(ArtBackgroundNames, EachAreaNamesItsPicturesForEveryPlace) {
    struct Row {
        FloorStyle area;
        const char *combat, *equipment, *map;
    };
    // The names follow no single pattern, so each is spelled out: the dark forest's equipment
    // picture says only forest, and the mountain's map is number 02. The finale has a combat
    // picture of its own but shares the other two with the game show.
    const Row rows[] = {
        {FloorStyle::DUNGEON, "backgrounds/combat/dungeon",
         "backgrounds/equipment/equipmentbg_dungeon", "backgrounds/overworld/dungeon_01"},
        {FloorStyle::DARKFOREST, "backgrounds/combat/darkforest",
         "backgrounds/equipment/equipmentbg_forest", "backgrounds/overworld/darkforest_01"},
        {FloorStyle::MOUNTAIN, "backgrounds/combat/mountain",
         "backgrounds/equipment/equipmentbg_mountain", "backgrounds/overworld/mountain_02"},
        {FloorStyle::ICE, "backgrounds/combat/ice", "backgrounds/equipment/equipmentbg_ice",
         "backgrounds/overworld/ice_01"},
        {FloorStyle::VOLCANO, "backgrounds/combat/volcano",
         "backgrounds/equipment/equipmentbg_volcano", "backgrounds/overworld/volcano_01"},
        {FloorStyle::GAMESHOW, "backgrounds/combat/gameshow/combat_1080",
         "backgrounds/equipment/gameshow/equipmentbg_1080",
         "backgrounds/overworld/gameshow/overworld_1080"},
        {FloorStyle::FINALE, "backgrounds/combat/finale/zizarava_finale",
         "backgrounds/equipment/gameshow/equipmentbg_1080",
         "backgrounds/overworld/gameshow/overworld_1080"},
        {FloorStyle::BOSS, "backgrounds/combat/boss/combat_1080",
         "backgrounds/equipment/boss/equipmentbg_1080",
         "backgrounds/overworld/boss/overworld_1080"},
        {static_cast<FloorStyle>(13), "", "", ""},
    };
    for (const Row& r : rows) {
        const int i = static_cast<int>(r.area);
        EXPECT_EQ(Art::getcombatbackgroundfilename(r.area), r.combat) << i;
        EXPECT_EQ(Art::getdungeonbackgroundfilename(r.area), r.equipment) << i;
        EXPECT_EQ(Art::getoverworldbackgroundfilename(r.area), r.map) << i;
    }
    // The flag swaps the 1080 ending for 4k. EMPTY falls back to the game show's picture, so its
    // name changes; the finale's name carries no size and stays as it is.
    Screen::state().use4kassets = true;
    EXPECT_EQ(Art::getcombatbackgroundfilename(FloorStyle::EMPTY),
              "backgrounds/combat/gameshow/combat_4k");
    EXPECT_EQ(Art::getcombatbackgroundfilename(FloorStyle::FINALE),
              "backgrounds/combat/finale/zizarava_finale");
    // The screen state is shared and this test has no fixture to restore it. The checks above are
    // EXPECTs, which do not return early, so this line is reached even when one fails.
    Screen::state().reset();
}

class ArtBackgroundsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* a : {"dungeon", "castle"})
            picture(std::string("backgrounds/combat/") + a, 16, 9, 0x203040FF);
        // A two-frame picture is stored as two files, with the frame's number ahead of the size.
        for (const char* f : {"_1_1080", "_2_1080"})
            picture(std::string("backgrounds/cutscenes/intro/intro") + f, 16, 9, 0x406080FF);
    }
    // Looks the name up in the image index, so it tells whether the picture itself is held, apart
    // from any sprite made from it.
    static bool loaded(const std::string& name) {
        return lumenkit::Gfx::state().imageindex.count(name) > 0;
    }
};

TEST_F(ArtBackgroundsTest, StillBackgroundIsKeptForItsAreaAndReplacedForAnother) {
    const auto first = Art::getcombatbackground(FloorStyle::DUNGEON);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->get_scale(), 2.0);
    // Half the stage's width to the left, so the background's left edge lies on the screen's when
    // it is drawn about the middle.
    EXPECT_EQ(first->x, -StageSize::current().widthmid);
    EXPECT_EQ(Art::getcombatbackground(FloorStyle::DUNGEON), first);
    EXPECT_TRUE(loaded("backgrounds/combat/dungeon"));

    const auto second = Art::getcombatbackground(FloorStyle::CASTLE);
    EXPECT_NE(second, first);
    // Moving to another area drops the old picture from the index even though the test still holds
    // the old sprite.
    EXPECT_FALSE(loaded("backgrounds/combat/dungeon"));
    EXPECT_TRUE(loaded("backgrounds/combat/castle"));

    // After the atlases are cleared the area is forgotten, yet the area asked for is shown.
    Art::clearatlases();
    const auto third = Art::getcombatbackground(FloorStyle::DUNGEON);
    EXPECT_NE(third, second);
    // The remembered area must be set again along with the new sprite, or a later request could be
    // compared with the wrong area.
    EXPECT_EQ(Art::state().currentcombatbackground, FloorStyle::DUNGEON);
}

TEST_F(ArtBackgroundsTest, AnimatedBackgroundsAreOneObjectPerPlaceUntilCleared) {
    const auto a = Art::getanimatedcombatbackground(FloorStyle::DUNGEON);
    const auto b = Art::getanimatedcombatbackground(FloorStyle::GROTTO);
    // The second request restyles the first object instead of making another, so whoever still
    // holds a sees GROTTO too.
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->style, FloorStyle::GROTTO);
    EXPECT_EQ(b->place, elements::DungeonPlace::COMBAT);

    Art::loadanimatedbackgrounds(FloorStyle::JUNGLE);
    EXPECT_EQ(Art::state().animatedoverworldbackground->place, elements::DungeonPlace::OVERWORLD);
    Art::clearatlases();
    EXPECT_FALSE(Art::state().animatedcombatbackground);
    // The old object is still held by a, so a different pointer proves that a new one was made.
    EXPECT_NE(Art::getanimatedcombatbackground(FloorStyle::JUNGLE), a);

    const auto shop = Art::getanimatedshopbackground("potions");
    EXPECT_EQ(Art::getanimatedshopbackground("potions"), shop);
    EXPECT_EQ(shop->place, "potions");
    // As with the combat background, a new place changes the one shop object, and earlier holders
    // see the change.
    EXPECT_EQ(Art::getanimatedshopbackground("armour"), shop);
    EXPECT_EQ(shop->place, "armour");
}

TEST_F(ArtBackgroundsTest, TwoFramePictureIsNewEachTimeAndPlaceholderIsMadeOnce) {
    const auto first = Art::gettwoframebackground("intro");
    EXPECT_EQ(first->get_totalframes(), 2);
    // Drawn so that it is on the screen; the check below then shows that asking for the next
    // picture took this one off.
    first->draw();
    const auto second = Art::gettwoframebackground("intro");
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->attached);

    picture("backgrounds/cutscenes/placeholder_bg", 40, 20, 0x101010FF);
    const auto editor = Art::geteditorbackground();
    // The offsets equal the picture's full 40 x 20, which is what centring it at double scale
    // gives: 40 * 2 / 2 and 20 * 2 / 2.
    EXPECT_EQ(editor->x, -40);
    EXPECT_EQ(editor->y, -20);
    EXPECT_EQ(Art::geteditorbackground(), editor);
}

TEST_F(ArtBackgroundsTest, MapFigureIsMadeAgainOnlyForAnotherCharacter) {
    for (const char* c : {"witch", "robot"})
        for (int i = 1; i <= 4; ++i)
            picture(std::string("characters/") + c + "/overworld_" + c + std::to_string(i), 8, 8,
                    0xFFFFFFFF);
    // Sharing the character name with the map atlas must not leave the figure unmade.
    Art::state().currentplayersprite = "witch";
    // The name already matches although no figure exists yet, so the getter has to look at the
    // figure as well as the name. The capital letter also shows that case is ignored: witch gives
    // the same object below.
    const auto figure = Art::getplayersprite("Witch");
    ASSERT_TRUE(figure);
    // One frame for each of the four numbered pictures written above.
    EXPECT_EQ(figure->frames.size(), 4u);
    EXPECT_EQ(Art::getplayersprite("witch"), figure);
    EXPECT_NE(Art::getplayersprite("robot"), figure);
}

} // namespace
