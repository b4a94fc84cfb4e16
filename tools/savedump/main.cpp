// savedump: prints the run in progress of a storage folder as indented JSON: the record
// with its player, floor, rules and mods, node kinds as "elements.DungeonBlockType.NAME".
// It reads the slot only; a damaged save is reported and left as it is.
//
//   savedump STORAGEFOLDER

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumType.h"
#include "dyn/EnumValue.h"
#include "kit/log/Log.h"
#include "game/saves/ContinueSave.h"

namespace {

using Json = nlohmann::ordered_json;

// Walks the value tree depth first, calling itself for the parts of arrays, maps and instances.
// Json keeps insertion order, so the keys are printed in the order that entries() and
// instanceFields() give them.
Json dumped(const dyn::Value& v) {
    switch (v.kind()) {
    case dyn::Kind::Null: return nullptr;
    case dyn::Kind::Bool: return v.asBool();
    case dyn::Kind::Int: return v.asInt();
    case dyn::Kind::Float: return v.asFloat();
    case dyn::Kind::String: return v.asString();
    case dyn::Kind::Enum: return v.asEnum().type().name() + "." + v.asEnum().name();
    case dyn::Kind::Array: {
        Json out = Json::array();
        for (const dyn::Value& item : v.asArray()) out.push_back(dumped(item));
        return out;
    }
    case dyn::Kind::Object:
    case dyn::Kind::Map: {
        Json out = Json::object();
        for (const auto& e : v.asDict().entries()) out[e.first] = dumped(e.second);
        return out;
    }
    case dyn::Kind::Instance: {
        Json out = Json::object();
        for (const std::string& name : v.asClass()->instanceFields())
            out[name] = dumped(v.asClass()->get(v, name));
        return out;
    }
    // A kind without a case above is printed as null, so the rest of the record still comes out.
    default: return nullptr;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        kit::log::Log::write("usage: savedump STORAGEFOLDER");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/" + utils::ContinueSave::SLOT + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        kit::log::Log::write("savedump: no run save at " + path);
        return 1;
    }
    std::stringstream all;
    all << in.rdbuf();
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception. is_object() is false for it, so the check below also covers unparsable files.
    const Json slot = Json::parse(all.str(), nullptr, false);
    // The order matters: [] on a const object needs the key to exist, so contains() has to come
    // first.
    if (!slot.is_object() || !slot.contains("data") || !slot["data"].is_string()) {
        kit::log::Log::write("savedump: " + path + " holds no run save");
        return 1;
    }
    // The record is a string inside the slot's JSON and needs this second decoding step.
    const utils::LoadResult result = utils::ContinueSave::decode(slot["data"].get<std::string>());
    // Exit codes: 2 for wrong usage, 1 for a slot that is absent or can't be decoded, 0 once the
    // record is printed.
    if (result.kind != utils::LoadResult::Kind::Success) {
        kit::log::Log::write("savedump: " + path + ": " + result.message);
        return 1;
    }
    kit::log::Log::write(dumped(dyn::Value::instance(result.record)).dump(2));
    return 0;
}
