#pragma once

#include "ai/MonteCarloTreeSearchAI.h"
#include "game/app/ScreenContext.h"
#include "game/state/DataContext.h"
#include "game/state/FightContext.h"
#include "game/state/ProfileContext.h"
#include "game/state/RunContext.h"
#include "game/state/SoundContext.h"
#include "game/ui/UiContext.h"

// Every context of the game as at the program's start, so that what one test leaves the next
// never sees. The framework below the game keeps its own services. The monster thinks by
// iteration counts, as in a seeded run: the same moves at any pace of the machine.
inline void freshgamecontexts() {
    DataContext::current().reset();
    SoundContext::current().reset();
    ProfileContext::current().reset();
    RunContext::current().reset();
    FightContext::current().reset();
    UiContext::current().reset();
    ScreenContext::current().reset();
    ai::MonteCarloTreeSearchAI::state().settings.mode =
        ai::MonteCarloTreeSearchAI::SliceMode::ITERATIONS;
}
