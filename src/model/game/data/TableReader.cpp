/*
 * Turns a table's text into rows and keeps the list of what went wrong with it. The read step
 * clears the file's old warnings and hands the text to parse, which only collects problems in the
 * Table; TableLoop later passes them to warn, in line order with its own. Warnings of one kind
 * share a line, and past a limit they are merely counted. The lines in loadwarnings and the
 * counters in warningsperfile describe each other and must change together.
 */
#include "game/data/TableReader.h"

#include <algorithm>
#include <optional>

#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"

namespace {

std::vector<std::string> cellsof(std::string_view line, char delimiter) {
    return Cells::split(line, std::string_view(&delimiter, 1));
}

bool isof(const std::string& warning, const std::string& file) {
    const std::string head = "In " + file;
    return warning.starts_with(head) && warning.size() > head.size() &&
           (warning[head.size()] == ',' || warning[head.size()] == ':');
}

// Also the search key for this line in countunlisted, so its wording must be made only here.
std::string unlistedline(const std::string& file, std::size_t count) {
    return "In " + file + ", " + std::to_string(count) + " more problems are not listed; the " +
           "first " + std::to_string(TableReader::LISTED) + " are.";
}

std::string pastthecells() {
    std::string reason = "the table holds ";
    reason += std::to_string(TableReader::MAXCELLS);
    reason += " cells, the most a table may; this row is past them.";
    return reason;
}

// Keeps one entry for each kind of left-out line: the first, with the rest counted.
class ProblemTally {
public:
    explicit ProblemTally(std::vector<TableReader::Problem>& problems) : problems_(problems) {}
    void add(std::optional<std::size_t>& kind, std::int32_t line, std::string reason) {
        if (!kind) {
            // An index, not a pointer, since a later push_back may move the entries.
            kind = problems_.size();
            problems_.push_back({line, std::move(reason), 0, line});
            return;
        }
        TableReader::Problem& first = problems_[*kind];
        ++first.more;
        first.lastline = line;
    }

private:
    std::vector<TableReader::Problem>& problems_;
};

} // namespace

TableReader::Table TableReader::read(std::string_view name, char delimiter) {
    const std::string file = Cells::lower(name) + ".csv";
    // A reload reports the table afresh.
    auto& warnings = Gamedata::state().loadwarnings;
    std::erase_if(warnings, [&](const std::string& w) { return isof(w, file); });
    // Goes together with the warnings above: a kind still known here would only be counted onto a
    // line that is gone, and so never be listed again.
    Gamedata::state().warningsperfile.erase(file);
    const std::string path = lumenkit::Data::normalizefilename(name, "data/text/", "csv");
    auto text = lumenkit::Data::gettextasset(path);
    if (!text) {
        // The framework's loader logs the missing file in its usual words.
        lumenkit::Data::load2dcsv(name, std::string_view(&delimiter, 1));
        // The caller gets an empty table with its file name, so its walk runs over no rows.
        return Table{file, {}, {}, {}};
    }
    return parse(*text, file, delimiter);
}

TableReader::Table TableReader::parse(std::string_view text, std::string_view file,
                                      char delimiter) {
    Table table{std::string(file), {}, {}, {}};
    // Files with Windows line ends read like the others. The views below point into this string,
    // so it must last until the function returns.
    const std::string clean = Cells::replaceall(std::string(text), "\r", "");
    std::string_view rest(clean);
    // The line feed that ends the last line opens no row.
    if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    if (rest.empty()) return table;
    const std::size_t headerend = rest.find('\n');
    // TableLoop compares these with its rule names exactly, so rules must be named in lower case.
    for (std::string& h : cellsof(rest.substr(0, headerend), delimiter))
        table.headers.push_back(Cells::lower(h));
    const std::size_t width = table.headers.size();
    ProblemTally tally(table.problems);
    std::optional<std::size_t> blanks;
    std::optional<std::size_t> widths;
    std::optional<std::size_t> past;
    std::size_t held = 0;
    std::int32_t line = 1;
    for (std::size_t end = headerend; end != std::string_view::npos;) {
        rest.remove_prefix(end + 1);
        end = rest.find('\n');
        const std::string_view row = rest.substr(0, end);
        ++line;
        if (row.empty()) {
            tally.add(blanks, line, "blank line.");
            continue;
        }
        std::vector<std::string> cells = cellsof(row, delimiter);
        if (cells.size() != width) {
            tally.add(widths, line,
                      "the row has " + std::to_string(cells.size()) + " cells, the header has " +
                          std::to_string(width) + ".");
            continue;
        }
        // Refused rows of the right width add to this too and it never shrinks, so no later row
        // gets in once the limit is passed. A row that reaches the limit exactly is kept.
        held += cells.size();
        if (held > MAXCELLS) {
            tally.add(past, line, pastthecells());
            continue;
        }
        table.rows.push_back(Row{line, std::move(cells)});
    }
    return table;
}

std::string TableReader::warn(const std::string& file, std::int32_t line, const std::string& reason,
                              const std::string& consequence) {
    return warn(file, Problem{line, reason, 0, line}, consequence);
}

void TableReader::warn(const std::string& file, const Problem& problem) {
    warn(file, problem, "The row is skipped.");
}

// Lists a problem, counts it onto a line of its kind, or counts it as unlisted. The text returned
// is this problem's own in all three cases.
std::string TableReader::warn(const std::string& file, const Problem& problem,
                              const std::string& consequence) {
    const std::string text = shown(file, problem, consequence);
    Gamedata::State::FileWarnings& mine = Gamedata::state().warningsperfile[file];
    const std::string kind = problem.reason + "\n" + consequence;
    // Tested before the limit, so listed kinds go on counting after the list is full.
    if (const auto known = mine.kinds.find(kind); known != mine.kinds.end()) {
        countagain(file, known->second, problem, consequence);
    } else if (mine.listed < LISTED) {
        ++mine.listed;
        mine.kinds[kind] = {text, problem.line, problem.more, problem.lastline};
        lumenkit::Debug::log(text);
        Gamedata::state().loadwarnings.push_back(text);
    } else {
        countunlisted(file, mine);
    }
    return text;
}

std::string TableReader::shown(const std::string& file, const Problem& problem,
                               const std::string& consequence) {
    const std::string where =
        problem.line > 0 ? ", line " + std::to_string(problem.line) : std::string();
    std::string text = "In " + file + where + ": " + problem.reason + " " + consequence;
    if (problem.more > 0)
        text += " The same on " + std::to_string(problem.more) +
                (problem.more == 1 ? " more line" : " more lines") + ", up to line " +
                std::to_string(problem.lastline) + ".";
    return text;
}

// A kind listed already: its line takes the count.
void TableReader::countagain(const std::string& file, Gamedata::State::FileWarnings::Kind& kind,
                             const Problem& problem, const std::string& consequence) {
    // The problem itself is one, and it may stand for more: with 2 counted so far, one that
    // carries 3 more makes 6.
    kind.more += 1 + problem.more;
    // Reports need not come in line order, so the highest line is kept.
    kind.lastline = std::max(kind.lastline, problem.lastline);
    const std::string now =
        shown(file, Problem{kind.line, problem.reason, kind.more, kind.lastline}, consequence);
    auto& warnings = Gamedata::state().loadwarnings;
    if (const auto at = std::find(warnings.begin(), warnings.end(), kind.shown);
        at != warnings.end())
        *at = now;
    // The next count finds the line by this text, so it must match what the list now holds.
    kind.shown = now;
}

// Past the list, one line of the file's carries the count.
void TableReader::countunlisted(const std::string& file, Gamedata::State::FileWarnings& mine) {
    auto& warnings = Gamedata::state().loadwarnings;
    // The first problem past the limit adds the line and logs once; later ones only rewrite it.
    if (mine.unlisted == 0) {
        lumenkit::Debug::log("In " + file + ", further problems are counted, not listed.");
        warnings.push_back(unlistedline(file, 1));
    } else {
        const auto at =
            std::find(warnings.begin(), warnings.end(), unlistedline(file, mine.unlisted));
        if (at != warnings.end()) *at = unlistedline(file, mine.unlisted + 1);
    }
    // Raised last, because the search above needs the old count: the second problem finds the line
    // that says 1 and makes it 2.
    ++mine.unlisted;
}
