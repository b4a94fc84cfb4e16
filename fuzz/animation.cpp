// The vector-animation reader over arbitrary bytes: any document must load or give its one
// error, never crash, trip a sanitizer or hang; what loads is copied as layers copy nested
// compositions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/log/Log.h"
#include "utils/animation/AEAnimationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        kit::log::Log::setCallback([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto manager = utils::AEAnimationManager::loadDocument(
        "fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    auto copy = manager->clone();
    copy->precompute();
    return 0;
}
