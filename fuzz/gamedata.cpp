// The data tables over arbitrary bytes: every loader and the safety checks must take any
// table, report what they refuse and go on, never crash, trip a sanitizer or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/Gamedata.h"
#include "game/Safetychecks.h"
#include "lumenkit/AssetSource.h"
#include "lumenkit/Data.h"

namespace {

const char* const TABLES[] = {"equipment", "fighters",   "items",      "characters",
                              "episodes",  "remix",      "statuseffects",
                              "cutscenes/shopkeepers",   "challenges", "credits"};

// The input's bytes under every table name and one generator file.
class MemorySource : public lumenkit::AssetSource {
public:
    std::string bytes;
    std::vector<std::string> list() const override {
        std::vector<std::string> ids = {"data/text/generators/g.scx"};
        for (const char* t : TABLES) ids.push_back(std::string("data/text/") + t + ".csv");
        return ids;
    }
    std::optional<std::string> read(const std::string&) const override { return bytes; }
    std::string filepath(const std::string& id) const override { return id; }
    std::string describe() const override { return "memory"; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto source = [] {
        auto s = std::make_shared<MemorySource>();
        lumenkit::Data::setinstallsource(s);
        lumenkit::Data::initassets();
        Gamedata::registerclasses();
        return s;
    }();
    source->bytes.assign(reinterpret_cast<const char*>(data), size);
    Gamedata::loadall();
    Safetychecks::collect();
    return 0;
}
