#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace utils {

// A key the animation reader relies on is missing or holds the wrong kind of value.
class AnimationFormatError : public std::runtime_error {
public:
    explicit AnimationFormatError(const std::string& key)
        : std::runtime_error("missing or wrong key \"" + key + "\""), key(key) {}
    std::string key;
};

// The animation reader's conversions of JSON values: absent and null give 0, false or
// none; the require forms refuse what the reader cannot go on without.
class JsonRead {
public:
    using Json = nlohmann::json;

    static const Json* find(const Json& object, const char* key);
    static bool has(const Json& object, const char* key) { return find(object, key) != nullptr; }
    // Numbers as they are; true counts 1; anything else 0.
    static double number(const Json* value);
    static double number(const Json& object, const char* key) { return number(find(object, key)); }
    // Truncated toward zero.
    static double whole(const Json* value);
    static double whole(const Json& object, const char* key) { return whole(find(object, key)); }
    static int integer(const Json& object, const char* key);
    // A text as it is, a number in its text form; none when absent or null.
    static std::optional<std::string> text(const Json* value);
    static std::optional<std::string> text(const Json& object, const char* key) {
        return text(find(object, key));
    }
    static bool boolean(const Json& object, const char* key);
    // Element i of an array long enough, else none.
    static const Json* element(const Json* value, std::size_t i);
    // The key, or the error naming it.
    static const Json& require(const Json& object, const char* key);
    static const Json& requireArray(const Json& object, const char* key);
    static const Json& requireObject(const Json& object, const char* key);
};

} // namespace utils
