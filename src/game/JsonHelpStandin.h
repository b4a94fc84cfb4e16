#pragma once

#include <string>
#include <string_view>

#include "dyn/Value.h"

// The typed reads of JsonHelp (game data tables) that localisation needs, until that
// subsystem exists. A missing, null or empty value gives the default.
class JsonHelpStandin {
public:
    static std::string text(const dyn::Value& object, std::string_view key,
                            const std::string& fallback = "");
    // Numbers may also be written as texts holding one ("1.5"); anything else: the default.
    static double number(const dyn::Value& object, std::string_view key, double fallback);
    // True exactly when the value, as text and lower-cased, is "true".
    static bool flag(const dyn::Value& object, std::string_view key, bool fallback = false);
    // The member, or null when object is no record.
    static dyn::Value member(const dyn::Value& object, std::string_view key);
};
