// "CutsceneFunctions" by name: what cutscene scripts are given, with their defaults.
#include "displayobjects/sprites/CutsceneSprite.h"
#include "dyn/ClassBuilder.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/TextboxCommand.h"
#include "game/cutscene/TextboxSpeaker.h"

// Builds the class on the first call and returns the same object ever after. The method names
// given here are what the binding table's sources hold after the dot, so the two must change
// together; registerbound() calls this before those sources are looked up.
const dyn::Class& CutsceneFunctions::reflection() {
    using S = const std::string&;
    using V = const dyn::Value&;
    using D = double;
    // A function pointer carries no default arguments, so defaults() lists them again, one entry
    // per parameter in order, with {} where there is no plain value to give. The lists can differ
    // from the header: addsprite's layer is 0 here but has no default there. A changed C++ default
    // must be changed here too. textbox accepts a sixth value and ignores it.
    static const dyn::Class& cls =
        dyn::ClassBuilder<CutsceneFunctions>("CutsceneFunctions")
            .staticMethod("actor",
                          [](S title, D x, D y, int col, int h, int v, S voice, S icon) {
                              // Passes all eight arguments on, so the header's defaults play no
                              // part in a script's call.
                              return actor(title, x, y, col, h, v, voice, icon);
                          })
            .defaults({{}, 0.0, 0.0, 0xFFFFFF, 0, 0, "", ""})
            .staticMethod("speak", [](S title, V text, S voice,
                                      D time) { return speak(title, text, voice, time); })
            .defaults({{}, {}, "none", -1.0})
            .staticMethod("textbox",
                          [](D x, D y, V text, int h, int v, V) { textbox(x, y, text, h, v); })
            .defaults({0.0, 0.0, {}, 0, 0, {}})
            .staticMethod("speakstatecheck", &speakstatecheck)
            .staticMethod("updatezizaravatextboxposition", &updatezizaravatextboxposition)
            .staticMethod("cleanuptextboxes", &cleanuptextboxes)
            .staticMethod("getlanguage", &getlanguage)
            .staticMethod("pick", &pick)
            .staticMethod("test", &test)
            .staticMethod("addbackground", &addbackground)
            .staticMethod("addsprite",
                          [](S name, int layer, V d) { return addsprite(name, layer, d); })
            .defaults({{}, 0, {}})
            .staticMethod("changebackground",
                          [](S name, D alpha) { changebackground(name, alpha); })
            .defaults({{}, 1.0})
            .staticMethod("impact", &impact)
            .staticMethod("sfx", &sfx)
            .staticMethod("play", &play)
            .staticMethod("screenshake", &screenshake)
            .staticMethod("startgame", &startgame)
            .staticMethod("startgamefromcutscene", &startgamefromcutscene)
            .staticMethod("startfinaleepisode", &startfinaleepisode)
            .staticMethod("returntotitle", &returntotitle)
            .staticMethod("gamecompletefromcutscene", &gamecompletefromcutscene)
            .staticMethod("endingcredits", &endingcredits)
            .build();
    return cls;
}
