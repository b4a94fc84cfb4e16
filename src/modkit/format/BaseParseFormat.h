#pragma once

#include <string>

#include "dyn/Reflected.h"
#include "modkit/format/TextFileFormat.h"

namespace modkit::format {

// One file kind's rules for combining a base text with a mod's append or merge file. The
// id is the asset path without "assets/", used in reports only.
class BaseParseFormat : public dyn::Reflected {
public:
    explicit BaseParseFormat(TextFileFormat kind) : format(kind) {}
    virtual std::string append(const std::string& base, const std::string& appended,
                               const std::string& id) = 0;
    virtual std::string merge(const std::string& base, const std::string& merged,
                              const std::string& id) = 0;

    const TextFileFormat format;
};

} // namespace modkit::format
