#pragma once

#include "utils/OwnedContext.h"

struct RunParts;

// The run: the player, the floor, the dice rules, the deck or spellbook, the run's
// episode and rule changes, the finale's party and boss.
class RunContext : public utils::OwnedContext<RunContext, RunParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<RunContext, RunParts>;
    RunContext();
};
