#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace modkit::format {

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
    // An array of texts as it is; any other array as a new one of texts (nulls kept).
    static dyn::Value arrStr(const dyn::Value& object, const std::string& field,
                             const dyn::Value& def = dyn::Value());
    // The members of an object field as texts ("null" for null); empty when absent.
    static std::map<std::string, std::string> mapStr(const dyn::Value& object,
                                                     const std::string& field);

    // Such a map as a dynamic map of texts.
    static dyn::Value mapValue(const std::map<std::string, std::string>& entries);

    // "modkit.format.JsonHelp", out of scripts' reach.
    static const dyn::Class& reflection();

protected:
    // The field's text; nothing for a null value, the empty text for no field.
    static std::optional<std::string> text(const dyn::Value& object, const std::string& field);
};

} // namespace modkit::format
