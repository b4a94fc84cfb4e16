/*
 * Builds a range from a command's JSON by filling the gaps from a set of defaults, then reads
 * numbers from it on demand. Since nothing is drawn at parse time, a random range can differ at
 * each play.
 */
#include "audio/commands/MinMaxValue.h"

#include <cmath>

#include "audio/SoundGenerator.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

namespace {

MinMaxValue::Json range(double min, double max, double value) {
    return {{"random", false}, {"min", min}, {"max", max}, {"value", value}, {"fade", 0}};
}

} // namespace

const MinMaxValue::Json& MinMaxValue::volumedefaults() {
    // Static because each range keeps a pointer to its defaults; a temporary passed to read or the
    // constructor would leave that pointer dangling.
    static const Json d = range(0, 1, 1);
    return d;
}

const MinMaxValue::Json& MinMaxValue::pitchdefaults() {
    static const Json d = range(0, 1, 1);
    return d;
}

const MinMaxValue::Json& MinMaxValue::panningdefaults() {
    static const Json d = range(-1, 1, 0);
    return d;
}

MinMaxValue::Json MinMaxValue::fromObject(Json object, const Json& defaults) {
    // A bare number is the fixed value itself.
    if (object.is_number()) object = Json{{"value", object}};
    if (!object.is_object()) object = Json::object();
    // A "volume" of 0.5 has become {"value": 0.5} by now and gains random false, min 0, max 1 and
    // fade 0.
    for (const auto& [key, value] : defaults.items())
        if (!object.contains(key) || object[key].is_null()) object[key] = value;
    return object;
}

MinMaxValue::Json MinMaxValue::def(const Json& object, const char* key, const Json& fallback) {
    const Json* value = Fields::get(object, key);
    return value != nullptr ? *value : fallback;
}

MinMaxValue MinMaxValue::read(const Json& command, const char* key, const Json& defaults) {
    const Json* given = Fields::get(command, key);
    return MinMaxValue(fromObject(given != nullptr ? *given : Json::object(), defaults), defaults);
}

double MinMaxValue::num(const char* key) const {
    // Filling covers absent and null keys; this covers a key of the wrong kind. A volume "value"
    // of "loud" reads as the default 1.
    return Fields::number(data_, key, Fields::number(*defaults_, key, 0));
}

bool MinMaxValue::random() const { return Fields::truth(data_, "random"); }

double MinMaxValue::value() const {
    // Each call draws again, so a caller needing one number twice must keep it.
    if (random()) return SoundGenerator::float_(num("min"), num("max"));
    return num("value");
}

double MinMaxValue::set_value(double v) {
    data_["value"] = v;
    return v;
}

double MinMaxValue::fade() const { return num("fade"); }

} // namespace audio::commands
