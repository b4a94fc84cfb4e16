/*
 * Fills four template lists in Gamedata's state from their tables. Each loader sets one rule per
 * column and lets TableLoop run them over the rows. Statuses, shopkeepers and credits share
 * keepchecked, where one row makes one record. Challenges differ: rows of one fighter add their
 * facts to one shared record, so that loader has its own make and finish steps.
 */
#include "game/data/SmallTableLoader.h"

#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableLoop.h"

using namespace elements::templates;

namespace {

// The row check every small table makes on one text field.
void require(const std::string& text, const std::string& file) {
    // TableLoop catches this refusal, reports the row and goes on with the next, so one bad row
    // does not end the load.
    if (Cells::trimmed(text).empty()) throw RowRefused("Error reading from \"" + file + "\".");
}

// Runs a loop whose rows each become one T. The key is the field that must not be blank; it is
// tested after all the column rules have filled the record, and before the record joins the list.
// Two rows with the same key are both kept.
template <class T>
void keepchecked(const TableLoop<T>& loop, const TableReader::Table& table, std::string T::*key,
                 Gamedata::List<T>& into) {
    // A reload replaces the list instead of adding to it. The table has been read by now, and a
    // file that was not found comes as a table without rows, which leaves the list empty.
    into.clear();
    loop.run(table, &T::alloc, [&](const std::shared_ptr<T>& t, const TableReader::Row&) {
        require((*t).*key, table.file);
        into.push_back(t);
    });
}

} // namespace

void SmallTableLoader::loadstatuses() {
    using T = StatusTemplate;
    using R = FieldRules<T>;
    TableLoop<T> loop;
    loop.cell("name", R::trimmed(&T::name))
        .cell("displayed as", R::trimmed(&T::displayname))
        .cell("symbol", R::trimmed(&T::symbol))
        .cell("description",
              [](T& t, const std::string& c) {
                  // The tables write a double quote as a tilde: ~Hi~ is shown as "Hi".
                  t.description = Cells::replaceall(Cells::trimmed(c), "~", "\"");
              })
        .cell("stacks?", R::lowerflag(&T::stacks))
        .cell("remove at end turn?", R::lowerflag(&T::removeatendturn))
        .cell("remove at start turn?", R::lowerflag(&T::removeatstartturn))
        .cell("invisible?", R::lowerflag(&T::invisible));
    keepchecked(loop, TableReader::read("statuseffects"), &T::name,
                Gamedata::state().statustemplates);
}

void SmallTableLoader::loadshopkeepers() {
    using T = ShopkeeperTemplate;
    using R = FieldRules<T>;
    TableLoop<T> loop;
    loop.cell("who", R::trimmed(&T::speaker))
        .cell("chat", R::trimmed(&T::chat))
        .cell("intensity", R::integer(&T::intensity));
    // Cells are split at semicolons here, so a comma in a spoken line does not end its cell.
    keepchecked(loop, TableReader::read("cutscenes/shopkeepers", ';'), &T::speaker,
                Gamedata::state().shopkeepertemplates);
}

void SmallTableLoader::loadcredits() {
    using T = CreditTemplate;
    using R = FieldRules<T>;
    TableLoop<T> loop;
    loop.cell("name", R::trimmed(&T::name))
        .cell("category", R::trimmed(&T::category))
        .cell("enemy", R::trimmed(&T::enemy))
        .cell("role", R::trimmed(&T::role))
        .cell("imagename", R::fullytrimmed(&T::imagename))
        .cell("imageoffset", R::offset(&T::imageoffset));
    keepchecked(loop, TableReader::read("credits"), &T::name, Gamedata::state().credits);
}

namespace {

// The challenge a row belongs to, looked up by its first cell; only its first row sets the
// challenge's own fields.
struct ChallengeRow {
    std::shared_ptr<ChallengeTemplate> challenge;
    // Set by the make step when the lookup finds no challenge; firstrow and the finish step both
    // depend on it.
    bool first = false;
};

// Wraps a rule for a ChallengeTemplate field into one for a ChallengeRow. On later rows of the
// same challenge the wrapped rule does nothing, so blank or differing cells there cannot overwrite
// what the first row gave.
template <class F>
auto firstrow(F f) {
    return [f](ChallengeRow& r, const std::string& c) {
        if (r.first) f(*r.challenge, c);
    };
}

} // namespace

void SmallTableLoader::loadchallenges() {
    using T = ChallengeTemplate;
    using R = FieldRules<T>;
    TableReader::Table table = TableReader::read("challenges", ';');
    Gamedata::State& s = Gamedata::state();
    // Emptied before the walk, as rows are looked up while the list is being built.
    s.challengetemplates.clear();
    TableLoop<ChallengeRow> loop;
    loop.cell("fighter", firstrow(R::fullytrimmed(&T::name)))
        .cell("challenge", firstrow(R::fullytrimmed(&T::challenge)))
        .cell("imagename", firstrow(R::fullytrimmed(&T::imagename)))
        .cell("imageoffset", firstrow(R::offset(&T::imageoffset)))
        .cell("iconname", firstrow(R::fullytrimmed(&T::iconname)))
        .cell("iconoffset", firstrow(R::offset(&T::iconoffset)))
        .cell("emblem", firstrow(R::fullytrimmed(&T::emblem)))
        .on("fact", [](ChallengeRow& r, const TableReader::Row& row, std::size_t c) {
            // A fact takes two cells: its own and the one to its right, whatever that column's
            // header is. In the last column the text is empty.
            std::string text = c + 1 < row.cells.size() ? Cells::trimmed(row.cells[c + 1]) : "";
            r.challenge->facts.push_back(
                std::make_shared<CharacterFact>(Cells::trimmed(row.cells[c]), text));
        });
    loop.run(
        table,
        [](const TableReader::Row& row) {
            auto r = std::make_shared<ChallengeRow>();
            // The lookup comes before any rule runs, because firstrow must know by then whether
            // this row opens a challenge.
            r->challenge =
                row.cells.empty() ? nullptr : Gamedata::getchallengetemplate(row.cells[0]);
            if (!r->challenge) {
                r->challenge = T::alloc();
                r->first = true;
            }
            return r;
        },
        [&s](const std::shared_ptr<ChallengeRow>& r, const TableReader::Row&) {
            // On a later row this tests the name that the first row set.
            require(r->challenge->name, "challenges.csv");
            // Only the opening row adds to the list, so a challenge with three rows is listed
            // once. An opening row with a blank challenge cell is left out without a warning.
            if (r->first && !r->challenge->challenge.empty())
                s.challengetemplates.push_back(r->challenge);
        });
}
