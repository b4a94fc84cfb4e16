/*
 * Keeps one shared progress state; a restart sets both experience values to 2.
 */
#include "elements/rewards/LevelProgress.h"

namespace elements {

LevelProgress::State& LevelProgress::state() {
    static State s;
    return s;
}

void LevelProgress::restartgame() { state().nextlevelexp = state().lastlevelexp = 2; }

} // namespace elements
