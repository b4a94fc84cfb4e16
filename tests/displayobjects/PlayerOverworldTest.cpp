/*
 * Drives the map figure through its walking and idle states against a small atlas written on the
 * spot. The figure holds one animation per state and shows the one whose number is the current
 * state, so the tests change state, draw, and look at which sprite is attached. They also check
 * who disposes the atlas: the caller when it was passed in, the figure when it loaded the atlas
 * itself.
 */
#include "WidgetFixture.h"

#include <fstream>

#include "displayobjects/PlayerOverworld.h"
#include "game/art/Art.h"
#include "kit/display/Texture.h"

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
        // Six directions, each with 8 walking frames (back_0000 to back_0007) and 2 idle frames
        // (idleback_0000 and idleback_0001). The different counts let a test tell a walk from an
        // idle pose.
        for (const char* d : {"back", "front", "se", "sw", "ne", "nw"}) {
            for (int i = 0; i < 8; ++i) pck << region(std::string(d) + "_000" + std::to_string(i));
            for (int i = 0; i < 2; ++i)
                pck << region(std::string("idle") + d + "_000" + std::to_string(i));
        }
        pck << "</TextureAtlas>";
        // Flushes the atlas to disk before the assets are set up, so no half-written file is read.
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
    auto given = atlas();
    ASSERT_TRUE(given);
    auto p = PlayerOverworld::load("bear", given);
    EXPECT_EQ(p->currentstate, Game::state().playeranimationstate);
    p->changestate(3);
    // The idle state lies 6 above the walking one, so 3 becomes 9. Asking again while idle must
    // stay at 9 and not go on to 15.
    p->changetoidle();
    EXPECT_EQ(p->currentstate, 9);
    p->changetoidle();
    EXPECT_EQ(p->currentstate, 9);
    EXPECT_EQ(p->animations.at(1)->get_totalframes(), 8);
    EXPECT_EQ(p->animations.at(7)->get_totalframes(), 2);

    // State 9 is current here, so the alpha lands on that sprite alone; after the change to state
    // 1 the figure reports the walk's own alpha.
    p->set_alpha(0.5); // the idle pose only
    p->changestate(1);
    p->x = 1000;
    p->y = 800;
    Screen::startupdate();
    p->draw();
    LumenkitSprite& walk = *p->animations.at(1);
    // The sprite is drawn at twice its size and offset from the figure's position: 1000 - 260 =
    // 740 and 800 - 360 = 440.
    EXPECT_EQ(walk.x, 740);
    EXPECT_EQ(walk.y, 440);
    EXPECT_EQ(walk.get_scale(), 2.0);
    EXPECT_EQ(p->animations.at(9)->_alpha, 0.5);
    EXPECT_NE(p->get_alpha(), 0.5);
    EXPECT_TRUE(walk.attached);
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

TEST_F(PlayerOverworldTest, ALoadedAtlasIsOwned) {
    auto p = PlayerOverworld::load("bear");
    ASSERT_TRUE(p->textureatlas);
    EXPECT_FALSE(p->externaltextureatlas);
    p->dispose();
    EXPECT_TRUE(p->textureatlas->disposed);
}

} // namespace
