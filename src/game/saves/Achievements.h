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

    // The entries of a local file's text; none when it holds no element.
    static std::optional<std::vector<Entry>> readlocal(const std::string& text);
    // Storage-folder files by plain name: "/" and ".." are refused.
    static bool savePlainText(const std::string& name, const std::string& text);
    static std::string loadPlainText(const std::string& name);

    const std::map<std::string, Record>& achievements() const { return achievements_; }
    static const dyn::Class& reflection();

private:
    std::unique_ptr<pugi::xml_document> data_;
    std::map<std::string, Record> achievements_;
};
