// A fuzzed script as the script of every card in a fight of our data: the first-fit player
// against the monster's turn and its look-ahead. Every failure must be a script error, the
// step budget and the value limits must end every run, and the fight must never crash,
// trip a sanitizer or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dyn/CycleCollector.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/sim/FightSimulator.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/log/Log.h"

namespace {

// The fights of one input end within this much game time.
constexpr double kSeconds = 6;

struct Arena {
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    std::string character, fighter;
    Arena() {
        kit::log::Log::setCallback([](std::string_view) {});
        FightSimulator::loaddata(ROLLMIRE_FUZZ_INSTALL);
        character = FightSimulator::characters().at(0);
        fighter = FightSimulator::fighters().at(0);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Arena arena;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& name : Gamedata::state().completeequipmentlist)
        if (auto t = Gamedata::getequipmenttemplate(name)) t->script = text;
    // Each input's program only: the cache of parsed texts would grow with the corpus.
    Script::state().programs.clear();
    FightSimulator::play(arena.clock, arena.character, arena.fighter, static_cast<int>(size),
                         FightSimulator::Extras(), kSeconds);
    // Whatever cycles the script made are freed, so the leak check sees only real leaks.
    dyn::CycleCollector::collect();
    return 0;
}
