/*
 * Checks the map figure, which keeps one animation per state and forwards to the one shown, and
 * then the sprite interface that it shares with three other kinds of sprite. The first fixture
 * writes an atlas with the walking and idle frames; the second builds on it, adds a small
 * animation document and makes one sprite of each kind. Later tests reach the sprites both through
 * the C++ interface and through reflection by name, so the classes must be registered before they
 * are looked up.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <fstream>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "displayobjects/sprites/SpriteInterface.h"
#include "displayobjects/widgets/FillRect.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "game/art/Art.h"
#include "game/state/ByName.h"
#include "kit/display/Texture.h"
#include "support/game/ArtFiles.h"

using namespace displayobjects;

namespace {

// A map-figure atlas with every frame name, one 10 x 10 region each, in the scratch data.
class PlayerOverworldTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        picture("overworld/overworld_bear", 10, 10, 0x00FF00FF);
        std::ofstream pck(folder_ / "data/graphics/overworld/overworld_bear.pck");
        pck << "<TextureAtlas imagePath=\"overworld_bear.png\">";
        // Each of the six directions gets eight walking frames, such as "back_0000" to
        // "back_0007", and two idle ones, "idleback_0000" and "idleback_0001": 60 regions, all on
        // the same 10 x 10 picture.
        for (const char* d : {"back", "front", "se", "sw", "ne", "nw"}) {
            for (int i = 0; i < 8; ++i) pck << region(std::string(d) + "_000" + std::to_string(i));
            for (int i = 0; i < 2; ++i)
                pck << region(std::string("idle") + d + "_000" + std::to_string(i));
        }
        pck << "</TextureAtlas>";
        // Closed by hand because the stream lives to the end of the function, and initassets()
        // must find the whole file written.
        pck.close();
        lumenkit::Data::initassets();
    }
    static std::string region(const std::string& name) {
        return "<SubTexture name=\"" + name + "\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>";
    }
    static Art::AtlasPtr atlas() {
        return Art::gettextureatlaspck("data/graphics/overworld/overworld_bear.pck");
    }
};

TEST_F(PlayerOverworldTest, StatesIdlePosesAndPlacement) {
    // The test keeps its own pointer, so it can still ask after the figure's dispose() whether the
    // atlas was disposed with it.
    auto given = atlas();
    ASSERT_TRUE(given);
    auto p = PlayerOverworld::load("bear", given);
    EXPECT_EQ(p->currentstate, Game::ui().playeranimationstate);
    // Going idle moves a walking state up by six, from 3 to 9. A second call must see that 9 is
    // already idle and leave it alone.
    p->changestate(3);
    p->changetoidle();
    EXPECT_EQ(p->currentstate, 9);
    p->changetoidle();
    EXPECT_EQ(p->currentstate, 9);
    EXPECT_EQ(p->animations.at(1)->get_totalframes(), 8);
    EXPECT_EQ(p->animations.at(7)->get_totalframes(), 2);

    // Alpha belongs to the animation shown at the time of the call. State 9 takes the 0.5, and
    // after the change to state 1 the figure answers with the walk's own alpha.
    p->set_alpha(0.5); // the idle pose only
    p->changestate(1);
    p->x = 1000;
    p->y = 800;
    Screen::startupdate();
    p->draw();
    LumenkitSprite& walk = *p->animations.at(1);
    // The walk is drawn up and to the left of the figure's position, by 260 and 360: 1000 becomes
    // 740 and 800 becomes 440.
    EXPECT_EQ(walk.x, 740);
    EXPECT_EQ(walk.y, 440);
    EXPECT_EQ(walk.get_scale(), 2.0);
    EXPECT_EQ(p->animations.at(9)->_alpha, 0.5);
    EXPECT_NE(p->get_alpha(), 0.5);
    EXPECT_TRUE(walk.attached);
    // Drawing attaches the current state's animation alone; a second one left attached would show
    // two figures at once.
    for (const auto& [state, s] : p->animations)
        if (state != 1) {
            EXPECT_FALSE(s->attached) << state;
        }
    p->remove();
    EXPECT_FALSE(walk.attached);

    p->changestate(0); // no animation: nothing shows, forwarding answers zero
    p->draw();
    EXPECT_EQ(p->get_width(), 0);
    p->dispose();
    EXPECT_FALSE(given->disposed); // borrowed
}

// With no atlas passed in, the figure loads one itself and has to dispose it. The pointer stays
// set after dispose(), which is what lets the last line read the flag.
TEST_F(PlayerOverworldTest, ALoadedAtlasIsOwned) {
    auto p = PlayerOverworld::load("bear");
    ASSERT_TRUE(p->textureatlas);
    EXPECT_FALSE(p->externaltextureatlas);
    p->dispose();
    EXPECT_TRUE(p->textureatlas->disposed);
}

// The four kinds of ISprite side by side: each answers instance-of for the interface, by
// its class and by the game's typed check, and each answers the twenty operations by name.
class SpriteInterfaceTest : public PlayerOverworldTest {
protected:
    void SetUp() override {
        PlayerOverworldTest::SetUp();
        // The base SetUp may have stopped early, and the files below need its scratch folder.
        if (HasFatalFailure()) return;
        artfiles::atlas(folder_, "data/graphics/spritetest/pack.pck");
        std::ofstream(folder_ / "data/graphics/spritetest/data.json")
            << artfiles::document(600, 30, artfiles::solidlayer(600));
        // Run a second time, since the base SetUp's call came before these two files were written.
        lumenkit::Data::initassets();
    }
    // One sprite of each kind, held by its concrete type so that tests can reach members outside
    // the interface. The figure and the animation stay null until kinds() loads them.
    struct Kinds {
        std::shared_ptr<LumenkitSprite> framed = std::make_shared<LumenkitSprite>();
        std::shared_ptr<DrawableSprite> drawn = std::make_shared<DrawableSprite>(0, 0, 8, 8);
        std::shared_ptr<PlayerOverworld> figure;
        std::shared_ptr<AnimatedAESprite> animation;
        // The returned list shares ownership with the fields, so disposing through it disposes the
        // same objects.
        std::vector<std::shared_ptr<ISprite>> all() const {
            return {framed, drawn, figure, animation};
        }
    };
    Kinds kinds() {
        // Registered as the game registers them at start-up.
        LumenkitSprite::reflection();
        DrawableSprite::reflection();
        PlayerOverworld::reflection();
        AnimatedAESprite::reflection();
        Kinds k;
        k.figure = PlayerOverworld::load("bear", atlas());
        k.animation = AnimatedAESprite::loadFromJSON("data/graphics/spritetest/data.json");
        return k;
    }
};

TEST_F(SpriteInterfaceTest, EveryKindIsAnISpriteByNameAndAnswersTheTwentyOperations) {
    const Kinds k = kinds();
    ASSERT_TRUE(k.animation);
    const dyn::Class& iface = SpriteInterface::reflection();
    // The name must lead to the very same class object, as the address is compared and not the
    // contents.
    EXPECT_EQ(dyn::Registry::global().find("displayobjects.ISprite"), &iface);
    for (const auto& sprite : k.all()) {
        // The cast goes sideways, from one base to another, and gives null for a sprite whose
        // class does not also derive from dyn::Reflected.
        const dyn::Value v =
            dyn::Value::instance(std::dynamic_pointer_cast<dyn::Reflected>(sprite));
        ASSERT_TRUE(v.isInstance());
        const dyn::Class& cls = *v.asClass();
        EXPECT_TRUE(dyn::Reflect::isInstanceOf(v, &iface)) << cls.name();
        EXPECT_TRUE(ByName::isa(v, "displayobjects.ISprite")) << cls.name();
        for (const char* op : SpriteInterface::operations) {
            // A field that happens to bear the operation's name does not count; the member must be
            // a method.
            const dyn::Member* m = cls.findMember(op);
            EXPECT_TRUE(m && m->isMethod()) << cls.name() << " lacks " << op;
        }
        sprite->dispose();
    }
    // Not every display object is a sprite.
    const dyn::Value box = FillRect::reflection().create();
    EXPECT_FALSE(ByName::isa(box, "displayobjects.ISprite"));
}

TEST_F(SpriteInterfaceTest, TheKindsDifferOnlyWhereTheInterfaceAllows) {
    const Kinds k = kinds();
    ASSERT_TRUE(k.animation);
    // One frame for the drawn sprite: frames neither change nor count.
    ISprite& drawn = *k.drawn;
    EXPECT_EQ(drawn.get_totalframes(), 1);
    EXPECT_EQ(drawn.set_frame(7), 0);
    EXPECT_EQ(drawn.get_frame(), 0);
    // Frames of the figure are those of its shown animation (a walk of 8).
    ISprite& figure = *k.figure;
    // The state is set through the concrete type, as it decides which animation the interface
    // calls below are forwarded to.
    k.figure->changestate(1);
    EXPECT_EQ(figure.get_totalframes(), 8);
    EXPECT_EQ(figure.set_frame(3), 3);
    EXPECT_EQ(k.figure->animations.at(1)->get_frame(), 3);
    // A frame appended from an image: only the framed sprite takes one.
    picture("spritetest/extra", 10, 10, 0xFF0000FF);
    lumenkit::Data::initassets();
    const int framed = k.framed->get_totalframes();
    for (const auto& sprite : k.all()) {
        // Taken anew for each sprite, because the kinds start with different frame counts. Only
        // the framed sprite may end one higher; the other three must accept the call and ignore
        // it.
        const int before = sprite->get_totalframes();
        sprite->addimageframe("spritetest/extra");
        EXPECT_EQ(sprite->get_totalframes(), before + (sprite == k.framed ? 1 : 0));
    }
    EXPECT_EQ(k.framed->get_totalframes(), framed + 1);
    // The animation reports its scale with the art set's factor.
    ISprite& animation = *k.animation;
    animation.set_scale(0.5);
    EXPECT_NEAR(animation.get_scale(), 0.5 * Screen::get_scale4kto1080(), 1e-6);
    for (const auto& sprite : k.all()) sprite->dispose();
}

} // namespace
