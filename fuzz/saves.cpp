// Profile files and achievement files come from the player's disk: any bytes as a slot,
// the definitions or the local achievement file must read or be refused, never crash,
// trip a sanitizer or hang; whatever a slot reads as must write and read back the same. The
// same bytes go to the run-save reader as run-save text and as a slot's "data".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dyn/CycleCollector.h"
#include "game/saves/Achievements.h"
#include "game/saves/SlotFile.h"
#include "kit/log/Log.h"
#include "game/saves/ContinueSave.h"

namespace {

// A run that reads must write the text it was read from once more.
void runsave(const std::string& bytes) {
    const std::string data = utils::ContinueSave::enc(bytes, utils::ContinueSave::KEY);
    const utils::LoadResult read = utils::ContinueSave::decode(data);
    if (read.kind != utils::LoadResult::Kind::Success) return;
    const std::string text = read.record->text();
    const utils::LoadResult again =
        utils::ContinueSave::decode(utils::ContinueSave::enc(text, utils::ContinueSave::KEY));
    if (again.kind != utils::LoadResult::Kind::Success || again.record->text() != text)
        std::abort();
}

} // namespace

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
    runsave(bytes);
    utils::ContinueSave::decode(bytes);
    // A save may reference a list from inside itself: the cycles it read are let go here, as
    // the game's collector lets them go.
    dyn::CycleCollector::collect();
    return 0;
}
