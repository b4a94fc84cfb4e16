/*
 * Copies the generated case tables into maps that the caller owns, for native code and, through
 * the reflected methods, for scripts. Both routes read the same tables, so the two views hold the
 * same pairs.
 */
#include "game/locale/Utf8Ext.h"

#include <span>
#include <string>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "game/locale/CaseTables.h"

namespace {

// Entries already in the map stay, except where the table has the same code.
void fill(Utf8Ext::Map& map, std::span<const CaseTables::Pair> table) {
    for (const auto& p : table) map[p.from] = p.to;
}

// Scripts see the map as a record from code (as text) to code.
void fillvalue(const dyn::Value& target, std::span<const CaseTables::Pair> table) {
    // A script value that is not a record is ignored without an error.
    if (!target.isDict()) return;
    for (const auto& p : table)
        target.asDict().set(std::to_string(p.from), dyn::Value(static_cast<std::int32_t>(p.to)));
}

} // namespace

void Utf8Ext::fillLowerToUpperMap(Map& map) { fill(map, CaseTables::lowertoupper()); }

void Utf8Ext::fillUpperToLowerMap(Map& map) { fill(map, CaseTables::uppertolower()); }

// The class description is built on the first call and shared by later ones.
const dyn::Class& Utf8Ext::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<Utf8Ext>("_Locale.Utf8Ext")
            .staticMethod("fillLowerToUpperMap",
                          [](dyn::Value m) { fillvalue(m, CaseTables::lowertoupper()); })
            .staticMethod("fillUpperToLowerMap",
                          [](dyn::Value m) { fillvalue(m, CaseTables::uppertolower()); })
            .build();
    return cls;
}
