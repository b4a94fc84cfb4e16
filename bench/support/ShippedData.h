#pragma once

#include <string_view>

#include "game/sim/FightSimulator.h"
#include "kit/log/Log.h"

namespace benchsupport {

// Every table of install's data/ loaded once per program, the log silenced.
inline void loadshippeddata(const char* install) {
    static const bool loaded = [install] {
        kit::log::Log::setCallback([](std::string_view) {});
        FightSimulator::loaddata(install);
        return true;
    }();
    (void)loaded;
}

} // namespace benchsupport
