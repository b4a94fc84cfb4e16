// The data tables over arbitrary bytes: every loader and the safety checks must take any
// table, report what they refuse and go on, never crash, trip a sanitizer or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/Gamedata.h"
#include "game/data/Safetychecks.h"
#include "MemorySource.h"
#include "lumenkit/Data.h"
#include "game/app/ScreenHooks.h"

namespace {

const char* const TABLES[] = {"equipment",  "fighters", "items",         "characters",
                              "episodes",   "remix",    "statuseffects", "cutscenes/shopkeepers",
                              "challenges", "credits"};

// Every table name and one generator file, each holding the input's bytes.
std::vector<std::string> ids() {
    std::vector<std::string> out = {"data/text/generators/g.scx"};
    for (const char* t : TABLES) out.push_back(std::string("data/text/") + t + ".csv");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto source = [] {
        auto s = std::make_shared<MemorySource>(ids());
        lumenkit::Data::setinstallsource(s);
        lumenkit::Data::initassets();
        screenhooks::installAll();
        Gamedata::registerclasses();
        return s;
    }();
    source->bytes.assign(reinterpret_cast<const char*>(data), size);
    Gamedata::loadall();
    Safetychecks::collect();
    return 0;
}
