#pragma once

#include <map>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "game/locale/LocaleFont.h"

namespace dyn {
class Class;
}

// One language folder's record: its name, logo, font scale and kerning, six font roles
// and the names of all languages written in it.
class LocaleData : public dyn::Reflected {
public:
    // The six font roles in the order the meta file's readers build them, with cache names.
    struct Role {
        const char* key;
        const char* cachename;
        std::shared_ptr<LocaleFont> LocaleData::*field;
    };
    static const Role ROLES[6];

    // From data/text/locale/<folder>/meta.json and name.csv. Raises dyn::Error naming the
    // file when the meta file is missing or unreadable or the name table lacks a column.
    static std::shared_ptr<LocaleData> fromfiles(const std::string& folder);

    static const dyn::Class& reflection();

    std::string id;
    std::string name;
    std::string folder;
    std::string logoname;
    double fontscale = 0;
    double kerning = 0;
    std::shared_ptr<LocaleFont> gamefont;
    std::shared_ptr<LocaleFont> gamefontdouble;
    std::shared_ptr<LocaleFont> gamefontsmall;
    std::shared_ptr<LocaleFont> headerfontsmall;
    std::shared_ptr<LocaleFont> headerfont;
    std::shared_ptr<LocaleFont> captionfont;
    std::map<std::string, std::string> languagenames;

private:
    static dyn::Value readmeta(const std::string& folder);
    void readnames();
};
