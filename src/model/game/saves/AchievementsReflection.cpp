// "Achievements" by name. Element arguments and results travel as XML text. What writes the
// local file is the host's alone, so no script can reach one through Game.achievements.
#include <pugixml.hpp>
#include <sstream>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "game/saves/Achievements.h"

namespace {

using A = Achievements;
using S = const std::string&;
using V = dyn::Value;

// Each call builds a new object, so a script that writes to it does not alter the table. A null
// pointer, which getAchievement gives for an unknown id, becomes a null value.
dyn::Value recordof(const A::Record* r) {
    if (!r) return V();
    V out = V::object();
    auto& d = out.asDict();
    d.set("id", V(r->id));
    d.set("title", V(r->title));
    d.set("desc", V(r->desc));
    d.set("sort", V(r->sort));
    d.set("achieved", V(r->achieved));
    return out;
}

// Keyed by the id as the definitions spell it, with the same record objects that getAchievement
// hands to scripts.
dyn::Value tableof(const A& a) {
    V out = V::map();
    for (const auto& [id, r] : a.achievements()) out.asDict().set(id, recordof(&r));
    return out;
}

// The first element of an XML text; an empty node when the text holds none.
pugi::xml_node elementof(S text, pugi::xml_document& doc) {
    // The document belongs to the caller because the returned node is only a handle into it; a
    // document local to this function would leave the node dangling. The parse result is not
    // checked here, as an empty node is a valid argument for the xml_ helpers, which then answer
    // with their fallbacks.
    doc.load_string(text.c_str());
    return doc.document_element();
}

// Prints the node with everything below it, adding no indentation or line breaks.
std::string textof(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// The parsed text, the whole document or its first element: none when there is none.
dyn::Value parsed(const std::optional<std::string>& text, bool rootonly) {
    pugi::xml_document doc;
    // Null, empty or malformed text and text without an element all end here as a null value, so
    // scripts have one case to test.
    if (!A::strToXml(text, doc)) return V();
    if (!rootonly) {
        std::ostringstream out;
        // Without this flag save() would put an XML declaration in front of the text.
        doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return V(out.str());
    }
    return V(textof(doc.document_element()));
}

// Anything but an array gives an empty list, and array items that are not dicts are skipped rather
// than refused. Ids keep their case here, since syncAchievements lower-cases both sides when it
// compares.
std::vector<A::Entry> entriesof(const dyn::Value& list) {
    std::vector<A::Entry> out;
    if (!list.isArray()) return out;
    for (const V& e : list.asArray())
        if (e.isDict())
            out.push_back({dyn::Convert<std::string>::from(e.asDict().get("id")),
                           e.asDict().get("achieved").truth()});
    return out;
}

// Null counts as true and false stays false, which matches the C++ defaults of save = true.
// Parameters that use it are taken as values, because a plain bool could not tell null from false.
bool orTrue(const dyn::Value& v) { return v.isNull() || v.truth(); }

// Null arguments take the defaults that xmltext declares, so the two places have to agree. With id
// "a" and nulls for the rest, the asset is "data/text/a.xml" and the result is its root element
// alone.
V xmlof(S id, const V& extension, const V& folder, const V& rootonly) {
    const std::string ext = extension.isNull() ? "xml" : extension.toString();
    const std::string dir = folder.isNull() ? "data/text/" : folder.toString();
    return parsed(A::xmltext(id, ext, dir), orTrue(rootonly));
}

V strtoxmlof(const std::optional<std::string>& text, const V& rootonly) {
    return parsed(text, orTrue(rootonly));
}

} // namespace

// Built on the first call and kept for the life of the program. A hidden() applies to the entry
// chained just before it, so a new entry must not be put between the two.
const dyn::Class& Achievements::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<A>("Achievements")
            .factory([](std::span<const V>) { return create(); })
            .field("data",
                   [](A& a) {
                       // Null when the definitions were missing or malformed, and also after
                       // destroy().
                       const pugi::xml_node root = a.data().document_element();
                       return root ? V(textof(root)) : V();
                   })
            .field("achievements", [](A& a) { return tableof(a); })
            .method("destroy", [](A& a) { a.destroy(); })
            .method("loadAchievements", [](A& a) { a.loadAchievements(); })
            .hidden()
            .method("saveAchievements", [](A& a) { a.saveAchievements(); })
            .hidden()
            .method("getAchievement", [](A& a, S id) { return recordof(a.getAchievement(id)); })
            .method("setAchievement",
                    [](A& a, S id, const V& save) { return a.setAchievement(id, orTrue(save)); })
            .hidden()
            .method("clearAchievement",
                    [](A& a, S id, bool store, bool here, bool flag) {
                        // Not hidden, unlike setAchievement, because clearing changes only the
                        // mark in memory and calls the store hook; it does not write the local
                        // file.
                        return a.clearAchievement(id, store, here, flag);
                    })
            .method("resetAchievements", [](A& a) { a.resetAchievements(); })
            .method("API_resetAchievements", [](A& a) { a.API_resetAchievements(); })
            .method("API_clearAchievement",
                    [](A& a, S id, bool f) { a.API_clearAchievement(id, f); })
            .method("API_getAchievement", &A::API_getAchievement)
            .method("API_setAchievement", &A::API_setAchievement)
            .method("saveAchievementsToXMLStr", &A::saveAchievementsToXMLStr)
            .method("syncAchievementsFromXML",
                    [](A& a, S element, const V& save) {
                        // Declared outside the call so that it outlives the node which the sync
                        // walks through.
                        pugi::xml_document doc;
                        a.syncAchievementsFromXML(elementof(element, doc), orTrue(save));
                    })
            .hidden()
            .method("syncAchievements",
                    [](A& a, const V& list, const V& save) {
                        return a.syncAchievements(entriesof(list), orTrue(save));
                    })
            .hidden()
            .method("unlockAchievement", [](A& a, S id) { a.unlockAchievement(id); })
            .hidden()
            .staticMethod("allowSteam", &allowSteam)
            .staticMethod("allowCheevos", &allowCheevos)
            .staticMethod("isDebug", &isDebug)
            .staticMethod("modActive", &modActive)
            .staticMethod("xml_bool",
                          [](S element, S name, bool fallback) {
                              // Text without an element leads to an empty node, whose attributes
                              // all count as missing, so the fallback is returned. The number and
                              // string reads below behave the same way.
                              pugi::xml_document doc;
                              return xml_bool(elementof(element, doc), name, fallback);
                          })
            .staticMethod("xml_f",
                          [](S element, S name, double fallback) {
                              pugi::xml_document doc;
                              return xml_f(elementof(element, doc), name, fallback);
                          })
            .staticMethod("xml_str",
                          [](S element, S name, bool lower, S fallback) {
                              pugi::xml_document doc;
                              return xml_str(elementof(element, doc), name, lower, fallback);
                          })
            .staticMethod("xml_name",
                          [](S element) {
                              // For an element with only id="First" the result is "first"; with
                              // neither attribute it is an empty string.
                              pugi::xml_document doc;
                              return xml_name(elementof(element, doc));
                          })
            .staticMethod("fastAtt",
                          [](S element, S name) {
                              pugi::xml_document doc;
                              const pugi::xml_attribute a =
                                  elementof(element, doc).attribute(name.c_str());
                              // Unlike xml_str, this tells a missing attribute (null) from an
                              // empty one ("").
                              return a ? V(a.as_string()) : V();
                          })
            // The object's own operations too, reached through Game.achievements.
            .staticMethod("xml", &xmlof)
            .method("xml", [](A&, S id, const V& extension, const V& folder,
                              const V& rootonly) { return xmlof(id, extension, folder, rootonly); })
            .staticMethod("strToXml", &strtoxmlof)
            .method("strToXml", [](A&, const std::optional<std::string>& text,
                                   const V& rootonly) { return strtoxmlof(text, rootonly); })
            .staticMethod("savePlainText", &savePlainText)
            .hidden()
            .staticMethod("loadPlainText", &loadPlainText)
            .hidden()
            .build();
    return cls;
}
