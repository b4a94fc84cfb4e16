/*
 * Checks how much of a physical hit gets past a target's blocks and what remains of its shield.
 * Fighters are built with a chosen list of statuses, the rule bonus is set, and
 * Combat::applyphysicalblock returns the damage left while changing the target's statuses. A table
 * of cases fixes the order of the steps: additions first, then reduce, then shield.
 */
#include "states/Combat.h"

#include "support/game/FightFixture.h"

namespace {

using states::Combat;

class CombatBlock : public FightFixture {
protected:
    // Adds the statuses in the order given. The fighter's kind is the same throughout, so cases
    // differ only in statuses, bonus and damage.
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
    // In the first case 5 - 3 = 2 reaches the shield, leaving 4 - 2 = 2. With bonus 1, damage 0
    // and reduce 1 the result is 0; reducing first would give 1. In the last case the cap comes
    // after the shield: 2147483647 + 5 - 4 is cut to the maximum, where capping first would leave
    // 2147483643.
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
        // The bonus is shared state, so each case writes its own, even when it is 0.
        Rules::state().bonusdamage = c.bonus;
        auto target = with(c.target);
        auto attacker = with(c.attacker);
        EXPECT_EQ(Combat::applyphysicalblock(attacker.get(), *target, c.damage), c.left);
        EXPECT_EQ(target->statusvalue("shield"), c.shield);
        if (auto s = target->getstatus("shield")) {
            // The number shown to the player has to follow the shield's value after the hit.
            EXPECT_EQ(s->get_displayvalue(), s->value);
        }
        EXPECT_EQ(target->hasstatus("shield"), c.shield > 0) << "a used-up shield is removed";
    }
}

TEST_F(CombatBlock, NoAttackerSkipsOnlyThePierceTest) {
    auto target = with({{"shield", 2}});
    // With no attacker the shield still works: 5 - 2 = 3.
    EXPECT_EQ(Combat::applyphysicalblock(nullptr, *target, 5), 3);
}

TEST_F(CombatBlock, AnAlternateShieldRuleDoesNotHideTheShieldOnTheFighter) {
    auto target = with({{"shield", 4}});
    Rules::setalternate("shield");
    EXPECT_EQ(Combat::applyphysicalblock(nullptr, *target, 3), 0);
    // Reads the status list directly, so the check does not depend on looking the name up under
    // the alternate rule. 4 - 3 leaves 1.
    EXPECT_EQ(target->status.front()->value, 1);
}

} // namespace
