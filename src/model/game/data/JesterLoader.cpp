/*
 * Turns the rows of the Jester's table into one list of scripted turns per level. columns() parses
 * the cells into a JesterRow, keep() judges the row as a whole and files its turn under its level,
 * and checklevels() then looks across all the kept rows. A bad cell throws CellRefused and a bad
 * row RowRefused, while faults between rows are only warned about. The levels are built in a local
 * vector and reach Gamedata's state in one move at the end.
 */
#include "game/data/JesterLoader.h"

#include <memory>

#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableBounds.h"
#include "game/data/TableLoop.h"

using elements::templates::JesterLevelTemplate;

namespace {

using B = TableBounds;
using Turn = JesterLevelTemplate::Turn;

// One row as parsed, before it is known to be usable. A level of 0 means that none was given,
// since the column accepts only 1 and up.
struct JesterRow {
    std::int32_t level = 0;
    std::int32_t health = 0;
    std::int32_t fighterlevel = 0;
    Turn turn;
};

// Each die is a set of faces, one digit from 1 to 6 per face.
std::vector<std::string> dicesets(const std::string& cell) {
    std::vector<std::string> sets = Cells::boundedlist(cell, B::kMaxDice);
    for (const std::string& set : sets) {
        // The emptiness test is needed because find_first_not_of also returns npos for an empty
        // string. "1226" passes, as faces may repeat; "127" is refused for its 7.
        const bool faces = !set.empty() && set.find_first_not_of("123456") == std::string::npos;
        if (!faces) throw CellRefused("the die \"" + set + "\" is not a set of the digits 1 to 6.");
    }
    return sets;
}

std::vector<std::string> cardnames(const std::string& cell) {
    std::vector<std::string> cards = Cells::boundedlist(cell, B::kMaxCards);
    // The template found is not kept: a turn stores card names, and the lookup only proves that
    // each exists.
    for (const std::string& card : cards)
        if (!Gamedata::getequipmenttemplate(card))
            throw CellRefused("there is no card named \"" + card + "\".");
    return cards;
}

TableLoop<JesterRow> columns() {
    using R = FieldRules<Turn>;
    // FieldRules<Turn> makes rules that write to a Turn, but the loop hands out a JesterRow, so
    // this wraps a rule to act on the row's turn. The inner lambda copies the rule because the
    // parameter is gone by the time a cell is read.
    auto turn = [](auto rule) {
        return [rule](JesterRow& r, const std::string& c) { rule(r.turn, c); };
    };
    TableLoop<JesterRow> loop;
    loop.cell("state", turn(R::trimmed(&Turn::state)))
        .cell("level",
              [](JesterRow& r, const std::string& c) {
                  // This upper bound is what lets keep() use level - 1 as an index into a vector
                  // of LEVELS entries.
                  r.level = Cells::number(c, 1, JesterLevelTemplate::LEVELS);
              })
        .cell("health", [](JesterRow& r,
                           const std::string& c) { r.health = Cells::number(c, 0, B::kMaxHealth); })
        .cell("fighter level",
              [](JesterRow& r, const std::string& c) {
                  r.fighterlevel = Cells::number(c, 0, B::kMaxNumber);
              })
        .cell("cards", [](JesterRow& r, const std::string& c) { r.turn.cards = cardnames(c); })
        .cell("dice", [](JesterRow& r, const std::string& c) { r.turn.dice = dicesets(c); })
        .cell("shuffled?", turn(R::flag(&Turn::shuffled)))
        .cell("next", turn(R::trimmed(&Turn::next)))
        .reportunknown();
    return loop;
}

// The checks that need the whole row; a level's first row opens it.
void keep(const JesterRow& row, std::vector<JesterLevelTemplate>& levels) {
    // Has to come before the index below: with level 0, level - 1 would wrap round to a huge
    // std::size_t.
    if (row.level == 0) throw RowRefused("the row names no level (1 to 6).");
    if (row.turn.state.empty()) throw RowRefused("the row names no state.");
    if (row.turn.cards.empty()) throw RowRefused("the turn has no cards.");
    if (row.turn.dice.empty()) throw RowRefused("the turn has no dice.");
    // Levels count from 1 and the vector from 0, so level 3 is levels[2].
    JesterLevelTemplate& level = levels[static_cast<std::size_t>(row.level - 1)];
    if (level.turns.size() >= B::kMaxTurns)
        throw RowRefused("level " + std::to_string(row.level) + " already has " +
                         std::to_string(B::kMaxTurns) + " turns, the most it may have.");
    // Health and fighter level are taken from the opening row alone. If the first row says 40 and
    // the second 50, the level keeps 40 and the 50 is ignored.
    if (level.turns.empty()) {
        if (row.health == 0) throw RowRefused("a level's first row needs a health of 1 or more.");
        level.health = row.health;
        level.fighterlevel = row.fighterlevel;
    }
    // Comes last, so a refused row leaves no turn behind. When a level's first row is refused, the
    // next good one opens the level in its place.
    level.turns.push_back(row.turn);
}

bool hasstate(const JesterLevelTemplate& level, const std::string& state) {
    for (const Turn& t : level.turns)
        if (t.state == state) return true;
    return false;
}

// What the rows cannot say alone: a level without turns, a next turn that is not there.
void checklevels(const TableReader::Table& table, const std::vector<JesterLevelTemplate>& levels,
                 const std::vector<std::pair<std::int32_t, std::shared_ptr<JesterRow>>>& kept) {
    // Runs after the whole table is read because a turn may name one that stands further down. An
    // empty next is warned about as well: keep() lets no empty state in, so nothing can match it.
    for (const auto& [line, row] : kept)
        if (!hasstate(levels[static_cast<std::size_t>(row->level - 1)], row->turn.next))
            TableReader::warn(table.file, line,
                              "next \"" + row->turn.next + "\" names no turn of level " +
                                  std::to_string(row->level) + ".",
                              "The turn repeats itself.");
    // No row is to blame for a level without turns, so the warning carries 0 in place of a line.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].turns.empty())
            TableReader::warn(table.file, 0, "level " + std::to_string(i + 1) + " has no turns.",
                              "That Jester plays without a script.");
}

} // namespace

void JesterLoader::load() {
    const TableReader::Table table = TableReader::read(TABLE);
    std::vector<JesterLevelTemplate> levels(JesterLevelTemplate::LEVELS);
    std::vector<std::pair<std::int32_t, std::shared_ptr<JesterRow>>> kept;
    columns().run(
        table, [] { return std::make_shared<JesterRow>(); },
        [&](const std::shared_ptr<JesterRow>& row, const TableReader::Row& at) {
            // keep() throws on a bad row before the next line runs, so kept holds only rows whose
            // level is a valid index.
            keep(*row, levels);
            kept.emplace_back(at.line, row);
        });
    // A missing table is logged by the reader; only a table that is there is checked whole.
    if (!table.headers.empty()) checklevels(table, levels, kept);
    // The earlier levels stand until this point. The new vector has LEVELS entries even when some,
    // or all, have no turns.
    Gamedata::state().jesterlevels = std::move(levels);
}
