#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

// A floor as a generator script fills it, until the dungeon map exists: its depth, music
// theme and style, the template it was laid out from and the content lists the floor
// generation will place. Reached by name as "elements.Floor".
class DungeonFloorStandin : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<DungeonFloorStandin>;
    static Ptr make();

    std::int32_t depth = 0;
    std::string theme;
    // A floor style; null when the style list had none left.
    dyn::Value style;
    // The template asked for ("" when none) and whether the standard enemies were placed.
    std::string templatename;
    bool standardenemies = false;
    dyn::ArrayPtr requiredenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr easyenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr hardenemylist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr requireditemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr gooditemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr basicitemlist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr otherstufflist = std::make_shared<dyn::Array>();
    dyn::ArrayPtr goodotherstufflist = std::make_shared<dyn::Array>();

    void changestyle(const dyn::Value& newstyle) { style = newstyle; }
    // Keeps the name; the standard enemies count as placed while the switch is on.
    void loadtemplate(const std::string& name);

    std::string toString() const override { return "Floor"; }
    static const dyn::Class& reflection();
};
