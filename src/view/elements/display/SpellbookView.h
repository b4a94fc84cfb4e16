#pragma once

#include <cstdint>

namespace elements {

// The four equipment slots beside the spellbook, their "upgraded" captions and the "Select
// a slot" band, drawn with the display objects the spellbook's state keeps.
class SpellbookView {
public:
    // Frees the display objects; the next draw makes them anew.
    static void dispose();
    static void drawslots(double x, double y, bool shadows = true, double alpha = 1.0);
    static void drawslotnum(std::int32_t slot, double x, double y, bool shadows = true,
                            double alpha = 1.0);
    static void drawslot(double x, double y, std::int32_t slot, double alpha);
    static void drawselectaslottext();
};

} // namespace elements
