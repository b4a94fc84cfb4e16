/*
 * Checks the statuses that the rules give to a fighter as its turn starts, from the inside out:
 * the function that hands them out, then startturn() with an undo and a fresh fight, then whole
 * fights stepped frame by frame. The rules and the fight are shared state, so rules are entered
 * before the turns that read them, and the test that plays several fights resets both between
 * rounds.
 */
#include <map>

#include "elements/templates/RemixTemplate.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

using states::Combat;
using Statuses = std::map<std::string, int>;

class CombatInnate : public FightFixture {
protected:
    static Statuses statuses(const elements::Fighter& f) {
        Statuses out;
        for (const auto& s : f.status) {
            // The map holds one value per type, so a second status of the same type would replace
            // the first here.
            out[s->type] = s->value;
            EXPECT_EQ(s->get_displayvalue(), s->value) << s->type;
        }
        return out;
    }
    // The value of a status each time the side reached the given phase of its turn.
    std::map<std::string, std::vector<int>> perturn(const FighterPtr& p, const FighterPtr& m) {
        std::map<std::string, std::vector<int>> seen;
        std::string last;
        // A finished fight sets a scene, which ends the loop; the cap of 36000 frames stops one
        // that never finishes.
        for (int i = 0; i < 600 * 60 && states::Combat::state().scene.empty(); ++i) {
            frames(1);
            const std::string now = states::Combat::state().state;
            // A phase can last many frames. Sampling when the name changes gives one entry per
            // arrival, and a phase that comes round again next turn is counted again.
            if (now == last) continue;
            last = now;
            if (now == "playerturn:fetchequipment")
                seen["player"].push_back(p->statusvalue("shield"));
            if (now == "monsterturn:fetchequipment")
                seen["monster"].push_back(m->statusvalue("thorns"));
        }
        return seen;
    }
};

TEST_F(CombatInnate, EachSideGetsItsRulesStatusesAndFirstTurnOnlyOnesOnItsFirstTurn) {
    struct Case {
        const char* what;
        std::string side;
        bool firstturn;
        Statuses before; // on both fighters
        Statuses player, monster;
    };
    // In the third row both fighters hold 4 shield and the player's side gets 3 more: the player
    // ends at 7 and the monster stays at 4. The last row shows that the side's name is compared
    // exactly, as "Player" matches neither side.
    const Case cases[] = {
        {"a later turn skips first-turn-only", "player", false, {}, {{"thorns", 2}}, {}},
        {"the first turn gives all", "player", true, {}, {{"shield", 3}, {"thorns", 2}}, {}},
        {"a held status grows by the amount",
         "player",
         true,
         {{"shield", 4}},
         {{"shield", 7}, {"thorns", 2}},
         {{"shield", 4}}},
        {"the enemy's own lists, missing entries read as every turn and 1",
         "enemy",
         false,
         {},
         {},
         {{"poison", 1}, {"dodge", 5}}},
        {"no other side", "Player", true, {}, {}, {}},
    };
    // Entered in capitals and expected as "shield" in the table, so the name's case must not
    // matter.
    Rules::addplayerinnatestatus("SHIELD", 3, true);
    Rules::addplayerinnatestatus("thorns", 2, false);
    Rules::addenemyinnatestatus("dodge", 5, false);
    auto& r = Rules::state();
    // It goes in after the complete dodge entry, so dodge keeps its 5 and poison is the one
    // without an amount or a turn flag.
    r.enemyinnatestat.push_back("poison"); // a mod that filled only the names
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New fighters for each row keep statuses from adding up across rows, while the rules stay
        // as entered above.
        auto [p, m] = matchup("Warrior", "Frog");
        for (const auto& [type, value] : c.before) {
            p->addstatus(type, value);
            m->addstatus(type, value);
        }
        Combat::applyinnatestats(c.side, c.firstturn);
        EXPECT_EQ(statuses(*p), c.player);
        EXPECT_EQ(statuses(*m), c.monster);
    }
}

TEST_F(CombatInnate, AnUndoneTurnLeavesTheFirstTurnBehind) {
    Rules::addplayerinnatestatus("shield", 3, true);
    auto [p, m] = matchup("Warrior", "Frog");
    // Whether a first turn has been taken belongs to the fight's state, so it is cleared before
    // the turns are counted.
    Combat::state().reset();
    Combat::startturn(*p);
    EXPECT_EQ(p->statusvalue("shield"), 3);
    ASSERT_TRUE(p->undoturn());
    // The undo takes the 3 shield away, yet the restarted turn gives none: 0 shows that undoing
    // does not make the turn a first one again.
    Combat::startturn(*p);
    EXPECT_EQ(p->statusvalue("shield"), 0);
    Combat::startturn(*m);
    Combat::state().reset(); // a new fight
    Combat::startturn(*p);
    EXPECT_EQ(p->statusvalue("shield"), 3);
}

// Thick Skin gives the player 3 shield on its first turn only, and a first-turn-only enemy
// status comes on the monster's first turn, whoever moves first and whether or not the
// monster's traits are announced.
TEST_F(CombatInnate, ThickSkinShieldsThePlayersFirstTurnOfEveryFight) {
    struct Case {
        const char* monster;
        std::vector<std::string> innate;
    };
    for (const Case& c : {Case{"Yeti", {}}, Case{"Gargoyle", {"immuneshock"}},
                          Case{"Yeti", {"goesfirst", "strongfire"}}}) {
        SCOPED_TRACE(std::string(c.monster) + " " + std::to_string(c.innate.size()));
        // Rules outlast a round. Without the reset, Thick Skin and the thorns would be added on
        // top of the entries from the round before.
        Rules::reset();
        Gamedata::getremixtemplate("Thick Skin")->apply();
        Rules::addenemyinnatestatus("thorns", 2, true);
        auto [p, m] = matchup("Warrior", c.monster);
        // The traits must be in place before begin(), which decides from them whether to queue an
        // announcement.
        m->innate = c.innate;
        // Both live through two turns each, whoever hits harder.
        p->maxhp = p->hp = m->maxhp = m->hp = 200;
        begin(p, m);
        auto seen = perturn(p, m);
        // An empty scene would mean that the frame cap ended the loop, not the fight.
        ASSERT_FALSE(states::Combat::state().scene.empty()) << "the fight ends";
        // With fewer than two turns the indexing below could run past the end, and the loops over
        // later turns would check nothing.
        ASSERT_GE(seen["player"].size(), 2u);
        ASSERT_GE(seen["monster"].size(), 2u);
        EXPECT_EQ(seen["player"][0], 3);
        EXPECT_EQ(seen["monster"][0], 2);
        // Later turns must read 0: the status is neither given again nor still there from the
        // first turn.
        for (std::size_t i = 1; i < seen["player"].size(); ++i) EXPECT_EQ(seen["player"][i], 0);
        for (std::size_t i = 1; i < seen["monster"].size(); ++i) EXPECT_EQ(seen["monster"][i], 0);
        // The fight is taken down by hand, so the next round starts without the old fighters,
        // running tweens or turn records.
        Game::set_player(nullptr);
        Game::set_monster(nullptr);
        kit::tween::Tweens::shared().clear();
        states::Combat::state().reset();
    }
}

} // namespace
