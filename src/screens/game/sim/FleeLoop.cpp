#include "game/sim/FleeLoop.h"

// Only flights in a row from one fighter count.
void FleeLoop::fought(const std::string& fighter, bool fled) {
    if (!fled) {
        fighter_.clear();
        flights_ = 0;
        return;
    }
    if (fighter != fighter_) {
        fighter_ = fighter;
        flights_ = 0;
    }
    ++flights_;
}
