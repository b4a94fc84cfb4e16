#include "support/game/GameFixture.h"

#include "elements/fighter/FighterHooks.h"

namespace {

using elements::FighterHooks;

// A fighter without a screen: with no hook installed, the rules run and nothing is drawn.
class FighterHooksTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        saved = FighterHooks::current();
        FighterHooks::current() = FighterHooks{};
    }
    void TearDown() override {
        FighterHooks::current() = saved;
        GameFixture::TearDown();
    }
    FighterHooks saved;
};

TEST_F(FighterHooksTest, UnsetHooksLeaveTheRulesAndDrawNothing) {
    auto f = fighter("Frog", true);
    f->initvariables();
    EXPECT_TRUE(f->textfield.empty()) << "no HUD without a view";
    f->addstatus("poison", 2);
    EXPECT_TRUE(f->hasstatus("poison"));
    f->hp = f->maxhp = 10;
    f->symbolparticle("poison");
    f->hplossparticle(3);
    EXPECT_DOUBLE_EQ(f->showhploss, 0.25) << "the HUD's shake timer is the fighter's";
    f->update();
    f->removestatus("poison");
    EXPECT_FALSE(f->hasstatus("poison"));
    f->cleanuplastwords();
    f->dispose();
}

// The installed hooks make the HUD's objects with the fighter's variables.
TEST_F(FighterHooksTest, InstalledHooksMakeTheHud) {
    FighterHooks::current() = saved;
    auto f = fighter("Frog", true);
    f->initvariables();
    EXPECT_EQ(f->textfield.size(), 6u);
    EXPECT_TRUE(f->healthbar);
}

} // namespace
