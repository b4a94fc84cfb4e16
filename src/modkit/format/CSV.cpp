// Cuts delimited text into a header and rows, either by plain comma splitting or by a PCRE2
// pattern that respects double quotes. Both ways start from lines; the simple one hands them to
// fill, while parse sends each through getCells and processCells, which share one compiled pattern
// per CSV object. The code unit width must be defined before pcre2.h is included, since that
// header chooses its function names by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "modkit/format/CSV.h"

#include <pcre2.h>
#include <stdexcept>

#include "dyn/ClassBuilder.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/util/Util.h"

namespace modkit::format {

using util::Util;

// The compiled cell splitter of one grid, built on its first line.
struct CSV::Pattern {
    std::string source;
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    // Both PCRE2 free functions accept null, so a pattern whose compilation failed can be
    // destroyed as well.
    ~Pattern() {
        pcre2_match_data_free(match);
        pcre2_code_free(code);
    }
};

namespace {

// A delimiter counts only where the rest of the line holds an even number of quotes.
constexpr char OUTSIDEQUOTES[] = "(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
// In a,"b,c",d the comma after a has two quotes ahead and splits; the one between b and c has a
// single quote ahead and does not.
constexpr char COMMAOUTSIDEQUOTES[] = ",(?=(?:[^\\x22]*\\x22[^\\x22]*\\x22)*(?![^\\x22]*\\x22))";

std::vector<std::string> commas(const std::string& line) { return Util::uSplit(line, ","); }

} // namespace

std::vector<std::string> CSV::lines(const std::string& text) {
    return Util::uSplit(text, text.find("\r\n") != std::string::npos ? "\r\n" : "\n");
}

// Needs at least one line: on an empty list front() is undefined and size() - 1 wraps round to a
// huge reserve.
void CSV::fill(const std::vector<std::string>& textlines, Cutter header, Cutter row) {
    fields = header(textlines.front());
    grid.reserve(textlines.size() - 1);
    for (std::size_t i = 1; i < textlines.size(); ++i) grid.push_back(row(textlines[i]));
}

std::shared_ptr<CSV> CSV::parseSimple(const std::string& text) {
    auto csv = std::make_shared<CSV>();
    csv->fill(lines(text), commas, commas);
    return csv;
}

std::shared_ptr<CSV> CSV::parseWithFormat(const std::string& text, const CSVParseFormat& format) {
    if (format.get_isSimpleMode()) return parseSimple(text);
    return parse(text, format.delimeter, format.quotedCells);
}

std::shared_ptr<CSV> CSV::parse(const std::string& text, const std::string& delimiter,
                                bool quoted) {
    auto csv = std::make_shared<CSV>();
    csv->_delimeter = delimiter;
    csv->_quoted = quoted;
    if (text.empty()) return csv;
    const std::vector<std::string> all = lines(text);
    for (std::size_t i = 0; i < all.size(); ++i)
        csv->processCells(csv->getCells(all[i]), static_cast<int>(i));
    return csv;
}

std::vector<std::string> CSV::getCells(const std::string& line) {
    std::string text = line;
    if (!_rgx) {
        if (!text.empty() && _delimeter.size() == 1 && text.back() == _delimeter[0])
            text.pop_back();
        _rgx = std::make_shared<Pattern>();
        // The delimiter enters as pattern text, not as a literal, so characters special to PCRE
        // keep their special meaning.
        _rgx->source = _delimeter == "," ? COMMAOUTSIDEQUOTES : _delimeter + OUTSIDEQUOTES;
        int err = 0;
        PCRE2_SIZE at = 0;
        _rgx->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(_rgx->source.c_str()),
                                   _rgx->source.size(), PCRE2_MULTILINE, &err, &at, nullptr);
        if (!_rgx->code) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(err, message, sizeof message);
            // Dropped before the throw, so that a later call compiles again instead of matching
            // with a null code.
            _rgx.reset();
            throw std::runtime_error(reinterpret_cast<const char*>(message));
        }
        _rgx->match = pcre2_match_data_create_from_pattern(_rgx->code, nullptr);
    }
    std::vector<std::string> cells;
    std::size_t from = 0;
    std::size_t search = 0;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    // A negative result ends the loop, whether it means no match or a matching error. For a,b the
    // match spans 1 to 2: "a" is stored, from becomes 2, and the next search finds nothing.
    while (search <= text.size() &&
           pcre2_match(_rgx->code, subject, text.size(), search, 0, _rgx->match, nullptr) >= 0) {
        const PCRE2_SIZE* v = pcre2_get_ovector_pointer(_rgx->match);
        if (v[1] == v[0]) {
            // An empty match splits nothing; step past it so the search ends.
            search = v[1] + 1;
            continue;
        }
        cells.push_back(text.substr(from, v[0] - from));
        from = search = v[1];
    }
    // The tail is stored even when empty, so n splits give n + 1 cells and an empty line gives one
    // empty cell.
    cells.push_back(text.substr(from));
    return cells;
}

void CSV::processCells(std::vector<std::string> cells, int index) {
    // The outer characters go without a look at what they are: "ab" in quotes becomes ab, but a
    // bare abc becomes b. A cell shorter than two characters becomes empty, which also keeps
    // size() - 2 from wrapping.
    if (_quoted)
        for (std::string& c : cells) c = c.size() < 2 ? "" : c.substr(1, c.size() - 2);
    if (index == 0)
        fields = std::move(cells);
    else
        grid.push_back(std::move(cells));
}

void CSV::destroy() {
    grid.clear();
    fields.clear();
}

const dyn::Class& CSV::reflection() {
    using T = const std::string&;
    static const dyn::Class& cls =
        dyn::ClassBuilder<CSV>("modkit.format.CSV")
            .constructor<>()
            .field("fields", &CSV::fields)
            .field("grid", &CSV::grid)
            .field("_rgx",
                   [](CSV& c) { return c._rgx ? dyn::Value(c._rgx->source) : dyn::Value(); })
            .field("_delimeter", &CSV::_delimeter)
            .field("_quoted", &CSV::_quoted)
            .staticMethod("parse", [](T t, T d, bool q) { return parse(t, d, q); })
            .defaults({dyn::Value(), dyn::Value(","), dyn::Value(true)})
            .staticMethod("parseSimple", [](T t) { return parseSimple(t); })
            .staticMethod("parseWithFormat",
                          [](T t, std::shared_ptr<CSVParseFormat> f) {
                              // A null format cannot be dereferenced, so it falls back to the
                              // simple comma splitter.
                              return f ? parseWithFormat(t, *f) : parseSimple(t);
                          })
            .method("destroy", [](CSV& c) { c.destroy(); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
