// Writes the texts the game's code asks for by a literal, one a line, sorted:
//   codetexts <source folder> <list file>
// What the translation report and the language tests check against every language's tables:
// the texts a player reads that the code names rather than a data table.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "support/game/TextPattern.h"

namespace {

namespace fs = std::filesystem;

// Direct lookups, then the helpers that hand a literal on to a lookup: the combat
// messages, the card and dice status words, greyed button labels, the dice slots'
// conditions, the curse labels chosen by a ternary.
const TextPattern
    call("MyLocale::(?:translate|translatearray|variabletranslate|translate_minwidth)\\(\"((?:[^"
         "\"\\\\]|\\\\.)*)\"|\\bmessage\\(\"([^\"]*)\"|\\btext\\(\"([^\"]*)\", \"|"
         "\\bstatus\\(\"[^\"]*\", \"[^\"]*\", \"([^\"]*)\"|\\bunavailableshow\\(\"([^\"]*)\"|"
         "\\bshaded\\(type == [A-Za-z:]+ \\? \"([A-Z]+)\" : \"([A-Z]+)\"|\\bshaded\\(\"([A-Z]+)\"|"
         "\\bcursed\\([^;]*\\? \"([^\"]*)\" "
         ": [^;]*\\? \"([^\"]*)\" : \"([^\"]*)\"");
// The label-taking calls: a button's label (or the two a ternary picks between), its reason
// line, a greyed button's reason, a radio's label, the mods screen's buttons, a print that
// looks its text up; the editor's boards' titles, its buttons, headings, number nudgers,
// ticks and shelves.
const TextPattern label(
    "(?:\\)|\\]|button\\w*)\\s*(?:\\.|->)(?:show|showanddraw|showshort|showshortanddraw|radio)"
    "\\("
    "(?:[a-z_]+(?:\\(\\))? \\? )?\"([^\"]*[A-Za-z][^\"]*)\"(?: : \"([^\"]*)\")?|"
    "\\.showanddraw\\(\"[^\"]*\", [A-Za-z0-9_]+, \"([^\"]+)\"|"
    "\\.unavailableshow\\(\"[^\"]*\", (?:[a-z_]+\\(\\) \\? )?\"([^\"]+)\"|"
    "\\bshowbutton\\([A-Z]+, [^;\"{]*\"([^\"]*[A-Za-z][^\"]*)\"|"
    "\\bdrawtranslate\\([^;\"]*, (?:[a-z_]+ \\? )?\"([^\"]*[A-Za-z][^\"]*)\"(?: : "
    "\"([^\"]*)\")?|"
    "\\bboard\\([^;\"]*, \"([^\"]+)\"\\)|"
    "\\b(?:button|giveentrybutton|upgradetick)\\(\"([^\"]+)\"|"
    "\\bcardlist\\(\"[a-z]+\", [^;\"]*\"([^\"]+)\"|\\bnudgebutton\\([0-9]+, "
    "[^;\"]*\"([^\"]+)\"|"
    "\\{\"([A-Z][a-z]+)\", [0-9]+, (?:std::nullopt|ItemCategory::[A-Z]+)");
// Lists of lines looked up one by one: the editor's warning, its boards' words and the die's.
const TextPattern lines("\\b(?:about\\([^;{]*,\\s*|intromessage = |label)\\{([^}]*)\\}");
const TextPattern literal("\"([^\"]*[A-Za-z][^\"]*)\"");
const TextPattern adjacent("\"\\s+\"");
// The debug pages and the translators' test page are for the developers and translators,
// who read English; so are the buttons that lead there (a debug page's way back is its
// "Options").
bool developers(const fs::path& file) {
    const std::string name = file.filename().string();
    for (const char* tool : {"DebugSettings", "TranslatorState"})
        if (name.rfind(tool, 0) == 0) return true;
    return false;
}
const std::set<std::string> developerlabels{"Translator Mode", "Edit Progress", "Options"};

void take(const TextPattern& pattern, const std::string& text, const std::set<std::string>& skip,
          std::set<std::string>& asked) {
    for (const auto& m : pattern.matches(text))
        for (std::size_t g = 1; g < m.size(); ++g)
            if (m.matched(g) && !skip.count(m[g])) asked.insert(m[g]);
}

void read(const fs::path& file, std::set<std::string>& asked) {
    std::ifstream in(file);
    const std::string code = adjacent.erased(std::string(std::istreambuf_iterator<char>(in), {}));
    take(call, code, {}, asked);
    if (developers(file)) return;
    take(label, code, developerlabels, asked);
    for (const auto& list : lines.matches(code)) take(literal, list[1], {}, asked);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: codetexts <source folder> <list file>\n";
        return 2;
    }
    std::error_code error;
    std::set<std::string> asked;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1], error))
        if (entry.is_regular_file()) read(entry.path(), asked);
    if (error) {
        std::cerr << argv[1] << ": " << error.message() << "\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    for (const std::string& text : asked) out << text << "\n";
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
