/*
 * Keeps a list of scene objects, finds them by class, and runs their lifecycle methods by name on
 * the one at index currentscene. init() starts the list with the first scene; change() selects a
 * scene, adding it if its class is new, and then runs its init or reset. These calls, and the
 * per-step update and render, go through callscenemethod(), which turns failures into TextErrors
 * that name the scene and method. After the current scene is chosen, checkforrenderfunction()
 * refreshes the flag that tells whether it has a render member.
 */
#include "lumenkit/Scene.h"

#include <span>

#include "dyn/Class.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"
#include "dyn/Std.h"
#include "lumenkit/ArgumentError.h"
#include "lumenkit/TextError.h"

namespace lumenkit {

namespace {

constexpr dyn::Access HOST = dyn::Access::Host;

// Gives null for a missing member, a target that is no instance, or a null class, so callers can
// probe for optional methods without catching errors.
dyn::Value instancemember(const dyn::Value& target, const dyn::Class* cls,
                          const std::string& name) {
    if (!target.isInstance() || cls == nullptr || cls->findMember(name, HOST) == nullptr) return {};
    return cls->get(target, name, HOST);
}

dyn::Value classmember(const dyn::Class* cls, const std::string& name) {
    if (cls == nullptr || cls->findStatic(name, HOST) == nullptr) return {};
    return cls->getStatic(name, HOST);
}

} // namespace

Scene::State& Scene::state() {
    static State s;
    return s;
}

// Works for both kinds of target: an instance gives its own class, a class value the class it
// stands for. Other values give null.
const dyn::Class* Scene::classof(const dyn::Value& v) {
    return v.isInstance() || v.isClass() ? v.asClass() : nullptr;
}

// A constructor that fails leaves an object whose constructor did not run, silently.
dyn::Value Scene::create(const dyn::Class& cls) {
    try {
        return cls.create();
    } catch (const std::exception&) {
        return cls.createEmpty();
    }
}

void Scene::init() {
    auto& s = state();
    s.scenelist.clear();
    s.currentscene = 0;
    // The old list is already emptied when this throws, so no scene is current afterwards.
    if (s.firstscene == nullptr) throw TextError("ERROR: no first scene class is set");
    s.scenelist.push_back(create(*s.firstscene));
    callscenemethod(s.scenelist[s.currentscene], "init");
    checkforrenderfunction();
}

// Returns the index of the scene of this class. On a miss it appends a new object, without running
// its init, so the result is a valid index either way.
int Scene::findscene(const dyn::Class& cls) {
    auto& s = state();
    const int n = static_cast<int>(s.scenelist.size());
    for (int i = 0; i < n; ++i)
        if (classof(s.scenelist[i]) == &cls) return i;
    s.scenelist.push_back(create(cls));
    return static_cast<int>(s.scenelist.size()) - 1;
}

dyn::Value Scene::change(const dyn::Class& cls) {
    auto& s = state();
    s.currentscene = findscene(cls);
    // The choice goes by position in the list. With scenes A and B, changing to A (index 0 of 2)
    // runs "reset"; changing to a new class C puts it at index 2 of 3 and runs "init".
    const bool last = s.currentscene == static_cast<int>(s.scenelist.size()) - 1;
    callscenemethod(s.scenelist[s.currentscene], last ? "init" : "reset");
    checkforrenderfunction();
    // The index is read again, so if the scene's own init or reset changed scene, the later scene
    // is returned.
    return s.scenelist[s.currentscene];
}

// Creates the scene when its class has none yet, but neither makes it current nor runs its init.
dyn::Value Scene::get(const dyn::Class& cls) { return state().scenelist[findscene(cls)]; }

const dyn::Class* Scene::getcurrentsceneclass() {
    auto& s = state();
    if (s.scenelist.empty()) return nullptr;
    return classof(s.scenelist[s.currentscene]);
}

void Scene::restart(const dyn::Class& cls) {
    auto& s = state();
    for (auto& scene : s.scenelist) {
        if (classof(scene) != &cls) continue;
        // Calls the class directly, not through create(), so a failing constructor throws to the
        // caller and the old object stays in the list. A class with no scene in the list is
        // ignored.
        scene = cls.create();
        if (getcurrentsceneclass() == &cls) callscenemethod(s.scenelist[s.currentscene], "init");
        return;
    }
}

void Scene::update() {
    auto& s = state();
    if (!s.scenelist.empty()) callscenemethod(s.scenelist[s.currentscene], "update");
}

void Scene::render() {
    auto& s = state();
    if (!s.scenelist.empty()) callscenemethod(s.scenelist[s.currentscene], "render");
}

void Scene::checkforrenderfunction() {
    auto& s = state();
    if (s.scenelist.empty()) {
        s.hasseperaterenderfunction = false;
        return;
    }
    const dyn::Value& scene = s.scenelist[s.currentscene];
    const dyn::Class* cls = classof(scene);
    // Tests only that a member named "render" is present on the object or its class, not that it
    // is a function. The result is cached, so it has to be refreshed when the current scene
    // changes.
    s.hasseperaterenderfunction =
        !instancemember(scene, cls, "render").isNull() || !classmember(cls, "render").isNull();
}

void Scene::callscenemethod(const dyn::Value& target, const std::string& name,
                            const std::vector<dyn::Value>* args) {
    // A named empty vector lets the conditional below yield a reference. A temporary there would
    // be gone before the call, leaving the span dangling.
    static const std::vector<dyn::Value> none;
    const std::span<const dyn::Value> argv(args ? *args : none);
    const dyn::Class* cls = classof(target);
    dyn::Value f = instancemember(target, cls, name);
    const char* where = ") instance : ";
    // An instance member that is not a function does not block the class-level lookup. If neither
    // is a function the call is skipped silently, which makes each lifecycle method optional.
    if (!f.isFunction()) {
        f = classmember(cls, name);
        where = ") static : ";
    }
    if (!f.isFunction()) return;
    // The error text is built before the call. The called method may add a scene, which can move
    // the list's elements and leave target referring to freed storage.
    const std::string head = "ERROR in callscenemethod(" + dyn::Std::string(target) + "," + name;
    const std::string classname = cls ? cls->name() : "";
    try {
        f.asFunction().call(argv);
    } catch (const ArgumentError&) {
        throw TextError(head + "): Couldn't call " + classname + "." + name +
                        "() without any arguments.");
    } catch (const std::exception& e) {
        throw TextError(head + where + e.what() + ", stack = [" + classname + "." + name + "]");
    }
}

// ---- By name ----------------------------------------------------------------------------

namespace {
// Turns a script argument into a class reference, throwing for anything that is not a class so
// that the operations above never get a null reference.
const dyn::Class& classarg(const dyn::Value& v) {
    if (!v.isClass() || v.asClass() == nullptr)
        throw TextError("ERROR: " + dyn::Std::string(v) + " is not a class");
    return *v.asClass();
}
} // namespace

const dyn::Class& Scene::reflection() {
    using V = dyn::Value;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Scene>("lumenkit.Scene")
            .staticField("currentscene", [] { return state().currentscene; })
            .staticField("hasseperaterenderfunction",
                         [] { return state().hasseperaterenderfunction; })
            .staticMethod("change", [](V c) { return change(classarg(c)); })
            .staticMethod("findscene", [](V c) { return findscene(classarg(c)); })
            .staticMethod("get", [](V c) { return get(classarg(c)); })
            .staticMethod("getcurrentsceneclass", [] { return V::ofClass(getcurrentsceneclass()); })
            .staticMethod("restart", [](V c) { restart(classarg(c)); })
            .staticMethod("callscenemethod",
                          [](V target, std::string name, V args) {
                              // Anything but an array, null included, means a call without
                              // arguments.
                              if (!args.isArray()) return callscenemethod(target, name);
                              callscenemethod(target, name, &args.asArray());
                          })
            .staticMethod("checkforrenderfunction", [] { checkforrenderfunction(); })
            .build();
    return cls;
}

} // namespace lumenkit
