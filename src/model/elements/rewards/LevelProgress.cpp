/*
 * Restarting sets both experience counters to 2 and leaves the reward lists alone.
 */
#include "elements/rewards/LevelProgress.h"

namespace elements {

void LevelProgress::restartgame() { state().nextlevelexp = state().lastlevelexp = 2; }

} // namespace elements
