#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

// The rule changes an episode offers floor by floor, and which of them clash; the
// episode's scripts fill it through the name "Remix".
class RemixPublic {
public:
    using Names = std::vector<std::string>;
    struct State {
        // "floor_condition": the offer on that floor when a slot holds the condition's rule
        // change; "floor_" the floor's unconditional offer. Absent until a script's reset.
        std::map<std::string, Names> offeronfloor;
        // Groups of rule changes of which a run takes at most one.
        std::vector<Names> clashlist;
        void reset() { *this = State(); }
    };
    static State& state();
    // "states.RemixPublic", bound into game scripts as "Remix".
    static const dyn::Class& reflection();

    static void reset();
    static void offer(std::int32_t floor, const std::string& condition, const Names& list);
    static void preventclash(const Names& list);
    // The 1-based floor's offer; empty (every rule change) when it has none.
    static Names getoffer(std::int32_t floor);
    // The list without the names that clash with a rule change already taken.
    static Names checkforclashes(const Names& list);
};
