#include "dyn/ClassBuilder.h"
#include "elements/dungeon/GraphNode.h"
#include "game/saves/ContinueSave.h"

namespace utils {

// The fields in declaration order are the order the run save writes them in. What writes
// or deletes the save file is the host's alone: no script can wipe a player's run.
const dyn::Class& ContinueSave::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = ContinueSave;
        return dyn::ClassBuilder<C>(CLASSNAME)
            .constructor<std::string, std::int32_t>()
            .field("version", &C::version)
            .field("startingseed", &C::startingseed)
            .field("descendseed", &C::descendseed)
            .field("currentseed", &C::currentseed)
            .field("playerstate", &C::playerstate)
            .field("floorstate", &C::floorstate)
            .field("rulesstate", &C::rulesstate)
            .field("mods", &C::mods)
            .method("save", [](C& c) { c.save(); })
            .hidden()
            .method("delete", [](C&) { C::remove(); })
            .hidden()
            .method("create", [](C& c, std::string n, std::int32_t e) { c.create(n, e); })
            .hidden()
            .method("updatedata", [](C& c) { c.updatedata(); })
            .hidden()
            .method("applysaveddata", [](C& c) { c.applysaveddata(); })
            .method("applyplayerdata", [](C& c) { c.applyplayerdata(); })
            .method("findnode", [](C& c, dyn::Value p) { return c.findnode(p); })
            .staticMethod("enc", [](std::string t, std::string k) { return C::enc(t, k); })
            .staticMethod("dec", [](std::string b, std::string k) { return C::dec(b, k); })
            .build();
    }();
    return cls;
}

} // namespace utils
