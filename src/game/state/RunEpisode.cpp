/*
 * Keeps the one episode State, built on the first call.
 */
#include "game/state/RunEpisode.h"

RunEpisode::State& RunEpisode::state() {
    static State s;
    return s;
}
