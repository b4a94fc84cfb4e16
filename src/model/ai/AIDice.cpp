/*
 * Builds, compares and prints simulated dice, which are plain values without links to other
 * objects.
 */
#include "ai/AIDice.h"

namespace ai {

AIDice AIDice::make(std::int16_t actual, std::int32_t value, bool burning, bool alternateburn,
                    bool assigned) {
    AIDice d;
    d.actualdice = actual;
    d.basevalue = value;
    d.burning = burning;
    d.alternateburn = alternateburn;
    d.assigned = assigned;
    return d;
}

bool AIDice::matches(const AIDice& other) const {
    return burning == other.burning && alternateburn == other.alternateburn &&
           basevalue == other.basevalue && assigned == other.assigned;
}

std::string AIDice::toString() const {
    // Markers are added around the value: a placed, burning 4 with no real die behind it reads
    // "(4)!?".
    std::string out = std::to_string(basevalue);
    if (assigned) out = "(" + out + ")";
    if (burning) out += "!";
    if (alternateburn) out += "alt!";
    if (actualdice < 0) out += "?";
    return out;
}

} // namespace ai
