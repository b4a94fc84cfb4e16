/*
 * Turns the kind of a game script, a plain string, into the fighters it sees as self and target
 * and the places its card goes. The kinds are tested from top to bottom and the first match wins,
 * so the order of the tests is part of the result. A kind that matches nothing gets the player
 * against the monster, without a card.
 */
#include "game/script/ScriptRoles.h"

#include <charconv>

namespace {

using Who = ScriptRoles::Who;

Who passedside(bool passedisplayer) { return passedisplayer ? Who::Player : Who::Monster; }

Who otherside(bool passedisplayer) { return passedisplayer ? Who::Monster : Who::Player; }

bool contains(const std::string& kind, const char* part) {
    return kind.find(part) != std::string::npos;
}

bool oneof(const std::string& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (kind == k) return true;
    return false;
}

} // namespace

ScriptRoles::Roles ScriptRoles::of(const std::string& kind, bool passedisplayer) {
    const Who other = otherside(passedisplayer);
    // A side stands for one of the game's two fighters, whereas Passed stands for the very
    // instance handed in.
    const Who side = passedside(passedisplayer);
    if (contains(kind, "echoscript")) return {Who::Passed, other, true, true};
    // Must come before the next test: this kind also contains "equipment_" and would otherwise get
    // self and target the other way round.
    if (contains(kind, "reversetargetequipment_")) return {other, Who::Passed, true, true};
    // The trailing underscore matters: beforecombat_playerequipment does not contain it and goes
    // on to its own test below.
    if (contains(kind, "equipment_")) return {Who::Passed, other, true, true};
    if (oneof(kind, {"fighter_scriptbeforestartturn", "fighter_scriptonstartturn",
                     "fighter_scriptendturn"}))
        return {side, other, false, false};
    if (kind == "beforecombat_enemy") return {Who::Monster, Who::Player, false, false};
    if (oneof(kind, {"beforecombat_playerequipment", "aftercombat_playerequipment"}))
        return {Who::Player, Who::Monster, true, false};
    if (oneof(kind, {"beforecombat_enemyequipment", "aftercombat_enemyequipment"}))
        return {Who::Monster, Who::Player, true, false};
    // Here the passed fighter's side is the target and the opposite side is self.
    if (kind == "jinx") return {other, side, false, false};
    if (kind.starts_with("snap_")) return {Who::Player, Who::Monster, true, false};
    if (kind == "fury") return {side, other, true, false};
    return {Who::Player, Who::Monster, false, false};
}

// Reads digits up to the first character that does not fit: snap_12 gives 12 and snap_3b gives 3.
// A missing underscore, no digits after it or a number too large for int gives an empty result.
std::optional<int> ScriptRoles::snapnumber(const std::string& kind) {
    const auto underscore = kind.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    const char* first = kind.data() + underscore + 1;
    const char* last = kind.data() + kind.size();
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end == first) return std::nullopt;
    return n;
}

// An empty string is blank, but a tab or a line break counts as content.
bool ScriptRoles::blank(const std::string& script) {
    return script.find_first_not_of(' ') == std::string::npos;
}
