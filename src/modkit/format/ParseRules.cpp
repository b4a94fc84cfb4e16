/*
 * Keeps a table from file extension to the object that combines files of that kind. getDefault()
 * fills a new table through addType(), which has create() build the format and addFormat() store
 * it; get() reads it back. The table shares ownership of its formats with those who fetch them, so
 * a setting changed on a fetched format also holds for later users of the table.
 */
#include "modkit/format/ParseRules.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/JSONParseFormat.h"
#include "modkit/format/LinesParseFormat.h"
#include "modkit/format/PlainTextParseFormat.h"
#include "modkit/format/TSVParseFormat.h"
#include "modkit/format/XMLParseFormat.h"

namespace modkit::format {

// Each call builds a separate table, so additions to one do not show in another. No extension is
// given the LINES kind here; a caller who wants it must add it.
std::shared_ptr<ParseRules> ParseRules::getDefault() {
    auto rules = std::make_shared<ParseRules>();
    rules->addType("csv", TextFileFormat::CSV);
    rules->addType("tsv", TextFileFormat::TSV);
    rules->addType("xml", TextFileFormat::XML);
    rules->addType("json", TextFileFormat::JSON);
    rules->addType("txt", TextFileFormat::PLAINTEXT);
    return rules;
}

// Each call makes a new format with fixed settings. LINES gets LF, so for another line end build a
// LinesParseFormat and pass it to addFormat(). A value outside the enumeration gives null.
std::shared_ptr<BaseParseFormat> ParseRules::create(TextFileFormat kind) {
    switch (kind) {
    case TextFileFormat::PLAINTEXT: return std::make_shared<PlainTextParseFormat>();
    case TextFileFormat::LINES: return std::make_shared<LinesParseFormat>(EndLineType::LF);
    case TextFileFormat::CSV: return std::make_shared<CSVParseFormat>(",", true);
    case TextFileFormat::TSV: return std::make_shared<TSVParseFormat>();
    case TextFileFormat::XML: return std::make_shared<XMLParseFormat>();
    case TextFileFormat::JSON: return std::make_shared<JSONParseFormat>();
    }
    return nullptr;
}

void ParseRules::addFormat(const std::string& extension, std::shared_ptr<BaseParseFormat> format) {
    // A second format for the same extension replaces the first.
    formats[extension] = std::move(format);
}

void ParseRules::addType(const std::string& extension, TextFileFormat kind) {
    addFormat(extension, create(kind));
}

std::shared_ptr<BaseParseFormat> ParseRules::get(const std::string& extension) const {
    const auto at = formats.find(extension);
    // Looking up with find() keeps an unknown extension from being added to the table. In the
    // default table "json" finds a format and "JSON" gives null.
    return at == formats.end() ? nullptr : at->second;
}

const dyn::Class& ParseRules::reflection() {
    using T = const std::string&;
    static const dyn::Class& cls =
        dyn::ClassBuilder<ParseRules>("modkit.format.ParseRules")
            .constructor<>()
            .field("formats",
                   [](ParseRules& r) {
                       // The map is built anew on each read, so setting a key in it does not
                       // change the table; addFormat and addType do.
                       auto map = std::make_shared<dyn::Dict>();
                       for (const auto& [key, f] : r.formats) map->set(key, f->self());
                       return dyn::Value::map(map);
                   })
            .staticMethod("getDefault", [] { return getDefault(); })
            .method("addFormat", [](ParseRules& r, T ext,
                                    std::shared_ptr<BaseParseFormat> f) { r.addFormat(ext, f); })
            .method("addType", [](ParseRules& r, T ext, TextFileFormat k) { r.addType(ext, k); })
            .method("get", [](ParseRules& r, T ext) { return r.get(ext); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
