/*
 * Checks the text that the diagnostic trace writes, once with no fight set up and once with two
 * fighters, queued commands and an assigned die. Both tests go through dump(), which empties the
 * captured lines, runs the trace and hands back the last line captured, so the whole report is
 * expected as one multi-line string.
 */
#include "game/Game.h"
#include "support/game/FightFixture.h"

namespace {

class GameDiagnostics : public FightFixture {
protected:
    std::string dump() {
        lines.clear();
        Game::tracediagnostics();
        // With nothing captured the answer is an empty string, since back() on an empty vector is
        // undefined.
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(GameDiagnostics, WithoutAFightOnlyTheHeadingsAndTheTotal) {
    EXPECT_EQ(dump(), "Diagnostic info:\n=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\n"
                      "No Actuate tweens are running\n\nTotal Dice on board: 0, values: []\n");
}

TEST_F(GameDiagnostics, TheFightShowsItsQueueFightersCardsAndDice) {
    auto player = hero("Warrior");
    auto monster = elements::Fighter::make("Frog");
    Game::set_player(player);
    Game::set_monster(monster);
    CombatStandin::state().combatmode = true;
    EXPECT_NE(dump().find("Combat state:\nQueuedelay: 0\n[Command Queue is empty]\n"),
              std::string::npos);
    CombatStandin::addcommand("playerturn", "rolldice");
    CombatStandin::addcommand("wait", "diceallocated");
    CombatStandin::state().queuedelay = 0.5;
    auto sword = player->equipment[0];
    auto d = std::make_shared<elements::Dice>();
    d->basevalue = 4;
    // The assignment is written on both sides, card and die, because the report names it twice:
    // slots: [4] on the card's line and slot 0 on the die's.
    sword->assigneddice = {d};
    d->assigned = sword;
    d->assignedposition = 0;
    player->dicepool = {d};
    const std::string text = dump();
    EXPECT_NE(text.find("Queuedelay: 0.5\nNext -> "), std::string::npos) << text;
    EXPECT_NE(text.find("\nCharacter: Warrior\nHP: 24/24\nEquipment: ("), std::string::npos);
    EXPECT_NE(text.find(sword->name + " (ready: true, slots: [4], in animation: false)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Warrior dice: 4, assigned to slot 0 of " + sword->name),
              std::string::npos);
    EXPECT_NE(text.find("\nCharacter: Frog\n"), std::string::npos);
    EXPECT_NE(text.find("Total Dice on board: 1, values: [4]"), std::string::npos);
}

} // namespace
