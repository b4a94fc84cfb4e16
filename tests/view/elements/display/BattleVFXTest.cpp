/*
 * Plays battle effects from small generated files and checks which file, place, speed and atlas
 * each name leads to, and when an effect ends. Most tests drive one effect player directly: play
 * starts an animation, update moves it on by the game's frame time, and the animation is let go
 * once it has run out. The last two go through a fighter, which adds its own rule about hits, and
 * through the reflection layer that scripts use.
 */
#include "view/displayobjects/AnimationFixture.h"
#include "elements/display/FighterView.h"
#include "support/game/ArtFiles.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "dyn/Reflect.h"
#include "elements/display/BattleVFX.h"
#include "game/art/Art.h"

namespace {

using elements::BattleVFX;

// Effects of both packs on a test install: each pack's atlas and a 30-frame document per
// effect file, 100 wide for pack1 and 200 for pack2 so a load shows which file it read.
class BattleVFXTest : public AnimationFixture {
protected:
    // Only these five effect files exist on the test install, so a test that plays an effect kept
    // in another file has to add that file here first.
    void SetUp() override {
        AnimationFixture::SetUp();
        for (const char* pack : {"pack1", "pack2"})
            artfiles::atlas(install,
                            std::string("data/graphics/battle_fx/") + pack + "/" + pack + ".pck");
        for (const char* name : {"burn", "lock", "poison"}) effectfile("pack1", name, 100);
        for (const char* name : {"attack_large", "attack_medium"}) effectfile("pack2", name, 200);
    }
    void effectfile(const std::string& pack, const std::string& name, double width) {
        file("data/graphics/battle_fx/" + pack + "/" + name + ".json",
             artfiles::document(width, 30, artfiles::solidlayer(width)));
    }
    // The player's update takes no time step, so the frame time is set in the shared game state
    // first; n calls then stand for n sixtieths of a second.
    void frames(int n) {
        Game::state().deltatime = 1.0 / 60;
        for (int i = 0; i < n; ++i) vfx.update();
    }
    BattleVFX vfx;
};

TEST_F(BattleVFXTest, PlaysTheTablesFileAtItsOffsetAndSpeed) {
    struct Case {
        const char *effect, *file;
        double x, y, speed;
    };
    // An effect's name need not be its file's name: attack_huge plays attack_large.json and fire
    // plays burn.json. The x and y are where the animation must stand after being played at 100,
    // 200.
    for (const Case& c :
         {Case{"attack_huge", "data/graphics/battle_fx/pack2/attack_large.json", 80, -30, 2},
          Case{"fire", "data/graphics/battle_fx/pack1/burn.json", 120, 0, 2},
          Case{"counter_4", "data/graphics/battle_fx/pack1/lock.json", -20, -130, 2}}) {
        SCOPED_TRACE(c.effect);
        const BattleVFX::Entry* entry = BattleVFX::find(c.effect);
        ASSERT_TRUE(entry);
        EXPECT_EQ(BattleVFX::path(*entry), c.file);
        ASSERT_TRUE(vfx.play(c.effect, 100, 200));
        ASSERT_TRUE(vfx.animation);
        EXPECT_DOUBLE_EQ(vfx.animation->x, c.x);
        EXPECT_DOUBLE_EQ(vfx.animation->y, c.y);
        EXPECT_DOUBLE_EQ(vfx.animation->speedFactor, c.speed);
        EXPECT_FALSE(vfx.animation->get_loop());
        // Effects of one pack share the atlas that Art hands out, and the animation is marked as
        // using an atlas from outside itself.
        EXPECT_EQ(vfx.animation->textureAtlas, Art::getbattlevfxatlas(entry->pack))
            << "the pack's shared atlas";
        EXPECT_TRUE(vfx.animation->externalTextureAtlas);
    }
    // This count follows the effect table, so adding or removing an effect there means changing
    // it.
    EXPECT_EQ(BattleVFX::supported().size(), 29u);
}

TEST_F(BattleVFXTest, AnUnknownNameLeavesTheRunningEffect) {
    ASSERT_TRUE(vfx.play("poison", 0, 0));
    const auto running = vfx.animation;
    EXPECT_FALSE(BattleVFX::issupported("attack_tiny"));
    EXPECT_FALSE(vfx.play("attack_tiny", 0, 0));
    // Comparing the animation itself, not just the playing state, shows that the refused call did
    // not restart the effect.
    EXPECT_EQ(vfx.animation, running);
    EXPECT_TRUE(vfx.isplaying());
}

TEST_F(BattleVFXTest, ANewEffectCutsTheRunningOneOff) {
    ASSERT_TRUE(vfx.play("poison", 0, 0));
    // This handle is kept because the player's own one moves on to the new effect, while the old
    // animation still has to be asked whether it was disposed.
    const auto first = vfx.animation;
    vfx.draw();
    ASSERT_TRUE(vfx.play("lock", 0, 0));
    EXPECT_TRUE(first->isdisposed());
    EXPECT_NE(vfx.animation, first);
    EXPECT_TRUE(vfx.isplaying());
}

TEST_F(BattleVFXTest, AFinishedEffectIsFreedAndDrawsNothing) {
    ASSERT_TRUE(vfx.play("lock", 0, 0));
    const auto played = vfx.animation;
    // At 1/60 second each, 29 updates come to about 0.483 seconds, just short of the end at 0.5.
    // Two more make about 0.517, clearly past it, so the test does not hang on rounding at exactly
    // 30.
    frames(29);
    EXPECT_TRUE(vfx.isplaying()) << "30 frames at twice the speed last half a second";
    frames(2);
    EXPECT_FALSE(vfx.isplaying());
    EXPECT_FALSE(vfx.animation);
    EXPECT_TRUE(played->isdisposed());
    // With no animation left, draw, update and remove must each cope with having nothing to work
    // on and leave the stage's child count as it was.
    const auto before = stage.numChildren();
    vfx.draw();
    vfx.update();
    vfx.remove();
    EXPECT_EQ(stage.numChildren(), before);
}

// The fighter starts its effects at its particle point; a hit never cuts a running effect.
TEST_F(BattleVFXTest, AFighterDropsAHitWhileAnEffectRuns) {
    auto f = fighter("Warrior");
    // The display is made before any particle is asked for, and the check below makes sure the
    // effect player exists before it is used.
    elements::FighterView::makedisplay(*f);
    f->x = 1000;
    f->particlex = 50;
    f->symbolparticle("attack_medium");
    ASSERT_TRUE(f->battlevfx && f->battlevfx->animation);
    const auto hit = f->battlevfx->animation;
    EXPECT_DOUBLE_EQ(hit->x, 1000);
    // A second hit leaves the first one running, while lock, which is not a hit, takes its place
    // at once.
    f->symbolparticle("attack_large");
    EXPECT_EQ(f->battlevfx->animation, hit) << "dropped";
    f->symbolparticle("lock");
    EXPECT_TRUE(hit->isdisposed()) << "replaced at once";
    Game::state().deltatime = 1.0 / 60;
    // The fighter's own update moves its effect on, and 31 steps outlast the half second that lock
    // runs. Nothing plays afterwards, so the dropped hit was not queued either.
    for (int i = 0; i < 31; ++i) f->update();
    EXPECT_FALSE(f->battlevfx->isplaying());
    f->symbolparticle("attack_large");
    EXPECT_TRUE(f->battlevfx->animation) << "a hit plays once nothing runs";
}

// A fighter's health bar and effect player answer scripts by name.
TEST_F(BattleVFXTest, ScriptsReachAFightersBarAndEffectsByName) {
    auto f = fighter("Warrior");
    elements::FighterView::makedisplay(*f);
    const dyn::Value v = dyn::Value::instance(f);
    const dyn::Value bar = dyn::Reflect::get(v, "healthbar");
    EXPECT_EQ(dyn::Reflect::get(bar, "width").asInt(), 597);
    const dyn::Value vfxvalue = dyn::Reflect::get(v, "battlevfx");
    // Scripts pass the effect's name and position as dynamic values, in the same order as the
    // direct play call.
    const std::vector<dyn::Value> args = {dyn::Value("attack_medium"), dyn::Value(0.0),
                                          dyn::Value(0.0)};
    EXPECT_TRUE(dyn::Reflect::callMethod(vfxvalue, "play", args).truth());
    // Scripts read the playing state as a property named playing, where C++ code calls isplaying.
    EXPECT_TRUE(dyn::Reflect::get(vfxvalue, "playing").truth());
}

} // namespace
