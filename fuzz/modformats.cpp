// The mod file formats over arbitrary texts: every append and merge of every file kind,
// and the combining through mods, must give a text or a report, never crash, trip a
// sanitizer or hang. The first byte picks the kind and the operation; a NUL byte parts
// the base text from the mod's.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "modkit/Modkit.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/EndLineType.h"
#include "modkit/format/LinesParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/util/Util.h"

namespace {

using modkit::format::ParseRules;

// The game's rules, with line lists and a semicolon table besides.
std::shared_ptr<ParseRules> rules() {
    auto r = ParseRules::getDefault();
    auto csv = std::dynamic_pointer_cast<modkit::format::CSVParseFormat>(r->get("csv"));
    csv->quotedCells = false;
    csv->lookForHeaders = true;
    r->addFormat("qcsv", std::make_shared<modkit::format::CSVParseFormat>(",", true));
    r->addFormat("scsv", std::make_shared<modkit::format::CSVParseFormat>(";", false));
    r->addType("lst", modkit::format::TextFileFormat::LINES);
    r->addFormat("anylst", std::make_shared<modkit::format::LinesParseFormat>(
                               modkit::format::EndLineType::ANY));
    return r;
}

const char* const EXTENSIONS[] = {"csv",  "qcsv", "scsv", "tsv",   "xml",
                                  "json", "txt",  "lst",  "anylst"};
constexpr std::size_t KINDS = sizeof EXTENSIONS / sizeof EXTENSIONS[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<ParseRules> table = [] {
        modkit::Modkit::state().onError = [](const modkit::ModkitError& e) {
            volatile std::size_t n = e.message.size();
            (void)n;
        };
        return rules();
    }();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = text.find('\0');
    const std::string base = text.substr(0, cut);
    const std::string mod = cut == std::string::npos ? "" : text.substr(cut + 1);
    const std::string ext = EXTENSIONS[data[0] % KINDS];
    const std::string id = "assets/data/text/f." + ext;
    const int op = (data[0] / KINDS) % 3;
    if (op < 2) {
        auto format = table->get(ext);
        try {
            if (op == 0)
                format->append(base, mod, id);
            else
                format->merge(base, mod, id);
        } catch (const std::exception&) {
            // XML merges refuse unusable texts by throwing; the combining reports them.
        }
        return 0;
    }
    // Two mods, each merging and appending the same mod text.
    const std::map<std::string, std::string> files = {{"a|_merge/data/text/f." + ext, mod},
                                                      {"a|_append/data/text/f." + ext, mod},
                                                      {"b|_merge/data/text/f." + ext, mod},
                                                      {"b|_append/data/text/f." + ext, mod}};
    modkit::util::Util::mergeAndAppendText(
        base, id, {"a", "b"},
        [&](const std::string& path, const std::string& folder) -> std::optional<std::string> {
            const auto at = files.find(folder + "|" + path);
            if (at == files.end()) return std::nullopt;
            return at->second;
        },
        *table,
        [&](const std::string& path, const std::string& folder) {
            return files.count(folder + "|" + path) > 0;
        });
    return 0;
}
