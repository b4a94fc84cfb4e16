/*
 * Keeps the one StageSize, built on the first call.
 */
#include "game/state/StageSize.h"

StageSize& StageSize::current() {
    static StageSize size;
    return size;
}
