#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

// Reads one field of a parsed JSON object as a fixed kind, with a default for a field
// that is absent, null, empty or unreadable. Nothing raises.
class JsonHelp {
public:
    static bool bool_(const dyn::Value& object, const std::string& field, bool def = false);
    static double float_(const dyn::Value& object, const std::string& field, double def = 0);
    static std::int32_t int_(const dyn::Value& object, const std::string& field,
                             std::int32_t def = 0);
    static std::string str(const dyn::Value& object, const std::string& field,
                           const std::optional<std::string>& def = std::nullopt);
    static dyn::Value arrStr(const dyn::Value& object, const std::string& field,
                             const dyn::Value& def = dyn::Value());

    // "JsonHelp": the five operations as bool, float, int, str and arrStr.
    static const dyn::Class& reflection();

private:
    // The field's text; nothing for a null value, the empty text for no field.
    static std::optional<std::string> text(const dyn::Value& object, const std::string& field);
};
