/*
 * Fills a script object with the game's constants and words. Each word in the shared list names
 * the source of its value, and one switch turns that source into something a script can use: an
 * operation of the script object, a name bound earlier, a static, a class, or a plain starting
 * value. Classes are registered first, because static and class words are looked up in the
 * registry by name. Words that reuse another name read it back from the interpreter, so the order
 * of the list matters.
 */
#include <utility>
#include <vector>
#include <memory>
#include <span>
#include <string>

#include "dyn/Class.h"
#include "dyn/Error.h"
#include "dyn/Function.h"
#include "dyn/Member.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/GadgetPublic.h"
#include "elements/mechanics/SpellbookPublic.h"
#include "elements/script/RollmireScript.h"
#include "elements/special/Monstermode.h"
#include "elements/special/MonstermodePublic.h"
#include "elements/special/ZizaRavaCommands.h"
#include "elements/turns/Fight.h"
#include "game/data/Status.h"
#include "game/script/Script.h"
#include "game/script/ScriptHooks.h"
#include "game/script/ScriptWords.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "rmscript/Interp.h"

namespace {

using elements::RollmireScript;

using From = ScriptWords::From;

// An operation of the object as a function value. A value kept in the object's own
// variables must not keep the object alive, so it holds the object weakly.
class MemberFunction : public dyn::Function {
public:
    // weak_from_this is empty for an object no shared pointer holds. That case is recorded now,
    // because later it would look the same as an object that has been destroyed.
    MemberFunction(RollmireScript& script, const dyn::Member& m)
        : Function(m.arity, m.name), owner_(script.weak_from_this()), shared_(!owner_.expired()),
          raw_(&script), member_(m) {}
    dyn::Value call(std::span<const dyn::Value> args) const override {
        // A script can store this function somewhere that outlives the script object. The check
        // turns such a late call into a script error before raw_ is used.
        if (shared_ && owner_.expired())
            throw dyn::Error("Error: " + member_.name + " called after its script ended");
        return member_.callWith(raw_, args);
    }

private:
    std::weak_ptr<dyn::Reflected> owner_;
    bool shared_; // objects not held by a shared pointer (tests) are called directly
    RollmireScript* raw_;
    // Held by reference, so the description must outlive this function; member() takes it from the
    // script class's reflection.
    const dyn::Member& member_;
};

dyn::Value member(RollmireScript& script, const std::string& name) {
    // A word whose source is Member must carry the exact name of a member of the script class.
    const dyn::Member* m = RollmireScript::reflection().findMember(name, dyn::Access::Host);
    return dyn::Value::function(std::make_shared<MemberFunction>(script, *m));
}

dyn::Value staticof(const std::string& path) {
    // Splits at the last dot, since class names contain dots themselves: "a.B.c" is static c of
    // class a.B.
    const auto dot = path.rfind('.');
    const dyn::Class* cls = dyn::Registry::global().find(path.substr(0, dot), dyn::Access::Host);
    if (cls == nullptr) throw dyn::Error("Error: no class for " + path);
    return cls->getStatic(path.substr(dot + 1), dyn::Access::Host);
}

dyn::Value classof(const std::string& name) {
    const dyn::Class* cls = dyn::Registry::global().find(name, dyn::Access::Host);
    if (cls == nullptr) throw dyn::Error("Error: no class " + name);
    return dyn::Value::ofClass(cls);
}

// A name bound before is read back from the interpreter it was put in.
dyn::Value boundas(const char* name, const RollmireScript& script) {
    // Gives a null value when the script has no interpreter, as after a text that did not parse.
    return script.interp ? script.interp->getVar(name) : dyn::Value();
}

dyn::Value valueof(const ScriptWords::Word& w, RollmireScript& script) {
    switch (w.game.from) {
    case From::Member: return member(script, w.name);
    // The source word must come earlier in the word list, or there is nothing bound yet to read
    // back.
    case From::Same: return boundas(w.game.source, script);
    case From::Game: return Game::reflection().getStatic(w.name, dyn::Access::Host);
    case From::Static: return staticof(w.game.source);
    case From::Class: return classof(w.game.source);
    // Starts as false each time the functions are loaded into a script object.
    case From::Flag: return dyn::Value(false);
    // Read when the word is bound, so the value belongs to the moment of loading.
    case From::Turn: return dyn::Value(elements::Fight::state().turncount);
    case From::None: break;
    }
    return dyn::Value();
}

} // namespace

void Script::loadallconstants(RollmireScript& script) {
    // The list is built on the first call and reused for every script, so constants added to
    // Status after that are not picked up.
    static const std::vector<std::pair<std::string, dyn::Value>> constants = [] {
        std::vector<std::pair<std::string, dyn::Value>> made;
        for (const Status::Constant& c : Status::scriptconstants())
            made.emplace_back(std::string(c.name), dyn::Value(c.value));
        return made;
    }();
    for (const auto& [name, value] : constants) script.set(name, value);
}

void Script::loadallfunctions(RollmireScript& script) {
    // The classes whose statics are bound must be registered before they are looked up.
    if (const auto& registerview = ScriptHooks::current().registerviewclasses) registerview();
    // These calls matter for their side effect, and the results are dropped. A new static or class
    // word needs its class registered by this point, or the lookup throws.
    lumenkit::Random::reflection();
    elements::DeckPublic::reflection();
    elements::SpellbookPublic::reflection();
    elements::GadgetPublic::reflection();
    elements::Card::reflection();
    elements::ZizaRavaCommands::reflection();
    elements::Monstermode::reflection();
    elements::MonstermodePublic::reflection();
    for (const ScriptWords::Word& w : ScriptWords::all())
        if (w.game.from != From::None) script.set(w.name, valueof(w, script));
}

std::vector<std::string> Script::functionnames() {
    std::vector<std::string> names;
    // This is the same filter loadallfunctions uses, which keeps the names equal to the words
    // bound; change both together.
    for (const ScriptWords::Word& w : ScriptWords::all())
        if (w.game.from != From::None) names.emplace_back(w.name);
    return names;
}
