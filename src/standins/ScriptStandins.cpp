/*
 * Gives scripts placeholders for operations and classes, so that calling or naming them yields
 * null instead of failing. Names already called are remembered in shared state.
 */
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
    // The insert succeeds only for a new name, which limits the warning to once per name until the
    // state is reset.
    if (ScriptStandins::state().called.insert(name).second)
        kit::log::Log::warning(name + " is not available yet");
    return dyn::Value();
}

} // namespace

dyn::Value ScriptStandins::operation(const std::string& name) {
    return dyn::HostFunction::make(name, -1,
                                   [name](std::span<const dyn::Value>) { return missing(name); });
}

dyn::Value ScriptStandins::scriptclass(const std::string& name) {
    // The registry is asked on every call, so a class registered later takes over from its cached
    // placeholder.
    if (const dyn::Class* real = dyn::Registry::global().find(name, dyn::Access::Host))
        return dyn::Value::ofClass(real);
    static std::map<std::string, const dyn::Class*> empty;
    auto& cls = empty[name];
    if (!cls) cls = &dyn::ClassBuilder<ScriptStandins>("standin." + name).build();
    return dyn::Value::ofClass(cls);
}
