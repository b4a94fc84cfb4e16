/*
 * Rebuilds old-format events as JSON for the newer event table. fromjson can first read old events
 * from JSON; convert then passes a map of events through convert_all and convert_event and writes
 * the result to one file. Each old command is sorted by its type into a list named after the new
 * command kind.
 */
#include "audio/ConvertOldFormat.h"

#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"

namespace audio {

// The value is written as given and not held to min and max. A volume of 0.5 with time 2 gives
// value 0.5, fade 2, min 0 and max 1.
ConvertOldFormat::Json ConvertOldFormat::range(double value, double fade, double max) {
    Json r = Json::object();
    r["random"] = false;
    r["max"] = max;
    r["min"] = 0;
    r["value"] = value;
    r["fade"] = fade;
    return r;
}

ConvertOldFormat::Json ConvertOldFormat::playobject(const SoundCommand& c) {
    Json play = Json::object();
    play["volume"] = range(c.volume, c.time);
    play["pitch"] = range(1, 0);
    play["panning"] = range(c.panning, 0, 0);
    play["position"] = c.offset;
    play["delay"] = c.delay;
    play["syncbpm"] = c.syncbpm;
    play["loop"] = c.loop;
    play["tag"] = c.tag;
    play["channel"] = 0;
    play["filter"] = "";
    play["effect"] = "";
    return play;
}

ConvertOldFormat::Json ConvertOldFormat::convert_event(const SoundEvent& event) {
    Json result = Json::object();
    bool randomlist = false;
    for (const auto& command : event.commands) {
        const SoundCommand& c = *command;
        if (c.type == "changevolume") {
            Json change = Json::object();
            change["volume"] = range(c.volume, c.time);
            if (!c.file.empty())
                change["file"] = c.file;
            else
                change["tag"] = c.tag;
            // Indexing a missing key creates a null, which push_back turns into an array, so a
            // list exists only for kinds that occur.
            result["changeparams"].push_back(change);
        } else if (c.type == "playsound" || c.type == "startmusic") {
            Json play = playobject(c);
            play["file"] = c.file;
            result["playsounds"].push_back(play);
        } else if (c.type == "randomsound") {
            // The first randomsound gathers the files of all of them and later ones are skipped:
            // a, b and c become one play with random [a, b, c], using the volume, delay and other
            // settings of a.
            if (randomlist) continue;
            Json play = playobject(c);
            Json files = Json::array();
            for (const auto& other : event.commands)
                if (other->type == "randomsound") files.push_back(other->file);
            play["random"] = files;
            randomlist = true;
            result["playsounds"].push_back(play);
        } else if (c.type == "stopallmusic") {
            result["stopsounds"].push_back(Json{{"channel", 1}});
        } else if (c.type == "stopmusic") {
            result["stopsounds"].push_back(Json{{"file", c.file}});
        } else {
            // A command of another type is left out of the result, and this trace is the only sign
            // of it.
            kit::log::Log::trace("Uh, " + c.type + " not implemented");
        }
    }
    return result;
}

ConvertOldFormat::Json
ConvertOldFormat::convert_all(const std::map<std::string, SoundEvent>& events) {
    Json all = Json::object();
    // The map is sorted, so the events come out in order of name.
    for (const auto& [name, event] : events) all[name] = convert_event(event);
    return all;
}

std::map<std::string, SoundEvent> ConvertOldFormat::fromjson(const Json& events) {
    std::map<std::string, SoundEvent> out;
    if (!events.is_object()) return out;
    for (const auto& [name, list] : events.items()) {
        SoundEvent event(name);
        if (list.is_array())
            for (const auto& definition : list)
                if (definition.is_object() && definition.contains("type") &&
                    definition["type"].is_string())
                    event.add(definition["type"].get<std::string>(), definition);
        // Added even when no definition was usable, so the name survives and converts to an empty
        // object.
        out.emplace(name, std::move(event));
    }
    return out;
}

bool ConvertOldFormat::convert(const std::map<std::string, SoundEvent>& events) {
    // The whole text is built in memory before write is called.
    if (kit::sys::AtomicFile::write(OUTPUT, convert_all(events).dump())) return true;
    kit::log::Log::error(std::string("Cannot write ") + OUTPUT);
    return false;
}

} // namespace audio
