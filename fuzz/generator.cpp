// A fuzzed text as a level generator script over our data, as --generator runs one: every
// failure must be a script error on the error screen's text, the step budget and the value
// limits must end every run, and building the floors must never crash, trip a sanitizer or
// hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dyn/CycleCollector.h"
#include "elements/dungeon/DungeonRun.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "kit/log/Log.h"

namespace {

// Our data, loaded once.
struct Run {
    Run() {
        kit::log::Log::setCallback([](std::string_view) {});
        FightSimulator::loaddata(ROLLMIRE_FUZZ_INSTALL);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Run run;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Each input's program only: the cache of parsed texts would grow with the corpus.
    Script::state().reset();
    elements::DungeonRun::resetfornewplayer();
    GeneratorFunctions::usestandardenemies(false);
    Script::rungeneratorscript(text, "fuzz");
    elements::DungeonRun::resetfornewplayer();
    dyn::CycleCollector::collect();
    return 0;
}
