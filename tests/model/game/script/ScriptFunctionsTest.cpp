/*
 * Runs set-up scripts through Script::rungamescript and checks what their functions leave in
 * LevelProgress: initial choices, level-up rewards and selections. Scripts hand values back by
 * pushing them onto levelupselections, because the result of a game script is not returned. The
 * fixture makes fresh game contexts around each test and fixes the random seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/script/ScriptFunctions.h"
#include "kit/log/Log.h"
#include "lumenkit/Random.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/FreshContexts.h"

namespace {

using Reward = states::LevelUpScreen::Reward;
using Rewards = std::vector<Reward>;
using Texts = std::vector<std::string>;

// Each card in its text form: type, argument, level and the compulsory mark.
Texts texts(const Rewards& list) {
    Texts out;
    for (const Reward& r : list) out.push_back(r->toString());
    return out;
}

class SetUpScripts : public ::testing::Test {
protected:
    void SetUp() override {
        freshgamecontexts();
        kit::log::Log::setCallback([](std::string_view) {});
        lumenkit::Random::set_seed(5);
    }
    void TearDown() override {
        kit::log::Log::reset();
        freshgamecontexts();
    }
    static void run(const std::string& script) {
        // In this helper a failed assertion ends only run(), not the test that called it. The
        // error text is read only on failure, when there is one.
        ASSERT_TRUE(Script::rungamescript(script, "initleveluprewards"))
            << Script::state().errordescription.at(0);
    }
    static const Rewards& rewards() { return elements::LevelProgress::state().leveluprewards; }
};

TEST_F(SetUpScripts, InitialChoicesSkipBlankEntriesAndSplitAtTheFirstColon) {
    // Blank entries and a null list add nothing. "Shield:big:red" becomes the type shield with the
    // argument "big:red", as only the first colon splits.
    run("chooseinitialequipment(['', '   ', 'Sword', 'Shield:big:red']); "
        "chooseinitialequipment(null);");
    EXPECT_EQ(texts(elements::LevelProgress::state().initialchoices),
              (Texts{"[sword, , at level 1]", "[shield, big:red, at level 1]"}));
}

TEST_F(SetUpScripts, RewardsOfALevel) {
    // The compulsory card comes first, and a list shorter than the usual choice is taken whole.
    run("var few = ['A', 'B']; leveluprewards(2, 'Must:x', few); few.length;");
    EXPECT_EQ(texts(rewards()), (Texts{"[must, x, at level 2, MUST TAKE ]", "[a, , at level 2]",
                                       "[b, , at level 2]"}));

    states::LevelUpScreen::state().reset();
    elements::LevelProgress::state().reset();
    // The script's own array is cut down to the count: five entries with a count of 3 leave
    // many.length at 3. A blank compulsory entry adds no card.
    run("var many = ['A', 'B', 'C', 'D', 'E']; leveluprewards(3, '  ', many, 3);"
        "levelupselections.push(many.length);");
    ASSERT_EQ(rewards().size(), 3u);
    EXPECT_EQ(elements::LevelProgress::state().levelupselections->at(0).toInt(), 3);
    for (const Reward& r : rewards()) EXPECT_FALSE(r->musttake);

    // A negative count acts like zero: only the compulsory card remains and the array ends up
    // empty.
    for (const char* count : {"0", "-2"}) {
        states::LevelUpScreen::state().reset();
        elements::LevelProgress::state().reset();
        run(std::string("var some = ['A', 'B', 'C', 'D']; leveluprewards(4, 'M', some, ") + count +
            "); levelupselections.push(some.length);");
        EXPECT_EQ(texts(rewards()), (Texts{"[m, , at level 4, MUST TAKE ]"})) << count;
        EXPECT_EQ(elements::LevelProgress::state().levelupselections->at(0).toInt(), 0);
    }
}

TEST_F(SetUpScripts, GameScriptsSeeTheRunViewsAndRules) {
    // With a single entry to draw from, rand must give 7 whatever the seed.
    run("levelupselections.push(getplayername()); levelupselections.push(rand([7]));"
        "Rules.bonusdamage = 2;");
    const dyn::Array& seen = *elements::LevelProgress::state().levelupselections;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].toString(), "Warrior");
    EXPECT_EQ(seen[1].toInt(), 7);
    EXPECT_EQ(Rules::state().bonusdamage, 2);
    // The rules are global, so the changed bonus has to be undone.
    Rules::reset();
}

} // namespace
