#pragma once

#include <map>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace modkit::format {

// Which format combines the files of each extension; keys are compared exactly.
class ParseRules : public dyn::Reflected {
public:
    static std::shared_ptr<ParseRules> getDefault();

    void addFormat(const std::string& extension, std::shared_ptr<BaseParseFormat> format);
    void addType(const std::string& extension, TextFileFormat kind);
    std::shared_ptr<BaseParseFormat> get(const std::string& extension) const;
    // The format of a fresh table for the kind.
    static std::shared_ptr<BaseParseFormat> create(TextFileFormat kind);

    std::map<std::string, std::shared_ptr<BaseParseFormat>> formats;

    static const dyn::Class& reflection();
};

} // namespace modkit::format
