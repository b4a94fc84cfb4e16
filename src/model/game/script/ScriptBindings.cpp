#include <array>
#include <iterator>
#include <string_view>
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
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace {

using elements::RollmireScript;

// Where a bound name's value comes from.
enum class From {
    Member, // the script object's operation of that name
    Same,   // the value already bound under the source name
    Game,   // a static operation of Game
    Static, // a static operation of another class: source is "class.name"
    Class,  // a class, by its registered name
    Flag,   // the "simulation" flag
    Turn,   // the fight's turn count now
};

struct Binding {
    const char* name;
    From from;
    const char* source = nullptr;
};

// The game's function table, in binding order; every name once.
constexpr Binding kFunctions[] = {
    {"simulation", From::Flag},
    {"attack", From::Member},
    {"pierceattack", From::Member},
    {"drain", From::Member},
    {"attackself", From::Member},
    {"pierceattackself", From::Member},
    {"givedice", From::Member},
    {"getstatusself", From::Member},
    {"getstatus", From::Member},
    {"getjinx", From::Member},
    {"getequipment", From::Member},
    {"getparticularequipment", From::Member},
    {"inflict", From::Member},
    {"inflictself", From::Member},
    {"removestatus", From::Member},
    {"removestatusself", From::Member},
    {"monstercard", From::Static, "elements.Monstermode.activate"},
    {"monstercard_switchfighters", From::Static, "elements.Monstermode.switchfighters"},
    {"wheeloffortune", From::Static, "elements.ZizaRavaCommands.enable"},
    {"loserandomdice", From::Game},
    {"giveequipment", From::Member},
    {"giveenemyequipment", From::Member},
    {"removeequipment", From::Member},
    {"boostcountdowns", From::Member},
    {"boomerang", From::Member},
    {"split", From::Member},
    {"screenshake", From::Static, "Screen.shake"},
    {"sfx", From::Game},
    {"flee", From::Member},
    {"beartransform", From::Member},
    {"adjustrobotcounter", From::Member},
    {"robotroll", From::Member},
    {"robotjackpot", From::Member},
    {"resetjackpot", From::Game},
    {"match3", From::Member},
    {"bonus", From::Member},
    {"addjestercard", From::Member},
    {"jestersnapstyle", From::Member},
    {"Deck", From::Class, "elements.DeckPublic"},
    {"Spellbook", From::Class, "elements.SpellbookPublic"},
    {"Gadget", From::Class, "elements.GadgetPublic"},
    {"Finale", From::Class, "elements.MonstermodePublic"},
    {"throwdice", From::Game},
    {"replacemewith", From::Member},
    {"undoturn", From::Member},
    {"turn", From::Turn},
    {"rand", From::Member},
    {"pick", From::Same, "rand"},
    {"shuffle", From::Member},
    {"chance", From::Static, "lumenkit.Random.chance"},
    {"jinx", From::Member},
    {"boostjinxcountdowns", From::Member},
    {"gettag", From::Game},
    {"sfxdamage", From::Game},
    {"donothing", From::Member},
};

// An operation of the object as a function value. A value kept in the object's own
// variables must not keep the object alive, so it holds the object weakly.
class MemberFunction : public dyn::Function {
public:
    MemberFunction(RollmireScript& script, const dyn::Member& m)
        : Function(m.arity, m.name), owner_(script.weak_from_this()), shared_(!owner_.expired()),
          raw_(&script), member_(m) {}
    dyn::Value call(std::span<const dyn::Value> args) const override {
        if (shared_ && owner_.expired())
            throw dyn::Error("Error: " + member_.name + " called after its script ended");
        return member_.callWith(raw_, args);
    }

private:
    std::weak_ptr<dyn::Reflected> owner_;
    bool shared_; // objects not held by a shared pointer (tests) are called directly
    RollmireScript* raw_;
    const dyn::Member& member_;
};

dyn::Value member(RollmireScript& script, const std::string& name) {
    const dyn::Member* m = RollmireScript::reflection().findMember(name, dyn::Access::Host);
    return dyn::Value::function(std::make_shared<MemberFunction>(script, *m));
}

dyn::Value staticof(const std::string& path) {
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

constexpr std::size_t kCount = std::size(kFunctions);
using Bound = std::array<dyn::Value, kCount>;

const dyn::Value& boundas(const char* name, const Bound& bound) {
    for (std::size_t i = 0; i < kCount; ++i)
        if (std::string_view(kFunctions[i].name) == name) return bound[i];
    return dyn::kNull;
}

dyn::Value valueof(const Binding& b, RollmireScript& script, const Bound& bound) {
    switch (b.from) {
    case From::Member: return member(script, b.name);
    case From::Same: return boundas(b.source, bound);
    case From::Game: return Game::reflection().getStatic(b.name, dyn::Access::Host);
    case From::Static: return staticof(b.source);
    case From::Class: return classof(b.source);
    case From::Flag: return dyn::Value(false);
    case From::Turn: return dyn::Value(elements::Fight::state().turncount);
    }
    return dyn::Value();
}

} // namespace

void Script::loadallconstants(RollmireScript& script) {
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
    lumenkit::Random::reflection();
    elements::DeckPublic::reflection();
    elements::SpellbookPublic::reflection();
    elements::GadgetPublic::reflection();
    elements::Card::reflection();
    elements::ZizaRavaCommands::reflection();
    elements::Monstermode::reflection();
    elements::MonstermodePublic::reflection();
    Bound bound;
    for (std::size_t i = 0; i < kCount; ++i) {
        bound[i] = valueof(kFunctions[i], script, bound);
        script.set(kFunctions[i].name, bound[i]);
    }
}

std::vector<std::string> Script::functionnames() {
    std::vector<std::string> names;
    for (const Binding& b : kFunctions) names.emplace_back(b.name);
    return names;
}
