#pragma once

#include <cstdint>

namespace ai {

// The kinds of move the enemy can make in its turn; code switches on these indices.
enum class AIMoveType : std::uint8_t {
    THROWDICE,
    EXTINGUISHDICE,
    USESKILL, // never generated, never played
    PLACEDICE,
    PLACEMULTIPLEDICE,
    UNSHOCKEQUIPMENT,
    UNALTSHOCKEQUIPMENT,
    ENDTURN,
};

} // namespace ai
