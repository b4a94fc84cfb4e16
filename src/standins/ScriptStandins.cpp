#include "standins/ScriptStandins.h"

#include <map>
#include <span>

#include "dyn/Class.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Function.h"
#include "dyn/Registry.h"
#include "kit/log/Log.h"

ScriptStandins::State& ScriptStandins::state() {
    static State s;
    return s;
}

namespace {

dyn::Value missing(const std::string& name) {
    if (ScriptStandins::state().called.insert(name).second)
        kit::log::Log::warning(name + " is not available yet");
    return dyn::Value();
}

// The class when it is registered with a static of that name.
const dyn::Class* owner(const std::string& cls, const std::string& name) {
    const dyn::Class* c = dyn::Registry::global().find(cls, dyn::Access::Host);
    return c && c->findStatic(name, dyn::Access::Host) ? c : nullptr;
}

} // namespace

dyn::Value ScriptStandins::operation(const std::string& name) {
    return dyn::HostFunction::make(name, -1,
                                   [name](std::span<const dyn::Value>) { return missing(name); });
}

dyn::Value ScriptStandins::callstatic(const std::string& cls, const std::string& name,
                                      std::span<const dyn::Value> args) {
    const dyn::Class* c = owner(cls, name);
    if (c == nullptr) return missing(cls + "." + name);
    return c->callStatic(name, args, dyn::Access::Host);
}

dyn::Value ScriptStandins::scriptclass(const std::string& name) {
    if (const dyn::Class* real = dyn::Registry::global().find(name, dyn::Access::Host))
        return dyn::Value::ofClass(real);
    static std::map<std::string, const dyn::Class*> empty;
    auto& cls = empty[name];
    if (!cls) cls = &dyn::ClassBuilder<ScriptStandins>("standin." + name).build();
    return dyn::Value::ofClass(cls);
}
