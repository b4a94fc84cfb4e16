/*
 * Checks that the tutorial's switches really hold the fight back. A roll is compared with and
 * without its switch, and the enemy's turn is run one phase at a time, after which the command
 * queue and the reported events show whether it stopped. Switches, queue and event log are static
 * states, so the rounds set or empty them themselves.
 */
#include "elements/turns/CombatCommand.h"
#include "game/cutscene/Tutorial.h"
#include "game/state/TutorialSwitches.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

// The tutorial's holds as the fight reads them: no roll, and the enemy's turn stopped
// before its thinking and before its tidy-up, each told to the tutorial.
class TutorialHolds : public FightFixture {
protected:
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        // Command and contents are joined by a colon, so a command without contents ends in one,
        // as in "monstertidyup:".
        for (const auto& c : states::Combat::state().commandqueue)
            out.push_back(c->cmd + ":" + c->contents);
        return out;
    }
    static bool queues(const std::string& command) {
        const auto q = queued();
        return std::find(q.begin(), q.end(), command) != q.end();
    }
};

TEST_F(TutorialHolds, ARollWhileDiceArePreventedMakesNoDice) {
    auto [player, monster] = matchup("Warrior", "Frog");
    // The 7 is just a marker: a held roll must return before it touches the count.
    Game::state().dicetoplace = 7;
    TutorialSwitches::state().prevent_dicerolls = true;
    EXPECT_TRUE(player->rolldice(2, 0).empty());
    EXPECT_EQ(Game::state().dicetoplace, 7) << "nothing else happens";
    TutorialSwitches::state().prevent_dicerolls = false;
    EXPECT_EQ(player->rolldice(2, 0).size(), 2u);
}

TEST_F(TutorialHolds, TheEnemysTurnWaitsForTheTutorialWhereItAsks) {
    struct Case {
        // A pointer to the member lets one loop set either switch.
        bool TutorialSwitches::State::*hold;
        const char* phase;
        const char* next;
        const char* event;
    };
    const Case cases[] = {
        {&TutorialSwitches::State::wait_beforediceassign, "fetchequipment",
         "monsterturn:enemyai_init", "wait_beforediceassign"},
        {&TutorialSwitches::State::wait_beforeendturn, "finishturn",
         "monstertidyup:", "wait_beforeendturn"},
    };
    matchup("Warrior", "Frog");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        for (bool held : {true, false}) {
            states::Combat::state().commandqueue.clear();
            TutorialSwitches::state().*c.hold = held;
            TutorialSwitches::listenforevent("nothing");
            elements::CombatCommand::monsterturn(c.phase);
            // Held and free are opposites: a held phase queues no next command but reports its
            // event, and a free one does the reverse.
            EXPECT_EQ(queues(c.next), !held);
            EXPECT_EQ(TutorialSwitches::listenforevent(c.event), held);
            // Otherwise the held round's event could still be found in the free round.
            TutorialSwitches::clearevents();
        }
    }
}

} // namespace
