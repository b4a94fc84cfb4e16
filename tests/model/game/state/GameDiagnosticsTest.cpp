/*
 * Checks two text reports that Game writes to the trace: a dump of the current fight, and a list
 * of the equipment that nothing in the game data names. Each test arranges the shared game, combat
 * or template state by hand, asks for the report and reads it back from the trace lines the
 * fixture captured. The helpers clear those lines first, so only the latest report is examined.
 */
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/state/Game.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

class GameDiagnostics : public FightFixture {
protected:
    // The whole dump arrives as one trace entry, so the last one is taken; an empty string means
    // nothing was traced.
    std::string dump() {
        lines.clear();
        Game::tracediagnostics();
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
    states::Combat::state().combatmode = true;
    // Dumped once before any command is added, since the empty queue has its own text; the
    // commands below replace it with a "Next -> " entry.
    EXPECT_NE(dump().find("Combat state:\nQueuedelay: 0\n[Command Queue is empty]\n"),
              std::string::npos);
    states::Combat::addcommand("playerturn", "rolldice");
    states::Combat::addcommand("wait", "diceallocated");
    states::Combat::state().queuedelay = 0.5;
    auto sword = player->equipment[0];
    auto d = std::make_shared<elements::Dice>();
    d->basevalue = 4;
    // Card and die are linked by hand in both directions, because the dump shows both: the card
    // prints slots: [4] and the die prints "assigned to slot 0 of" the card. The die also joins
    // the player's pool, and as the only one it gives a total of 1.
    sword->assigneddice = {d};
    d->assigned = sword;
    d->assignedposition = 0;
    player->dicepool = {d};
    const std::string text = dump();
    EXPECT_NE(text.find("Queuedelay: 0.5\nNext -> "), std::string::npos) << text;
    // The shipped starting health, whatever the balance gives it.
    const std::string hp = std::to_string(player->hp) + "/" + std::to_string(player->maxhp);
    EXPECT_NE(text.find("\nCharacter: Warrior\nHP: " + hp + "\nEquipment: ("), std::string::npos);
    EXPECT_NE(text.find(sword->name + " (ready: true, slots: [4], in animation: false)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Warrior dice: 4, assigned to slot 0 of " + sword->name),
              std::string::npos);
    EXPECT_NE(text.find("\nCharacter: Frog\n"), std::string::npos);
    EXPECT_NE(text.find("Total Dice on board: 1, values: [4]"), std::string::npos);
}

} // namespace

namespace {

class UnusedEquipment : public FightFixture {
protected:
    // Adds a copy of the Dagger template under a new name, leaving Dagger itself as it was. The
    // script is replaced even when empty, so a new card names other equipment only if the caller
    // says so.
    static void card(const std::string& name, const std::string& script = "") {
        auto t = std::make_shared<elements::templates::EquipmentTemplate>(
            *Gamedata::getequipmenttemplate("Dagger"));
        t->name = name;
        t->script = script;
        Gamedata::state().equipmenttemplates.push_back(t);
    }
    // Returns the lines after the heading. A missing heading gives a single "no heading" entry
    // rather than an empty list, so it cannot be mistaken for a report with nothing unused.
    std::vector<std::string> report() {
        lines.clear();
        Game::traceunusedequipment();
        auto at = std::find(lines.begin(), lines.end(),
                            "A list of equipment that doesn't appear in the game:");
        return at == lines.end() ? std::vector<std::string>{"no heading"}
                                 : std::vector<std::string>(at + 1, lines.end());
    }
};

TEST_F(UnusedEquipment, ListsWhatNoFighterRewardScriptOrGeneratorNames) {
    card("Zz Lonely");
    card("Zz Plus");           // named only as "Zz Plus+" by a fighter: still unused
    card("Zz Reward");         // a level-up reward with a "+" names it
    card("Zz Lonely crystal"); // crystals are never reported
    card("Zz Given");
    // Being named in this script, even with a plus, counts Zz Given as used. Zz Giver itself is
    // named by nobody and must be listed.
    card("Zz Giver", "giveequipment(self, [\"Zz Given+\"]);");
    card("Aa Lonely");
    // Names with these ? and @ endings stay out of the report although nothing names them.
    for (const char* alt : {"Zz Alt?", "Zz Alt?b", "Zz Alt?c", "Zz Alt@"}) card(alt);
    Gamedata::getfightertemplate("Frog")->equipment.push_back("Zz Plus+");
    // The plus is ignored in rewards, as it is in scripts, so this clears Zz Reward; the same
    // suffix in Frog's own equipment list above does not clear Zz Plus.
    Gamedata::state().charactertemplates.front()->episodes.front()->scriptleveluprewards =
        "[\"equipment:Zz Reward+\"]";
    const auto unused = report();
    for (const char* gone : {"Zz Reward", "Zz Lonely crystal", "Zz Given", "Gnaw", "Dagger",
                             "Zz Alt?", "Zz Alt?b", "Zz Alt?c", "Zz Alt@"})
        EXPECT_EQ(std::count(unused.begin(), unused.end(), gone), 0) << gone;
    // At least Aa Lonely, Zz Giver, Zz Lonely and Zz Plus must be there; shipped cards that
    // nothing names may add to them. Stopping here also keeps back() below from reading an empty
    // list.
    ASSERT_GE(unused.size(), 4u);
    EXPECT_EQ(std::count(unused.begin(), unused.end(), "Zz Plus"), 1);
    EXPECT_EQ(std::count(unused.begin(), unused.end(), "Zz Giver"), 1);
    // In alphabetical order.
    EXPECT_TRUE(std::is_sorted(unused.begin(), unused.end())) << ::testing::PrintToString(unused);
    // Zz Plus sorts after the other added cards that are listed, so it comes last as long as no
    // unused shipped card has a later name.
    EXPECT_EQ(unused.back(), "Zz Plus");
}

} // namespace
