/*
 * Reads the tables one after another into two dictionaries keyed by the English text. Each row of
 * SHEETS gives a file, its delimiter, its pairs of columns and what happens when a key comes up
 * twice. The sheets share the same dictionaries, so their order decides which translation
 * survives.
 */
#include "game/locale/TranslationTables.h"

#include "dyn/Dict.h"
#include "game/locale/LocaleTable.h"
#include "game/state/Game.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

// Equipment comes first: its names win only over later rows of its own sheet, and a later sheet
// with the same key replaces them. The last number is how many pairs are filled in, two at most.
const TranslationTables::Sheet TranslationTables::SHEETS[7] = {
    {"equipment",
     ",",
     {{"Name", "Name_", Into::FirstWins}, {"Description", "Description_", Into::LinesFirstWins}},
     2},
    {"skills",
     ",",
     {{"Name", "Name_", Into::LastWins}, {"Description", "Description_", Into::LastWins}},
     2},
    {"fighters", ",", {{"Name", "Name_", Into::LastWins}}, 1},
    {"strings", ",", {{"String", "String_", Into::LastWins}}, 1},
    {"enemystrings", ";", {{"String", "String_", Into::LastWins}}, 1},
    {"introductions", ";", {{"Introduction", "Introduction_", Into::LastWins}}, 1},
    {"cutscenes", ";", {{"String", "String_", Into::LastWins}}, 1},
};

TranslationTables::Result TranslationTables::read(const std::string& lang,
                                                  const std::string& folder) {
    Result out{std::make_shared<dyn::Dict>(), std::make_shared<dyn::Dict>()};
    for (const Sheet& sheet : SHEETS) readsheet(sheet, lang, folder, out);
    return out;
}

void TranslationTables::readsheet(const Sheet& sheet, const std::string& lang,
                                  const std::string& folder, Result& out) {
    const std::string path = folder + sheet.file;
    const std::string file = LocaleTable::filename(path);
    // A language may lack a table; its texts are then left out without an error.
    if (!lumenkit::Data::assetexists(file)) return;
    const auto table = LocaleTable::load(path, sheet.delimiter, false);
    // English columns first, then the translated ones: that order decides which missing
    // header is reported.
    std::size_t english[2], translated[2];
    for (int i = 0; i < sheet.count; ++i)
        english[i] = LocaleTable::column(table, sheet.pairs[i].english, file);
    for (int i = 0; i < sheet.count; ++i)
        translated[i] = LocaleTable::column(table, sheet.pairs[i].translated + lang, file);
    using lumenkit::S;
    // The table is indexed by column, then row. Row 0 holds the headers, so the texts start at 1.
    for (std::size_t r = 1; r < table[0].size(); ++r) {
        for (int i = 0; i < sheet.count; ++i) {
            const std::string key = S::trimspaces(table[english[i]][r]);
            const std::string& cell = table[translated[i]][r];
            switch (sheet.pairs[i].into) {
            case Into::FirstWins:
                // With two rows for one name, the first row's translation stays.
                if (!out.dictionary->has(key))
                    out.dictionary->set(key, dyn::Value(S::trimspaces(cell)));
                break;
            case Into::LinesFirstWins:
                // Only these descriptions are stored as lists of lines; the other sheets' texts go
                // whole into the plain dictionary.
                if (!out.arraydictionary->has(key)) {
                    dyn::Array lines;
                    for (auto& l : Game::splitandtrim(cell)) lines.emplace_back(std::move(l));
                    out.arraydictionary->set(key, dyn::Value::array(std::move(lines)));
                }
                break;
            case Into::LastWins: out.dictionary->set(key, dyn::Value(S::trimspaces(cell))); break;
            }
        }
    }
}
