/*
 * Drives the commands' rule and penalty state directly, with a Warrior against a Yeti on the
 * player's turn. changerule and changepenalty choose what is forbidden and what it costs,
 * animate_in arms the pair, and check holds one player action against the rule and runs the
 * penalty's script on a breach. All of this lives in one static state shared by the tests, so the
 * fixture resets it before each test and disables it afterwards. Draws go through the global
 * random generator, which the tests seed before they look at a drawn result.
 */
#include "elements/special/ZizaRavaCommands.h"

#include <set>
#include <string>
#include <vector>

#include "game/script/Script.h"
#include "kit/tween/Tweens.h"
#include "support/game/FightFixture.h"
#include "utils/Point.h"

namespace {

using elements::ZizaRavaCommands;
using ZC = ZizaRavaCommands;

class ZizaRavaCommandsTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Yeti");
        // check counts breaches only on the player's turn, so without this the breaching cases
        // could not trigger.
        states::Combat::state().turn = "player";
        ZC::state().reset();
    }
    void TearDown() override {
        // The state is static and outlives the fixture, so commands left on here would still be on
        // in the next test.
        ZC::disable();
        FightFixture::TearDown();
    }
    // The player's rolled dice, by base value.
    void rolled(const std::vector<std::int32_t>& values) {
        // The rules are chosen by counting dice, so the pool must hold exactly these values and
        // none from the matchup or an earlier row.
        player->dicepool.clear();
        for (std::int32_t v : values) player->dicepool.push_back(die(v));
    }
    // The modifier is kept apart from the base value so that a test can make the two disagree, as
    // die(3, 1) does.
    static std::shared_ptr<elements::Dice> die(std::int32_t base, std::int32_t modifier = 0) {
        auto d = std::make_shared<elements::Dice>();
        d->basevalue = base;
        d->modifier = modifier;
        return d;
    }
    // The player's only card, with that description.
    ZC::CardPtr onlycard(const std::string& description, std::int32_t countdown = 0) {
        // Needs at least one card in the player's equipment. Later calls find the same object
        // again and rewrite it, so the description and countdown of an earlier row never linger.
        auto card = player->equipment.front();
        card->fulldescription = description;
        card->countdown = countdown;
        player->equipment = {card};
        return card;
    }
    FighterPtr player, monster;
};

TEST_F(ZizaRavaCommandsTest, RulesByTheRolledDice) {
    struct Case {
        std::vector<std::int32_t> values;
        std::string selector;
        std::set<std::string> allowed;
    };
    // The rows fit a count of the dice each rule would forbid: three for hard, two for medium, one
    // for easy. In 2, 2, 2, 5, 6 there are three 2s and three low dice, but four even ones, so
    // no_even_dice is not offered. In 2, 2, 4, 4 no rule forbids exactly one die, and easy falls
    // back to no_switching.
    const std::vector<Case> cases = {
        {{2, 2, 2, 5, 6}, "hard", {"no_2s", "no_low_dice"}},
        {{2, 2, 4, 4}, "easy", {"no_switching"}},
        {{1, 2, 2}, "easy", {"no_1s", "no_odd_dice"}},
        // Medium: two alike are exact; failing that, one.
        {{3, 3, 6}, "medium", {"no_3s", "no_odd_dice", "no_low_dice"}},
        {{}, "medium", {"no_switching"}},
    };
    for (const Case& c : cases) {
        rolled(c.values);
        // Collects the rules over 30 seeds. Comparing whole sets asks for two things at once: no
        // rule outside the allowed ones is drawn, and each allowed one turns up at least once.
        std::set<std::string> seen;
        // Seeds far apart: the first draws after small seeds are alike.
        for (std::int32_t seed = 1; seed <= 30000000; seed += 1000003) {
            lumenkit::Random::set_seed(seed);
            ZC::changerule(c.selector);
            seen.insert(ZC::state().currentrule);
        }
        EXPECT_EQ(seen, c.allowed) << c.selector << " " << c.values.size();
    }
}

TEST_F(ZizaRavaCommandsTest, RulesByThePlayersCardsAndByName) {
    struct Case {
        std::string description;
        std::int32_t countdown;
        std::string selector;
        std::string rule;
    };
    // "equipment" takes up the d6 and sword symbols, while "equipment_easy" passes over both and
    // settles for fire or a countdown. With nothing usable on the card either selector gives
    // no_switching. A selector that is itself a rule's id is taken as that rule, whatever the card
    // says.
    const std::vector<Case> cases = {
        {"Gain 4 shield.", 0, "equipment", "no_switching"},
        {"Roll a <d6>.", 0, "equipment", "no_d6symbol"},
        {"Roll a <d6>.", 0, "equipment_easy", "no_switching"},
        {"Do [sword]4 damage.", 0, "equipment_easy", "no_switching"},
        {"Do [sword]4 damage.", 0, "equipment", "no_swordsymbol"},
        {"Burn: [fire]", 0, "equipment_easy", "no_firesymbol"},
        {"Wait.", 3, "equipment_easy", "no_countdowns"},
        {"Wait.", 0, "no_4s", "no_4s"},
    };
    for (const Case& c : cases) {
        // The card has to be in place first, because changerule reads the player's equipment at
        // the moment it is called.
        onlycard(c.description, c.countdown);
        ZC::changerule(c.selector);
        EXPECT_EQ(ZC::state().currentrule, c.rule) << c.description << " " << c.selector;
    }
    ZC::changerule("no_d6symbol");
    EXPECT_EQ(ZC::state().currentruledescription, "Don't use equipment that has a [d6] symbol!");
    // An unknown id is still stored as the current rule, but the description is left from the rule
    // before it, here no_d6symbol.
    ZC::changerule("no_such_rule");
    EXPECT_EQ(ZC::state().currentrule, "no_such_rule");
    EXPECT_EQ(ZC::state().currentruledescription, "Don't use equipment that has a [d6] symbol!");
    lumenkit::Random::set_seed(4);
    // An empty selector draws from the whole list. The test asks only that the result is a listed
    // id, so it does not depend on which one the seed gives.
    ZC::changerule("");
    const auto ids = ZC::ruleids();
    EXPECT_EQ(ids.size(), 18u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), ZC::state().currentrule), ids.end());
}

TEST_F(ZizaRavaCommandsTest, PenaltiesByNameOrDraw) {
    ZC::changepenalty("5poison");
    EXPECT_EQ(ZC::state().currentpenaltydescription, "Inflict [poison]5 poison");
    // As with an unknown rule, the id changes and the description of 5poison stays.
    ZC::changepenalty("nothing");
    EXPECT_EQ(ZC::state().currentpenalty, "nothing");
    EXPECT_EQ(ZC::state().currentpenaltydescription, "Inflict [poison]5 poison");
    lumenkit::Random::set_seed(9);
    ZC::changepenalty("");
    const auto ids = ZC::penaltyids();
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), ZC::state().currentpenalty), ids.end());
}

// Each action breaks only the rules about it; dice are judged by their base value.
TEST_F(ZizaRavaCommandsTest, CheckPerActionRuleAndSide) {
    struct Case {
        std::string rule, action, description;
        std::vector<std::int32_t> dice;
        bool breaks;
    };
    // no_5s is broken by using a card or reducing a countdown with a 5, but not by switching
    // fighters, even when a 5 is passed along. Symbol rules look at the card's description and
    // only on useequipment. A rule nobody knows is never broken.
    const std::vector<Case> cases = {
        {"no_5s", "useequipment", "", {5}, true},
        {"no_5s", "useequipment", "", {4}, false},
        {"no_5s", "reducecountdown", "", {5}, true},
        {"no_5s", "switchfighters", "", {5}, false},
        {"no_odd_dice", "useequipment", "", {2, 3}, true},
        {"no_high_dice", "useequipment", "", {1, 3}, false},
        {"no_countdowns", "reducecountdown", "", {}, true},
        {"no_countdowns", "useequipment", "", {1}, false},
        {"no_viewingequipment", "previewenemymoves", "", {}, true},
        {"no_switching", "switchfighters", "", {}, true},
        {"no_switching", "previewenemymoves", "", {}, false},
        {"no_firesymbol", "useequipment", "Burn [fire]", {}, true},
        {"no_firesymbol", "reducecountdown", "Burn [fire]", {}, false},
        {"no_icesymbol", "useequipment", "Burn [fire]", {}, false},
        {"made_up", "useequipment", "", {5}, false},
    };
    for (const Case& c : cases) {
        ZC::enable();
        ZC::changerule(c.rule);
        ZC::changepenalty("nothing");
        ZC::animate_in();
        std::vector<ZC::DicePtr> dice;
        for (std::int32_t v : c.dice) dice.push_back(die(v));
        ZC::check(c.action, {onlycard(c.description)}, dice);
        EXPECT_EQ(ZC::state().triggered, c.breaks) << c.rule << " " << c.action;
        // A breach also hides the display, so visible is the opposite of triggered after each
        // check.
        EXPECT_EQ(ZC::state().visible, !c.breaks) << c.rule << " " << c.action;
    }
    ZC::changerule("no_even_dice");
    ZC::animate_in();
    // Base 3 with modifier 1 adds up to an even 4, yet the base is odd and no_even_dice holds.
    ZC::check("useequipment", {}, {die(3, 1)});
    EXPECT_FALSE(ZC::state().triggered);
    // The 2 would break no_even_dice on the player's turn; on the monster's turn the same action
    // is ignored.
    states::Combat::state().turn = "monster";
    ZC::check("useequipment", {}, {die(2)});
    EXPECT_FALSE(ZC::state().triggered);
}

TEST_F(ZizaRavaCommandsTest, OnlyTheFirstBreachOfATurnCosts) {
    player->hp = player->maxhp = 40;
    ZC::enable();
    ZC::changerule("no_5s");
    ZC::changepenalty("lose5hp");
    ZC::animate_in();
    // The first breach takes 40 to 35 and marks the state as triggered; the second finds that mark
    // and costs nothing.
    ZC::check("useequipment", {}, {die(5)});
    ZC::check("useequipment", {}, {die(5)});
    EXPECT_EQ(player->hp, 35);
    ASSERT_NE(ZC::state().fakeequipment, nullptr);
    EXPECT_TRUE(ZC::state().fakeequipment->blackedout);
    // Showing the commands again arms them anew, so the next 5 costs another 5 hit points, even
    // through a different action.
    ZC::animate_in();
    EXPECT_TRUE(ZC::state().visible);
    ZC::check("reducecountdown", {}, {die(5)});
    EXPECT_EQ(player->hp, 30);
}

// The penalties' scripts, run for real: each acts on its side and none fails.
TEST_F(ZizaRavaCommandsTest, PenaltiesActOnTheirSide) {
    struct Case {
        std::string id;
        std::function<bool(const elements::Fighter&, const elements::Fighter&)> done;
    };
    // Each predicate gets the player first and the monster second. From 30 and 15 hit points,
    // lose10hp leaves the player 20, and healten lifts the monster to 25, well under its maximum
    // of 60. The last two also require the player's 30 to be untouched.
    const std::vector<Case> cases = {
        {"lose5hp", [](const auto& p, const auto&) { return p.hp == 25; }},
        {"lose10hp", [](const auto& p, const auto&) { return p.hp == 20; }},
        {"divinerod", [](const auto& p, const auto&) { return p.hp == 1; }},
        {"5poison", [](const auto& p, const auto&) { return p.hasstatus("poison"); }},
        {"endturnnow", [](const auto& p, const auto&) { return p.doendturnnow; }},
        {"99curses", [](const auto& p, const auto&) { return p.isjinxed(); }},
        {"burnalldice", [](const auto& p, const auto&) { return p.isjinxed(); }},
        {"lock2dice", [](const auto& p, const auto&) { return p.isjinxed(); }},
        {"blindalldice", [](const auto& p, const auto&) { return p.isjinxed(); }},
        {"gainfury",
         [](const auto& p, const auto& z) { return z.hasstatus("fury") && p.hp == 30; }},
        {"healten", [](const auto& p, const auto& z) { return z.hp == 25 && p.hp == 30; }},
    };
    for (const Case& c : cases) {
        // A fresh pair for each row, because statuses, jinxes and lost hit points would otherwise
        // satisfy or spoil a later predicate.
        std::tie(player, monster) = matchup("Warrior", "Yeti");
        states::Combat::state().turn = "player";
        player->hp = player->maxhp = 30;
        monster->hp = 15;
        monster->maxhp = 60;
        ZC::enable();
        ZC::changerule("no_switching");
        ZC::changepenalty(c.id);
        ZC::animate_in();
        // Breaking no_switching needs neither cards nor dice, so the call can leave both out.
        ZC::check("switchfighters");
        EXPECT_FALSE(Script::state().error) << c.id;
        EXPECT_TRUE(c.done(*player, *monster))
            << c.id << ": player " << player->hp << ", her " << monster->hp;
    }
}

TEST_F(ZizaRavaCommandsTest, SwitchingOnAndOffAndTheSlides) {
    ZC::enable();
    // A reference to the live state, so the later checks see what the slides change.
    const ZC::State& s = ZC::state();
    EXPECT_TRUE(s.active && s.visible);
    EXPECT_FALSE(states::Combat::state().canflee);
    EXPECT_EQ(s.position->y, ZC::HIDDENY);
    ZC::animate_in();
    for (int i = 0; i < 40; ++i) {
        // Tweens move only when the clock has advanced and update is called, so both are done by
        // hand for each frame.
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
    }
    EXPECT_EQ(s.position->y, ZC::SHOWNY);
    // With true the slide out ends by switching the commands off, which drops the fake card and
    // puts the position back to 0.
    ZC::animate_out(true);
    for (int i = 0; i < 40; ++i) {
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
    }
    EXPECT_FALSE(s.active);
    EXPECT_EQ(s.fakeequipment, nullptr);
    EXPECT_EQ(s.position->y, 0);
}

TEST_F(ZizaRavaCommandsTest, ScriptsSwitchThemOnThroughTheWheelOfFortune) {
    // SetUp has reset the state, so it is this script call that makes the commands active.
    Script::rungamescript("wheeloffortune();", "beforecombat_enemy", monster);
    EXPECT_FALSE(Script::state().error);
    EXPECT_TRUE(ZC::state().active);
}

} // namespace
