/*
 * Runs query and counter words between a hero and a foe built from empty templates, so the numbers
 * come from the tests themselves. run() loads the text and executes it with the hero as self and
 * the foe as target, and the tests read the returned value or the changed fighter. Script and log
 * state is shared, so SetUp and TearDown prepare and clear it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Std.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/statuses/JinxApply.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/FighterTemplate.h"
#include "game/state/Game.h"
#include "game/script/Script.h"
#include "lumenkit/Random.h"
#include "kit/log/Log.h"
#include "support/game/FreshContexts.h"

namespace {

using elements::Fighter;

class ScriptQueries : public ::testing::Test {
protected:
    std::vector<std::string> logged;
    std::shared_ptr<Fighter> hero, foe;
    void SetUp() override {
        Fighter::registerclass();
        Script::state().reset();
        // The callback captures this, so TearDown has to take it off before the fixture is
        // destroyed.
        kit::log::Log::setCallback([this](std::string_view l) { logged.emplace_back(l); });
        hero = make("Hero");
        foe = make("Foe");
    }
    void TearDown() override {
        kit::log::Log::reset();
        freshgamecontexts();
    }
    static std::shared_ptr<Fighter> make(const std::string& name) {
        auto f =
            Fighter::make(name, false, std::make_shared<elements::templates::FighterTemplate>());
        f->name = name;
        return f;
    }
    dyn::Value run(const std::string& text) {
        auto s = Script::load(text);
        return Script::actionexecute(*s, hero, foe, 6);
    }
    std::string error() const {
        return Script::state().errordescription.empty() ? "" : Script::state().errordescription[0];
    }
};

TEST_F(ScriptQueries, BonusAndDonothingChangeNothing) {
    hero->hp = foe->hp = 9;
    EXPECT_TRUE(run("bonus(5)").isNull());
    EXPECT_TRUE(run("donothing()").isNull());
    EXPECT_FALSE(Script::state().error.has_value());
    EXPECT_EQ(hero->hp, 9);
    EXPECT_EQ(foe->hp, 9);
}

TEST_F(ScriptQueries, SplitReadsItsValueAsTextAndFillsItsDefaults) {
    const auto expect = [](std::vector<std::int32_t> parts) {
        auto v = dyn::Value::array();
        for (std::int32_t p : parts) v.asArray().push_back(dyn::Value(p));
        return dyn::Std::string(v);
    };
    struct Case {
        const char* call;
        std::int32_t value;
        double parts;
        bool fill;
    };
    for (const Case& c : {Case{"split(6)", 6, 2, true}, Case{"split('6', 3, false)", 6, 3, false},
                          Case{"split('none')", 0, 2, true}, Case{"split(7.9)", 7, 2, true}}) {
        // The same seed is set before both calls, so the script's random split and the direct one
        // draw alike, and no parts have to be fixed by hand. 'none' reads as 0 and 7.9 as 7, with
        // 2 parts and true filled in.
        lumenkit::Random::set_seed(11);
        const std::string got = dyn::Std::string(run(c.call));
        lumenkit::Random::set_seed(11);
        EXPECT_EQ(got, expect(Game::split(c.value, c.parts, c.fill))) << c.call;
    }
}

TEST_F(ScriptQueries, RobotCounterTakesNumbersOrTextsHoldingThem) {
    Game::set_player(hero);
    // The target stays well above the sum: 2 from the text, 0 from 'x' and 3 make 5.
    hero->roll_target = 20;
    run("adjustrobotcounter('2'); adjustrobotcounter('x'); adjustrobotcounter(3);");
    EXPECT_FALSE(Script::state().error.has_value()) << error();
    EXPECT_EQ(hero->roll_total, 5);
}

TEST_F(ScriptQueries, RemovalDefaultsToOneAndQueriesAskTheirOwnFighter) {
    foe->addstatus("poison", 3);
    hero->addstatus("poison", 5);
    EXPECT_EQ(run("getstatus(POISON)").toInt(), 3);
    EXPECT_EQ(run("getstatusself(POISON)").toInt(), 5);
    // Removal without an amount takes 1, so 3 becomes 2 on the foe, and 5 less 3 is 2 on the hero.
    // The differing starts make a mix-up of self and target visible in the queries above.
    run("removestatus(POISON); removestatusself(POISON, 3);");
    EXPECT_FALSE(Script::state().error.has_value()) << error();
    EXPECT_EQ(foe->getstatus("poison")->value, 2);
    EXPECT_EQ(hero->getstatus("poison")->value, 2);
}

} // namespace

namespace {

TEST_F(ScriptQueries, BoostingJinxesByNothingStillMarksTheMidTurnPlayOut) {
    elements::JinxApply::state().midturnjinx = false;
    run("boostjinxcountdowns(target, 0);");
    EXPECT_FALSE(Script::state().error.has_value()) << error();
    EXPECT_TRUE(elements::JinxApply::state().midturnjinx);
    // The flag lives in shared state, so it is lowered again for the tests that follow.
    elements::JinxApply::state().midturnjinx = false;
}

} // namespace
