/*
 * Builds a language's record from its folder under data/text/locale. fromfiles reads the meta file
 * for the texts and the font roles, then readnames fills the map of language names from the name
 * table, using the id and folder set just before. The fonts may come from another language's meta
 * file, named as a template. The reflection table at the end exposes the same fields and fromfiles
 * to scripts.
 */
#include "game/locale/LocaleData.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "game/data/JsonHelp.h"
#include "game/locale/LocaleTable.h"
#include "game/script/DynMaps.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

// Each row ties a key of the meta file to a cache name and to the member that receives the font,
// so fromfiles can fill the roles in one loop.
const LocaleData::Role LocaleData::ROLES[6] = {
    {"gamefont", "a", &LocaleData::gamefont},
    {"gamefontdouble", "b", &LocaleData::gamefontdouble},
    {"gamefontsmall", "c", &LocaleData::gamefontsmall},
    {"headerfontsmall", "d", &LocaleData::headerfontsmall},
    {"headerfont", "e", &LocaleData::headerfont},
    {"captionfont", "f", &LocaleData::captionfont},
};

namespace {

// A role object; null when the meta file holds none.
dyn::Value member(const dyn::Value& object, const char* key) {
    return object.isDict() ? object.asDict().get(key) : dyn::Value();
}

} // namespace

dyn::Value LocaleData::readmeta(const std::string& folder) {
    const std::string path = "locale/" + folder + "/meta";
    dyn::Value meta = lumenkit::Data::loadjson(path);
    // A failed load and a file whose top level is not an object both end here, so callers can rely
    // on having a dict.
    if (!meta.isDict())
        throw dyn::Error("Error: cannot read the language file data/text/" + path + ".json");
    return meta;
}

std::shared_ptr<LocaleData> LocaleData::fromfiles(const std::string& folder) {
    using J = JsonHelp;
    const dyn::Value meta = readmeta(folder);
    auto d = std::make_shared<LocaleData>();
    d->id = folder;
    d->name = J::str(meta, "name");
    d->folder = "locale/" + folder + "/";
    d->logoname = J::str(meta, "logoname");
    // A template lends its fonts one level deep: its own template is not followed.
    const std::string templ = J::str(meta, "template");
    // With a template, font scale, kerning and roles all come from its meta file, while name and
    // logoname stay this folder's own.
    const dyn::Value source = templ.empty() ? meta : readmeta(templ);
    d->fontscale = J::float_(source, "fontscale", 1.0);
    d->kerning = J::float_(source, "kerning", 1.0);
    for (const Role& r : ROLES)
        (*d).*r.field =
            LocaleFont::fromjson(member(source, r.key), d->fontscale, d->kerning, r.cachename);
    d->readnames();
    return d;
}

void LocaleData::readnames() {
    const std::string path = folder + "name";
    const std::string file = LocaleTable::filename(path);
    const auto table = LocaleTable::load(path, ",", true);
    const std::size_t locale = LocaleTable::column(table, "Locale", file);
    // The header depends on the folder: for "de" the names are read from the column "Name_de".
    const std::size_t names = LocaleTable::column(table, "Name_" + id, file);
    // The table is indexed by column, then row. Row 0 holds the headers, so the data starts at 1;
    // a locale listed twice keeps its last name.
    for (std::size_t r = 1; r < table[0].size(); ++r)
        languagenames[lumenkit::S::trimspaces(table[locale][r])] =
            lumenkit::S::trimspaces(table[names][r]);
}

const dyn::Class& LocaleData::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<LocaleData>("LocaleData")
            .constructor<>()
            .field("id", &LocaleData::id)
            .field("name", &LocaleData::name)
            .field("folder", &LocaleData::folder)
            .field("logoname", &LocaleData::logoname)
            .field("fontscale", &LocaleData::fontscale)
            .field("kerning", &LocaleData::kerning)
            .field("gamefont", &LocaleData::gamefont)
            .field("gamefontdouble", &LocaleData::gamefontdouble)
            .field("gamefontsmall", &LocaleData::gamefontsmall)
            .field("headerfontsmall", &LocaleData::headerfontsmall)
            .field("headerfont", &LocaleData::headerfont)
            .field("captionfont", &LocaleData::captionfont)
            .field(
                "languagenames", [](LocaleData& d) { return DynMaps::of(d.languagenames); },
                [](LocaleData& d, dyn::Value v) { DynMaps::assign(d.languagenames, v); })
            .staticMethod("fromfiles", &LocaleData::fromfiles)
            .build();
    return cls;
}
