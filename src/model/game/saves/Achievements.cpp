/*
 * Builds a table of achievements from a definitions document and exchanges its marks with a small
 * XML file in the storage folder. fromdefinitions parses the text into data_, and
 * resetAchievements turns that document into records, so the document has to be in place first.
 * Loading passes the file's text through readlocal to syncAchievements, which hands new marks to
 * unlockAchievement. Saving goes the other way: toxml merges the table's marks with those the file
 * holds, and savePlainText writes the result. While allowCheevos() is false, setting, clearing and
 * syncing return before they touch a mark.
 */
#include "game/saves/Achievements.h"

#include "dyn/Std.h"
#include "game/data/Mods.h"
#include "game/saves/Savedata.h"
#include "game/saves/SlotFile.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace {

constexpr const char* DEFINITIONS = "data/text/achievements.xml";
// 4 * 1,048,576 = 4,194,304, the limit loadPlainText hands to the file read.
constexpr std::uint64_t LIMIT = 4u << 20;

std::string attribute(const pugi::xml_node& e, const char* name) {
    return e.attribute(name).as_string();
}

// An empty result means there is no usable path, which both callers test before they touch a file.
// It covers a refused name and an unset storage folder alike.
std::string pathof(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return "";
    return kit::sys::Storage::folder().empty() ? "" : kit::sys::Storage::path(name);
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// xml_document, and unique_ptr needs the complete type to delete it.
Achievements::Achievements() : data_(std::make_unique<pugi::xml_document>()) {}
Achievements::~Achievements() = default;

std::shared_ptr<Achievements> Achievements::create() {
    return fromdefinitions(lumenkit::Data::gettextasset(DEFINITIONS));
}

std::shared_ptr<Achievements>
Achievements::fromdefinitions(const std::optional<std::string>& text) {
    reflection();
    auto a = std::make_shared<Achievements>();
    if (!text || text->empty()) {
        lumenkit::Debug::log("ERROR: achievement data not found (" + std::string(DEFINITIONS) +
                             "); there are no achievements");
    } else if (auto parsed = a->data_->load_string(text->c_str()); !parsed) {
        lumenkit::Debug::log("ERROR: " + std::string(DEFINITIONS) + ": " + parsed.description() +
                             " at byte " + std::to_string(parsed.offset) +
                             "; there are no achievements");
        // A failed parse can leave the part read before the error in the document, so it is
        // emptied to keep half a table from being built.
        a->data_->reset();
    }
    a->resetAchievements();
    return a;
}

void Achievements::destroy() {
    data_->reset();
    achievements_.clear();
}

// Rebuilds from the document kept in data_, so every mark goes back to false; after destroy() the
// document is empty and so is the table. When two definitions share an id, the later one replaces
// the earlier.
void Achievements::resetAchievements() {
    achievements_.clear();
    for (const pugi::xml_node e : data_->document_element().children("achievement")) {
        Record r{attribute(e, "id"), attribute(e, "title"), attribute(e, "desc"),
                 dyn::Std::leadingInt(attribute(e, "sort")), false};
        achievements_[r.id] = r;
    }
}

// No value means there was nothing to read, while an empty list means a root element without
// achievements. Ids come out lower-cased through xml_name, as toxml's comparison expects.
std::optional<std::vector<Achievements::Entry>> Achievements::readlocal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    pugi::xml_document doc;
    if (auto parsed = doc.load_string(text.c_str()); !parsed) {
        lumenkit::Debug::log(std::string("The local ") + LOCALFILE +
                             " is ignored: " + parsed.description());
        return std::nullopt;
    }
    if (!doc.document_element()) return std::nullopt;
    std::vector<Entry> list;
    for (const pugi::xml_node e : doc.document_element().children("achievement"))
        list.push_back({xml_name(e), xml_bool(e, "achieved")});
    return list;
}

void Achievements::loadAchievements() {
    if (auto list = readlocal(loadPlainText(LOCALFILE))) syncAchievements(*list, true);
}

// The table's marks never change here, so a write of them alone would clear the marks the
// local file holds: those are kept.
void Achievements::saveAchievements() {
    // Ids that the table does not define are not carried over, since toxml writes the table's
    // records only.
    std::vector<std::string> kept;
    if (auto local = readlocal(loadPlainText(LOCALFILE)))
        for (const Entry& e : *local)
            if (e.achieved) kept.push_back(e.id);
    savePlainText(LOCALFILE, toxml(kept));
}

bool Achievements::clearAchievement(const std::string& id, bool atstore, bool here, bool flag) {
    if (!allowCheevos()) return false;
    auto at = achievements_.find(id);
    if (at == achievements_.end()) return false;
    bool cleared = false;
    if (here && at->second.achieved) {
        at->second.achieved = false;
        cleared = true;
    }
    if (atstore) API_clearAchievement(id, flag);
    return cleared;
}

bool Achievements::setAchievement(const std::string& id, bool save) {
    if (!allowCheevos()) return false;
    auto at = achievements_.find(id);
    if (at == achievements_.end() || at->second.achieved) return false;
    at->second.achieved = true;
    const bool stored = API_setAchievement(id);
    if (save && stored) saveAchievements();
    return stored;
}

// The id must match in case. The pointer leads into the map, so resetAchievements() or destroy()
// invalidates it.
const Achievements::Record* Achievements::getAchievement(const std::string& id) const {
    auto at = achievements_.find(id);
    return at == achievements_.end() ? nullptr : &at->second;
}

void Achievements::API_resetAchievements() {
    // Only the store hook is called for each record; the marks in the table stay as they are.
    for (const auto& [id, r] : achievements_) API_clearAchievement(r.id);
}

std::string Achievements::saveAchievementsToXMLStr() const { return toxml({}); }

std::string Achievements::toxml(const std::vector<std::string>& alsoachieved) const {
    auto achieved = [&alsoachieved](const Record& r) {
        const std::string id = Savedata::lower(r.id);
        return r.achieved ||
               std::find(alsoachieved.begin(), alsoachieved.end(), id) != alsoachieved.end();
    };
    std::vector<const Record*> sorted;
    for (const auto& [id, r] : achievements_) sorted.push_back(&r);
    // Records with equal sort values keep the map's id order: a=20, c=10, b=10 is written as b, c,
    // a.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Record* a, const Record* b) { return a->sort < b->sort; });
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("data");
    for (const Record* r : sorted) {
        pugi::xml_node e = root.append_child("achievement");
        e.append_attribute("id") = r->id.c_str();
        e.append_attribute("achieved") = achieved(*r) ? "true" : "false";
    }
    std::ostringstream out;
    // The declaration is written by hand, so save() is told to leave out its own; otherwise the
    // text would carry two.
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

void Achievements::syncAchievementsFromXML(const pugi::xml_node& element, bool save) {
    if (!element) return;
    std::vector<Entry> list;
    for (const pugi::xml_node e : element.children("achievement"))
        list.push_back({xml_name(e), xml_bool(e, "achieved")});
    syncAchievements(list, save);
}

// Marks are only ever added: an entry that is not achieved leaves a marked record alone. The
// table's own spelling of the id is passed on because the map lookup is case-sensitive.
// unlockAchievement neither inserts nor erases records, so the loop over the map stays valid.
bool Achievements::syncAchievements(const std::vector<Entry>& list, bool save) {
    if (!allowCheevos()) return false;
    for (const auto& [id, r] : achievements_)
        for (const Entry& e : list)
            if (Savedata::lower(r.id) == Savedata::lower(e.id) && !r.achieved && e.achieved)
                unlockAchievement(r.id);
    if (save) saveAchievements();
    return true;
}

void Achievements::unlockAchievement(const std::string& id) {
    auto at = achievements_.find(id);
    if (at == achievements_.end()) return;
    // Read before the call, because setAchievement can turn the mark on and the old state would be
    // lost.
    const bool before = at->second.achieved;
    setAchievement(id);
    if (!before) saveAchievements();
}

bool Achievements::modActive() { return Mods::state().usingMods; }

// The fallback serves a missing attribute only. A present one is true for "true" in either case or
// "1", so "yes" gives false even when the fallback is true.
bool Achievements::xml_bool(const pugi::xml_node& e, const std::string& name, bool fallback) {
    const pugi::xml_attribute a = e.attribute(name.c_str());
    if (!a) return fallback;
    const std::string v = Savedata::lower(a.as_string());
    return v == "true" || v == "1";
}

double Achievements::xml_f(const pugi::xml_node& e, const std::string& name, double fallback) {
    const pugi::xml_attribute a = e.attribute(name.c_str());
    return a ? dyn::Std::parseFloat(a.as_string()) : fallback;
}

// An attribute that is present but empty gives "", not the fallback, and the fallback is returned
// without lower-casing.
std::string Achievements::xml_str(const pugi::xml_node& e, const std::string& name, bool lower,
                                  const std::string& fallback) {
    const pugi::xml_attribute a = e.attribute(name.c_str());
    if (!a) return fallback;
    return lower ? Savedata::lower(a.as_string()) : a.as_string();
}

std::string Achievements::xml_name(const pugi::xml_node& e) {
    const std::string name = xml_str(e, "name", true);
    return name.empty() ? xml_str(e, "id", true) : name;
}

bool Achievements::strToXml(const std::optional<std::string>& text, pugi::xml_document& into) {
    return text && !text->empty() && into.load_string(text->c_str()) && into.document_element();
}

std::optional<std::string> Achievements::xmltext(std::string id, const std::string& extension,
                                                 std::string folder) {
    // The prefix drops the folder but not the extension: "raw:mods/a" with "xml" asks for
    // "mods/a.xml". Mixed case such as "Raw:" is not recognised.
    for (const char* raw : {"raw:", "RAW:"})
        if (id.starts_with(raw)) id = id.substr(4), folder.clear();
    return lumenkit::Data::gettextasset(folder + id + "." + extension);
}

bool Achievements::savePlainText(const std::string& name, const std::string& text) {
    const std::string path = pathof(name);
    return !path.empty() && SlotFile::writebytes(path, text);
}

std::string Achievements::loadPlainText(const std::string& name) {
    const std::string path = pathof(name);
    std::string text, error;
    if (path.empty()) return "";
    // A read that fails without an error message is passed over silently, and the caller gets
    // whatever text holds, which starts out empty.
    if (!kit::sys::AtomicFile::read(path, text, &error, LIMIT) && !error.empty())
        lumenkit::Debug::log("ERROR: " + error);
    return text;
}
