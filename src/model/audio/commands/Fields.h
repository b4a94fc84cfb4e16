#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace audio::commands {

// Lenient reads of a command object: every key optional, an absent or null key gives the
// default, a value of the wrong kind is converted where that makes sense.
class Fields {
public:
    using Json = nlohmann::ordered_json;

    static bool has(const Json& data, const char* key);
    static const Json* get(const Json& data, const char* key);
    static std::string text(const Json& data, const char* key, const std::string& fallback = "");
    // A number, or a text holding one; anything else (or not-a-number) gives the fallback.
    static double number(const Json& data, const char* key, double fallback);
    static double number(const Json& value, double fallback);
    // true, or a number whose integer part is not 0.
    static bool truth(const Json& data, const char* key, bool fallback = false);
    static std::string totext(const Json& value);
};

} // namespace audio::commands
