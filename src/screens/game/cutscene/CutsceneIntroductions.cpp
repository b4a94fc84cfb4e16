// The table of introduction lines and the choice of one.
#include <cctype>
#include <sstream>

#include "game/cutscene/Cutscene.h"
#include "game/cutscene/Introduction.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Data.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"

namespace {

using Intro = std::shared_ptr<Introduction>;

// The whole number at the start of a cell; 0 when it has none.
int leadingnumber(const std::string& cell) {
    std::istringstream in(cell);
    int n = 0;
    return in >> n ? n : 0;
}

// The search goes on behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, since an empty one matches
// everywhere.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Puts one cell into the field its column header names; an unknown header changes nothing. The
// text is translated first, then "[;]" becomes a comma and "~" a double quote, so translations may
// use these marks too.
void fill(Introduction& intro, const std::string& header, const std::string& cell) {
    const std::string trimmed = lumenkit::S::trimspaces(cell);
    if (header == "class") intro.character = trimmed;
    if (header == "intensity") intro.intensity = leadingnumber(cell);
    if (header == "state") intro.state = trimmed;
    if (header == "introduction")
        intro.text = replaced(replaced(MyLocale::translate(trimmed), "[;]", ","), "~", "\"");
}

// Compares whole names between the bars: "a|bc" belongs to "bc" but not to "b". Spaces beside a
// bar count as part of the name.
bool belongsto(const Introduction& intro, const std::string& who) {
    std::string name;
    std::istringstream names(intro.character);
    while (std::getline(names, name, '|'))
        if (name == who) return true;
    return false;
}

} // namespace

void Cutscene::loadintroductions() {
    const auto table = lumenkit::Data::load2dcsv("cutscenes/introductions", ";");
    std::vector<Intro> loaded;
    // The table is a list of columns, so the first column's length gives the number of rows; row 0
    // holds the headers.
    const std::size_t rows = table.empty() ? 0 : table.front().size();
    for (std::size_t row = 1; row < rows; ++row) {
        auto intro = std::make_shared<Introduction>();
        // A column shorter than the first leaves its field at the default.
        for (const auto& column : table)
            if (row < column.size()) fill(*intro, column.front(), column[row]);
        loaded.push_back(intro);
    }
    state().introductions = std::move(loaded);
}

std::vector<Intro> Cutscene::getintroductionlist(int intensity, const std::string& who) {
    // Steps down until some intensity has lines: asked for 3 with lines at 1 alone, it tries 3, 2
    // and 1. The list is empty when 1 has none either.
    for (;; --intensity) {
        std::vector<Intro> found;
        for (const Intro& intro : state().introductions)
            if (intro->intensity == intensity && belongsto(*intro, who)) found.push_back(intro);
        if (!found.empty() || intensity <= 1) return found;
    }
}

// Null when the character has no line at this intensity or at those tried below it.
Intro Cutscene::getintroduction(int intensity, const std::string& who) {
    return lumenkit::Random::pick(getintroductionlist(intensity, who)).value_or(nullptr);
}
