#include "lumenkit/Sound.h"

namespace lumenkit {

Sound::State& Sound::state() {
    static State s;
    return s;
}

void Sound::init() { state().initialised = true; }

void Sound::update() { state().updates += 1; }

} // namespace lumenkit
