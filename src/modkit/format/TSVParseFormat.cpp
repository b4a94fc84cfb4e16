/*
 * Fits tab-separated tables to the CSV code. merge() parses both texts with TSV::parse, lets
 * CSVParseFormat::mergeRows work on the base grid and prints that table with tabs. append() passes
 * the texts on without building a table here.
 */
#include "modkit/format/TSVParseFormat.h"

#include "modkit/format/FormatMembers.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/TSV.h"
#include "modkit/util/Util.h"

namespace modkit::format {

std::string TSVParseFormat::append(const std::string& base, const std::string& appended,
                                   const std::string& id) {
    return util::Util::appendCSVOrTSV(base, appended, id);
}

std::string TSVParseFormat::merge(const std::string& base, const std::string& merged,
                                  const std::string& id) {
    std::shared_ptr<TSV> basegrid = TSV::parse(base);
    // The merge result is left in the base grid, which is why print() below takes basegrid; the
    // table of the merged text lives only for this statement.
    CSVParseFormat::mergeRows(basegrid->grid, TSV::parse(merged)->grid, id);
    return print(*basegrid);
}

// The result is a TSV held as a CSV, and the id has no effect on it.
std::shared_ptr<CSV> TSVParseFormat::parse(const std::string& text, const std::string&) const {
    return TSV::parse(text);
}

std::string TSVParseFormat::print(const CSV& tsv) const {
    return CSVParseFormat::printGrid(tsv, "\t", false);
}

const dyn::Class& TSVParseFormat::reflection() {
    using S = TSVParseFormat;
    static const dyn::Class& cls =
        tablemembers(dyn::ClassBuilder<S>("modkit.format.TSVParseFormat").constructor<>())
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
