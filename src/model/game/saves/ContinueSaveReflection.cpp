#include "dyn/ClassBuilder.h"
#include "dyn/EnumType.h"
#include "dyn/Registry.h"
#include "elements/dungeon/GraphNode.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/LoadResult.h"

namespace utils {

namespace {

// "utils.LoadResult": NoFile, Error(message), Success(record), in that order.
const dyn::EnumType& loadresulttype() {
    static const dyn::EnumType& type = []() -> const dyn::EnumType& {
        dyn::Registry& r = dyn::Registry::global();
        if (const dyn::EnumType* found = r.findEnum("utils.LoadResult", dyn::Access::Host))
            return *found;
        return r.addEnum(std::make_unique<dyn::EnumType>(
            "utils.LoadResult",
            std::vector<dyn::EnumType::Constructor>{{"NoFile", 0}, {"Error", 1}, {"Success", 1}}));
    }();
    return type;
}

dyn::Value loadresultvalue(const LoadResult& result) {
    switch (result.kind) {
    case LoadResult::Kind::Error: return loadresulttype().make(1, {dyn::Value(result.message)});
    case LoadResult::Kind::Success:
        return loadresulttype().make(2, {dyn::Value::instance(result.record)});
    default: return loadresulttype().make(0);
    }
}

} // namespace

// The fields in declaration order are the order the run save writes them in. What writes
// or deletes the save file is the host's alone: no script can wipe a player's run.
const dyn::Class& ContinueSave::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        loadresulttype();
        using C = ContinueSave;
        return dyn::ClassBuilder<C>(CLASSNAME)
            .constructor<std::string, std::int32_t>()
            // A record the reader makes has no version until the save gives it one.
            .empty([] { return std::make_shared<C>(dyn::NoInit{}); }, true)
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
            .staticMethod("load", [] { return loadresultvalue(C::load()); })
            .hidden()
            .staticMethod("enc", [](std::string t, std::string k) { return C::enc(t, k); })
            .staticMethod("dec", [](std::string b, std::string k) { return C::dec(b, k); })
            .build();
    }();
    return cls;
}

} // namespace utils
