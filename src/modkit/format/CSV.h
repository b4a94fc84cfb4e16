#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace modkit::format {

class CSVParseFormat;

// A delimited table as a header and rows of cells. Lines are cut at CR LF when the text
// holds one anywhere, else at LF. An empty text has one empty header name for the simple
// and tab splitters, and no header at all for the pattern splitter; neither has rows.
class CSV : public dyn::Reflected {
public:
    // Any delimiter; with quoting, cells lose their outer characters. A delimiter inside
    // double quotes does not split. Throws on a delimiter that is no valid pattern.
    static std::shared_ptr<CSV> parse(const std::string& text, const std::string& delimiter = ",",
                                      bool quoted = true);
    // Comma only, no quote handling.
    static std::shared_ptr<CSV> parseSimple(const std::string& text);
    static std::shared_ptr<CSV> parseWithFormat(const std::string& text,
                                                const CSVParseFormat& format);
    // The lines of a text, cut at its line ending.
    static std::vector<std::string> lines(const std::string& text);

    void destroy();

    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> grid;

    static const dyn::Class& reflection();

protected:
    using Cutter = std::vector<std::string> (*)(const std::string&);
    // Fills fields from the first line and grid from the others.
    void fill(const std::vector<std::string>& textlines, Cutter header, Cutter row);

private:
    struct Pattern;
    std::vector<std::string> getCells(const std::string& line);
    void processCells(std::vector<std::string> cells, int index);

    std::shared_ptr<Pattern> _rgx;
    std::string _delimeter;
    bool _quoted = false;
};

} // namespace modkit::format
