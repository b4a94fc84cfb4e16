/*
 * Checks how a hit is reduced by the target's statuses, and what a fight does once someone falls.
 * The block tests call the calculation on bare fighters, with no fight begun. The death tests
 * begin a fight, bring hit points down, and read the outcome from the command queue that drives
 * it. Rules, the queue and the party state are shared between cases, so loops put them back before
 * the next one.
 */
#include "states/fight/Combat.h"

#include <algorithm>

#include "elements/special/Monstermode.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/turns/CombatCommand.h"
#include "game/data/Rules.h"
#include "support/game/FightFixture.h"

namespace {

using states::Combat;

class CombatBlock : public FightFixture {
protected:
    static FighterPtr with(const std::vector<std::pair<const char*, int>>& statuses) {
        auto f = elements::Fighter::make("Frog");
        for (const auto& [type, value] : statuses) f->addstatus(type, value);
        return f;
    }
};

TEST_F(CombatBlock, TheTargetsBlocksInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> target;
        std::vector<std::pair<const char*, int>> attacker;
        int bonus;
        int damage;
        int left;
        int shield; // the target's shield after the hit, 0 when gone
    };
    // The order is bonus, reduce, then shield. In the first case 5 - 3 leaves 2, which the shield
    // of 4 absorbs, keeping 2. Pierce skips all three, so 4 arrives as 4 despite a bonus of 2. A
    // bonus of -2 turns a hit of 1 into -1, which must not add to the shield. In the last case
    // 2147483647 + 5 - 4 is still one above the largest int, so the limit has to be applied after
    // the shield, not before.
    const Case cases[] = {
        {"reduce then shield", {{"reduce", 3}, {"shield", 4}}, {}, 0, 5, 0, 2},
        {"shield used up exactly", {{"shield", 5}}, {}, 0, 5, 0, 0},
        {"shield broken through", {{"shield", 3}}, {}, 0, 5, 2, 0},
        {"reduce leaves nothing for the shield", {{"reduce", 3}, {"shield", 2}}, {}, 0, 3, 0, 2},
        {"pierce ignores blocks and bonus",
         {{"shield", 5}, {"reduce", 2}},
         {{"pierce", 1}},
         2,
         4,
         4,
         5},
        {"rule bonus", {}, {}, 2, 3, 5, 0},
        {"alternate weaken adds", {{"alternate_weaken", 2}}, {}, 0, 3, 5, 0},
        {"bonus then reduce", {{"reduce", 1}}, {}, 1, 0, 0, 0},
        {"nothing to block", {}, {}, 0, 7, 7, 0},
        {"a hit of no strength leaves the shield", {{"shield", 4}}, {}, -2, 1, -1, 4},
        {"the bonus cannot wrap a huge hit", {{"shield", 4}}, {}, 5, 2147483647, 2147483647, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rules::state().bonusdamage = c.bonus;
        auto target = with(c.target);
        auto attacker = with(c.attacker);
        EXPECT_EQ(Combat::applyphysicalblock(attacker.get(), *target, c.damage), c.left);
        EXPECT_EQ(target->statusvalue("shield"), c.shield);
        // A partly used shield must show its new value too, or the player would see a number that
        // no longer blocks that much.
        if (auto s = target->getstatus("shield")) {
            EXPECT_EQ(s->get_displayvalue(), s->value);
        }
        EXPECT_EQ(target->hasstatus("shield"), c.shield > 0) << "a used-up shield is removed";
    }
}

TEST_F(CombatBlock, NoAttackerSkipsOnlyThePierceTest) {
    auto target = with({{"shield", 2}});
    // A hit without an attacker is still blocked as usual: 5 - 2 leaves 3.
    EXPECT_EQ(Combat::applyphysicalblock(nullptr, *target, 5), 3);
}

TEST_F(CombatBlock, AnAlternateShieldRuleDoesNotHideTheShieldOnTheFighter) {
    auto target = with({{"shield", 4}});
    Rules::setalternate("shield");
    EXPECT_EQ(Combat::applyphysicalblock(nullptr, *target, 3), 0);
    // Reads the value straight from the status list, so the check does not depend on a lookup by
    // name while the alternate rule is set. The shield of 4 has taken 3.
    EXPECT_EQ(target->status.front()->value, 1);
}

// A fight begun, with the queue's commands as "cmd:contents".
class CombatDeath : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = hero("Warrior");
        monster = elements::Fighter::make("Frog");
        begin(player, monster);
    }
    // Commands without contents keep the colon, so a queued win reads "playerwin:".
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        for (const auto& c : Combat::state().commandqueue)
            out.push_back(c->cmd + ":" + c->contents);
        return out;
    }
    FighterPtr player, monster;
};

TEST_F(CombatDeath, AFallenFighterTakesItsFirstSavingStatus) {
    struct Case {
        const char* status; // "" for none
        // A negative number stands for the fighter's full health, since that differs between the
        // two fighters.
        int hpafter;
        bool kept;
    };
    const Case cases[] = {
        {"survive", 1, false}, {"alternate_survive", 1, true},   {"againstallodds", 1, true},
        {"vampire", 1, true},  {"alternate_vampire", -1, false}, {"", 0, false}};
    for (const Case& c : cases) {
        for (const auto& f : {player, monster}) {
            SCOPED_TRACE(std::string(c.status) + (f == player ? " player" : " enemy"));
            // An end already queued keeps a second one from being queued, so the flag has to be
            // cleared before each fall.
            Combat::state().endqueued = Combat::state().defeatmonstertoneplayed = false;
            // A command waiting in the queue makes it visible whether the fall drops the rest of
            // the turn.
            Combat::addcommand("playerturn", "allocatedice");
            f->status.clear();
            if (*c.status) f->addstatus(c.status, 1);
            f->hp = -4;
            Combat::checktargetdeath();
            EXPECT_EQ(f->hp, c.hpafter < 0 ? f->maxhp : c.hpafter);
            EXPECT_EQ(f->hasstatus(c.status), c.kept);
            // The end is named after the winner, so a fallen player queues the monster's win.
            const std::string end = f == player ? "monsterwin:" : "playerwin:";
            if (*c.status) {
                EXPECT_NE(queued(), std::vector<std::string>{end});
            } else {
                EXPECT_EQ(queued(), std::vector<std::string>{end}) << "the rest is dropped";
            }
            // Both fighters are looked at in one check, so this one must be back on its feet
            // before the other is brought down.
            f->hp = f->maxhp;
            Combat::clearqueue();
        }
    }
}

TEST_F(CombatDeath, TheEnemysExcessDamageGoesBackAndBothDownIsAWin) {
    player->hp = 20;
    monster->addstatus("reflectexcess", 1);
    // The 6 points below zero go back to the player, 20 - 6 = 14. The status is used up by it and
    // the enemy's health is raised to 0.
    monster->hp = -6;
    Combat::checktargetdeath();
    EXPECT_EQ(player->hp, 14);
    EXPECT_FALSE(monster->hasstatus("reflectexcess"));
    EXPECT_EQ(monster->hp, 0);
    EXPECT_EQ(queued(), std::vector<std::string>{"playerwin:"});

    // The first win left this set. Without clearing it, the second fall would queue nothing.
    Combat::state().endqueued = false;
    player->hp = monster->hp = 0;
    Combat::checktargetdeath();
    EXPECT_EQ(queued(), std::vector<std::string>{"playerwin:"});
}

TEST_F(CombatDeath, TheFinalFightsWinSlidesHerPanelAwayForGoodAndRaisesTheCamera) {
    auto& zr = elements::ZizaRavaEnemy::state();
    zr.active = true;
    zr.camera_top = 0;
    // Starts the camera away from its top position, so that reaching it shows a real movement.
    Game::set_combatcamera(1200);
    elements::ZizaRavaCommands::state().active = true;
    monster->hp = 0;
    Combat::checktargetdeath();
    EXPECT_EQ(queued(), std::vector<std::string>{"playerwin:"});
    frames(45);
    EXPECT_EQ(Game::get_combatcamera(), zr.camera_top);
    EXPECT_FALSE(elements::ZizaRavaCommands::state().active) << "switched off after the slide";
}

// The killing blow lands while the player still places dice: the fight ends at once, and
// later hits on the fallen enemy do not start its end again.
TEST_F(CombatDeath, AKillingBlowMidTurnEndsTheFightOnce) {
    script->idle = true;
    // Waits for the turn to reach dice placing. The limit keeps a stuck turn from looping forever,
    // and the assertion below then reports it.
    for (int i = 0; i < 600 && queued().front() != "playerturn:allocatedice"; ++i) frames(1);
    ASSERT_EQ(queued().front(), "playerturn:allocatedice");
    // Takes exactly the health that is left. No explicit death check follows, so the hit itself
    // must replace the waiting commands with the win.
    monster->reducehp(monster->hp);
    EXPECT_EQ(queued(), std::vector<std::string>{"playerwin:"});
    bool ended = false;
    for (int i = 0; i < 60 * 60 && !ended; ++i) {
        // Hits the fallen enemy again on every frame up to the scene change, which would restart
        // the ending if a later hit could queue it.
        monster->reducehp(1);
        frames(1);
        ended = !Combat::state().scene.empty();
    }
    EXPECT_EQ(Combat::state().scene, "levelup");
    // The trace writes a space after the colon even when there are no contents, unlike queued().
    EXPECT_EQ(std::count(Combat::state().trace.begin(), Combat::state().trace.end(), "playerwin: "),
              1);
}

// In the finale a fallen member leaves the party: only the chosen hero, or the last member,
// ends the run; anyone else is knocked out and the player picks the next in a new turn.
TEST_F(CombatDeath, AFallenPartyMemberLeavesAndOnlyTheHeroOrTheLastEndsTheRun) {
    using elements::Monstermode;
    struct Case {
        const char* fallen;
        std::vector<const char*> party;
        std::vector<std::string> queue;
        std::size_t left;
    };
    const std::vector<std::string> knockedout = {"message:Thief was knocked out!", "wait:keypress",
                                                 "message:", "monsterturn:endturn",
                                                 "playerturn:startturn"};
    // The cards are called "The Thief" and "The Warrior" while the fighter's name has no article,
    // so the fall has to match the two forms. Three members less the Thief leave 2.
    const Case cases[] = {{"Thief", {"The Warrior", "The Thief", "Banshee"}, knockedout, 2},
                          {"Warrior",
                           {"The Warrior", "The Thief"},
                           {"message:Warrior's rebellion was defeated...", "wait:keypress",
                            "deletesave:", "returntotitle_afterloss:"},
                           1},
                          {"Banshee",
                           {"Banshee"},
                           {"message:Party was wiped out...", "wait:keypress",
                            "deletesave:", "returntotitle_afterloss:"},
                           0}};
    Rules::state().monstermode = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fallen);
        auto& s = Monstermode::state();
        s.reset();
        // The Warrior is the chosen hero, so his fall ends the run even with the Thief still in
        // the party. Banshee ends it by being the last one.
        s.selectedplayer = "Warrior";
        s.mode = "monster";
        s.previousmonster = "Banshee";
        for (const char* n : c.party) s.cardlist.push_back(elements::Monstermodecard::make(n));
        player->name = c.fallen;
        player->hp = 0;
        player->addstatus("poison", 3);
        Combat::clearqueue();
        ASSERT_TRUE(elements::CombatCommand::endoffight("setup_monstermodechangecharacter"));
        EXPECT_EQ(queued(), c.queue);
        EXPECT_EQ(s.cardlist.size(), c.left);
        EXPECT_FALSE(Monstermode::getmonstermodecard(c.fallen));
        // When the run goes on, the fallen fighter is left with 1 health and no statuses, and the
        // party returns to picking. When it is lost, health, poison and mode stay as they were.
        const bool goeson = c.queue == knockedout;
        EXPECT_EQ(player->hp, goeson ? 1 : 0);
        EXPECT_EQ(player->status.empty(), goeson);
        EXPECT_EQ(s.mode, goeson ? "selection" : "monster");
        EXPECT_EQ(s.previousmonster, goeson ? "" : "Banshee");
    }
    // The party state outlives the test, so it is emptied here for whichever test comes next.
    Monstermode::state().reset();
}

// A turn that begins with the party picking its next member rolls nothing: the pick makes
// the roll up. The party cards rise on their own, with nothing left to place on the grid.
TEST_F(CombatDeath, ATurnSpentPickingTheNextMemberRollsNoDice) {
    using elements::Monstermode;
    Rules::state().monstermode = true;
    Monstermode::state().mode = "selection";
    Monstermode::state().firstwordspokenlist = {monster->name}; // its words were spoken
    // Starts from an empty pool, so any die found after the command would have come from this
    // turn's roll.
    player->dicepool.clear();
    Combat::clearqueue();
    ASSERT_TRUE(elements::CombatCommand::playerturn("rolldice"));
    EXPECT_TRUE(player->dicepool.empty());
    EXPECT_TRUE(Monstermode::state().dicesupressed);
    ASSERT_TRUE(elements::CombatCommand::playerturn("fetchequipment"));
    // A count above zero would mean that cards are still waiting to be put on the grid.
    EXPECT_EQ(Game::state().equipmenttoplace, 0);
    Monstermode::state().reset();
}

// A party member's fall clears the board before the party decides, not the run's loss.
TEST_F(CombatDeath, APartyMembersFallClearsTheBoardFirst) {
    Rules::state().monstermode = true;
    Combat::clearqueue();
    ASSERT_TRUE(elements::CombatCommand::endoffight("monsterwin_monstermode"));
    const auto q = queued();
    ASSERT_FALSE(q.empty());
    // The choice of the next member has to come last, after the commands that clear the board. The
    // player's sprite is removed exactly once, and the save is left alone because the run is not
    // yet lost.
    EXPECT_EQ(q.back(), "setup_monstermodechangecharacter:");
    EXPECT_EQ(std::count(q.begin(), q.end(), "deletesave:"), 0);
    EXPECT_EQ(std::count(q.begin(), q.end(), "removeplayersprite:"), 1);
}

} // namespace
