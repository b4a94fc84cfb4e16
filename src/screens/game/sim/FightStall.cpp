#include "game/sim/FightStall.h"

// A turn counts as idle once the next begins with the foe no lower than before it.
void FightStall::seen(std::int32_t turn, std::int32_t foehealth) {
    if (turn_ < 0 || foehealth < lowest_)
        lowest_ = foehealth, idle_ = 0;
    else if (turn != turn_)
        ++idle_;
    turn_ = turn;
}
