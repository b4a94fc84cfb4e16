// The mod loader's readers over arbitrary texts: a mod's metadata, its pack list and a
// version must give a record or a report, never crash or hang; and a JSON merge must write
// the same text and reports whether it skims the base or reads it whole. The first byte
// picks the reader; for merges a NUL byte parts the base text from the mod's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "modkit/ModMetadata.h"
#include "modkit/Modkit.h"
#include "modkit/format/JSONParseFormat.h"
#include "modkit/util/SemanticVersion.h"

namespace {

std::vector<std::string> reports;

// The merge's text followed by its reports.
std::string merged(bool skim, const std::string& base, const std::string& mod, bool pretty) {
    reports.clear();
    modkit::format::JSONParseFormat json(pretty ? std::optional<std::string>("  ") : std::nullopt);
    json.skim = skim;
    std::string out = json.merge(base, mod, "f.json");
    for (const std::string& r : reports) out += "\n" + r;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        modkit::Modkit::state().onError = [](const modkit::ModkitError& e) {
            reports.push_back(e.code + ": " + e.message);
        };
        return true;
    }();
    (void)once;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        auto meta = modkit::ModMetadata::fromJsonStr(text);
        if (meta) (void)modkit::ModMetadata::fromJsonStr(meta->toJsonStr());
        return 0;
    }
    case 1: (void)modkit::Modkit::getModPack(text); return 0;
    case 2: try { (void)modkit::util::SemanticVersion::fromString(text);
        } catch (const modkit::util::SemanticVersion::Error&) {}
        return 0;
    default: {
        const std::size_t cut = text.find('\0');
        const std::string base = text.substr(0, cut);
        const std::string mod = cut == std::string::npos ? "" : text.substr(cut + 1);
        const bool pretty = data[0] & 4;
        if (merged(true, base, mod, pretty) != merged(false, base, mod, pretty)) std::abort();
        return 0;
    }
    }
}
