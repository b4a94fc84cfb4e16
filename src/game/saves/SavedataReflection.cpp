// "Savedata" by name: the settings state, the flags and the save requests. Nothing that
// writes or deletes a file is listed, so no script can reach one through it.
#include "dyn/ClassBuilder.h"
#include "game/saves/Savedata.h"

// Gives scripts the settings as static fields that read and write the live state, and the flag
// functions as static methods. Where a C++ function takes a plain bool or number, a lambda accepts
// a loose value and turns null into a default before calling it.
const dyn::Class& Savedata::reflection() {
    // The field pointers below are taken once, on the first call, and stay in the class
    // description. The state must therefore keep its address: replacing the object instead of
    // assigning to it would leave scripts working on the old one.
    auto& s = state();
    using S = const std::string&;
    // The load functions are wrapped in lambdas that fix how many arguments a script passes:
    // loadvalue takes a key and a fallback, the other three a key alone.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Savedata>("Savedata")
            .staticField("currfile", &s.currfile)
            .staticField("language", &s.language)
            .staticField("languageselected", &s.languageselected)
            .staticField("languageversion", &s.languageversion)
            .staticField("fullscreen", &s.fullscreen)
            .staticField("cloudfiles", &s.cloudfiles)
            .staticField("requestsaveatnextfade", &s.requestsaveatnextfade)
            .staticField("requestsaveenemylastwordprogressatnextfade",
                         &s.requestsaveenemylastwordprogressatnextfade)
            .staticMethod("loadvalue", [](S key, S fallback) { return loadvalue(key, fallback); })
            .staticMethod("loadbool", [](S key) { return loadbool(key); })
            .staticMethod("loadint", [](S key) { return loadint(key); })
            .staticMethod("loadfloat", [](S key) { return loadfloat(key); })
            .staticMethod("saveexists", &saveexists)
            .staticMethod("booltostring", &booltostring)
            .staticMethod("stringtobool", &stringtobool)
            .staticMethod("flipstringbool", &flipstringbool)
            .staticMethod("checkflag", &checkflag)
            .staticMethod("checkflagvalue", &checkflagvalue)
            .staticMethod("setflag", &setflag)
            .staticMethod("clearflag",
                          [](S flag, const dyn::Value& save) {
                              // Null counts as true here, so only a value that is given and false
                              // turns saving off. Plain truth() would not keep that difference
                              // between null and false.
                              clearflag(flag, save.isNull() || save.truth());
                          })
            .staticMethod("setflagvalue", &setflagvalue)
            .staticMethod("setflagint", &setflagint)
            .staticMethod("getflagint",
                          [](S flag, const dyn::Value& fallback) {
                              // A null fallback becomes 0 before the call; any other value is
                              // converted to an integer.
                              return getflagint(flag, fallback.isNull() ? 0 : fallback.toInt());
                          })
            .staticMethod("hasplayedas", &hasplayedas)
            .staticMethod("getflaglist", &getflaglist)
            .staticMethod("saveprogress", &saveprogress)
            .staticMethod("saveenemylastwordsprogress", &saveenemylastwordsprogress)
            .staticMethod("resetprogress", &resetprogress)
            .staticMethod("unlockallprogress", &unlockallprogress)
            .staticMethod("resetcutscenes", &resetcutscenes)
            .staticMethod("viewallcutscenes", &viewallcutscenes)
            .staticMethod("initcloud", &initcloud)
            .staticMethod("cloudenabled", &cloudenabled)
            .build();
    return cls;
}
