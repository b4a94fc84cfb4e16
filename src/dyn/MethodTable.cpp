/*
 * Finds built-in members by name, then reads, binds or calls them.
 */
#include "dyn/MethodTable.h"

#include "dyn/Error.h"
#include "dyn/Function.h"

namespace dyn {

MethodTable::MethodTable(std::initializer_list<Entry> entries) : entries_(entries) {
    // The index points into entries_, so that vector must not grow or be replaced afterwards.
    for (const Entry& e : entries_) index_.insert(e.name, &e);
}

const MethodTable::Entry* MethodTable::find(std::string_view name) const {
    return index_.find(name);
}

Value MethodTable::get(const Value& self, std::string_view name) const {
    const Entry* e = find(name);
    if (!e) return Value();
    if (e->arity < 0) return e->body(self, {});
    // The function value holds its own copy of self, so it can be called after this receiver
    // reference is gone.
    Body body = e->body;
    return HostFunction::make(
        e->name, e->arity, [self, body](std::span<const Value> args) { return body(self, args); });
}

Value MethodTable::call(const Value& self, std::string_view name,
                        std::span<const Value> args) const {
    const Entry* e = find(name);
    // A field is refused just like an unknown name.
    if (!e || e->arity < 0)
        throw Error("Cannot call " + std::string(name) + " of " + kindName(self.kind()));
    return fitArgs(args, e->arity, [&](std::span<const Value> a) { return e->body(self, a); });
}

} // namespace dyn
