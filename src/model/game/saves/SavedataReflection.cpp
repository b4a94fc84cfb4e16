// "Savedata" by name: the settings state, the flags, the slots and the save requests.
// Everything that writes or deletes a file is registered for the host only, so no script
// can reach one through it.
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "game/saves/Savedata.h"

namespace {

using S = const std::string&;
using V = dyn::Value;
using Slot = Savedata::Slot;

// Builds a new map on each call, so a script that changes the result changes its own copy and not
// the settings state or the flags.
V mapof(const std::map<std::string, std::string>& entries) {
    V out = V::map();
    for (const auto& [key, text] : entries) out.asDict().set(key, V(text));
    return out;
}

// A record or map by name as a slot: every member by its text form, as a slot file reads.
std::map<std::string, std::string> slotof(const V& v) {
    // Anything that is not a record or map, null included, gives an empty slot. Texts are taken as
    // they are and other values are converted just as SlotFile::decode does it, so both routes
    // give the same entries.
    std::map<std::string, std::string> out;
    if (v.isDict())
        for (const auto& e : v.asDict().entries())
            out[e.first] = e.second.isString() ? e.second.asString() : dyn::Std::string(e.second);
    return out;
}

// Null tells a script that nothing is loaded, which an empty map would not.
V optionalmap(const std::optional<std::map<std::string, std::string>>& entries) {
    return entries ? mapof(*entries) : V();
}

// Passing through slotof makes every value a text and puts the keys in sorted order, so the object
// does not keep the types or the order of the value handed in.
V jsonify(const V& v) {
    V out = V::object();
    for (const auto& [key, text] : slotof(v)) out.asDict().set(key, V(text));
    return out;
}

// The slot written from the map handed in, which gets its timestamp as the C++ map does.
void writemap(S name, const V& map) {
    // writesave works on this local copy, so a timestamp it adds would not reach the caller
    // without the step below. A value that is no map is written as an empty slot and gets nothing
    // back.
    Slot slot = slotof(map);
    Savedata::writesave(name, slot);
    if (auto at = slot.find("timestamp"); at != slot.end() && map.isDict())
        map.asDict().set("timestamp", V(at->second));
}

// The newer map changed in place, every key of the older one merged into it.
V joinmapsinplace(const V& older, const V& newer) {
    // With no newer map to change, the older one is merged with an empty slot and returned as a
    // new map, so callers must use the return value and not rely on their argument.
    if (!newer.isDict()) return mapof(Savedata::joinmaps(slotof(older), {}));
    // The merge is worked out in full before newer is touched, since its entries are the input.
    const Slot joined = Savedata::joinmaps(slotof(older), slotof(newer));
    // Only the older map's keys are set. With older {a: 1} and newer {b: 2}, a is added and b
    // keeps its value and type. at() throws if the merge dropped a key, so joinmaps must keep
    // every key of the older slot.
    for (const auto& [key, text] : slotof(older)) newer.asDict().set(key, V(joined.at(key)));
    return newer;
}

} // namespace

const dyn::Class& Savedata::reflection() {
    // The builder keeps addresses of these fields for as long as the class lives, so state() must
    // go on returning the same object and a reset must assign into it, not replace it.
    auto& s = state();
    // Built on the first call only. hidden() applies to the method registered just before it, so a
    // new method that writes or deletes a file needs its own hidden() directly after it. The two
    // optional maps go through functions because they are converted afresh at each read, while
    // plain fields are bound by address.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Savedata>("Savedata")
            .staticField("currfile", &s.currfile)
            .staticField("currdata", [] { return optionalmap(state().currdata); })
            .staticField("progress", [] { return optionalmap(state().progress); })
            .staticField("language", &s.language)
            .staticField("languageselected", &s.languageselected)
            .staticField("languageversion", &s.languageversion)
            .staticField("fullscreen", &s.fullscreen)
            .staticField("cloudfiles", &s.cloudfiles)
            .staticField("requestsaveatnextfade", &s.requestsaveatnextfade)
            .staticField("requestsaveenemylastwordprogressatnextfade",
                         &s.requestsaveenemylastwordprogressatnextfade)
            .staticMethod("fname", &fname)
            .staticMethod("readsave", [](S name) { return mapof(readsave(name)); })
            .staticMethod("writesave", &writemap)
            .hidden()
            .staticMethod("setsavefile", [](S name, bool reload) { setsavefile(name, reload); })
            // The stored text when the key is there, else the fallback as it was given.
            .staticMethod("loadvalue",
                          [](S key, const V& fallback) {
                              // Existence is tested first so that the fallback can come back
                              // untouched, even when it is null or not a text; the C++ loadvalue
                              // deals in texts alone.
                              return saveexists(key) ? V(loadvalue(key, "")) : fallback;
                          })
            .staticMethod("savevalue",
                          [](S key, const V& v) { savevalue(key, dyn::Std::string(v)); })
            .hidden()
            .staticMethod("saveexists", &saveexists)
            .staticMethod("deletesave", &deletesave)
            .hidden()
            .staticMethod("jsonify", [](const V& map) { return jsonify(map); })
            .staticMethod("mapify", [](const V& object) { return mapof(slotof(object)); })
            .staticMethod("timestamp", &timestamp)
            .staticMethod("loadbool",
                          [](S key, const V& fallback) {
                              // Null, as when a script gives no fallback, counts as false. The
                              // null test comes first, so truth() is not called on it.
                              return loadbool(key, !fallback.isNull() && fallback.truth());
                          })
            .staticMethod("loadint",
                          [](S key, const V& fallback) {
                              // A null fallback becomes 0, and any other value is converted to an
                              // integer before the lookup, whether or not the key is there.
                              return loadint(key, fallback.isNull() ? 0 : fallback.toInt());
                          })
            .staticMethod("loadfloat",
                          [](S key, const V& fallback) {
                              // Same rule as loadint, with the fallback converted to a float so
                              // that its fraction is kept.
                              return loadfloat(key, fallback.isNull() ? 0 : fallback.toFloat());
                          })
            .staticMethod("savebool", &savebool)
            .hidden()
            .staticMethod("booltostring", &booltostring)
            .staticMethod("stringtobool", &stringtobool)
            .staticMethod("flipstringbool", &flipstringbool)
            .staticMethod("loadsettings", &loadsettings)
            .hidden()
            .staticMethod("savesettings", &savesettings)
            .hidden()
            .staticMethod("loadvolume", &loadvolume)
            .staticMethod("applyloadedsettings", &applyloadedsettings)
            .hidden()
            .staticMethod("loadlanguagesettings", &loadlanguagesettings)
            .hidden()
            .staticMethod("savelanguagesettings", &savelanguagesettings)
            .hidden()
            .staticMethod("loadmodpath", &loadmodpath)
            .hidden()
            .staticMethod("savemodpath", &savemodpath)
            .hidden()
            .staticMethod("flagsafetycheck", &flagsafetycheck)
            .staticMethod("checkflag", &checkflag)
            .staticMethod("checkflagvalue", &checkflagvalue)
            .staticMethod("setflag", &setflag)
            .staticMethod(
                "clearflag",
                [](S flag, const V& save) { clearflag(flag, save.isNull() || save.truth()); })
            .staticMethod("setflagvalue", &setflagvalue)
            .staticMethod("setflagint", &setflagint)
            .staticMethod("getflagint",
                          [](S flag, const V& fallback) {
                              // Not a pure read: once the flags are loaded, getflagint stores this
                              // fallback for an absent flag. A script that passes null therefore
                              // leaves "0" in the flag map.
                              return getflagint(flag, fallback.isNull() ? 0 : fallback.toInt());
                          })
            .staticMethod("hasplayedas", &hasplayedas)
            .staticMethod("getflaglist", &getflaglist)
            .staticMethod("loadprogress", &loadprogress)
            .hidden()
            .staticMethod("saveprogress", &saveprogress)
            .staticMethod("reallysaveprogressrightnow", &reallysaveprogressrightnow)
            .hidden()
            .staticMethod("loadenemylastwordsprogress", &loadenemylastwordsprogress)
            .hidden()
            .staticMethod("saveenemylastwordsprogress", &saveenemylastwordsprogress)
            .staticMethod("reallysaveenemylastwordsprogress", &reallysaveenemylastwordsprogress)
            .hidden()
            .staticMethod("resetprogress", &resetprogress)
            .staticMethod("unlockallprogress", &unlockallprogress)
            .staticMethod("resetcutscenes", &resetcutscenes)
            .staticMethod("viewallcutscenes", &viewallcutscenes)
            .staticMethod("reconcilefiles", [](const V& files) { reconcilefiles(slotof(files)); })
            .hidden()
            .staticMethod("joinmaps", &joinmapsinplace)
            .staticMethod("reconcilekeys", &reconcilekeys)
            .staticMethod("initcloud", &initcloud)
            .staticMethod("cloudenabled", &cloudenabled)
            .staticMethod("cloudread", [](S) { return V(); })
            .staticMethod("cloudwrite", [](S, S) {})
            .staticMethod("getfilesfromcloud", [] { return mapof(getfilesfromcloud()); })
            .staticMethod("cloudsync", &cloudsync)
            .hidden()
            .build();
    // Every call returns the same class object.
    return cls;
}
