/*
 * Holds four states of the profile in one ProfileParts object, so that a single reset returns them
 * all to their start. The state() methods of the four classes are defined here and reach their
 * part through the current context.
 */
#include "game/state/ProfileContext.h"

#include "game/saves/ContinueSave.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/saves/SlotFile.h"

struct ProfileParts {
    ProgressTracking::State progresstracking;
    Savedata::State savedata;
    SlotFile::State slotfile;
    utils::ContinueSave::State continuesave;
};

ProfileContext::ProfileContext() = default;

// A part added to ProfileParts needs its own line here, or its values would outlast the reset.
void ProfileContext::reset() {
    ProfileParts& p = parts();
    p.progresstracking.reset();
    p.savedata.reset();
    p.slotfile.reset();
    p.continuesave.reset();
}

ProgressTracking::State& ProgressTracking::state() {
    return ProfileContext::current().parts().progresstracking;
}
Savedata::State& Savedata::state() { return ProfileContext::current().parts().savedata; }
SlotFile::State& SlotFile::state() { return ProfileContext::current().parts().slotfile; }
utils::ContinueSave::State& utils::ContinueSave::state() {
    return ProfileContext::current().parts().continuesave;
}
