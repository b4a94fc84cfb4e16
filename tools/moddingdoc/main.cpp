// moddingdoc: the lists of docs/modding.md that the code holds, made from the code's own
// tables: each table's shipped header line (to copy) and the columns its loader reads, the
// card-script words, the slot words, the floor templates' node words, the status names, the
// generator and the cutscene words.
//   moddingdoc --data FOLDER            prints every generated block
//   moddingdoc --data FOLDER --check DOC  exits 1 naming each block of DOC that differs from
//                                         the code, each block missing from it, and each
//                                         card word without its hand-written row
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dyn/Class.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/templates/StatusTemplate.h"
#include "game/cutscene/Cutscene.h"
#include "game/data/Gamedata.h"
#include "game/data/TableColumns.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/ScriptWords.h"
#include "game/sim/FightSimulator.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"

namespace {

constexpr const char* BEGIN = "<!-- generated: ";
constexpr const char* END = "<!-- end generated -->";

using Blocks = std::map<std::string, std::string>;

std::string codeline(const std::vector<std::string>& names, const char* separator) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : separator) + n;
    return out;
}

// The words a card's script may call by name: every word the game binds.
std::vector<std::string> cardwords() {
    std::vector<std::string> out;
    for (const auto& w : ScriptWords::all())
        if (w.game.from != ScriptWords::From::None) out.emplace_back(w.name);
    return out;
}

// Scripts name a status by its table name in capitals, FIRE for "fire".
std::string uppercase(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return name;
}

// Each name in backquotes, a space between them.
template <class Names>
std::string quotedlist(const Names& names) {
    std::vector<std::string> quoted;
    for (const auto& n : names) {
        std::string q(1, '`');
        q.append(n);
        q += '`';
        quoted.push_back(std::move(q));
    }
    return codeline(quoted, " ") + "\n";
}

Blocks generated() {
    Blocks out;
    // The shipped file's header, which an append's or a merge's first line matches, and the
    // columns its loader reads.
    for (const auto& [file, headers] : TableColumns::all()) {
        const std::string text = lumenkit::Data::gettextasset("data/text/" + file).value_or("");
        std::string header = text.substr(0, text.find('\n'));
        if (!header.empty() && header.back() == '\r') header.pop_back();
        out["table " + file] = "    " + header + "\n\nRead by the game: " + quotedlist(headers);
    }
    out["card words"] = quotedlist(cardwords());
    out["slot words"] = quotedlist(elements::DiceSlotTypeTraits::names);
    out["floor node words"] = quotedlist(elements::DungeonBlockTypeTraits::names);
    std::string statuses = "| script name | shown as |\n|---|---|\n";
    for (const auto& s : Gamedata::state().statustemplates)
        if (s) statuses += "| `" + uppercase(s->name) + "` | " + s->displayname + " |\n";
    out["status names"] = statuses;
    out["generator words"] = quotedlist(GeneratorFunctions::reflection().staticMethods());
    out["cutscene words"] = quotedlist(Cutscene::words());
    return out;
}

Blocks readblocks(const std::string& text) {
    Blocks out;
    std::size_t at = 0;
    while ((at = text.find(BEGIN, at)) != std::string::npos) {
        const std::size_t nameend = text.find(" -->\n", at);
        const std::size_t end = text.find(END, nameend);
        if (nameend == std::string::npos || end == std::string::npos) break;
        const std::string name =
            text.substr(at + std::string(BEGIN).size(), nameend - at - std::string(BEGIN).size());
        out[name] = text.substr(nameend + 5, end - nameend - 5);
        at = end;
    }
    return out;
}

int check(const std::string& path, const Blocks& code) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string doc = buffer.str();
    if (!in || doc.empty()) {
        std::cerr << "moddingdoc: cannot read " << path << "\n";
        return 1;
    }
    const Blocks written = readblocks(doc);
    int problems = 0;
    for (const auto& [name, text] : code) {
        const auto found = written.find(name);
        if (found == written.end()) {
            std::cerr << path << ": no block \"" << name << "\"; the code has:\n" << text;
            ++problems;
        } else if (found->second != text) {
            std::cerr << path << ": the block \"" << name
                      << "\" differs from the code, which has:\n"
                      << text;
            ++problems;
        }
    }
    for (const auto& [name, text] : written)
        if (!code.count(name)) {
            std::cerr << path << ": the block \"" << name << "\" names nothing of the code\n";
            ++problems;
        }
    // Each word's arguments and effect are written by hand, a row each.
    for (const auto& w : cardwords())
        if (doc.find("\n| `" + w + "` |") == std::string::npos) {
            std::cerr << path << ": the card word \"" << w << "\" has no row \"| `" << w
                      << "` | ... |\"\n";
            ++problems;
        }
    if (problems) std::cerr << "Run moddingdoc --data FOLDER for every block as the code has it.\n";
    return problems ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string data, doc;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--data")
            data = argv[i + 1];
        else if (option == "--check")
            doc = argv[i + 1];
    }
    if (data.empty()) {
        std::cerr << "usage: moddingdoc --data FOLDER [--check DOC]\n";
        return 2;
    }
    // The tables' own reports are no concern of this tool's.
    auto previous = kit::log::Log::setCallback([](std::string_view) {});
    FightSimulator::loaddata(data);
    kit::log::Log::setCallback(previous);
    const Blocks code = generated();
    if (!doc.empty()) return check(doc, code);
    for (const auto& [name, text] : code)
        std::cout << BEGIN << name << " -->\n" << text << END << "\n\n";
    return 0;
}
