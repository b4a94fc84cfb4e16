#include "support/game/GameFixture.h"

#include <set>
#include <string>
#include <vector>

#include "elements/fighter/FighterHooks.h"
#include "elements/statuses/StatusEffect.h"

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

// A status that lasts until a turn's start or end takes its tooltip when it goes: the next
// one of its kind adds its own, not on top of a stale one.
TEST_F(FighterHooksTest, AStatusThatEndsWithATurnTakesItsTooltip) {
    std::set<std::string> shown;
    std::vector<std::string> twice;
    FighterHooks::current().addstatustooltip = [&](const std::string& id,
                                                   const std::vector<std::string>&) {
        if (!shown.insert(id).second) twice.push_back(id);
    };
    FighterHooks::current().removetooltip = [&](const std::string& id) { shown.erase(id); };
    auto f = fighter("Frog", true);
    for (bool atstart : {true, false, true}) {
        SCOPED_TRACE(atstart);
        f->addstatus("poison", 2);
        ASSERT_EQ(shown, std::set<std::string>{"player_poison"});
        auto& s = *f->getstatus("poison");
        (atstart ? s.remove_at_startturn : s.remove_at_endturn) = true;
        if (atstart)
            f->startturn();
        else
            f->endturn();
        EXPECT_FALSE(f->hasstatus("poison"));
        EXPECT_TRUE(shown.empty());
    }
    EXPECT_TRUE(twice.empty());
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
