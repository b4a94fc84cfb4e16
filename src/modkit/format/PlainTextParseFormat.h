#pragma once

#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace modkit::format {

// Plain text: appends after one line end, cannot merge.
class PlainTextParseFormat : public BaseParseFormat {
public:
    PlainTextParseFormat() : BaseParseFormat(TextFileFormat::PLAINTEXT) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    std::string parse(const std::string& text) const { return text; }
    std::string print(const std::string& text) const { return text; }

    // The line end a base text uses: CR LF when its first LF directly follows its first CR.
    static std::string lineend(const std::string& base);
    // What goes between a base text and appended text: nothing after a final LF.
    static std::string separator(const std::string& base);

    static const dyn::Class& reflection();
};

} // namespace modkit::format
