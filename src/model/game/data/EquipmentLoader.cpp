/*
 * Rebuilds the equipment templates, the witch spells and the name lists in the Gamedata state from
 * the equipment table. The column rules fill one template per row, and a rule that meets a value
 * it cannot accept throws to refuse the row. Spells made on the way wait in a PendingSpells that
 * the column rules and load() share. The callback in load() then completes a kept template and
 * adds it, its spells and its names to the lists.
 */
#include "game/data/EquipmentLoader.h"

#include <array>
#include <utility>

#include "audio/AudioControl.h"
#include "game/data/EquipmentSounds.h"
#include "game/data/CellRefused.h"
#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableBounds.h"
#include "game/data/TableLoop.h"

using elements::DiceSlotType;
using elements::ItemCategory;
using elements::templates::EquipmentTemplate;
using elements::templates::SpellTemplate;

namespace {

// The position is the colour number stored in equipmentcol, so RED is 2 and ORANGE is 9;
// reordering the names would change the colour of every card.
constexpr std::array<const char*, 12> COLOURS = {"GRAY",       "BLUE",   "RED",   "GREEN",
                                                 "YELLOW",     "PURPLE", "CYAN",  "WHITE",
                                                 "BRIGHTCYAN", "ORANGE", "BLACK", "PINK"};

// The numbers are positions in COLOURS: a weapon gets 2 (RED), magic 4 (YELLOW), an item 3
// (GREEN), and a category not listed 0 (GRAY).
std::int32_t categorycolour(ItemCategory c) {
    switch (c) {
    case ItemCategory::SKILLCARD: return 7;
    case ItemCategory::WEAPON: return 2;
    case ItemCategory::SHIELD: return 9;
    case ItemCategory::MAGIC: return 4;
    case ItemCategory::ITEM: return 3;
    case ItemCategory::FINAL: return 9;
    default: return 0;
    }
}

// -1 stands for no colour chosen yet. A name from COLOURS wins; an empty cell takes the colour of
// the category the card has at that moment; a name not in the list changes nothing, and a colour
// still at -1 ends as 0.
void setcolour(EquipmentTemplate& t, const std::string& cell) {
    std::string name = Cells::trimmed(cell);
    if (!name.empty()) {
        for (std::size_t i = 0; i < COLOURS.size(); ++i)
            if (name == COLOURS[i]) t.equipmentcol = static_cast<std::int32_t>(i);
    } else if (t.equipmentcol == -1) {
        t.equipmentcol = categorycolour(t.category);
    }
    if (t.equipmentcol == -1) t.equipmentcol = 0;
}

void setslots(EquipmentTemplate& t, const std::string& cell) {
    t.slots.clear();
    for (const std::string& piece : Cells::split(Cells::trimmed(cell), "|")) {
        // Empty pieces are skipped, so an empty cell gives a card without slots and "A||B" gives
        // two pieces to look up.
        if (piece.empty()) continue;
        // Tested before the slot is added: a card may have exactly kMaxSlots slots, and the next
        // one refuses the row.
        if (t.slots.size() == TableBounds::kMaxSlots)
            throw CellRefused("a card has at most " + std::to_string(TableBounds::kMaxSlots) +
                              " slots.");
        auto slot = elements::DiceSlotTypes::fromName(Cells::trimmed(piece));
        // WITCH is a slot type the game knows, but it is refused in this column as if it were
        // unknown.
        if (!slot || *slot == DiceSlotType::WITCH)
            throw RowRefused("In equipment.csv, I don't know what slottype \"" + piece + "\" is.");
        t.slots.push_back(*slot);
    }
}

// The comparison is exact after trimming, so "yes" in small letters gives 1, the same as an empty
// cell.
std::int32_t castdirection(const std::string& cell) {
    std::string mode = Cells::trimmed(cell);
    if (mode == "PARTICLEACCELERATOR") return 4;
    if (mode == "BOXINGGLOVES") return 3;
    if (mode == "SPIKEDSHIELD") return 2;
    if (mode == "YES") return -1;
    return 1;
}

// Spells made while a row is read join the lists only when the row is kept.
struct PendingSpells {
    // The flag beside each spell is the card's paralleluniverse value; load() uses it to pick one
    // of two spell lists.
    std::vector<std::pair<std::shared_ptr<SpellTemplate>, bool>> spells;
};

void makespell(EquipmentTemplate& t, const std::string& cell, PendingSpells& pending) {
    t.witchspell = Cells::number(cell, 0, TableBounds::kMaxNumber);
    // An empty cell counts as 0 too, and either way the card brings no spell.
    if (t.witchspell == 0) return;
    // The spell takes the card's name, so the name must have been read before this cell.
    if (t.name.empty())
        throw RowRefused("error: in equipment.csv, witch spell slot is non-zero, but can't find "
                         "any associated equipment for it.");
    auto spell = SpellTemplate::alloc();
    spell->requirements = t.witchspell;
    spell->name = t.name;
    spell->color = t.equipmentcol == -1 ? 0 : t.equipmentcol;
    pending.spells.emplace_back(spell, t.paralleluniverse);
}

using R = FieldRules<EquipmentTemplate>;

// The "witch spell" rule keeps a reference to pending, so pending must outlive the returned column
// list.
TableLoop<EquipmentTemplate> columns(PendingSpells& pending) {
    using T = EquipmentTemplate;
    TableLoop<T> loop;
    loop.reportunknown()
        .cell("name",
              [](T& t, const std::string& c) {
                  // Names go through the script clean-up, so a "|" in a name becomes a comma and
                  // "~" a double quote.
                  t.name = Cells::sanitisescript(c);
                  if (t.name.empty())
                      throw RowRefused("Error: Blank rows at end (or some other spreadsheet "
                                       "error) in equipment.csv file.");
              })
        .cell("gadget", R::trimmed(&T::gadget))
        .cell("size",
              [](T& t, const std::string& c) {
                  // An empty or wordy cell reads as 0 here and then fails the range check, so a
                  // size has to be given.
                  t.size = Cells::integer(c);
                  if (t.size > 2 || t.size < 1)
                      throw RowRefused("Error: Equipment \"" + t.name +
                                       "\" can only be size 1 or 2. Size " +
                                       std::to_string(t.size) + " is not allowed.");
              })
        .cell("description", R::trimmed(&T::fulldescription))
        .cell("witch spell", [&pending](T& t, const std::string& c) { makespell(t, c, pending); })
        .cell("slots", setslots)
        .cell("script: on execute", R::appendscript(&T::script))
        .cell("script: before combat", R::script(&T::scriptbeforecombat))
        .cell("script: after combat", R::script(&T::scriptaftercombat))
        .cell("script: before start turn", R::script(&T::scriptbeforestartturn))
        .cell("script: on start turn", R::script(&T::scriptonstartturn))
        .cell("script: end turn", R::script(&T::scriptendturn))
        .cell("script: on any equipment use", R::script(&T::scriptonanyequipmentuse))
        .cell("script: before execute", R::script(&T::scriptbeforeexecute))
        .cell("script: on snap", R::script(&T::scriptonsnap))
        .cell("script: on fury", R::script(&T::scriptiffury))
        .cell("category",
              [](T& t, const std::string& c) {
                  // An unknown name changes nothing here; notecategory() reports it once the row
                  // is kept.
                  auto category = elements::ItemCategories::fromName(Cells::trimmed(c));
                  if (category) t.category = *category;
              })
        .cell("cast backwards?",
              [](T& t, const std::string& c) { t.castdirection = castdirection(c); })
        .cell("uses?",
              [](T& t, const std::string& c) {
                  t.reuseable = Cells::number(c, 0, TableBounds::kMaxNumber);
              })
        .cell("single use?", R::flag(&T::onceperbattle))
        .cell("special?", R::flag(&T::special))
        .cell("parallel universe", R::flag(&T::paralleluniverse))
        .cell("error immune", R::flag(&T::immunetoerrors))
        .cell("show gold", R::flag(&T::showgold))
        .cell("appears for parts", R::flag(&T::appearsforparts))
        .cell("hide reuseable", R::flag(&T::hidereuseable))
        .cell("upgrade", R::lowercase(&T::upgradetype))
        .cell("weaken", R::lowercase(&T::weakentype))
        .cell("alternate status trigger", R::script(&T::alternatestatustrigger))
        .cell("sfx", R::lowercase(&T::sfxoverride))
        .cell("need total?",
              [](T& t, const std::string& c) {
                  // number() would turn an empty cell into 0, so the emptiness test comes first
                  // and lets the template keep its own needstotal. A written "0" still sets it to
                  // 0.
                  std::string n = Cells::trimmed(c);
                  if (!n.empty()) t.needstotal = Cells::number(n, 0, TableBounds::kMaxNumber);
              })
        .cell("colour", setcolour);
    return loop;
}

// A category the game does not know leaves the card's default one; reported, not refused.
void notecategory(const TableReader::Table& table, const TableReader::Row& row) {
    // Row cells are reached by header position, so the row must have at least as many cells as the
    // table has headers. Column numbers in the warning start at 1.
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        const std::string name = Cells::trimmed(row.cells[c]);
        if (table.headers[c] != "category" || name.empty() ||
            elements::ItemCategories::fromName(name))
            continue;
        TableReader::warn(table.file, row.line,
                          "column " + std::to_string(c + 1) +
                              " (\"category\"): I don't know what category \"" + name + "\" is.",
                          "The card keeps its default category.");
    }
}

bool isvariant(const std::string& name) {
    // The marks count anywhere in the name, not only at its end.
    for (const char* suffix : {"_upgraded", "_downgraded", "_weakened"})
        if (name.find(suffix) != std::string::npos) return true;
    return false;
}

} // namespace

// The table is read before the seven lists are cleared, and all seven are refilled in one pass, so
// they describe the same set of kept rows.
void EquipmentLoader::load() {
    TableReader::Table table = TableReader::read("equipment");
    Gamedata::State& s = Gamedata::state();
    s.equipmenttemplates.clear();
    s.equipmentlist.clear();
    s.completeequipmentlist.clear();
    s.spelltemplates.clear();
    s.spelltemplates_vanilla.clear();
    s.spelltemplates_paralleluniverse.clear();
    s.spelllist.clear();
    PendingSpells pending;
    columns(pending).run(
        table,
        [&pending] {
            // Runs before each row and drops spells left by a row that was refused. If one row
            // makes a spell and then fails on a later cell, the next row starts with none pending.
            pending.spells.clear();
            return EquipmentTemplate::alloc();
        },
        [&s, &pending, &table](const std::shared_ptr<EquipmentTemplate>& t,
                               const TableReader::Row& row) {
            // The name rule refuses empty names already; this catches a row for which that rule
            // did not run. It stands before the first push, so a refusal here leaves the lists
            // untouched.
            if (t->name.empty())
                throw RowRefused("Error: Blank rows at end (or some other spreadsheet error) in "
                                 "equipment.csv file.");
            notecategory(table, row);
            // setcolour() does not leave -1 behind, so this matters for a row whose colour rule
            // did not run.
            if (t->equipmentcol == -1) t->equipmentcol = 0;
            EquipmentSounds::find("equipment", t->name, t->playersound, t->enemysound);
            // Each spell joins the full list and exactly one of the two lists split by universe.
            for (auto& [spell, parallel] : pending.spells) {
                s.spelllist.push_back(spell->name);
                s.spelltemplates.push_back(spell);
                (parallel ? s.spelltemplates_paralleluniverse : s.spelltemplates_vanilla)
                    .push_back(spell);
            }
            // Skill cards are stored as templates but kept out of both name lists.
            // "Sword_upgraded" would enter completeequipmentlist but not equipmentlist, which
            // leaves out variants and specials.
            if (t->category != ItemCategory::SKILLCARD) {
                s.completeequipmentlist.push_back(t->name);
                if (!isvariant(t->name) && !t->special) s.equipmentlist.push_back(t->name);
            }
            s.equipmenttemplates.push_back(t);
        });
}
