#pragma once

#include "utils/OwnedContext.h"

struct FightParts;

// The fight under way: its queue, turn and countdowns, the jinxes being applied, the
// enemy's search and the jester's tricks.
class FightContext : public utils::OwnedContext<FightContext, FightParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<FightContext, FightParts>;
    FightContext();
};
