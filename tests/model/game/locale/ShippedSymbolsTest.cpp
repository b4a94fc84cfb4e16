#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "elements/templates/StatusTemplate.h"
#include "game/locale/Symbol.h"
#include "game/data/TableReader.h"
#include "starling/text/TextLocale.h"
#include "support/game/DataFixture.h"
#include "support/game/TextPattern.h"

namespace {

namespace fs = std::filesystem;
using starling::text::TextLocale;

// The symbols the shipped tables name, against the symbol table the game starts with: a
// name it lacks is logged each time it is drawn and shows as a die.
class ShippedSymbols : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installgame();
        Gamedata::loadall();
        Symbol::init();
    }
    void TearDown() override {
        Symbol::reset();
        DataFixture::TearDown();
    }
    static bool defined(const std::string& name) {
        return TextLocale::state().symboltile.contains(TextLocale::lowercase(name));
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// A status's symbol stands beside its name on the fighter and flies off it when inflicted.
TEST_F(ShippedSymbols, EveryStatusSymbolHasATile) {
    int statuses = 0;
    for (const auto& t : Gamedata::state().statustemplates) {
        ++statuses;
        const auto& tiles = TextLocale::state().symboltile;
        const auto it = tiles.find(TextLocale::lowercase(t->symbol));
        EXPECT_TRUE(it != tiles.end() && it->second >= 0) << t->name << ": " << t->symbol;
    }
    EXPECT_GT(statuses, 40);
}

// Every [name] in the text cells of every table and translation (the script cells are code).
TEST_F(ShippedSymbols, EveryMarkupInTheTablesTextsIsDefined) {
    const TextPattern markup(R"(\[([^\[\]]*)\])");
    int tables = 0, names = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ROLLMIRE_DATA) / "text")) {
        if (e.path().extension() != ".csv") continue;
        ++tables;
        const std::string text = read(e.path());
        const std::string header = text.substr(0, text.find('\n'));
        const bool semicolons =
            header.find(';') != std::string::npos && header.find(',') == std::string::npos;
        const auto table =
            TableReader::parse(text, e.path().filename().string(), semicolons ? ';' : ',');
        for (const auto& row : table.rows)
            for (std::size_t c = 0; c < row.cells.size() && c < table.headers.size(); ++c) {
                const std::string& column = table.headers[c];
                if (column.starts_with("script") || column == "requirements") continue;
                const std::string& cell = row.cells[c];
                for (const auto& m : markup.matches(cell)) {
                    const std::string& name = m[1];
                    if (name.find_first_not_of(" \t") == std::string::npos) continue;
                    ++names;
                    EXPECT_TRUE(defined(name))
                        << e.path().filename() << ", " << column << ": [" << name << "]";
                }
            }
    }
    EXPECT_GT(tables, 20);
    EXPECT_GT(names, 1000);
}

} // namespace
