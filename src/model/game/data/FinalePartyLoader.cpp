/*
 * Fills the finaleparty list in the Gamedata state with at most one record per hero and answers
 * lookups into it. load() converts each row by the column rules, and its callback then admits the
 * row only if heroes() has the name and no earlier row has taken it. Refusals are thrown as
 * exceptions that carry the text of the message.
 */
#include "game/data/FinalePartyLoader.h"

#include <algorithm>

#include "elements/templates/FighterTemplate.h"
#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableBounds.h"
#include "game/data/TableLoop.h"
#include "lumenkit/S.h"

using elements::templates::FighterTemplate;
using T = FighterTemplate;

namespace {

using R = FieldRules<T>;
using B = TableBounds;

std::string q(const std::string& s) { return "\"" + s + "\""; }

// The equipment table is read first, so a card's name is checked as the row is.
void setcards(T& t, const std::string& cell) {
    // The list is already stored in the record when a card is refused. The throw ends the check at
    // the first unknown card, so the message names just that one.
    t.equipment = Cells::boundedlist(cell, B::kMaxCards);
    for (const std::string& card : t.equipment)
        if (!Gamedata::getequipmenttemplate(lumenkit::S::getroot(card, "+")))
            throw CellRefused("the card " + q(card) + " is not in equipment.csv.");
}

std::string heronames() {
    std::string out;
    for (const std::string& h : FinalePartyLoader::heroes()) out += (out.empty() ? "" : ", ") + h;
    return out;
}

TableLoop<T> columns() {
    TableLoop<T> loop;
    loop.cell("name", R::trimmed(&T::name))
        .cell("health", R::number(&T::health, 1, B::kMaxHealth))
        .cell("dice", R::number(&T::dice, 0, B::kMaxDice))
        .cell("equipment", setcards)
        .reportunknown();
    return loop;
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& FinalePartyLoader::heroes() {
    static const std::vector<std::string> names = {"Warrior",  "Thief", "Robot",
                                                   "Inventor", "Witch", "Jester"};
    return names;
}

bool FinalePartyLoader::ishero(const std::string& name) {
    const auto& h = heroes();
    return std::any_of(h.begin(), h.end(),
                       [&](const std::string& n) { return Cells::samelower(n, name); });
}

// The record is not put into finaleparty, so row() still returns null for this hero. The name is
// not checked against heroes().
std::shared_ptr<FighterTemplate> FinalePartyLoader::standin(const std::string& name) {
    auto t = T::alloc();
    t->name = name;
    t->health = 1;
    t->dice = 1;
    return t;
}

std::shared_ptr<FighterTemplate> FinalePartyLoader::row(const std::string& name) {
    for (const auto& t : Gamedata::state().finaleparty)
        if (Cells::samelower(t->name, name)) return t;
    return nullptr;
}

void FinalePartyLoader::load() {
    TableReader::Table table = TableReader::read("finaleparty");
    auto& rows = Gamedata::state().finaleparty;
    rows.clear();
    // Runs parallel to rows: both grow together once the checks have passed, so lines[i] is the
    // table line of rows[i]. A refused row enters neither and does not block a later row of the
    // same hero.
    std::vector<std::int32_t> lines;
    columns().run(table, &T::alloc, [&](const std::shared_ptr<T>& t, const TableReader::Row& row) {
        if (!ishero(t->name))
            throw RowRefused(q(t->name) + " is none of the finale's heroes (" + heronames() + ").");
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (Cells::samelower(rows[i]->name, t->name))
                throw RowRefused("the hero " + q(t->name) + " has a row already, at line " +
                                 std::to_string(lines[i]) + ".");
        rows.push_back(t);
        lines.push_back(row.line);
    });
}
