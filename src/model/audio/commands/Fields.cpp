/*
 * Reads values out of loosely typed JSON, falling back rather than throwing when a key is absent
 * or holds the wrong kind. The keyed readers go through get, which treats null as absent, while
 * has reports a null key as present.
 */
#include "audio/commands/Fields.h"

#include <charconv>
#include <cmath>

namespace audio::commands {

bool Fields::has(const Json& data, const char* key) {
    return data.is_object() && data.contains(key);
}

const Fields::Json* Fields::get(const Json& data, const char* key) {
    if (!has(data, key)) return nullptr;
    const Json& value = data.at(key);
    // The pointer refers into data, so it is valid only while that object lives unchanged.
    return value.is_null() ? nullptr : &value;
}

std::string Fields::totext(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    // Other kinds become their JSON text: the number 3 gives "3", true gives "true".
    return value.dump();
}

std::string Fields::text(const Json& data, const char* key, const std::string& fallback) {
    const Json* value = get(data, key);
    return value != nullptr ? totext(*value) : fallback;
}

double Fields::number(const Json& value, double fallback) {
    double v = fallback;
    if (value.is_number()) {
        v = value.get<double>();
    } else if (value.is_boolean()) {
        v = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        const std::string s = value.get<std::string>();
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text must be a number: "0.5" gives 0.5, while "0.5s", " 1" and an empty text
        // give the fallback.
        if (ec != std::errc() || end != s.data() + s.size()) v = fallback;
    }
    return std::isfinite(v) ? v : fallback;
}

double Fields::number(const Json& data, const char* key, double fallback) {
    const Json* value = get(data, key);
    return value != nullptr ? number(*value, fallback) : fallback;
}

bool Fields::truth(const Json& data, const char* key, bool fallback) {
    const Json* value = get(data, key);
    if (value == nullptr) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // 0.5 truncates to 0 and counts as false, -1 as true. Texts, even "true", give the fallback.
    if (value->is_number()) return std::trunc(value->get<double>()) != 0;
    return fallback;
}

} // namespace audio::commands
