// Profile files and achievement files come from the player's disk: any bytes as a slot,
// the definitions or the local achievement file must read or be refused, never crash,
// trip a sanitizer or hang; whatever a slot reads as must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/saves/Achievements.h"
#include "game/saves/SlotFile.h"
#include "kit/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        kit::log::Log::setCallback([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    if (const auto slot = SlotFile::decode(bytes, problem)) {
        std::string again;
        if (SlotFile::decode(SlotFile::encode(*slot), again) != slot) std::abort();
    }
    Achievements::readlocal(bytes);
    const auto table = Achievements::fromdefinitions(bytes);
    Achievements::readlocal(table->saveAchievementsToXMLStr());
    return 0;
}
