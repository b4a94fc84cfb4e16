#include "game/locale/LocaleTable.h"

#include "dyn/Error.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Debug.h"

namespace {

std::size_t cells(std::string_view row, char delimiter) {
    std::size_t n = 1;
    for (char c : row)
        if (c == delimiter) ++n;
    return n;
}

// Raises for the first row whose cell count differs from the header's; a blank row inside
// the table would shift the cells after it.
void checkrows(const std::string& text, char delimiter, const std::string& file) {
    std::size_t start = 0, line = 1, width = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view row(text.data() + start, end - start);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        const std::size_t n = cells(row, delimiter);
        if (line == 1)
            width = n;
        else if (n != width)
            throw dyn::Error("Error: " + file + " line " + std::to_string(line) + " has " +
                             std::to_string(n) + " cells, the header has " + std::to_string(width));
        start = end + 1;
        ++line;
    }
}

} // namespace

std::string LocaleTable::filename(const std::string& path) { return "data/text/" + path + ".csv"; }

LocaleTable::Table LocaleTable::load(const std::string& path, std::string_view delimiter,
                                     bool required) {
    const std::string file = filename(path);
    auto text = lumenkit::Data::gettextasset(file);
    if (!text) {
        if (required) throw dyn::Error("Error: cannot find " + file);
        return lumenkit::Data::parse2dcsv("", delimiter);
    }
    // Line feeds at the end close the last row; they start no empty rows.
    std::string body = *text;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    checkrows(body, delimiter.empty() ? ',' : delimiter[0], file);
    return lumenkit::Data::parse2dcsv(body, delimiter);
}

std::size_t LocaleTable::column(const Table& table, const std::string& header,
                                const std::string& file) {
    try {
        return static_cast<std::size_t>(MyLocale::getcolumn(table, header));
    } catch (const dyn::Error&) {
        // The error keeps its own wording; the file that lacks the column is a line of its own.
        lumenkit::Debug::log("The column \"" + header + "\" is missing in " + file);
        throw;
    }
}
