/*
 * Turns the rows of the fighters table into FighterTemplate records and publishes them in the
 * shared Gamedata state. columns() pairs header names with FieldRules setters, and load() runs
 * them over the table with a callback that files each finished record. The template goes to
 * fightertemplates, which the lookups in Gamedata.cpp search in order, and its name to one or both
 * name lists. Calling load() again rebuilds the three lists instead of adding to them.
 */
#include "game/data/FighterLoader.h"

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

// The two numbers given to a number rule are its low and high bounds: health starts at 1, while
// dice, super health and level may be 0. The rare cell is put in upper case before the flag test,
// so its letter case does not matter.
TableLoop<T> columns() {
    TableLoop<T> loop;
    loop.cell("name", R::raw(&T::name))
        .cell("health", R::number(&T::health, 1, B::kMaxHealth))
        .cell("dice", R::number(&T::dice, 0, B::kMaxDice))
        .cell("super dice", R::number(&T::superdice, 0, B::kMaxDice))
        .cell("super health", R::number(&T::superhealth, 0, B::kMaxHealth))
        .cell("voice", R::lowercase(&T::voice))
        .cell("chat voice", R::lowercase(&T::chatvoice))
        .cell("chat style", R::lowercase(&T::chatstyle))
        .cell("ai", R::lowercase(&T::ai))
        .cell("combatanimation", R::raw(&T::combatAnimation))
        .cell("overworldanimation", R::raw(&T::overworldAnimation))
        .cell("combatanimationoffset", R::offset(&T::combatanimationoffset))
        .cell("overworldanimationoffset", R::offset(&T::overworldanimationoffset))
        .cell("vfxoffset", R::offset(&T::vfxoffset))
        .cell("level", R::number(&T::level, 0, B::kMaxNumber))
        .cell("description", R::raw(&T::description))
        .cell("limit", R::lowercase(&T::limit))
        .cell("innate", R::boundedlist(&T::innate, B::kMaxStatuses))
        .cell("super?", R::flag(&T::hassuper))
        .cell("boss?", R::flag(&T::boss))
        .cell("rare?",
              [](T& t, const std::string& c) { t.rare = Cells::flag(lumenkit::S::uppercase(c)); })
        .cell("equipment", R::boundedlist(&T::equipment, B::kMaxCards))
        .cell("super equipment", R::boundedlist(&T::superequipment, B::kMaxCards))
        .cell("always say last words?", R::flag(&T::alwayssaylastwords))
        .cell("last words 1", R::words(&T::lastwords1))
        .cell("last words 2", R::words(&T::lastwords2))
        .cell("last words 3", R::words(&T::lastwords3))
        .cell("last words (if they win)", R::words(&T::lastwords_iftheywin))
        .cell("last words endgame", R::words(&T::lastwords_endgame))
        .cell("always say first words?", R::flag(&T::alwayssayfirstwords))
        .cell("first words", R::words(&T::firstwords))
        .cell("script: before combat", R::script(&T::scriptbeforecombat))
        .cell("script: after combat", R::script(&T::scriptaftercombat))
        .cell("script: before start turn", R::script(&T::scriptbeforestartturn))
        .cell("script: on start turn", R::script(&T::scriptonstartturn))
        .cell("script: end turn", R::script(&T::scriptendturn));
    return loop;
}

} // namespace

void FighterLoader::load() {
    // The table is read before the lists are cleared, so an exception out of the read would leave
    // the earlier lists as they were.
    TableReader::Table table = TableReader::read("fighters");
    Gamedata::State& s = Gamedata::state();
    s.fightertemplates.clear();
    s.fighterlist.clear();
    s.fighterlist_enemies.clear();
    columns().run(table, &T::alloc, [&s](const std::shared_ptr<T>& t, const TableReader::Row&) {
        // A row without a name is a spacer: dropped without a word.
        if (Cells::trimmed(t->name).empty()) return;
        // The name goes in as the cell has it, since its rule is raw; only the test for a spacer
        // row trims it.
        s.fighterlist.push_back(t->name);
        // An unlimited fighter of level 99 is listed and one of level 100 is not. This is wider
        // than isenemy in Gamedata.cpp, which stops at level 6: a fighter of level 7 is in this
        // list but not in completeenemylist.
        if (t->limit.empty() && t->level < 100) s.fighterlist_enemies.push_back(t->name);
        s.fightertemplates.push_back(t);
    });
}
