#pragma once

#include <string>
#include <string_view>

#include "lumenkit/Data.h"

// One localisation table read whole and checked before anything takes its entries: a row
// with more or fewer cells than the header row would shift every later column. Problems
// raise dyn::Error with a message that names the file.
class LocaleTable {
public:
    using Table = lumenkit::Data::Table<std::string>;

    // path is below data/text/ without ".csv". A missing file raises when required and
    // gives an empty table otherwise.
    static Table load(const std::string& path, std::string_view delimiter, bool required);
    // The column of header (case and surrounding spaces ignored); raises naming file.
    static std::size_t column(const Table& table, const std::string& header,
                              const std::string& file);
    // "data/text/" + path + ".csv"
    static std::string filename(const std::string& path);
};
