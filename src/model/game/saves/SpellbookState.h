#pragma once

#include "dyn/Value.h"

namespace utils {

// The run save's record of the witch's spellbook: the learnt spells with their slots, the
// upgraded card slots and the precast list.
class SpellbookState {
public:
    static dyn::Value save();
    // Replaces the whole spellbook; a spell the data cannot take is refused and logged.
    static void apply(const dyn::Value& record);
};

} // namespace utils
