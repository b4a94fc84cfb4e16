/*
 * Reads and writes named values through one LocalStore, held in a single static State. Value
 * access goes through current(), which opens the default store when none is open, so callers need
 * no setup call. A write changes the store's dictionary in memory and then flushes it. Switching,
 * saving and deleting mark the cached key list stale, and get_keys() rebuilds it on the next
 * request.
 */
#include "lumenkit/Save.h"

#include "dyn/ClassBuilder.h"

#include "dyn/Dict.h"
#include "lumenkit/Debug.h"
#include "lumenkit/LocalStore.h"

namespace lumenkit {

Save::State& Save::state() {
    static State s;
    return s;
}

LocalStore& Save::current() {
    State& s = state();
    if (!s.so) changesavefile(DEFAULTSTORE);
    return *s.so;
}

// The cached key list belongs to the store open before, so it is marked stale along with the
// switch. current() dereferences what getLocal returned without a further test.
void Save::changesavefile(std::string_view filename) {
    State& s = state();
    s._filename = filename;
    s.so = LocalStore::getLocal(filename);
    s.keylistdirty = true;
}

bool Save::exists(std::string_view key) {
    const dyn::Value* v = current().data().asDict().find(key);
    return v != nullptr && !v->isNull();
}

// Existence means holding at least one entry: a store that has been cleared gives false. The
// current store is not switched.
bool Save::fileexists(std::string_view filename) {
    return !LocalStore::getLocal(filename)->data().asDict().empty();
}

dyn::Value Save::loadvalue(std::string_view key, const dyn::Value& defaultvalue) {
    const dyn::Value* v = current().data().asDict().find(key);
    if (v == nullptr || v->isNull()) return defaultvalue;
    return *v;
}

void Save::savevalue(std::string_view key, const dyn::Value& value, kit::SourceLocation loc) {
    LocalStore& store = current();
    store.data().asDict().set(key, value);
    std::string why;
    if (!store.flush(&why)) {
        // With an empty path the message leaves out its " in FILE" part.
        const std::string file = LocalStore::filepath(store.name());
        Debug::log("Error: Unable to save \"" + std::string(key) + "\"" +
                       (file.empty() ? "" : " in " + file) + ": " + why + ".",
                   loc);
    }
    state().keylistdirty = true;
}

void Save::delete_(std::string_view filename) {
    State& s = state();
    // Until a store is opened _filename is empty, so deleting the default store at that point
    // takes the else branch and leaves no store current.
    if (filename == s._filename) {
        if (s.so) s.so->clear();
    } else {
        LocalStore::getLocal(filename)->clear();
    }
    s.keylistdirty = true;
}

const std::vector<std::string>& Save::get_keys() {
    // Fetched before the flag is tested, because opening a store sets keylistdirty.
    LocalStore& store = current();
    State& s = state();
    if (s.keylistdirty || !s.keylist) {
        // The list is assigned in place: a reference returned earlier shows the new names, but
        // iterators into it do not survive a rebuild.
        s.keylist = store.data().asDict().keys();
        s.keylistdirty = false;
    }
    return *s.keylist;
}

const std::string& Save::get_filename() { return state()._filename; }

const std::string& Save::set_filename(std::string_view filename) {
    // Setting the name already in use keeps the open store and the cached list.
    if (filename != get_filename()) changesavefile(filename);
    return state()._filename;
}

namespace {

// The open store as its record under "data", shared with the store itself.
dyn::Value storeof(const std::shared_ptr<LocalStore>& store) {
    if (!store) return dyn::Value();
    dyn::Value so = dyn::Value::object();
    so.asDict().set("data", store->data());
    return so;
}

} // namespace

const dyn::Class& Save::reflection() {
    using V = dyn::Value;
    using T = std::string;
    // keylistdirty is bound by address. That address stays valid across State::reset(), which
    // assigns over the static object.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Save>("lumenkit.Save")
            .staticField("_filename", [] { return state()._filename; })
            .staticField("keylistdirty", &state().keylistdirty)
            .staticField("so", [] { return storeof(state().so); })
            .staticField("keylist",
                         [] {
                             // A list that was never built reads as null, not as an empty array.
                             const auto& list = state().keylist;
                             return list ? dyn::Value::array(dyn::Array(list->begin(), list->end()))
                                         : V();
                         })
            .staticMethod("changesavefile", [](const T& f) { changesavefile(f); })
            .staticMethod("exists", [](const T& k) { return exists(k); })
            .staticMethod("fileexists", [](const T& f) { return fileexists(f); })
            .staticMethod("loadvalue", [](const T& k, const V& d) { return loadvalue(k, d); })
            .staticMethod("savevalue", [](const T& k, const V& v) { savevalue(k, v); })
            .staticMethod("delete", [](const T& f) { delete_(f); })
            .defaults({V(DEFAULTSTORE)})
            .staticMethod("get_keys", [] { return get_keys(); })
            .staticAccessors(
                "filename", [] { return get_filename(); },
                [](const T& f) { return set_filename(f); })
            .staticProperty("keys", "get_keys")
            .build();
    return cls;
}

} // namespace lumenkit
