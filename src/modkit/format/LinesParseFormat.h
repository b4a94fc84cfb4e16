#pragma once

#include <vector>

#include "modkit/format/BaseParseFormat.h"
#include "modkit/format/EndLineType.h"

namespace dyn {
class Class;
}

namespace modkit::format {

// A text as a list of lines: a merge file's first line is a key, and every base line that
// begins with it is replaced by the merge file's other lines.
class LinesParseFormat : public BaseParseFormat {
public:
    explicit LinesParseFormat(EndLineType endline)
        : BaseParseFormat(TextFileFormat::LINES), endline(endline) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    std::vector<std::string> parse(const std::string& text, const std::string& id = "") const;
    std::string print(const std::vector<std::string>& lines) const;
    std::string getEndl() const;

    EndLineType endline;

    static const dyn::Class& reflection();
};

} // namespace modkit::format
