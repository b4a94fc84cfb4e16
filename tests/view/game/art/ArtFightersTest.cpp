/*
 * Writes small animations, atlases and pictures into the install folder, lets Art build fighter
 * graphics from them and checks what it leaves on the fighter, in Art::state(), in MapPictures and
 * in the dungeon state. Where a test calls useinstall(), its files are written first. Tests keep
 * replaced sprites in a shared pointer, because a null manager on the old object is the sign that
 * it was freed. The last test makes such calls through reflection.
 */
#include "elements/display/MapPictures.h"
#include "support/game/ArtFiles.h"
#include "support/game/GameFixture.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "dyn/Class.h"
#include "dyn/Error.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/art/ArtGraphics.h"
#include "game/data/Gamedata.h"
#include "game/ui/Screen.h"
#include "kit/display/Stage.h"
#include "lumenkit/Gfx.h"
#include "states/dungeon/Dungeon.h"
#include "utils/Point.h"
#include "utils/animation/SuperGlowFilter.h"

namespace {

using displayobjects::AnimatedAESprite;

// Null comes back for an empty pointer as well as for another kind of sprite, so one ASSERT_TRUE
// covers both. The raw pointer owns nothing, so g or a copy of it must outlive it.
AnimatedAESprite* animated(const std::shared_ptr<displayobjects::ISprite>& g) {
    return dynamic_cast<AnimatedAESprite*>(g.get());
}

// Fighter graphics on the 1080 art set, from animations written into the install folder.
class ArtFightersTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Still images a mod supplies go into the framework's image library.
        lumenkit::Gfx::init(&stage, nullptr, nullptr);
    }
    void TearDown() override {
        lumenkit::Gfx::state().reset();
        GameFixture::TearDown();
    }
    // An animation folder with its document and pack; a tall body, which is drawn at its
    // own size.
    void animation(const std::string& json, double width = 300) {
        // For data/animations/narrow/data.json the folder is data/animations/narrow, and the atlas
        // becomes its pack.pck. The path needs a slash: without one, substr keeps the whole file
        // name as the folder.
        const std::string folder = json.substr(0, json.find_last_of('/'));
        artfiles::atlas(install, folder + "/pack.pck");
        file(json, artfiles::document(width, 60, artfiles::solidlayer(width, 1200), 1200));
    }
    static std::shared_ptr<elements::templates::FighterTemplate>
    monstertemplate(const std::string& name, const std::string& folder, double x = 0,
                    double y = 0) {
        auto t = elements::templates::FighterTemplate::alloc();
        t->name = name;
        t->combatAnimation = folder;
        t->overworldAnimation = folder + "_map";
        t->combatanimationoffset = utils::Point::make(x, y);
        Gamedata::state().fightertemplates.push_back(t);
        return t;
    }
    kit::display::Stage stage{3840, 2160};
};

TEST_F(ArtFightersTest, ChangeplayerFreesThePreviousGraphicsAndSetsTheMapFigure) {
    animation("data/graphics/characters/thief/data.json");
    animation("data/graphics/characters/witch/data.json");
    for (const char* c : {"thief", "witch"})
        artfiles::atlas(install, std::string("data/graphics/overworld/overworld_") + c + ".pck",
                        "back_0000");
    useinstall();
    auto character = std::make_shared<elements::templates::CharacterTemplate>();
    character->overworldsprite = "overworld_thief";
    auto thief = fighter("Thief", true);
    thief->charactertemplate = character;
    Art::changeplayer(*thief);
    // Copied so that the sprite survives its replacement below and its manager can still be read.
    const auto first = thief->graphic;
    ASSERT_TRUE(animated(first));
    EXPECT_EQ(thief->graphic, Art::state().playercombat);
    EXPECT_TRUE(thief->graphicanimated);
    auto map = std::dynamic_pointer_cast<displayobjects::PlayerOverworld>(
        elements::MapPictures::current().playersprite);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->textureatlas, Art::state().playeroverworldatlas);
    // The type is bear although the character's sprite is overworld_thief: here the atlas, not
    // playertype, carries the character.
    EXPECT_EQ(map->playertype, "bear");
    EXPECT_TRUE(map->textureatlas->has("back_0000"));

    // The same character keeps its atlas; another one frees it.
    const auto atlas = Art::getplayeroverworldatlas(*thief);
    // A second call for the same fighter frees the old combat sprite but leaves the map atlas in
    // place, so the two have separate lifetimes.
    Art::changeplayer(*thief);
    EXPECT_EQ(Art::state().playeroverworldatlas, atlas);
    EXPECT_FALSE(animated(first)->manager);
    // Both fighters share this template object, so the new sprite name holds for either. Asking
    // for the atlas is enough to dispose of the old one, without changeplayer().
    character->overworldsprite = "overworld_witch";
    auto witch = fighter("Witch", true);
    witch->charactertemplate = character;
    EXPECT_NE(Art::getplayeroverworldatlas(*witch), atlas);
    EXPECT_TRUE(atlas->disposed);

    // Without a character template: one line and no atlas.
    lines.clear();
    EXPECT_FALSE(Art::getplayeroverworldatlas(*fighter("Nobody", true)));
    EXPECT_TRUE(logged("no character template for Nobody"));
}

TEST_F(ArtFightersTest, MonsterOffsetsFollowTheGraphicsWidth) {
    // Document widths halve on the 1080 set and the root doubles them again.
    animation("data/animations/narrow/data.json", 600);
    animation("data/animations/wide/data.json", 700);
    animation("data/animations/bear/data.json", 600);
    animation("data/animations/slime/data.json", 600);
    file("data/animations/slime/slime.png", "");
    std::string error;
    // The slime folder now holds a still next to its data.json, so the two compete.
    ASSERT_TRUE(kit::gpu::Bitmap(100, 50, 0xFF00FFFF)
                    .writePng((install / "data/animations/slime/slime.png").string(), error));
    useinstall();
    monstertemplate("Narrow", "narrow", 30, 12);
    monstertemplate("Wide", "wide", 30, 12);
    monstertemplate("Slime", "slime", 5, 6);
    // The spelling matters: bear is animated by its template, while Bear gets fixed offsets and is
    // not marked as animated.
    monstertemplate("bear", "narrow", 30, 12);
    // An animated body of readable pixels (ledge) stands on the fight's ledge instead: its
    // feet on the ledge's line, its head under the stage's top, right of the innate strip.
    struct Row {
        const char* name;
        std::int32_t xoff, yoff;
        bool animated, ledge;
    };
    // The x figures follow 1344 less twice the width, held at 0 or above, plus an offset. A 600
    // wide body gives 1344 - 1200 = 144, a 700 wide one would give -56 and gets 0, and the 100
    // wide still gives 1144, so Slime lands at 1144 + 5 = 1149. Rows with ledge set are held to
    // the ledge's limits below and not to xoff and yoff.
    const Row rows[] = {
        {"Narrow", 144 + 30, 12, true, true},
        {"Wide", 0 + 30, 12, true, true},
        {"Bear", 144 + 80, -40, false, true},
        {"bear", 144 + 30, 12, true, true},
        // A mod's still image wins over the animation; its width is the picture's own.
        {"Slime", 1344 - 200 + 5, 6, false, false},
    };
    for (const Row& r : rows) {
        auto f = fighter(r.name);
        f->fightertemplate = Gamedata::getfightertemplate(r.name);
        Art::changemonster(*f);
        ASSERT_TRUE(f->graphic) << r.name;
        EXPECT_EQ(f->graphic, Art::state().monster) << r.name;
        EXPECT_EQ(f->graphicanimated, r.animated) << r.name;
        if (r.ledge) {
            // The drawn box is relative to the graphic's offset, so offset plus top plus height is
            // the line of the feet. One pixel of slack is allowed.
            EXPECT_NEAR(f->graphicyoff + f->drawntop + f->drawnheight, ArtGraphics::LEDGEFEET, 1)
                << r.name;
            EXPECT_GE(f->graphicyoff + f->drawntop, ArtGraphics::LEDGEHEADTOP - 1) << r.name;
            EXPECT_GE(f->graphicxoff + f->drawnleft, ArtGraphics::LEDGELEFT - 1) << r.name;
            EXPECT_LE(f->graphicxoff + f->drawnleft + f->drawnwidth, ArtGraphics::LEDGERIGHT + 1)
                << r.name;
        } else {
            EXPECT_EQ(f->graphicxoff, r.xoff) << r.name;
            EXPECT_EQ(f->graphicyoff, r.yoff) << r.name;
        }
        // The same by name, the graphic being the sprite itself.
        const dyn::Value v = dyn::Value::instance(f);
        const dyn::Class& cls = *f->reflectedClass();
        EXPECT_EQ(cls.get(v, "graphicxoff").toInt(), f->graphicxoff) << r.name;
        EXPECT_EQ(cls.get(v, "graphicanimated").asBool(), r.animated) << r.name;
        EXPECT_EQ(cls.get(v, "graphic").instancePtr().get(),
                  dynamic_cast<dyn::Reflected*>(f->graphic.get()))
            << r.name;
    }
    // Slime is the last row, so its still is the monster left in the state. A row added after it
    // would change what this check sees.
    EXPECT_TRUE(dynamic_cast<displayobjects::LumenkitSprite*>(Art::state().monster.get()));
    EXPECT_TRUE(logged("Loading mod graphic data/animations/slime/slime.png"));
}

TEST_F(ArtFightersTest, MonsterWithoutGraphicIsOneLineAndSuperOnesGlow) {
    animation("data/animations/narrow/data.json", 600);
    monstertemplate("Narrow", "narrow");
    monstertemplate("Ghost", "ghost");
    auto super = fighter("Narrow");
    super->fightertemplate = Gamedata::getfightertemplate("Narrow");
    super->hassuper = true;
    Art::changemonster(*super);
    // This copy keeps glowing valid after the next monster takes its place.
    const auto kept = super->graphic;
    auto* glowing = animated(kept);
    ASSERT_TRUE(glowing && glowing->root->filter());
    EXPECT_TRUE(glowing->get_glowfilter());

    lines.clear();
    lumenkit::Debug::state().reset();
    // Ghost has a template whose folder holds no animation, and that is logged. Ziza Rava gets no
    // template in this test and stays without a graphic silently.
    for (const char* name : {"Ghost", "Ziza Rava"}) {
        auto f = fighter(name);
        f->fightertemplate = Gamedata::getfightertemplate(name);
        Art::changemonster(*f);
        EXPECT_FALSE(f->graphic) << name;
    }
    EXPECT_FALSE(glowing->manager); // the previous monster was freed
    EXPECT_TRUE(logged("Could not find a graphic for monster Ghost"));
    EXPECT_FALSE(logged("Ziza Rava"));

    // Each call makes a new filter. The first is held while the second is made, so the two cannot
    // share an address by reuse.
    const auto filter = Art::getsuperfilter();
    EXPECT_NE(filter, Art::getsuperfilter());
    EXPECT_EQ(filter->color(), 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(filter->alpha(), 2.0);
    EXPECT_DOUBLE_EQ(filter->blur(), 16.0);
    EXPECT_DOUBLE_EQ(filter->quality(), 0.8);
}

TEST_F(ArtFightersTest, PartyMembersOnTheMonstersSide) {
    for (const char* key : {"warrior", "robot", "crab"}) {
        const std::string folder = std::string("data/graphics/cutscenes/") + key + "/";
        artfiles::atlas(install, folder + key + ".pck");
        file(folder + key + "_idle.json", artfiles::document(300));
    }
    std::string error;
    ASSERT_TRUE(kit::gpu::Bitmap(4, 4, 0x000000FF)
                    .writePng((install / "data/graphics/cutscenes/shadow.png").string(), error));
    useinstall();
    struct Row {
        const char* name;
        std::int32_t graphicxoff, shadowxoff, shadowyoff;
    };
    // The offsets go by member: Warrior moves to 100 and Robot to 500, while Crab keeps the 7 set
    // below, which shows that its x offset is left alone. The shadow's y is 240 for Warrior and 80
    // for the other two.
    for (const Row& r :
         {Row{"Warrior", 100, 150, 240}, Row{"Robot", 500, 150, 80}, Row{"Crab", 7, 150, 80}}) {
        auto f = fighter(r.name);
        f->graphicxoff = 7;
        Art::monstermode_changeplayermonster(*f);
        auto* g = animated(f->graphic);
        ASSERT_TRUE(g) << r.name;
        EXPECT_DOUBLE_EQ(g->get_rawscale(), 0.5);
        EXPECT_FALSE(g->externalTextureAtlas) << "the member's atlas goes with it";
        EXPECT_EQ(f->graphicxoff, r.graphicxoff) << r.name;
        EXPECT_EQ(f->graphicyoff, 100);
        EXPECT_EQ(f->shadowxoff, r.shadowxoff) << r.name;
        EXPECT_EQ(f->shadowyoff, r.shadowyoff) << r.name;
        EXPECT_TRUE(f->shadow && f->graphicanimated);
    }
}

TEST_F(ArtFightersTest, PartyMemberPlayedOnTheMapAndFromBehind) {
    artfiles::atlas(install, "data/graphics/overworld/overworld_jester.pck", "back_0000");
    animation("data/graphics/characters/thief/data.json");
    animation("data/animations/_backs/crab/data.json");
    monstertemplate("Crab", "crab", 11, 22);
    useinstall();
    auto& d = states::Dungeon::state();

    // The name reaches overworld_jester in spite of its capitals. A playable character leaves
    // spritemode at 0 and gets a PlayerOverworld.
    Art::monstermode_changeoverworldplayerto("JESTER");
    EXPECT_EQ(d.spritemode, 0);
    auto map = std::dynamic_pointer_cast<displayobjects::PlayerOverworld>(
        elements::MapPictures::current().playersprite);
    ASSERT_TRUE(map && map->textureatlas);
    EXPECT_EQ(map->playertype, "jester");
    // A monster goes the other way: spritemode is 1, MapPictures has no player sprite, and the
    // dungeon state gets the template's overworldAnimation and its combat offset, 11 and 22.
    Art::monstermode_changeoverworldplayerto("Crab");
    EXPECT_EQ(d.spritemode, 1);
    EXPECT_FALSE(elements::MapPictures::current().playersprite);
    EXPECT_EQ(d.monstermode_playerspritename, "crab_map");
    EXPECT_DOUBLE_EQ(d.monstermode_playersprite_xoff, 11);
    EXPECT_DOUBLE_EQ(d.monstermode_playersprite_yoff, 22);
    // An unknown name must also clear the crab_map left by the call before.
    Art::monstermode_changeoverworldplayerto("Nobody");
    EXPECT_EQ(d.monstermode_playerspritename, "");
    EXPECT_TRUE(logged("no fighter template for party member nobody"));

    auto player = fighter("Warrior", true);
    player->graphicxoff = 9;
    // The article and the capitals are dropped to reach characters/thief. The offset starts at 9,
    // so the 0 below proves that it is written.
    Art::monstermode_changeplayerto(*player, "The THIEF");
    ASSERT_TRUE(animated(player->graphic));
    EXPECT_EQ(player->graphicxoff, 0);
    EXPECT_TRUE(player->graphicanimated);
    // This view comes from the _backs folder, the one place where the test has put a crab
    // animation.
    Art::monstermode_changeplayerto(*player, "crab");
    auto back = std::dynamic_pointer_cast<AnimatedAESprite>(player->graphic);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_totalframes(), 60);
    // Nothing freed earlier is handed back, with no template or for the bear.
    Art::monstermode_changeplayerto(*player, "Nobody");
    EXPECT_FALSE(player->graphic);
    EXPECT_FALSE(back->manager);
    // Builds a live sprite again, so that the bear case has something to free.
    Art::monstermode_changeplayerto(*player, "crab");
    back = std::dynamic_pointer_cast<AnimatedAESprite>(player->graphic);
    ASSERT_TRUE(back);
    try {
        // The refusal comes after the old graphic is released: the checks behind the catch find
        // the fighter without a graphic and the sprite without its manager.
        Art::monstermode_changeplayerto(*player, "The Bear");
        ADD_FAILURE() << "the bear is refused";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(), "Error: Can't handle bear yet");
    }
    EXPECT_FALSE(player->graphic);
    EXPECT_FALSE(back->manager);
}

} // namespace

namespace {

using V = dyn::Value;

TEST_F(ArtFightersTest, ArtAndWhatItHandsOutAnswerByName) {
    animation("data/animations/narrow/data.json", 600);
    artfiles::atlas(install, "data/graphics/overworld/overworld_thief.pck", "back_0000");
    useinstall();
    const dyn::Class& art = Art::reflection();
    // The bare name is completed to overworld_thief.pck, and currentplayersprite holds it
    // afterwards.
    const V atlas = art.callStatic("getplayeroverworldatlas_byname", std::vector<V>{V("thief")});
    ASSERT_TRUE(atlas.isInstance());
    const dyn::Class& atlases = *atlas.asInstance()->reflectedClass();
    EXPECT_EQ(atlases.name(), "elements.ExtendedTextureAtlas");
    EXPECT_TRUE(atlases.call(atlas, "has", std::vector<V>{V("back_0000")}).asBool());
    // The region exists, as has() shows, yet it carries no offset, which is reported as null.
    EXPECT_TRUE(atlases.call(atlas, "getOffset", std::vector<V>{V("back_0000")}).isNull());
    EXPECT_EQ(art.getStatic("currentplayersprite").asString(), "thief");

    const V glow = art.callStatic("getsuperfilter", {});
    EXPECT_DOUBLE_EQ(glow.asInstance()->reflectedClass()->get(glow, "blur").asNumber(), 16.0);

    // Pooled widgets by id are the ones the screens use.
    const V print = art.callStatic("gettextfield", std::vector<V>{V("score")});
    ASSERT_TRUE(print.isInstance());
    // Compares addresses: the call by name must reach the very widget that C++ code gets, not a
    // second one.
    EXPECT_EQ(print.asInstance(), &Art::gettextfield("score"));
    EXPECT_EQ(art.callStatic("getdrawbox", {}).asInstance(),
              art.callStatic("getdrawbox", std::vector<V>{V("")}).asInstance());

    // A missing fighter is an error, not a crash.
    EXPECT_THROW(art.callStatic("changemonster", std::vector<V>{V()}), dyn::Error);

    const dyn::Class& sprites = displayobjects::AnimatedAESprite::reflection();
    const V s =
        sprites.callStatic("loadFromJSON", std::vector<V>{V("data/animations/narrow/data.json")});
    ASSERT_TRUE(s.isInstance());
    EXPECT_EQ(sprites.get(s, "totalframes").asInt(), 60);
    // This is the raw value, and scale reads as twice that here, so 0.5 comes back as 1.0.
    sprites.set(s, "__scale", V(0.5));
    EXPECT_DOUBLE_EQ(sprites.get(s, "scale").asNumber(), 1.0);
    sprites.set(s, "frame", V(12));
    EXPECT_EQ(sprites.get(s, "frame").asInt(), 12);
    sprites.call(s, "forcelayerhide", std::vector<V>{V("warrior")});
    EXPECT_TRUE(sprites.get(s, "root").isInstance());
    EXPECT_TRUE(sprites.callStatic("loadFromJSON", std::vector<V>{V("data/none.json")}).isNull());
}

} // namespace
