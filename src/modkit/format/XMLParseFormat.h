#pragma once

#include <vector>

#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace pugi {
class xml_document;
}

namespace modkit::format {

// XML: append joins two documents' content under one data root; merge folds the mod's
// marked targets into the matching base elements. A merge that cannot be done throws.
class XMLParseFormat : public BaseParseFormat {
public:
    explicit XMLParseFormat(bool prettyPrint = false, std::vector<std::string> stripHeaders = {},
                            std::vector<std::string> stripFooters = {})
        : BaseParseFormat(TextFileFormat::XML), prettyPrint(prettyPrint),
          stripHeaders(std::move(stripHeaders)), stripFooters(std::move(stripFooters)) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    // Throws with the reader's message when the text is no XML.
    static void parse(const std::string& text, pugi::xml_document& into);
    std::string print(const pugi::xml_document& doc) const;

    bool prettyPrint;
    std::vector<std::string> stripHeaders;
    std::vector<std::string> stripFooters;

    static const dyn::Class& reflection();
};

} // namespace modkit::format
