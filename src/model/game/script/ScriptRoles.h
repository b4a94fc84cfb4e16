#pragma once

#include <optional>
#include <string>

// Which fighter a game script of a kind sees as self and as target, and where the card goes.
class ScriptRoles {
public:
    // Passed: the fighter handed to the run; Player and Monster: the game's two fighters.
    enum class Who { Passed, Player, Monster };
    struct Roles {
        Who self;
        Who target;
        bool evariable; // the script variable "e" holds the card passed
        bool efield;    // the script object's own e field holds it too
        bool operator==(const Roles&) const = default;
    };
    // passedisplayer: the fighter passed is the game's player.
    static Roles of(const std::string& kind, bool passedisplayer);
    // The number after the first "_" of a "snap_" kind; empty when none is there.
    static std::optional<int> snapnumber(const std::string& kind);
    // Only spaces count as blank: a blank game script is not run at all.
    static bool blank(const std::string& script);
};
