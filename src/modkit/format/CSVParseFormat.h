#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace modkit::format {

class CSV;

// Delimited tables: append adds rows (by header name when lookForHeaders is on), merge
// replaces the cells of base rows whose first cell matches a mod row's, by position.
class CSVParseFormat : public BaseParseFormat {
public:
    using Rows = std::vector<std::vector<std::string>>;

    CSVParseFormat(std::string delimeter, bool quotedCells)
        : BaseParseFormat(TextFileFormat::CSV), delimeter(std::move(delimeter)),
          quotedCells(quotedCells) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    std::shared_ptr<CSV> parse(const std::string& text, const std::string& id = "") const;
    std::string print(const CSV& csv) const;
    bool get_isSimpleMode() const { return delimeter == "," && !quotedCells; }

    // The line ending of a table text: CR LF when it holds one anywhere.
    static std::string lineending(const std::string& text);
    // Every base row whose first cell is a mod row's key takes the mod row's cells.
    // A mod row whose first cell names no base row is warned about, naming file id.
    static void mergeRows(Rows& base, const Rows& mod, const std::string& id);
    static std::string printGrid(const CSV& csv, const std::string& delimiter, bool quoted);

    std::string delimeter;
    bool quotedCells;
    bool lookForHeaders = false;

    static const dyn::Class& reflection();

private:
    // Both texts as grids, the base first; none after a reported failure.
    std::pair<std::shared_ptr<CSV>, std::shared_ptr<CSV>> parseboth(const std::string& base,
                                                                    const std::string& mod,
                                                                    const char* code,
                                                                    const std::string& what) const;
    std::string appendByHeader(std::string base, const CSV& basegrid, const CSV& modgrid,
                               const std::string& id) const;
};

} // namespace modkit::format
