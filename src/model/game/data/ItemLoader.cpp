/*
 * Fills Gamedata's item and remix lists from their two tables. Both loaders work alike: read the
 * table, empty the old lists, tie each column name to a rule that writes one template field, then
 * let TableLoop pass each finished template to a closure that checks its name and keeps it. A row
 * that breaks a rule is given up by throwing RowRefused. Since the lists are emptied first,
 * loading again replaces the entries instead of doubling them.
 */
#include "game/data/ItemLoader.h"

#include "audio/AudioControl.h"
#include "game/data/EquipmentSounds.h"
#include "game/data/Cells.h"
#include "game/data/FieldRules.h"
#include "game/data/Gamedata.h"
#include "game/data/TableLoop.h"

using elements::templates::ItemTemplate;
using elements::templates::RemixTemplate;

namespace {

// Reads a cell of alternating names and numbers into two parallel vectors, where requirements[i]
// belongs to requirementvalue[i]. "a|3|b" gives the names a, b and the values 3, 0. A blank cell
// leaves both empty.
void setrequirements(ItemTemplate& t, const std::string& cell) {
    t.requirements.clear();
    t.requirementvalue.clear();
    if (Cells::trimmed(cell).empty()) return;
    std::vector<std::string> pieces = Cells::split(cell, "|");
    // A single piece without a bar, such as "a", counts as no requirement at all.
    if (pieces.size() < 2) return;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        std::string name = Cells::trimmed(pieces[i]);
        if (name.empty()) throw RowRefused("Error: Cannot create an action with no name.");
        t.requirements.push_back(name);
        // An odd number of pieces leaves the last name without a number, and it gets 0 so that
        // both vectors keep the same length.
        t.requirementvalue.push_back(i + 1 < pieces.size() ? Cells::integer(pieces[i + 1]) : 0);
    }
}

// A tilde in the table stands for a double quote: ~hi~ becomes "hi". The full text keeps its bars,
// while description holds the separate parts, or the whole text as its one entry when there is no
// bar.
void setdescription(RemixTemplate& t, const std::string& cell) {
    t.fulldescription = Cells::replaceall(Cells::trimmed(cell), "~", "\"");
    if (t.fulldescription.find('|') != std::string::npos)
        t.description = Cells::list(t.fulldescription);
    else
        t.description = {t.fulldescription};
}

// Trims only for the test. The name itself is stored as the cell gave it, outer spaces included.
void requirename(const std::string& name, const char* file) {
    if (Cells::trimmed(name).empty())
        throw RowRefused(std::string("Error reading from \"") + file + "\".");
}

} // namespace

void ItemLoader::loaditems() {
    using T = ItemTemplate;
    using R = FieldRules<T>;
    // Read before the lists are emptied, so an exception from the reader would leave the earlier
    // items in place.
    TableReader::Table table = TableReader::read("items");
    Gamedata::State& s = Gamedata::state();
    s.itemtemplates.clear();
    s.itemlist.clear();
    TableLoop<T> loop;
    loop.cell("name", R::raw(&T::name))
        .cell("description", R::trimmed(&T::description))
        .cell("script", R::appendscript(&T::script))
        .cell("requirements", setrequirements);
    loop.run(table, &T::alloc, [&s](const std::shared_ptr<T>& t, const TableReader::Row&) {
        requirename(t->name, "items.csv");
        // Comes after the name check, so sounds are never looked up for a blank name.
        EquipmentSounds::find("item", t->name, t->playersound, t->enemysound);
        s.itemlist.push_back(t->name);
        s.itemtemplates.push_back(t);
    });
}

void ItemLoader::loadremixes() {
    using T = RemixTemplate;
    using R = FieldRules<T>;
    TableReader::Table table = TableReader::read("remix");
    Gamedata::State& s = Gamedata::state();
    s.remixtemplates.clear();
    TableLoop<T> loop;
    loop.cell("name", R::raw(&T::name))
        .cell("image", R::raw(&T::image))
        .cell("imageoffset", R::offset(&T::imageoffset))
        .cell("description", setdescription)
        .cell("rule change", R::appendscript(&T::rulechange))
        .cell("apply on continue", R::flag(&T::applyoncontinue));
    loop.run(table, &T::alloc, [&s](const std::shared_ptr<T>& t, const TableReader::Row&) {
        requirename(t->name, "remix.csv");
        s.remixtemplates.push_back(t);
    });
}
