#pragma once

#include <nlohmann/json.hpp>

namespace audio::commands {

// A volume, pitch or pan of the event table: a fixed "value", or a fresh uniform draw in
// ["min", "max") on every read when "random" is set; "fade" is the time it takes effect.
class MinMaxValue {
public:
    using Json = nlohmann::ordered_json;

    static const Json& volumedefaults();
    static const Json& pitchdefaults();
    static const Json& panningdefaults();

    MinMaxValue() = default;
    MinMaxValue(Json data, const Json& defaults) : data_(std::move(data)), defaults_(&defaults) {}
    // Fills object's absent or null keys from defaults; a value that is not an object
    // counts as an empty one.
    static Json fromObject(Json object, const Json& defaults);
    static Json def(const Json& object, const char* key, const Json& fallback);
    // The range under key, filled with defaults; an empty range when the key is absent.
    static MinMaxValue read(const Json& command, const char* key, const Json& defaults);

    // One draw of the framework generator when random.
    double value() const;
    double set_value(double v);
    double fade() const;
    bool random() const;
    const Json& data() const { return data_; }

private:
    double num(const char* key) const;
    Json data_ = Json::object();
    // Where a key holding no number falls back to.
    const Json* defaults_ = &volumedefaults();
};

} // namespace audio::commands
