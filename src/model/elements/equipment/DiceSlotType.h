/*
 * Defines the kinds of dice slot and the names they go by as text. The enumerators take their
 * values from their order, NORMAL being 0 and RANGE45 being 45, and the traits list the names in
 * that same order for NamedEnum.
 */
#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// The kinds of dice slot, in index order.
enum class DiceSlotType {
    NORMAL,
    FREE1,
    FREE2,
    FREE3,
    FREE4,
    FREE5,
    FREE6,
    REQUIRE1,
    REQUIRE2,
    REQUIRE3,
    REQUIRE4,
    REQUIRE5,
    REQUIRE6,
    MAX1,
    MAX2,
    MAX3,
    MAX4,
    MAX5,
    MIN2,
    MIN3,
    MIN4,
    MIN5,
    EVEN,
    ODD,
    COUNTDOWN,
    WITCH,
    SKILL,
    DOUBLES,
    LOCKED2,
    LOCKED3,
    LOCKED4,
    LOCKED5,
    LOCKED6,
    LOCKED7,
    SPARE1,
    SPARE2,
    SPARE3,
    SPARE4,
    SPARE5,
    SPARE6,
    RANGE23,
    RANGE24,
    RANGE25,
    RANGE34,
    RANGE35,
    RANGE45,
};

struct DiceSlotTypeTraits {
    static constexpr std::string_view dotted = "elements.DiceSlotType";
    // A new kind needs its name at the same position and a larger size here. Too many names do not
    // compile, but too few do, leaving empty names at the end.
    static constexpr std::array<std::string_view, 46> names = {
        "NORMAL",   "FREE1",    "FREE2",    "FREE3",     "FREE4",    "FREE5",    "FREE6",
        "REQUIRE1", "REQUIRE2", "REQUIRE3", "REQUIRE4",  "REQUIRE5", "REQUIRE6", "MAX1",
        "MAX2",     "MAX3",     "MAX4",     "MAX5",      "MIN2",     "MIN3",     "MIN4",
        "MIN5",     "EVEN",     "ODD",      "COUNTDOWN", "WITCH",    "SKILL",    "DOUBLES",
        "LOCKED2",  "LOCKED3",  "LOCKED4",  "LOCKED5",   "LOCKED6",  "LOCKED7",  "SPARE1",
        "SPARE2",   "SPARE3",   "SPARE4",   "SPARE5",    "SPARE6",   "RANGE23",  "RANGE24",
        "RANGE25",  "RANGE34",  "RANGE35",  "RANGE45"};
};

using DiceSlotTypes = NamedEnum<DiceSlotType, DiceSlotTypeTraits>;

} // namespace elements
