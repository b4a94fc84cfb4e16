#pragma once

#include "game/app/ScreenContext.h"
#include "game/state/DataContext.h"
#include "game/state/FightContext.h"
#include "game/state/ProfileContext.h"
#include "game/state/RunContext.h"
#include "game/state/SoundContext.h"
#include "game/ui/UiContext.h"

// Every context of the game as at the program's start, so that what one test leaves the next
// never sees. The framework below the game keeps its own services.
inline void freshgamecontexts() {
    DataContext::current().reset();
    SoundContext::current().reset();
    ProfileContext::current().reset();
    RunContext::current().reset();
    FightContext::current().reset();
    UiContext::current().reset();
    ScreenContext::current().reset();
}
