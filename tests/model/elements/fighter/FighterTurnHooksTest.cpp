#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "elements/turns/TurnHistory.h"
#include "game/script/Script.h"
#include "elements/special/JesterEnemy.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;

// A hook that marks its self with dodge and its target with curse: neither acts on its own.
const std::string marks = "inflictself(DODGE, 1); inflict(CURSE, 1);";

class FighterTurnHooks : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Yeti");
    }
    FighterPtr player, monster;
};

enum class Hook { BeforeStart, OnStart, End };
enum class Where { Fighter, Card, Rule };

void sethook(Fighter& f, Hook hook, Where where, const std::string& script) {
    auto& rules = Rules::state();
    auto& card = *f.equipment.front();
    std::string* slot = nullptr;
    switch (hook) {
    case Hook::BeforeStart:
        slot = where == Where::Fighter ? &f.scriptbeforestartturn
               : where == Where::Card  ? &card.scriptbeforestartturn
                                       : nullptr;
        if (where == Where::Rule) rules.extrascript_beforestartturn.push_back(script);
        break;
    case Hook::OnStart:
        slot = where == Where::Fighter ? &f.scriptonstartturn
               : where == Where::Card  ? &card.scriptonstartturn
                                       : nullptr;
        if (where == Where::Rule) rules.extrascript_onstartturn.push_back(script);
        break;
    case Hook::End:
        slot = where == Where::Fighter ? &f.scriptendturn
               : where == Where::Card  ? &card.scriptendturn
                                       : nullptr;
        if (where == Where::Rule) rules.extrascript_endturn.push_back(script);
        break;
    }
    if (slot) *slot = script;
}

void runhook(Fighter& f, Hook hook) {
    if (hook == Hook::BeforeStart) f.runbeforestartturnscripts();
    if (hook == Hook::OnStart) f.runonstartturnscripts();
    if (hook == Hook::End) f.endturn();
}

// Each hook of a fighter's turn runs with that fighter as self and the other as target, for
// the player as for the monster; the run's rule scripts act for the player only, and at the
// turn's end with no fighter (below).
TEST_F(FighterTurnHooks, EveryTurnHookRunsForItsOwnFighter) {
    struct Case {
        Hook hook;
        Where where;
        bool forplayer;
    };
    std::vector<Case> cases;
    for (Hook h : {Hook::BeforeStart, Hook::OnStart, Hook::End})
        for (Where w : {Where::Fighter, Where::Card, Where::Rule})
            for (bool p : {true, false})
                if (h != Hook::End || w != Where::Rule || !p) cases.push_back({h, w, p});
    for (const Case& c : cases) {
        const std::string label = "hook " + std::to_string(static_cast<int>(c.hook)) + " where " +
                                  std::to_string(static_cast<int>(c.where)) +
                                  (c.forplayer ? " player" : " monster");
        std::tie(player, monster) = matchup("Warrior", "Yeti");
        Rules::reset();
        FighterPtr own = c.forplayer ? player : monster;
        FighterPtr other = c.forplayer ? monster : player;
        sethook(*own, c.hook, c.where, marks);
        runhook(*own, c.hook);
        EXPECT_FALSE(Script::state().error) << label;
        const bool acts = c.where != Where::Rule || c.forplayer;
        EXPECT_EQ(own->statusvalue("dodge"), acts ? 1 : 0) << label;
        EXPECT_EQ(other->statusvalue("curse"), acts ? 1 : 0) << label;
        EXPECT_FALSE(own->hasstatus("curse")) << label;
        EXPECT_FALSE(other->hasstatus("dodge")) << label;
    }
}

// Passed no fighter, an end-of-turn hook takes its roles as the host gives them to nobody:
// the monster as self and the player as target, though the player's turn ran it.
TEST_F(FighterTurnHooks, TheRulesEndOfTurnScriptsRunWithoutAFighter) {
    Rules::state().extrascript_endturn = {marks};
    player->endturn();
    EXPECT_FALSE(Script::state().error);
    EXPECT_EQ(monster->statusvalue("dodge"), 1);
    EXPECT_EQ(player->statusvalue("curse"), 1);
    EXPECT_FALSE(player->hasstatus("dodge"));
    Rules::reset();
}

// A status the fighter gave itself in its turn survives that turn's end, once.
TEST_F(FighterTurnHooks, ASelfInflictedEndOfTurnStatusOutlastsOneEnd) {
    player->addstatus("silence", 1);
    ASSERT_TRUE(player->getstatus("silence")->remove_at_endturn);
    player->getstatus("silence")->selfinflicted = true;
    player->endturn();
    ASSERT_TRUE(player->hasstatus("silence"));
    EXPECT_FALSE(player->getstatus("silence")->selfinflicted);
    player->endturn();
    EXPECT_FALSE(player->hasstatus("silence"));
    EXPECT_EQ(player->turnhistory.back()->when, "startturn");
}

// A card's hook sees its own card as e.
TEST_F(FighterTurnHooks, ACardHookSeesItsCard) {
    auto card = player->equipment.front();
    card->scriptonstartturn = "e.charge = 7;";
    player->runonstartturnscripts();
    EXPECT_FALSE(Script::state().error);
    EXPECT_EQ(card->charge, 7);
}

// Traits fire at the fight's opening, at each of the fighter's turn starts and ends, and when
// the fight is over: a fight played to its end shows each.
TEST_F(FighterTurnHooks, InnateTraitsFireThroughAFight) {
    monster->innate = {"vampire", "goesfirst", "gaindice", "randomequipment"};
    const std::int32_t dice = monster->dice;
    elements::JesterEnemy::gettemplate(2);
    std::vector<std::string> turns;
    std::vector<std::int32_t> monsterdice;
    begin(player, monster);
    for (int i = 0; i < 600 * 60 && states::Combat::state().scene.empty(); ++i) {
        const std::string before = states::Combat::state().turn;
        frames(1);
        const std::string now = states::Combat::state().turn;
        if (!now.empty() && now != before)
            turns.push_back(now), monsterdice.push_back(monster->dice);
    }
    ASSERT_FALSE(states::Combat::state().scene.empty()) << tracetext();
    ASSERT_GE(turns.size(), 3u);
    // goesfirst: the monster opens, and the trait is spent once announced.
    EXPECT_EQ(turns.front(), "monster");
    EXPECT_EQ(std::count(monster->innate.begin(), monster->innate.end(), "goesfirst"), 0);
    // vampire came after goesfirst in the list, so the opening stopped before it.
    EXPECT_FALSE(monster->hasstatus("vampire"));
    // gaindice: one more die at every start of the monster's own turn only.
    std::int32_t expected = dice;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (turns[i] == "monster") ++expected;
        EXPECT_EQ(monsterdice[i], expected) << "turn " << i;
    }
    // randomequipment: the jester's turns dealt at the fight's start and each monster turn
    // end, his fixed dice switched off at its end. The cards come from his level's table.
    const auto& last = elements::JesterEnemy::state().lastturn;
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(monster->equipment.empty());
    std::set<std::string> dealt;
    for (const auto& t : elements::JesterEnemy::state().turnlist)
        dealt.insert(t->equipment.begin(), t->equipment.end());
    for (const auto& c : monster->equipment) {
        EXPECT_TRUE(dealt.contains(c->name)) << c->name;
        EXPECT_EQ(c->size, 2);
    }
    EXPECT_FALSE(Game::state().rules_stackenemydice);
}

TEST_F(FighterTurnHooks, AVampireTraitBeforeGoesfirstTakesItsStatus) {
    monster->innate = {"vampire", "goesfirst"};
    begin(player, monster);
    // The fighters take a second to step in before the traits are announced.
    frames(120);
    EXPECT_TRUE(monster->hasstatus("vampire"));
    frames(240);
    EXPECT_EQ(states::Combat::state().turn, "monster");
}

} // namespace
