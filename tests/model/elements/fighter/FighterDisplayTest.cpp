/*
 * Steps a fighter's display state by hand and checks its timers, the particles it throws and the
 * sounds it causes. Each test triggers an effect on the fighter, then either calls frame to let
 * game time pass or reads the shared particle pools and the captured log at once. Those pools and
 * the game's settings are global, so fresh contexts are made before and after each test.
 */
#include <gtest/gtest.h>

#include "dyn/Reflect.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/art/Particles.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "starling/text/TextLocale.h"
#include "support/game/PlayedSounds.h"
#include "support/kit/LogCapture.h"
#include "support/game/FreshContexts.h"

namespace {

using elements::Fighter;

// A fighter's display timers, particles and the robot's counter, one frame of 1/60 s at a
// time; nothing is drawn.
class FighterDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshgamecontexts();
        Fighter::registerclass();
        elements::FighterView::makedisplay(*f);
    }
    void TearDown() override {
        Game::set_player(nullptr);
        freshgamecontexts();
    }
    void frame() {
        // The timers count down by this value, scaled by the game speed, so it is set before the
        // update that reads it.
        Game::state().deltatime = 1.0 / 60;
        f->update();
    }
    int sounds(const std::string& event) const { return soundlog.count(event); }
    static std::vector<std::string> texts(const ParticlePool& pool) {
        std::vector<std::string> out;
        // Only the first totalinuse entries of the pool are live, so the list is not read to its
        // end.
        for (int i = 0; i < pool.totalinuse; ++i)
            out.push_back(pool.objlist[static_cast<std::size_t>(i)]->txt);
        return out;
    }

    std::shared_ptr<Fighter> f = std::make_shared<Fighter>();
    // Must be declared before soundlog, which is built from its lines; members are initialised in
    // order of declaration.
    testsupport::LogCapture capture;
    PlayedSounds soundlog{capture.lines()};
};

TEST_F(FighterDisplayTest, ATintAndAHitRunOutOnGameTime) {
    f->tint(lumenkit::Col::RED, false);
    EXPECT_EQ(f->tintcol, lumenkit::Col::RED);
    EXPECT_DOUBLE_EQ(f->tinttime, 0.4);
    EXPECT_DOUBLE_EQ(f->shaketime, 0) << "no shake asked";
    const dyn::Value blue[] = {dyn::Value(lumenkit::Col::BLUE)};
    // Called by name with the colour alone, so the shake argument falls back to its default.
    dyn::Reflect::callMethod(dyn::Value::instance(f), "tint", blue);
    EXPECT_DOUBLE_EQ(f->shaketime, 0.4) << "a tint shakes by default";
    f->x = 100;
    f->particlex = 640;
    f->hplossparticle(-5);
    EXPECT_DOUBLE_EQ(f->showhploss, 0.25);
    EXPECT_EQ(texts(*Particles::state().texthoppool), std::vector<std::string>{"[150%]-5"});
    const auto& p = *Particles::state().texthoppool->objlist[0];
    // The particle starts around 100 + 640 + 300 = 1040, with up to 60 of scatter to either side.
    EXPECT_GE(p.x, 100 + 640 + 300 - 60);
    EXPECT_LE(p.x, 100 + 640 + 300 + 60);
    // Each frame now takes 5/60 s, about 0.083. Four frames make 0.33 s, which ends the 0.25 s
    // timer but not the 0.4 s tint; the fifth brings 0.42 s and ends that too.
    BuildConfig::state().speed = 5;
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_LE(f->showhploss, 0) << "five times as fast: 0.25 s in three frames";
    EXPECT_GT(f->tinttime, 0);
    frame();
    EXPECT_LE(f->tinttime, 0);
    EXPECT_LE(f->shaketime, 0);
}

TEST_F(FighterDisplayTest, TheRobotsCounterTicksOnEveryShownStepAndStopsOnItsTarget) {
    f->name = "Robot";
    // The second round goes on from where the first stopped: the bar climbs to 300, then falls
    // back to 100. In every frame the bar may reach its target but not overshoot it.
    for (auto [target, up] : {std::pair{3, true}, std::pair{1, false}}) {
        // Leaves out the sounds of the round before, so each round counts its own ticks.
        soundlog.skip();
        f->roll_total = target;
        for (int i = 0; i < 30; ++i) {
            frame();
            if (up)
                EXPECT_LE(f->roll_barposition, target * 100.0);
            else
                EXPECT_GE(f->roll_barposition, target * 100.0);
        }
        EXPECT_DOUBLE_EQ(f->roll_barposition, target * 100.0);
        EXPECT_EQ(sounds(up ? "jackpot_increasecounter" : "jackpot_reducecounter"), 3)
            << "two steps passed and the arrival";
        EXPECT_EQ(sounds(up ? "jackpot_reducecounter" : "jackpot_increasecounter"), 0);
    }
    f->name = "Warrior";
    // A new target of 500 is ignored under another name, and the bar stays at 100.
    f->roll_total = 5;
    frame();
    EXPECT_DOUBLE_EQ(f->roll_barposition, 100) << "only the robot's counter moves";
}

TEST_F(FighterDisplayTest, SymbolsPlayAnEffectOrTintAndScatter) {
    f->symbolparticle("attack_medium");
    EXPECT_EQ(f->tinttime, 0) << "an effect does not tint";

    auto& loc = starling::text::TextLocale::state();
    // A copy taken before the tables are changed, so that the shared locale can be put back at the
    // end.
    const auto saved = loc;
    // The symbol's tile number is the index into the colours: 2 picks 0x44891A. The lookup finds
    // it for "Poison" as well, whatever the case.
    loc.symboltile["poison"] = 2;
    loc.symbolcol = {0x112233, 0, 0x44891A};
    f->symbolparticle("Poison");
    EXPECT_EQ(f->tintcol, 0x44891A) << "the colour of the symbol's image";
    EXPECT_DOUBLE_EQ(f->shaketime, 0.4);
    f->symbolparticle("nonsense");
    EXPECT_EQ(f->tintcol, 0x112233) << "an unknown symbol takes the first colour";
    auto alternate = elements::templates::StatusTemplate::alloc();
    alternate->name = "alternate_poison";
    alternate->symbol = "poison";
    // Maps the status to the poison symbol, which has a tile, so it gets that colour and not the
    // first one used for unknown names.
    Gamedata::state().statustemplates.push_back(alternate);
    f->symbolparticle("alternate_poison");
    Gamedata::state().statustemplates.clear();
    EXPECT_EQ(f->tintcol, 0x44891A) << "a status shows the symbol of its table's row";
    const auto symbols = texts(*Particles::state().pool);
    // Three symbols scatter ten particles each, and the attack effect adds none to this pool.
    // Entries 0, 19 and 29 are thus the first of the first symbol and the last of the second and
    // third.
    ASSERT_EQ(symbols.size(), 30u);
    EXPECT_EQ(symbols[0], "[Poison]");
    EXPECT_EQ(symbols[19], "[nonsense]");
    EXPECT_EQ(symbols[29], "[poison]");
    EXPECT_EQ(Particles::state().pool->objlist[19]->drawcol, 0x112233);
    loc = saved;
}

TEST_F(FighterDisplayTest, ThePlayerSitsAtTheBottom) {
    auto monster = std::make_shared<Fighter>();
    // The side depends on which fighter is the game's player; the other one goes to the top.
    Game::set_player(f);
    EXPECT_EQ(f->screenposition(), lumenkit::Gfx::BOTTOM);
    EXPECT_EQ(monster->screenposition(), lumenkit::Gfx::TOP);
}

} // namespace
