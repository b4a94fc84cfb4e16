#include "rmscript/BuiltinMembers.h"

#include "dyn/ArrayMembers.h"
#include "dyn/Function.h"
#include "dyn/MapMembers.h"
#include "dyn/StringMembers.h"

namespace rmscript {

namespace {

const dyn::MethodTable* tableOf(dyn::Kind kind) {
    switch (kind) {
    case dyn::Kind::Array: return &dyn::ArrayMembers::table();
    case dyn::Kind::String: return &dyn::StringMembers::table();
    case dyn::Kind::Map: return &dyn::MapMembers::table();
    default: return nullptr;
    }
}

} // namespace

const BuiltinMembers::Entry* BuiltinMembers::lookUp(const dyn::Value& o, const std::string& name,
                                                    Cache& cache) {
    const dyn::MethodTable* t = tableOf(o.kind());
    if (!t) return nullptr;
    cache = {o.kind(), t->find(name)};
    return cache.entry;
}

// The usual call, with the arguments the method takes, calls it at once: fitting them keeps
// room for eight values on its frame.
dyn::Value BuiltinMembers::call(const Entry& e, const dyn::Value& self,
                                std::span<const dyn::Value> args) {
    if (args.size() == static_cast<size_t>(e.arity)) [[likely]]
        return e.body(self, args);
    return dyn::fitArgs(args, e.arity,
                        [&](std::span<const dyn::Value> a) { return e.body(self, a); });
}

} // namespace rmscript
