#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}
namespace pugi {
class xml_document;
class xml_node;
}

// The achievement table: definitions from data/text/achievements.xml, each with an
// achieved mark that a local achievements.xml in the storage folder can mirror. The store
// hooks are inert here, so no mark changes; the table is built and the local file read.
class Achievements : public dyn::Reflected {
public:
    struct Record {
        std::string id, title, desc;
        std::int32_t sort = 0;
        bool achieved = false;
    };
    struct Entry {
        std::string id;
        bool achieved = false;
    };
    static constexpr const char* LOCALFILE = "achievements.xml";

    // The definitions, or an empty table (logged) when the file is missing or malformed.
    static std::shared_ptr<Achievements> create();
    // The table of a definitions text; none stands for a missing file.
    static std::shared_ptr<Achievements> fromdefinitions(const std::optional<std::string>& text);
    Achievements();
    ~Achievements() override;

    void destroy();
    void loadAchievements();
    void saveAchievements();
    bool clearAchievement(const std::string& id, bool atstore, bool here, bool flag = false);
    bool setAchievement(const std::string& id, bool save = true);
    const Record* getAchievement(const std::string& id) const;
    void resetAchievements();
    void API_resetAchievements();
    void API_clearAchievement(const std::string&, bool = false) {}
    bool API_getAchievement(const std::string&) { return false; }
    bool API_setAchievement(const std::string&) { return false; }
    std::string saveAchievementsToXMLStr() const;
    void syncAchievementsFromXML(const pugi::xml_node& element, bool save = true);
    bool syncAchievements(const std::vector<Entry>& list, bool save = true);
    void unlockAchievement(const std::string& id);
    static bool allowSteam() { return false; }
    static bool allowCheevos() { return false; }
    static bool isDebug() { return false; }
    static bool modActive();

    // Reads of an element's attributes as the local file and the definitions use them.
    static bool xml_bool(const pugi::xml_node& e, const std::string& name, bool fallback = false);
    static double xml_f(const pugi::xml_node& e, const std::string& name, double fallback = 0);
    static std::string xml_str(const pugi::xml_node& e, const std::string& name, bool lower = false,
                               const std::string& fallback = "");
    // The lower-cased "name", or the lower-cased "id" when that is empty.
    static std::string xml_name(const pugi::xml_node& e);
    // Parses the text into the document; false for no or empty text or no element.
    static bool strToXml(const std::optional<std::string>& text, pugi::xml_document& into);
    // The text of the XML asset folder + id + "." + extension ("raw:" ids name a path).
    static std::optional<std::string> xmltext(std::string id, const std::string& extension = "xml",
                                              std::string folder = "data/text/");

    // The entries of a local file's text; none when it holds no element.
    static std::optional<std::vector<Entry>> readlocal(const std::string& text);
    // Storage-folder files by plain name: "/" and ".." are refused.
    static bool savePlainText(const std::string& name, const std::string& text);
    static std::string loadPlainText(const std::string& name);

    const std::map<std::string, Record>& achievements() const { return achievements_; }
    // The definitions file's document; empty when there were none.
    const pugi::xml_document& data() const { return *data_; }
    static const dyn::Class& reflection();

private:
    // The local file's text, marking achieved too the records whose lower-cased ids are listed.
    std::string toxml(const std::vector<std::string>& alsoachieved) const;

    std::unique_ptr<pugi::xml_document> data_;
    std::map<std::string, Record> achievements_;
};
