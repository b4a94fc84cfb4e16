#pragma once

#include <cstdint>
#include <string>

#include "dyn/Value.h"

// What cards and dice ask of a fighter, reached by name until the fighter exists
// (fighters and combat turns: elements.Fighter). A missing fighter answers 0, false or
// the empty text and takes no change.
class FighterStandin {
public:
    static std::int32_t getint(const dyn::InstancePtr& f, const char* field);
    static void add(const dyn::InstancePtr& f, const char* field, std::int32_t delta);
    static std::string gettext(const dyn::InstancePtr& f, const char* field);
    static bool isplayer(const dyn::InstancePtr& f);
    static bool usesdeck(const dyn::InstancePtr& f);
    static bool hasstatus(const dyn::InstancePtr& f, const std::string& type);
    // The status's value, 0 without it.
    static std::int32_t statusvalue(const dyn::InstancePtr& f, const std::string& type);
    // Lowers the value by one, removing the status at 0 or less.
    static void decrementstatus(const dyn::InstancePtr& f, const std::string& type);
    static void removestatus(const dyn::InstancePtr& f, const std::string& type);
    static std::int32_t getvar(const dyn::InstancePtr& f, const std::string& name);
    static void setvar(const dyn::InstancePtr& f, const std::string& name, std::int32_t value);
    // Appends to one of the fighter's lists (equipmenthistory, dicepool).
    static void append(const dyn::InstancePtr& f, const char* list, const dyn::Value& item);
    static void removefrom(const dyn::InstancePtr& f, const char* list, const dyn::Value& item);
};
