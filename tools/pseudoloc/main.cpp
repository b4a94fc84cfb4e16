// Writes the pseudo-translation "qps" from the English tables:
//   pseudoloc <English table folder> <qps table folder>
// Every table of the English folder is written again with its "_en" columns renamed "_qps"
// and filled from the English column of the same name: each line of the English text in
// guillemets with its letters accented, so an untranslated or clipped text shows at once.
// Markup ([...]), placeholders ({...}) and description tags (<...>) stay as written.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/log/Log.h"

namespace {

namespace fs = std::filesystem;

// Base names of the tables converted; main adds ".csv" and passes over a table that the English
// folder does not hold.
const char* const kTables[] = {"equipment",    "skills",        "fighters", "strings",
                               "enemystrings", "introductions", "cutscenes"};

// The values are strings, not chars, since each accented letter takes more than one byte in UTF-8.
// Letters without an entry, such as b, m and p, stay plain.
const std::map<char, const char*>& accents() {
    static const std::map<char, const char*> m = {
        {'a', "å"}, {'c', "ç"}, {'d', "ď"}, {'e', "é"}, {'g', "ğ"}, {'h', "ĥ"},
        {'i', "î"}, {'k', "ķ"}, {'l', "ļ"}, {'n', "ñ"}, {'o', "ö"}, {'r', "ŕ"},
        {'s', "š"}, {'t', "ţ"}, {'u', "ü"}, {'w', "ŵ"}, {'y', "ý"}, {'z', "ž"},
        {'A', "Å"}, {'C', "Ç"}, {'D', "Ď"}, {'E', "É"}, {'G', "Ğ"}, {'H', "Ĥ"},
        {'I', "Î"}, {'K', "Ķ"}, {'L', "Ļ"}, {'N', "Ñ"}, {'O', "Ö"}, {'R', "Ŕ"},
        {'S', "Š"}, {'T', "Ţ"}, {'U', "Ü"}, {'W', "Ŵ"}, {'Y', "Ý"}, {'Z', "Ž"}};
    return m;
}

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    // A cell of blanks alone ends here; going on with npos as the start would make substr throw.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string accented(const std::string& line) {
    std::string out = "«";
    // The bracket that ends the markup being copied, or 0 outside markup. While it is set, letters
    // pass unaccented, so "Hit {x}" becomes "«Ĥîţ {x}»" with the placeholder's name intact.
    char close = 0;
    for (char c : line) {
        if (close) {
            out += c;
            if (c == close) close = 0;
            continue;
        }
        if (c == '[' || c == '{' || c == '<') close = c == '[' ? ']' : c == '{' ? '}' : '>';
        auto it = accents().find(c);
        out += close || it == accents().end() ? std::string(1, c) : std::string(it->second);
    }
    return out + "»";
}

// A cell holds several lines parted by "|", and each gets its own guillemets: "Go|Run" becomes
// "«Ğö»|«Ŕüñ»". An empty cell gives no line at all and stays empty.
std::string pseudo(const std::string& text) {
    std::string out, line;
    std::stringstream in(text);
    while (std::getline(in, line, '|')) {
        // After the first line out holds at least its guillemets, so an empty test is enough to
        // place the separators.
        if (!out.empty()) out += '|';
        out += accented(trim(line));
    }
    return out;
}

std::vector<std::string> split(const std::string& row, char delimiter) {
    std::vector<std::string> cells;
    std::string cell;
    std::stringstream in(row);
    while (std::getline(in, cell, delimiter)) cells.push_back(cell);
    // getline reports no empty cell after a closing delimiter, so "a,b," would give two cells; the
    // third is added here to keep the columns aligned.
    if (!row.empty() && row.back() == delimiter) cells.emplace_back();
    return cells;
}

std::string join(const std::vector<std::string>& cells, char delimiter) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += delimiter;
        out += cells[i];
    }
    return out;
}

// One table: the "_en" columns become "_qps" ones, filled from their English columns.
bool convert(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) {
        // The stream is binary, so a carriage return from a CRLF file is still on the row and
        // would otherwise stick to its last cell.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        if (!row.empty()) rows.push_back(row);
    }
    // A file that cannot be opened also ends here, with no rows read.
    if (rows.empty()) return false;
    // The header alone decides the delimiter, for reading every row and for writing them.
    const char delimiter = rows[0].find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> header = split(rows[0], delimiter);
    std::vector<std::pair<std::size_t, std::size_t>> pseudocolumns; // (qps, English)
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string h = trim(header[c]);
        if (h.size() < 3 || h.compare(h.size() - 3, 3, "_en") != 0) continue;
        // The source column bears the same name without "_en": in the header "name,name_en" column
        // 1 is filled from column 0, giving the pair (1, 0). An "_en" column without such a
        // partner is renamed, but its cells are copied as they are.
        for (std::size_t e = 0; e < header.size(); ++e)
            if (trim(header[e]) == h.substr(0, h.size() - 3)) pseudocolumns.emplace_back(c, e);
        header[c] = h.substr(0, h.size() - 3) + "_qps";
    }
    std::ofstream out(to, std::ios::binary);
    out << join(header, delimiter) << "\n";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> cells = split(rows[r], delimiter);
        // Makes each row as wide as the header, so that the column pairs found there are valid
        // indexes in a short row too.
        cells.resize(header.size());
        for (const auto& [qps, english] : pseudocolumns) cells[qps] = pseudo(trim(cells[english]));
        out << join(cells, delimiter) << "\n";
    }
    // False when the output could not be opened or a write failed, which makes main stop with 1.
    return static_cast<bool>(out);
}

} // namespace

// Returns 2 for a wrong number of arguments and 1 at the first table that fails, leaving the
// tables after it unwritten.
int main(int argc, char** argv) {
    if (argc != 3) {
        kit::log::Log::error("usage: pseudoloc <English table folder> <qps table folder>");
        return 2;
    }
    const fs::path from = argv[1], to = argv[2];
    fs::create_directories(to);
    for (const char* table : kTables) {
        const fs::path source = from / (std::string(table) + ".csv");
        if (!fs::exists(source)) continue;
        if (!convert(source, to / source.filename())) {
            kit::log::Log::error("pseudoloc: cannot convert " + source.string());
            return 1;
        }
    }
    return 0;
}
