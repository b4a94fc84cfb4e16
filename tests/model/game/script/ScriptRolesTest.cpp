/*
 * Checks how a script's kind and the flag saying whether the player was passed decide the roles a
 * script runs with. One table of cases covers that mapping, compared as whole Roles values. The
 * rest covers the small text helpers beside it, which read the number of a snap kind and recognise
 * blank scripts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/script/ScriptRoles.h"

namespace {

using Who = ScriptRoles::Who;
using Roles = ScriptRoles::Roles;

struct Case {
    std::string kind;
    bool passedisplayer;
    Roles roles;
};

TEST(ScriptRoles, KindChoosesSelfTargetAndCard) {
    const Who P = Who::Player, M = Who::Monster, X = Who::Passed;
    // Where a role is X the passed fighter fills it and the flag only picks the opponent:
    // echoscript with false means a monster was passed and gives {X, P}, with true {X, M}. Kinds
    // without X name both sides outright, and fury is the mirror of jinx: with false, jinx gives
    // {P, M} and fury {M, P}.
    const Case cases[] = {
        {"echoscript", false, {X, P, true, true}},
        {"echoscript", true, {X, M, true, true}},
        {"reversetargetequipment_onexecute", true, {M, X, true, true}},
        {"reversetargetequipment_onexecute", false, {P, X, true, true}},
        {"equipment_onexecute", false, {X, P, true, true}},
        {"equipment_scriptendturn", true, {X, M, true, true}},
        {"fighter_scriptonstartturn", false, {M, P, false, false}},
        {"fighter_scriptendturn", true, {P, M, false, false}},
        {"beforecombat_enemy", true, {M, P, false, false}},
        {"beforecombat_playerequipment", false, {P, M, true, false}},
        {"aftercombat_enemyequipment", true, {M, P, true, false}},
        {"jinx", false, {P, M, false, false}},
        {"jinx", true, {M, P, false, false}},
        {"snap_12", false, {P, M, true, false}},
        {"fury", false, {M, P, true, false}},
        {"fury", true, {P, M, true, false}},
        {"enemy_aftercombat", false, {P, M, false, false}},
        {"startgame", false, {P, M, false, false}},
        {"Jinx", false, {P, M, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptRoles::of(c.kind, c.passedisplayer), c.roles)
            << c.kind << (c.passedisplayer ? " (player passed)" : " (monster passed)");
}

TEST(ScriptRoles, SnapNumberAndBlankScripts) {
    EXPECT_EQ(ScriptRoles::snapnumber("snap_12"), 12);
    // Reading stops at the first character that is not a digit, so "snap_7x" gives 7. With no
    // digit straight after the underscore the result is nullopt, not 0.
    EXPECT_EQ(ScriptRoles::snapnumber("snap_7x"), 7);
    EXPECT_EQ(ScriptRoles::snapnumber("snap_"), std::nullopt);
    EXPECT_EQ(ScriptRoles::snapnumber("snap_x"), std::nullopt);
    EXPECT_TRUE(ScriptRoles::blank(""));
    EXPECT_TRUE(ScriptRoles::blank("   "));
    // Blank means empty or spaces alone; a newline or a tab already makes the text count as a
    // script.
    EXPECT_FALSE(ScriptRoles::blank("\n"));
    EXPECT_FALSE(ScriptRoles::blank(" \t "));
}

} // namespace
